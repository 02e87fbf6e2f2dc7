#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class VoucherWindow : public WindowTest {
protected:
    void addAccount(const QString& number, const QString& name, const QString& side, const QString& kind,
                    Answer more)
    {
        enter(QString(number).remove(u'-'), name, side);
        choose("類別代號", kind);
        willAnswer(more);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續新增?"));
    }

    static QStringList vouchers()
    {
        return stored(acc::table, {acc::accno, acc::accdate, acc::indate, acc::memo, acc::tpricea, acc::tpriceb});
    }
    static QStringList voucherLines()
    {
        return stored(acitem::table,
                      {acitem::accno, acitem::accdate, acitem::line_no, acitem::itemno, acitem::memo, acitem::pricea,
                       acitem::priceb});
    }
    static QStringList shownLines() { return rows({"項次", "科目代號", "科目名稱", "摘要說明", "借方金額", "貸方金額"}); }

    /// From the first line's number on.
    void typeLine(const QString& account, const QString& summary, const QString& debit, const QString& credit)
    {
        enter("", account, summary, debit, credit);
    }

    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

TEST_F(VoucherWindow, AClerkAddsAccountsAndEntersABalancedVoucherByKeyboard)
{
    open("items");
    alt('A');
    addAccount("4101-000", "銷貨收入", "-", "41", Answer::Yes);
    addAccount("1102-000", "銀行存款", "", "11", Answer::No);
    EXPECT_THAT(rows({"科目代號", "科目名稱", "類別", "類別名稱"}),
                ElementsAre("1101-000|現金|11|流動資產", "1102-000|銀行存款|11|流動資產", "1201-000|存貨|12|存貨",
                            "3218-000|累積盈虧|32|保留盈餘", "3219-000|本期損益|32|保留盈餘",
                            "4101-000|銷貨收入|41|營業收入", "5101-000|銷貨成本|51|營業成本",
                            "5110-000|期初存貨|51|營業成本", "5121-000|進貨|51|營業成本",
                            "5210-000|期末存貨|51|營業成本"));
    press(Qt::Key_Escape);

    open("acc");
    alt('A');
    EXPECT_EQ(focused(), "accdate");
    EXPECT_FALSE(isEnabled("xbrowse1"));
    enter("");
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_EQ(focused(), "pno");
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), "line_no");
    typeLine("1101", "現銷收現", "1,500", "");
    typeLine("1102", "/1", "2000", "");
    typeLine("4101", "銷貨", "", "3500");
    EXPECT_THAT(shownLines(),
                ElementsAre("1.0|1101-000|現金|現銷收現|1,500|0", "2.0|1102-000|銀行存款|現銷收現|2,000|0",
                            "3.0|4101-000|銷貨收入|銷貨|0|3,500", "4.0||||0|0"));
    EXPECT_EQ(text("tpricea"), "3,500");
    saveNew();
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|2024-05-24|現銷收現|3500|3500"));
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|2024-05-24|1|1101-000|現銷收現|1500|0",
                                            "A13050001|2024-05-24|2|1102-000|現銷收現|2000|0",
                                            "A13050001|2024-05-24|3|4101-000|銷貨|0|3500"));
}

} // namespace
} // namespace zf::test

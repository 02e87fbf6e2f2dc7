/*
 * Drives the windows that register bought invoice ranges, set the counter and switch the current
 * range, clicking and typing as a cashier would. A range entered in recpadd is stored and becomes
 * current, and recpseqset then works on what was registered. The tests compare messages, the
 * window left in front, stored rows and settings.
 */
#include "cashier/desk/desk.h"
#include "cashier/invoice_numbers.h"

#include "data/database.h"
#include "schema/cashier_tables.h"
#include "schema/ledger_tables.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

class InvoiceRangeWindows : public WindowTest {
protected:
    void touch(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(key);
    }

    /// Through the touch keyboard of the registration.
    void buy(std::initializer_list<const char*> letters, const QString& first, const QString& last)
    {
        click("buybtn");
        // The fields below belong to recpadd, so stop here if another window is in front.
        ASSERT_EQ(frontName(), "recpadd");
        touch(letters);
        fill("getkey2", first);
        fill("getkey3", last);
        click("okbtn");
    }

    // Letters and first number come from the columns ending in 2, last number and counter from
    // those ending in 3, so a row is right just when both sets were filled.
    QStringList ranges() const
    {
        return stored(recpseq::table, {recpseq::tradeno, recpseq::rphead2, recpseq::init2, recpseq::final3,
                                       recpseq::nowcount3, recpseq::machno});
    }
};

TEST_F(InvoiceRangeWindows, ABoughtRangeIsTypedByTouchAndBecomesCurrent)
{
    open("recpall", {.key = "M01"});
    click("buybtn");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("輸入資料不完整,請檢查"));
    // One letter and no first number are refused, and the cashier is back at recpall with nothing
    // registered.
    buy({"keyA"}, "", "50");
    EXPECT_THAT(messages(), ElementsAre("輸入資料不完整,請檢查"));
    EXPECT_EQ(frontName(), "recpall");

    click("buybtn");
    // The keyboard starts in capitals, so the first capsbtn gives a small a and the second returns
    // to capitals. The C is taken back, which leaves aB, stored as AB.
    touch({"capsbtn", "keyA", "capsbtn", "keyC", "backbtn", "keyB"});
    EXPECT_EQ(text("getkey1"), "aB");
    click("getkey2");
    touch({"key1", "key0", "key1"});
    click("getkey3");
    touch({"key2", "key0", "key0"});
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("新增購買發票序號:V00001"));
    EXPECT_EQ(frontName(), "");
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), "V00001");
    // The short entries 101 and 200 are padded to eight digits. The counter holds the last number
    // used, so it starts at 100, one below the first.
    EXPECT_THAT(ranges(), ElementsAre("V00001|AB|00000101|00000200|00000100|M01"));
}

TEST_F(InvoiceRangeWindows, TheCounterIsSetAndTheCurrentRangeSwitched)
{
    open("recpall", {.key = "M01"});
    buy({"keyA", "keyB"}, "101", "200");
    open("recpall", {.key = "M01"});
    buy({"keyC", "keyD"}, "1", "50");
    // Reading the messages also clears them, which drops those of the two registrations.
    messages();

    open("recpseqset", {.key = "2"});
    // Key 2 opens the window for setting the counter and key 1, further down, for switching the
    // range. The range registered last is the current one.
    EXPECT_EQ(text("目前購買序號"), "V00002");
    EXPECT_EQ(text("目前發票號碼"), "CD00000000");
    EXPECT_FALSE(isEditable("發票購買序號"));
    click("okbtn");
    touch({"key1", "key5", "key0"});
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("新的購買序號未輸入或輸入長度不為8碼,請檢查",
                                        "新的購買序號未輸入或輸入長度不為8碼,請檢查"));
    fill("調整使用發票", "00000020");
    click("okbtn");
    EXPECT_EQ(frontName(), "");
    // The counter was set to 20 as the last number used, so 21 is issued next.
    EXPECT_EQ(takeInvoiceNumber("V00002", InvoiceCounter::Duplicate), "CD00000021");

    open("recpseqset", {.key = "1"});
    EXPECT_FALSE(isEditable("調整使用發票"));
    // Touched, the range field lists the open ranges.
    click("發票購買序號");
    ASSERT_EQ(frontName(), "lookrecpseq") << messages().join(",").toStdString();
    EXPECT_EQ(rows({"序號", "二聯", "三聯"}), QStringList({"V00001|AB00000101~00000200|AB00000101~00000200",
                                                           "V00002|CD00000001~00000050|CD00000001~00000050"}));
    // Leaving the list with command2 picks nothing, and the field stays empty.
    click("command2");
    EXPECT_EQ(text("發票購買序號"), "");
    enter("V00009");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    press(Qt::Key_F2);
    doubleClickCell(0, "建檔日期");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("系統參數更新完成"));
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), "V00001");
}

TEST_F(InvoiceRangeWindows, WithoutACompanyNoRangeIsRegisteredAndNoIdTaken)
{
    // An empty Sql() sets no condition, so the company code is blanked in whatever rows the table
    // has.
    db().transaction([] { db().update(company::table, {{company::titleno, ""}}, Sql()); });
    open("recpall", {.key = "M01"});
    buy({"keyA", "keyB"}, "1", "50");
    EXPECT_THAT(messages(), ElementsAre("未設定公司代號,請檢查"));
    EXPECT_EQ(frontName(), "recpall");
    EXPECT_THAT(ranges(), IsEmpty());
    // The serial number must stay untouched too, or a refused registration would leave a gap in
    // the range ids.
    EXPECT_THAT(stored(seqno::table, {seqno::recpseqno}), ElementsAre(""));
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), "");
}

} // namespace
} // namespace zf::cashier

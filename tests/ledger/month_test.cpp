/*
 * Takes a month of bookkeeping through the ledger's windows and compares the journal, trial
 * balance, income statement, balance sheet and account ledgers with figures that can be worked out
 * by hand. The Month fixture stores the chart and its openings, enterVoucher types the vouchers,
 * and `printed` catches what the preview buttons produce, which the static helpers turn into
 * strings. The order follows the books: vouchers, reports, the carry-forward in `trans`, then
 * June, because the later stages read what the earlier ones stored.
 */
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "sample/subjects.h"
#include "schema/ledger_tables.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using namespace ledger;
using testing::Contains;
using testing::IsSupersetOf;

/// A new installation's chart with openings of 5000 cash, 1000 stock and 6000 capital, and May 2024 entered by
/// keyboard, numbered by the day:
///
///     05.02  1131-000 應收帳款 2100 | 4101-000 銷貨收入 2000, 2144-000 銷項稅額 100
///     05.10  1101-000 現金 1500     | 1131-000 1500, then a line that only names the customer
///     05.20  5101-000 銷貨成本 800  | 1201-000 存貨 800
///     05.31  5601-000 租金支出 300  | 1101-000 300
class Month : public WindowTest {
protected:
    Month()
    {
        // Numbers by the day: the voucher of 2024-05-02 becomes 1305020001, with month 05, day 02
        // and then a four-digit count. The expected voucher numbers below depend on this setting.
        settings().set(param::voucherNumbering, '3');
        settings().set(param::voucherLineDropRule, '1');
        sample::addRows(items::table, {items::itemno, items::itemname, items::short_, items::kindno},
                        {{"3101-000", "股本", "-", "31"}, {"5601-000", "租金支出", "+", "56"}});
        // The debit openings of 5000 and 1000 equal the credit opening of 6000. A changed opening
        // needs its counterpart, or the two sides of the expected totals no longer agree.
        db().update(items::table, {{items::remaina, 5000}}, items::itemno == "1101-000");
        db().update(items::table, {{items::remaina, 1000}}, items::itemno == "1201-000");
        db().update(items::table, {{items::remainb, 6000}}, items::itemno == "3101-000");
    }

    // Texts exactly as they are typed. An account may be given without its suffix, as "1131" for
    // 1131-000, and an empty amount leaves that side at zero.
    struct Line {
        QString account;
        QString summary;
        QString debit;
        QString credit;
    };

    /// In the voucher window, which stays open for the next.
    void enterVoucher(const QString& date, const std::vector<Line>& lines)
    {
        // Alt+A begins a voucher, its date is entered, F6 goes on to the lines and F3 saves. The
        // empty first text of a line passes over the field ahead of the account.
        alt('A');
        enter(date);
        press(Qt::Key_F6);
        for (const Line& line : lines)
            enter("", line.account, line.summary, line.debit, line.credit);
        // The question comes up while F3 is being handled, so its answer has to be waiting
        // beforehand. No ends the entry instead of beginning another voucher.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }

    void enterMay()
    {
        open("acc");
        enterVoucher("2024.05.02",
                     {{"1131", "賒銷", "2100", ""}, {"4101", "賒銷", "", "2000"}, {"2144", "稅", "", "100"}});
        enterVoucher("2024.05.10",
                     {{"1101", "收款", "1500", ""}, {"1131", "收款", "", "1500"}, {"", "永豐行", "", ""}});
        enterVoucher("2024.05.20", {{"5101", "轉成本", "800", ""}, {"1201", "轉成本", "", "800"}});
        enterVoucher("2024.05.31", {{"5601", "房租", "300", ""}, {"1101", "房租", "", "300"}});
        press(Qt::Key_Escape);
    }

    // Suits windows whose whole input is a period; `passeta` takes one date and `pditem` an
    // account as well, so the tests fill those themselves. The result refers into `printed`, and
    // the callers finish with one report before they ask for the next.
    const Printed& preview(const QString& window, const QString& from, const QString& to)
    {
        open(window);
        fill("pchoice_x1.xbeginno", from);
        fill("pchoice_x1.xendno", to);
        click("prvbtn");
        return printed.last();
    }

    // Columns run in pairs of debit and credit: opening, movement of the period, closing. For cash
    // in May, 5000|0|1500|300|6200|0 reads 5000 + 1500 − 300 = 6200.
    static QStringList trialRows(const Printed& trial)
    {
        return textsOf(trial.rows, {work::itemno, work::pricea, work::priceb, work::pricea1, work::priceb1,
                                    work::tpricea, work::tpriceb});
    }

    // The names are listed in the order of trialRows' column pairs, opening, movement and closing,
    // so that each figure can be checked by adding up its column.
    static QStringList totals(const Printed& trial)
    {
        QStringList figures;
        for (const char* name : {"nTotpricea", "nTotpriceb", "nTotalpa1", "nTotalpb1", "nTotalpa", "nTotalpb"})
            figures << trial.variable(name).toDecimal().toString();
        return figures;
    }

    // The last column is the running balance. The first row brings the balance forward and is
    // dated the day before the period, such as 2024-04-30 for a start on 1 May.
    static QStringList ledgerRows(const Printed& ledger)
    {
        return textsOf(ledger.rows,
                       {acitem::accdate, acitem::accno, acitem::memo, acitem::pricea, acitem::priceb, work::presum});
    }

    PrintedReports printed;
};

TEST_F(Month, TheBooksAndStatementsOfAMonthEnteredByKeyboard)
{
    enterMay();
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::accdate, acc::tpricea, acc::tpriceb}),
                ElementsAre("1305020001|2024-05-02|2100|2100", "1305100001|2024-05-10|1500|1500",
                            "1305200001|2024-05-20|800|800", "1305310001|2024-05-31|300|300"));
    // The line that only names the customer stays, third of its voucher.
    EXPECT_THAT(stored(acitem::table, {acitem::accno, acitem::line_no, acitem::itemno, acitem::memo}),
                Contains("1305100001|3||永豐行"));

    const Printed& journal = preview("pacc", "2024.05.01", "2024.05.31");
    // The four vouchers together: 2100 + 1500 + 800 + 300.
    EXPECT_EQ(journal.variable("nTotpricea").toDecimal(), 4700);
    EXPECT_EQ(journal.variable("nTotpriceb").toDecimal(), 4700);

    // Openings before the period, gross; only the closing columns are netted.
    const Printed& trial = preview("ptrial", "2024.05.01", "2024.05.31");
    EXPECT_THAT(trialRows(trial),
                ElementsAre("1101-000|5000|0|1500|300|6200|0", "1131-000|0|0|2100|1500|600|0",
                            "1201-000|1000|0|0|800|200|0", "2144-000|0|0|0|100|0|100", "3101-000|0|6000|0|0|0|6000",
                            "4101-000|0|0|0|2000|0|2000", "5101-000|0|0|800|0|800|0", "5601-000|0|0|300|0|300|0"));
    EXPECT_THAT(totals(trial), ElementsAre("6000", "6000", "4700", "4700", "8100", "8100"));

    // Revenue 2000 is the base: cost 800 is 40%, rent 300 is 15%.
    const Printed& income = preview("pincome", "2024.05.01", "2024.05.31");
    // Account rows carry their amount in the first column, headings and results in the second.
    // 2000 − 800 leaves 1200, 60% of the revenue, and the rent brings it to 900, or 45%.
    EXPECT_THAT(textsOf(income.rows, {work::itemname, work::pricea, work::priceb, work::pricec}),
                ElementsAre("〔營業收入〕|0|2000|100", "銷貨收入|2000|0|100", "|0|0|0", "〔營業成本〕|0|800|40",
                            "銷貨成本|800|0|40", "|0|0|0", "◎  營 業 毛 利  ◎|0|1200|60", "|0|0|0",
                            "〔營業費用〕|0|300|15", "租金支出|300|0|15", "|0|0|0", "◎  營  業  利  益  ◎|0|900|45",
                            "|0|0|0", "|0|0|0", "|0|0|0", "◎  本  期  損  益  ◎|0|900|45", "|0|0|0",
                            "〔所得稅費用〕|0|0|0", "|0|0|0", "◎  稅  後  損  益  ◎|0|900|45"));

    // 7000 of assets against 100 owed, 6000 of capital and the month's profit of 900.
    open("passeta");
    fill("getkey1", "2024.05.31");
    click("prvbtn");
    // Current assets are 6200 + 600 = 6800, and the stock of 200 makes 7000. The income accounts
    // are still open at this point, so the 900 is shown as a row for the current profit. Only the
    // rows named here are compared, in no particular order.
    EXPECT_THAT(textsOf(printed.last().rows, {work::itemname, work::pricea, work::priceb}),
                IsSupersetOf({"【流動資產】|0|6800", "現金|6200|0", "應收帳款|600|0", "【存貨】|0|200",
                              "【資產總額】|0|7000", "銷項稅額|100|0", "【負債總額】|0|100", "股本|6000|0",
                              "本期損益|900|0", "【業主權益總計】|0|6900", "◎負債與業主權益總額◎|0|7000"}));

    // The receivable, with the customer's line under the collection at the same balance.
    open("pditem");
    fill("getkey1", "1131-000");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("prvbtn");
    EXPECT_THAT(ledgerRows(printed.last()),
                ElementsAre("2024-04-30||上日結餘|0|0|0", "2024-05-02|1305020001|賒銷|2100|0|2100",
                            "2024-05-10|1305100001|收款|0|1500|600", "2024-05-10|1305100001|永豐行|0|0|600"));
    // The cash account from its opening, by a period that starts in the middle of the month.
    open("pditem");
    fill("getkey1", "1101-000");
    fill("pchoice_x1.xbeginno", "2024.05.11");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("prvbtn");
    // The balance brought forward includes the lines before the period: 5000 + 1500 received on 10
    // May = 6500.
    EXPECT_THAT(ledgerRows(printed.last()),
                ElementsAre("2024-05-10||上日結餘|0|0|6500", "2024-05-31|1305310001|房租|0|300|6200"));
}

TEST_F(Month, AfterTheCarryForwardJuneOpensFromMayAndMaysLedgerIsInTheHistory)
{
    enterMay();
    open("trans");
    enter("2024.05.31");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("結轉開帳作業完成"));
    press(Qt::Key_Escape);
    // The month's profit of 900 is now the accumulated one; the income accounts are closed.
    EXPECT_THAT(textsOf(db().select(items::table, items::remaina != 0 || items::remainb != 0, Sql("itemno")),
                        {items::itemno, items::remaina, items::remainb}),
                ElementsAre("1101-000|6200|0", "1131-000|600|0", "1201-000|200|0", "2144-000|0|100", "3101-000|0|6000",
                            "3218-000|0|900"));

    open("acc");
    enterVoucher("2024.06.05", {{"5601", "六月房租", "300", ""}, {"1101", "六月房租", "", "300"}});
    press(Qt::Key_Escape);
    const Printed& june = preview("ptrial", "2024.06.01", "2024.06.30");
    EXPECT_THAT(trialRows(june),
                ElementsAre("1101-000|6200|0|0|300|5900|0", "1131-000|600|0|0|0|600|0", "1201-000|200|0|0|0|200|0",
                            "2144-000|0|100|0|0|0|100", "3101-000|0|6000|0|0|0|6000", "3218-000|0|900|0|0|0|900",
                            "5601-000|0|0|300|0|300|0"));
    // June opens with May's closing balances after the profit has moved to 3218-000: 6200 + 600 +
    // 200 = 7000 debit, and 100 + 6000 + 900 = 7000 credit.
    EXPECT_THAT(totals(june), ElementsAre("7000", "7000", "300", "300", "7000", "7000"));

    // May from the year's snapshot, taken before the carry-forward, and the lines moved into the history.
    open("pditemh");
    fill("getkey1", "1101-000");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    // Return leaves the start date, and the window then shows the year that belongs to it, 0113
    // for 2024.
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey5"), "0113");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("prvbtn");
    // Brought forward is May's own opening of 5000, although the account itself has stood at 6200
    // since the carry-forward.
    EXPECT_THAT(ledgerRows(printed.last()),
                ElementsAre("2024-04-30||上日結餘|0|0|5000", "2024-05-10|1305100001|收款|1500|0|6500",
                            "2024-05-31|1305310001|房租|0|300|6200"));
    // The account and the end date stay as typed above. Starting on 15 May moves the receipt of 10
    // May into the balance brought forward: 5000 + 1500 = 6500.
    fill("pchoice_x1.xbeginno", "2024.05.15");
    press(Qt::Key_Return);
    click("prvbtn");
    EXPECT_THAT(ledgerRows(printed.last()),
                ElementsAre("2024-05-14||上日結餘|0|0|6500", "2024-05-31|1305310001|房租|0|300|6200"));
}

/// Under periodic inventory the month buys on credit in place of moving stock to the cost of sales. Stock values:
/// 1000 at the end of April, 1300 at the end of May.
TEST_F(Month, UnderPeriodicInventoryTheStockValuesMakeTheCostOfSalesAndOpenTheNextPeriod)
{
    settings().set(param::periodicInventory, true);
    settings().set(param::trialBalanceWithoutStock, '1');
    open("totst");
    click("editbtn");
    enter("2024.04.30", "1000");
    enter("2024.05.31", "1300");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    press(Qt::Key_Escape);
    open("acc");
    // Purchases go to 5121-000 and no voucher touches 1201-000 or 5101-000, so whatever the
    // reports show as movement on those two comes from the stock values.
    enterVoucher("2024.05.01", {{"1131", "賒銷", "2100", ""}, {"4101", "賒銷", "", "2000"}, {"2144", "稅", "", "100"}});
    enterVoucher("2024.05.10", {{"5121", "進貨", "800", ""}, {"2131", "進貨", "", "800"}});
    enterVoucher("2024.05.31", {{"5601", "房租", "300", ""}, {"1101", "房租", "", "300"}});
    press(Qt::Key_Escape);

    // Bought 800, used 1000 + 800 − 1300 = 500.
    open("ptrial");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("pchoice_x1.xendno", "2024.05.31");
    press(Qt::Key_Return);
    click("prvbtn");
    // Stock takes in the 800 bought and gives up the 500 used: 1000 + 800 − 500 = 1300. The cost
    // account 5101-000 gets the opposite entries and ends 300 in credit, which against the 800 on
    // 5121-000 leaves a cost of 500.
    EXPECT_THAT(trialRows(printed.last()),
                ElementsAre("1101-000|5000|0|0|300|4700|0", "1131-000|0|0|2100|0|2100|0",
                            "1201-000|1000|0|800|500|1300|0", "2131-000|0|0|0|800|0|800", "2144-000|0|0|0|100|0|100",
                            "3101-000|0|6000|0|0|0|6000", "4101-000|0|0|0|2000|0|2000", "5101-000|0|0|500|800|0|300",
                            "5121-000|0|0|800|0|800|0", "5601-000|0|0|300|0|300|0"));
    // The vouchers move 2100 + 800 + 300 = 3200, and the stock entries of 800 and 500 bring both
    // sides to 4500.
    EXPECT_THAT(totals(printed.last()), ElementsAre("6000", "6000", "4500", "4500", "9200", "9200"));

    open("pincome");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("pchoice_x1.xendno", "2024.05.31");
    press(Qt::Key_Return);
    click("prvbtn");
    // Skips the three revenue rows and takes the seven up to the blank row after the gross profit.
    // The closing stock is a negative row, so 1000 + 800 − 1300 = 500; as shares of the 2000 sold,
    // 50 + 40 − 65 = 25.
    EXPECT_THAT(textsOf(printed.last().rows, {work::itemname, work::pricea, work::priceb, work::pricec}).mid(3, 7),
                ElementsAre("〔營業成本〕|0|500|25", "期初存貨|1000|0|50", "進貨|800|0|40", "期末存貨|-1300|0|-65",
                            "|0|0|0", "◎  營 業 毛 利  ◎|0|1500|75", "|0|0|0"));
    EXPECT_THAT(textsOf(printed.last().rows, {work::itemname, work::priceb}), Contains("◎  稅  後  損  益  ◎|1200"));

    // The stock stands at its value, and the profit closes the gap.
    open("passeta");
    fill("getkey1", "2024.05.31");
    press(Qt::Key_Return);
    click("prvbtn");
    // Assets are 4700 + 2100 + 1300 = 8100, against 900 owed, 6000 of capital and 1200 of profit.
    EXPECT_THAT(textsOf(printed.last().rows, {work::itemname, work::pricea, work::priceb}),
                IsSupersetOf({"存貨|1300|0", "【資產總額】|0|8100", "【負債總額】|0|900", "本期損益|1200|0",
                              "◎負債與業主權益總額◎|0|8100"}));

    open("trans");
    enter("2024.05.31");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("結轉開帳作業完成"));
    press(Qt::Key_Escape);
    // Lines −2000 + 800 + 300 and the stock's change of −300: a credit of 1200.
    EXPECT_THAT(textsOf(db().select(items::table, items::remaina != 0 || items::remainb != 0, Sql("itemno")),
                        {items::itemno, items::remaina, items::remainb}),
                ElementsAre("1101-000|4700|0", "1131-000|2100|0", "1201-000|1300|0", "2131-000|0|800", "2144-000|0|100",
                            "3101-000|0|6000", "3218-000|0|1200"));

    // June opens at May's closing value; 50 of the stock is used up and the rent is paid.
    open("totst");
    click("editbtn");
    press(Qt::Key_Down);
    enter("2024.06.30", "1250");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    press(Qt::Key_Escape);
    open("acc");
    enterVoucher("2024.06.05", {{"5601", "六月房租", "300", ""}, {"1101", "六月房租", "", "300"}});
    press(Qt::Key_Escape);
    open("ptrial");
    fill("pchoice_x1.xbeginno", "2024.06.01");
    fill("pchoice_x1.xendno", "2024.06.30");
    press(Qt::Key_Return);
    // A stock value is on file for both ends of the period, 31 May and 30 June, and the window has
    // nothing to report.
    EXPECT_THAT(messages(), IsEmpty());
    click("prvbtn");
    // Nothing was bought in June, so the whole change of 1300 − 1250 = 50 goes from stock to the
    // cost of sales.
    EXPECT_THAT(trialRows(printed.last()), IsSupersetOf({"1201-000|1300|0|0|50|1250|0", "5101-000|0|0|50|0|50|0"}));
    // The movement is the rent of 300 and the 50 of stock; the openings are 4700 + 2100 + 1300 =
    // 8100.
    EXPECT_THAT(totals(printed.last()), ElementsAre("8100", "8100", "350", "350", "8100", "8100"));
    open("pincome");
    fill("pchoice_x1.xbeginno", "2024.06.01");
    fill("pchoice_x1.xendno", "2024.06.30");
    press(Qt::Key_Return);
    click("prvbtn");
    // June has no revenue, so the cost of 50 and the rent of 300 give a loss of 350.
    EXPECT_THAT(
        textsOf(printed.last().rows, {work::itemname, work::pricea, work::priceb}),
        IsSupersetOf({"〔營業成本〕|0|50", "期初存貨|1300|0", "期末存貨|-1250|0", "◎  稅  後  損  益  ◎|0|-350"}));
}

} // namespace
} // namespace zf::test

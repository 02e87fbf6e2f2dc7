/*
 * Tests the year-end run that closes a period: balances move into the openings of the chart, the
 * result goes into the prior-profit account, and the vouchers move into the history. The tests run
 * it through its window with carryUntil() and then read the tables directly. A refused or failed
 * run must leave the ledger unchanged, so several tests compare the chart and the row counts
 * before and after. The fixture replaces the books of LedgerFirm with its own, and the amounts
 * below are worked out from the table above the class. Later statements are computed as well, to
 * show that the new openings still balance.
 */
#include "admin/maintenance/data_copies.h"
#include "admin/maintenance/upkeep.h"
#include "data/database.h"
#include "data/file_lock.h"
#include "ledger/books/statements.h"
#include "ledger_firm.h"
#include "platform/paths.h"

#include <QDir>

namespace zf::test {
namespace {

using namespace ledger;
using testing::IsSupersetOf;

/// March 2024 is carried forward; April stays.
///
///     account   name     kind  opening      to 31 March                  April
///     1101-000  現金     11    1480 debit   +1000 −700 −50 = +250        +70
///     1101-001  (none)                      +50
///     1201-000  存貨     12    120 debit
///     2101-000  應付帳款 21    300 credit
///     3101-000  股本     31    1200 credit
///     3219-000  本期損益 32
///     4101-000  銷貨收入 41    100 credit   −1000                        −70
///     6101-000  租金支出 56                 +700
///
/// The chart has no prior-period profit account 3218-000.
class CarryForward : public LedgerFirm {
protected:
    CarryForward()
    {
        // In place of the books' May.
        for (const Table* table : {&acc::table, &acitem::table, &items::table})
            db().remove(*table, Sql());
        // The openings balance, 1480 + 120 against 300 + 1200 + 100, and a change to one of them
        // needs a counterpart or the balance sheets below stop agreeing.
        sample::addRows(items::table,
                        {items::itemno, items::itemname, items::kindno, items::short_, items::remaina, items::remainb},
                        {{"1101-000", "現金", "11", "", 1480, 0},
                         {"1201-000", "存貨", "12", "", 120, 0},
                         {"2101-000", "應付帳款", "21", "-", 0, 300},
                         {"3101-000", "股本", "31", "-", 0, 1200},
                         {"3219-000", "本期損益", "32", "-", 0, 0},
                         {"4101-000", "銷貨收入", "41", "-", 0, 100},
                         {"6101-000", "租金支出", "56", "", 0, 0}});
        voucher("A1130301", march(5), {{"1101-000", 1000, 0, "現銷"}, {"4101-000", 0, 1000, "現銷"}});
        voucher("A1130302", march(20),
                {{"6101-000", 700, 0, "房租"}, {"1101-000", 0, 700, "付房租"}, {"", 0, 0, "房東:王先生"}});
        // 1101-001 is used here without being in the chart, so the run has to add it.
        voucher("A1130303", march(25), {{"1101-001", 50, 0, "零用金"}, {"1101-000", 0, 50, "零用金"}});
        voucher("A1130401", {2024, 4, 10}, {{"1101-000", 70, 0, "四月"}, {"4101-000", 0, 70, "四月"}});
        // One cash voucher on either side of 31 March shows where the cut falls.
        cashVoucher("C1130301", march(15));
        cashVoucher("C1130401", {2024, 4, 2});
    }

    static QDate march(int day) { return {2024, 3, day}; }

    // Writes a cash voucher as its head and one line, the two tables from which the run has to
    // remove it.
    static void cashVoucher(const QString& number, QDate date)
    {
        db().insert(cashacc::table, {{cashacc::accno, number}, {cashacc::accdate, date}, {cashacc::tpricea, 10}});
        db().insert(cacitem::table, {{cacitem::accno, number},
                                     {cacitem::accdate, date},
                                     {cacitem::itemno, "6101-000"},
                                     {cacitem::pricea, 10},
                                     {cacitem::line_no, 1}});
    }

    /// Through the window, by keyboard: the period's end, then OK.
    QStringList carryUntil(const QString& lastDay)
    {
        // The window proposes the first day itself, and that is noted before the end date is
        // typed. Return then confirms, and the messages gathered along the way are handed back,
        // whether the run was done or refused.
        open("trans");
        firstDay = text("pchoice_x.xbeginno");
        enter(lastDay);
        press(Qt::Key_Return);
        return messages();
    }

    // Set by carryUntil(), so it is empty until that has run.
    QString firstDay;

    // Sorted by account number, so accounts the run adds appear in their place and not at the end.
    static QStringList chart()
    {
        return textsOf(db().select(items::table, {}, Sql("itemno")),
                       {items::itemno, items::itemname, items::kindno, items::remaina, items::remainb});
    }

    // Lists the numbers in the order the rows were stored.
    static QStringList numbers(const Table& table, const Field& number)
    {
        return textsOf(db().select(table, {}, rowIdOf(table)), {number});
    }
};

TEST_F(CarryForward, ClosesTheYearIntoThePriorProfitAndMovesThePeriodIntoTheHistory)
{
    // Result: lines −1000 + 700 and the revenue's opening −100, a credit of 400.
    EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre("結轉開帳作業完成"));
    // The period starts at the earliest voucher on file.
    EXPECT_EQ(firstDay, "2024.03.05");
    // Cash becomes 1480 + 250 = 1730. The revenue and expense accounts return to zero and the 400
    // ends up in 3218-000, which the run adds with its name and kind. The unknown 1101-001 is
    // given a placeholder name and the kind 11 from its first two digits.
    EXPECT_THAT(chart(),
                ElementsAre("1101-000|現金|11|1730|0", "1101-001|** Unknown **|11|50|0", "1201-000|存貨|12|120|0",
                            "2101-000|應付帳款|21|0|300", "3101-000|股本|31|0|1200", "3218-000|上期損益|32|0|400",
                            "3219-000|本期損益|32|0|0", "4101-000|銷貨收入|41|0|0", "6101-000|租金支出|56|0|0"));

    EXPECT_THAT(numbers(acc::table, acc::accno), ElementsAre("A1130401"));
    EXPECT_EQ(db().count(acitem::table), 2);
    EXPECT_THAT(numbers(hacc::table, hacc::accno), ElementsAre("A1130301", "A1130302", "A1130303"));
    // The summary-only line has no account or amount, yet it moves with its voucher and keeps its
    // place.
    EXPECT_THAT(textsOf(db().select(hacitem::table, hacitem::accno == "A1130302", Sql("line_no")),
                        {hacitem::line_no, hacitem::itemno, hacitem::memo}),
                ElementsAre("1|6101-000|房租", "2|1101-000|付房租", "3||房東:王先生"));
    // Cash vouchers go without a copy.
    EXPECT_THAT(numbers(cashacc::table, cashacc::accno), ElementsAre("C1130401"));
    EXPECT_THAT(numbers(cacitem::table, cacitem::accno), ElementsAre("C1130401"));
    EXPECT_EQ(db().count(hacc::table, hacc::accno == "C1130301"), 0);

    // The chart as it stood before, in the Republic year.
    EXPECT_EQ(db().count(hitems::table, hitems::itemyear == "0113"), 7);
    // The snapshot keeps the revenue's opening of 100, which the chart itself has lost by now.
    EXPECT_EQ(db().first(hitems::table, hitems::itemno == "4101-000")[hitems::remainb], 100);

    // April reads from the new openings.
    const BalanceSheet sheet =
        *balanceSheet({.to = {2024, 4, 30}, .stockAccount = "1201-000", .profitAccount = "3219-000"});
    // 1730 + 50 + 120 from the openings and 70 from April.
    EXPECT_EQ(sheet.assets, 1970);
    EXPECT_EQ(sheet.liabilities, 300);
    // 1200 capital, 400 prior profit and April's 70.
    EXPECT_EQ(sheet.equity, 1670);
    const TrialBalance april = trialBalance({.from = {2024, 4, 1}, .to = {2024, 4, 30}});
    // 1800 + 50 + 120 against 300 + 1200 + 400 + April's 70.
    EXPECT_EQ(april.totals[4], 1970);
    EXPECT_EQ(april.totals[5], 1970);

    // A second run in the year carries April without a second snapshot of the year.
    EXPECT_THAT(carryUntil("2024.04.30"), ElementsAre("結轉開帳作業完成"));
    // Cash goes from 1730 to 1800, and April's profit of 70 adds to the 400 already there.
    EXPECT_THAT(chart(), IsSupersetOf({"1101-000|現金|11|1800|0", "3218-000|上期損益|32|0|470"}));
    // Still the seven rows of the first run, as the snapshot has to show the chart at the start of
    // the year.
    EXPECT_EQ(db().count(hitems::table), 7);
    EXPECT_EQ(db().count(acc::table), 0);
    // March's 2 + 3 + 2 lines and April's 2.
    EXPECT_EQ(db().count(hacitem::table), 9);
}

TEST_F(CarryForward, TheFirmsOwnProfitAccountsAreAddedUnderTheKindsOfTheirNumbers)
{
    settings().set(param::editableAccountDefaults, true);
    // Four digits again, which the run completes to 3220-000 and 3310-000. Neither account is in
    // the chart beforehand.
    settings().set(param::currentProfitAccount, "3220");
    settings().set(param::priorProfitAccount, "3310");
    EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre("結轉開帳作業完成"));
    // The usual 3219-000 is an account like any other now; the 400 goes through 3220-000 into 3310-000.
    EXPECT_THAT(chart(),
                ElementsAre("1101-000|現金|11|1730|0", "1101-001|** Unknown **|11|50|0", "1201-000|存貨|12|120|0",
                            "2101-000|應付帳款|21|0|300", "3101-000|股本|31|0|1200", "3219-000|本期損益|32|0|0",
                            "3220-000|本期損益|32|0|0", "3310-000|上期損益|33|0|400", "4101-000|銷貨收入|41|0|0",
                            "6101-000|租金支出|56|0|0"));
}

TEST_F(CarryForward, AnotherWorkstationInTheLedgerStopsTheRunBeforeAnythingChanges)
{
    const QStringList before = chart();
    {
        // Marks a second user in the data folder for as long as the object lives, so the run must
        // happen inside this block.
        const Presence anotherWorkstation(path("data"));
        EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre("帳務系統目前仍有使用者未離線,請確認後再執行!"));
    }
    EXPECT_EQ(chart(), before);
    EXPECT_EQ(db().count(acc::table), 4);
    EXPECT_EQ(db().count(hacc::table), 0);
    EXPECT_EQ(db().count(hitems::table), 0);
    EXPECT_EQ(db().count(cashacc::table), 2);
}

TEST_F(CarryForward, UnderPeriodicInventoryTheStockAccountOpensAtTheClosingValue)
{
    settings().set(param::periodicInventory, true);
    // The day before the first voucher of 5 March, where the run looks for the opening stock
    // value.
    stockValue({2024, 3, 4}, 120);
    stockValue(march(31), 90);
    stockValue({2024, 4, 30}, 100);

    // Result: −300 − 100 + (120 − 90), a credit of 370.
    EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre("結轉開帳作業完成"));
    // The two values found are shown in the window, opening first.
    EXPECT_EQ(text("getkey3"), "120");
    EXPECT_EQ(text("getkey4"), "90");
    EXPECT_THAT(chart(),
                IsSupersetOf({"1101-000|現金|11|1730|0", "1201-000|存貨|12|90|0", "3218-000|上期損益|32|0|370"}));
    // The next period finds its opening stock under the last day.
    EXPECT_THAT(textsOf(db().select(totst::table, {}, Sql("datadate")), {totst::datadate, totst::stvalue}),
                ElementsAre("2024-03-31|90", "2024-04-30|100"));
    // Two values are copied into the history although just one leaves the current table.
    EXPECT_EQ(db().count(htotst::table), 2);

    const BalanceSheet sheet = *balanceSheet(
        {.to = {2024, 4, 30}, .stockValue = 100, .stockAccount = "1201-000", .profitAccount = "3219-000"});
    // 1800 cash, 50 petty cash, 100 stock; 300 owed; 1200, 370 and April's 70 + 10 of stock gained.
    EXPECT_EQ(sheet.assets, 1950);
    // 1200 + 370 + 70 + 10 = 1650.
    EXPECT_EQ(sheet.equity, 1650);
}

TEST_F(CarryForward, WithoutAStockAccountPeriodicInventoryAddsOne)
{
    settings().set(param::periodicInventory, true);
    db().remove(items::table, items::itemno == "1201-000");
    // Cash takes over the 120 of the removed stock account, 1480 + 120 = 1600, so that the
    // openings still balance.
    db().update(items::table, {{items::remaina, 1600}}, items::itemno == "1101-000");
    // A stored zero counts as a value on file; with no row for this day the run would be refused.
    stockValue({2024, 3, 4}, 0);
    stockValue(march(31), 90);

    // Result: −300 − 100 − 90, a credit of 490.
    EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre("結轉開帳作業完成"));
    EXPECT_THAT(chart(), IsSupersetOf({"1201-000|** Unknown **|12|90|0", "3218-000|上期損益|32|0|490"}));
    const BalanceSheet sheet =
        *balanceSheet({.to = march(31), .stockValue = 90, .stockAccount = "1201-000", .profitAccount = "3219-000"});
    // Cash is 1600 + 250 = 1850, then petty cash and the new stock value.
    EXPECT_EQ(sheet.assets, 1850 + 50 + 90);
    EXPECT_EQ(sheet.assets, sheet.liabilities + sheet.equity);
}

TEST_F(CarryForward, RefusesAPeriodAcrossYearsOrWithoutVouchersOrStockValuesAndChangesNothing)
{
    const QStringList before = chart();
    struct Case {
        QString lastDay;
        bool periodic;
        QStringList said;
    };
    // 1 March lies before the first voucher, so that period is empty. Where the stock message
    // comes twice, it was said once on leaving the dates and once more on confirming.
    for (const auto& [lastDay, periodic, said] :
         {Case{"2025.01.05", false, {"不可跨年度結轉，請先結轉上一年度"}},
          Case{"2024.03.01", false, {"結轉期間內無傳票資料,無法進行結轉開帳"}},
          // Leaving the period looks for the stock values already.
          Case{"2024.03.01", true, {"檔內無存貨總值資料", "結轉期間內無傳票資料,無法進行結轉開帳"}},
          Case{"2024.03.31", true, {"檔內無存貨總值資料", "檔內無存貨總值資料"}}}) {
        SCOPED_TRACE(lastDay.toStdString());
        settings().set(param::periodicInventory, periodic);
        EXPECT_THAT(carryUntil(lastDay), testing::ElementsAreArray(said));
        press(Qt::Key_Escape);
    }
    // The closing value exists now and the opening one does not, so the message names 4 March.
    stockValue(march(31), 90);
    EXPECT_THAT(carryUntil("2024.03.31"),
                ElementsAre("2024.03.04未建立存貨總值,無法進行結轉開帳", "2024.03.04未建立存貨總值,無法進行結轉開帳"));
    // An end after the last voucher, whose stock value there is, is said too.
    stockValue(march(4), 120);
    // With both stock values in place, the end date after the last voucher of 10 April is what
    // remains to be refused.
    stockValue({2024, 5, 31}, 80);
    EXPECT_THAT(carryUntil("2024.05.31"), ElementsAre("結轉期間的迄日晚於最後一筆傳票日期,無法進行結轉開帳"));
    press(Qt::Key_Escape);
    // Checked once after all the attempts, since a change made by one of them would still show
    // here.
    EXPECT_EQ(chart(), before);
    EXPECT_EQ(db().count(acc::table), 4);
    EXPECT_EQ(db().count(hitems::table), 0);
}

TEST_F(CarryForward, AWriteThatFailsMidwayLeavesTheLedgerAsItWas)
{
    const QStringList before = chart();
    // The lines are in the history by then, and the vouchers not yet.
    breakWritesTo(hacc::table);
    EXPECT_THAT(carryUntil("2024.03.31"), ElementsAre(HasText("資料庫錯誤")));
    EXPECT_EQ(chart(), before);
    EXPECT_EQ(db().count(acc::table), 4);
    // The seven lines of March and two of April are back in the current table.
    EXPECT_EQ(db().count(acitem::table), 9);
    EXPECT_EQ(db().count(cashacc::table), 2);
    for (const Table* history : {&hacc::table, &hacitem::table, &hitems::table})
        EXPECT_EQ(db().count(*history), 0) << history->nameText().toStdString();
    mendWritesTo(hacc::table);
}

TEST_F(CarryForward, BacksUpTheTablesBesideTheLatestBackupWhereTheStructureUpdateLeavesThem)
{
    const QDir bak(resolvePath("bak"));
    carryUntil("2024.03.31");
    EXPECT_THAT(bak.entryList(QDir::Files), IsEmpty()) << "only beside a latest backup";

    // Added after the first run, so that the second has two vouchers to back up.
    voucher("A1130402", {2024, 4, 11}, {{"1101-000", 5, 0, ""}, {"4101-000", 0, 5, ""}});
    // The run writes its copies only when a latest backup exists, and the first run had none.
    run([] { renewLatestBackup(); });
    carryUntil("2024.04.30");
    // The copies are named after the last day of the period.
    const QStringList backups{"acc20240430.db", "acitem20240430.db", "items20240430.db"};
    EXPECT_THAT(bak.entryList(QDir::Files), IsSupersetOf(backups));
    {
        // The copies show the tables before the run: April's lines are still there, and cash opens
        // at 1730, not yet raised by April. The block also closes both files before the structure
        // update starts.
        Database copy(bak.filePath("acitem20240430.db"), "ga");
        EXPECT_THAT(textsOf(copy.select(acitem::table, {}, rowIdOf(acitem::table)), {acitem::accno, acitem::pricea}),
                    ElementsAre("A1130401|70", "A1130401|0", "A1130402|5", "A1130402|0"));
        Database chart(bak.filePath("items20240430.db"), "ga");
        EXPECT_EQ(chart.first(items::table, items::itemno == "1101-000")[items::remaina], 1730);
    }

    // The update works in the same folder and must not sweep the carry-forward copies away.
    run([] { updateStructure("BAK\\", [](int, int) {}); });
    EXPECT_THAT(bak.entryList(QDir::Files), IsSupersetOf(backups));
}

} // namespace
} // namespace zf::test

/*
 * Checks the trial balance, the income statement and the balance sheet against the accounts and
 * vouchers that LedgerFirm sets up, mostly for May 2024. Helpers run a query and turn its rows
 * into bar-separated texts, so one list shows order, titles and amounts together. Vouchers
 * numbered in nines need care: the trial balance leaves them out, the income statement counts them
 * on request, and the balance sheet includes them. The last tests lay one computed sheet out as a
 * report and as an account with two sides.
 */
#include "ledger/books/statements.h"
#include "ledger_firm.h"

namespace zf::test {
namespace {

using namespace ledger;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Statements : public LedgerFirm {
protected:
    // Each row gives an account with debit and credit before the period, within it and at its
    // close; a last row holds the six totals. Without stock values the stock account is shown as
    // booked.
    static QStringList trial(Grouping grouping, const std::optional<StockValues>& stock = {}, Decimal earliest = {})
    {
        const TrialBalance result = trialBalance({.from = may(1),
                                                  .to = may(31),
                                                  .grouping = grouping,
                                                  .stock = stock,
                                                  .earliest = earliest,
                                                  .accounts = StockAccounts::fromSettings()});
        QStringList totals;
        for (const Decimal total : result.totals)
            totals << total.toString();
        return textsOf(result.rows, {work::itemno, work::pricea, work::priceb, work::pricea1, work::priceb1,
                                     work::tpricea, work::tpriceb})
               << totals.join(u'|');
    }

    // A statement that does not exist becomes an empty list here, so its absence has to be tested
    // on incomeStatement itself.
    static QStringList income(const IncomeStatementQuery& query)
    {
        const std::optional<Records> lines = incomeStatement(query);
        return lines ? textsOf(*lines, {work::itemname, work::pricea, work::priceb, work::pricec}) : QStringList();
    }
};

// Opening and period columns keep both sides, and just the close is netted: 1101-000 has 1200 +
// 1000 - 300 = 1900, and 4101-000 has 200 + 1000 - 50 = 1150 in credit.
TEST_F(Statements, TrialBalanceGivesGrossAmountsBeforeThePeriodAndNetsOnlyTheClosingColumns)
{
    // The voucher of nines counts nowhere, June's lines neither, and the line that only carries a summary is no
    // account.
    EXPECT_THAT(trial(Grouping::Detail),
                ElementsAre("1101-000|1200|0|1000|300|1900|0", "1101-001|0|0|0|50|0|50", "1201-000|500|0|0|0|500|0",
                            "2101-000|0|300|0|0|0|300", "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1000|0|1150",
                            "6101-000|0|0|300|0|300|0", "1700|1700|1350|1350|2700|2700"));
    // The summary adds 1101-001 to 1101-000, so the period credit is 300 + 50 = 350 and the close
    // 1850. As the 50 is now netted within one account, the closing totals fall from 2700 to 2650.
    EXPECT_THAT(trial(Grouping::Summary),
                ElementsAre("1101-000|1200|0|1000|350|1850|0", "1201-000|500|0|0|0|500|0", "2101-000|0|300|0|0|0|300",
                            "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1000|0|1150", "6101-000|0|0|300|0|300|0",
                            "1700|1700|1350|1350|2650|2650"));
}

// A99999990 has nines in characters 2 to 8 but a 0 in the ninth. The trial balance leaves it out;
// the income statement, which looks one character further, counts it. A89999999 fails both tests
// for nines and counts in both.
TEST_F(Statements, TheTrialBalanceLooksForNinesInCharactersTwoToEightAndTheIncomeStatementToNine)
{
    voucher("A99999990", may(11), {{"1101-000", 7, 0, ""}, {"4101-000", 0, 7, ""}});
    voucher("A89999999", may(12), {{"1101-000", 1, 0, ""}, {"4101-000", 0, 1, ""}});
    // The 1 of the second voucher is added, 1000 + 1, and the 7 of the first is not.
    EXPECT_THAT(trial(Grouping::Detail), Contains("1101-000|1200|0|1001|300|1901|0"));
    // Both vouchers count here: 950 + 7 + 1 = 958.
    EXPECT_THAT(income({.from = may(1), .to = may(31)}), Contains("銷貨收入|958|0|100"));
}

// Stock values are turned into entries between the stock account and cost of sales. Since each
// adjustment appears on both sides, the totals still agree.
TEST_F(Statements, TrialBalanceStockAdjustmentMovesStockAndCostOfSalesAndStaysBalanced)
{
    // Earliest value 100, 120 before the period, 90 at its end, 50 bought.
    voucher("A1130505", may(15), {{"5121-000", 50, 0, "進貨"}, {"2101-000", 0, 50, "進貨"}});
    const QStringList rows = trial(Grouping::Detail, StockValues{.opening = 120, .closing = 90}, 100);
    // Before the period stock rises by 120 - 100 = 20 to 520. Within it the 50 bought come in and
    // 120 + 50 - 90 = 80 go out, which leaves 490.
    EXPECT_THAT(rows, Contains("1201-000|520|0|50|80|490|0"));
    // The counterpart of the stock movements: 20 in credit before the period, then 80 of goods
    // used less 50 of purchases moved to stock, which closes at 10.
    EXPECT_THAT(rows, Contains("5101-000|0|20|80|50|10|0"));
    EXPECT_THAT(rows, Contains("5121-000|0|0|50|0|50|0"));
    // The opening totals grow by 20. The period totals grow by the 50 of the voucher and the 50
    // and 80 of the adjustment, from 1350 to 1530.
    EXPECT_EQ(rows.last(), "1720|1720|1530|1530|2750|2750");
}

// Accounts stand in the first amount column and section totals in the second, followed by the
// share of revenue: 300 / 950 is 31.58 percent and 650 / 950 is 68.42. A section without accounts
// still prints its heading.
TEST_F(Statements, IncomeStatementSignsEachLineByItsKindAndSharesOfRevenue)
{
    // Revenue 1000 less a return of 50; the rent is 300 of 950.
    EXPECT_THAT(income({.from = may(1), .to = may(31)}),
                ElementsAre("〔營業收入〕|0|950|100", "銷貨收入|950|0|100", "|0|0|0", "〔營業成本〕|0|0|0", "|0|0|0",
                            "◎  營 業 毛 利  ◎|0|950|100", "|0|0|0", "〔營業費用〕|0|300|31.58", "租金支出|300|0|31.58",
                            "|0|0|0", "◎  營  業  利  益  ◎|0|650|68.42", "|0|0|0", "|0|0|0", "|0|0|0",
                            "◎  本  期  損  益  ◎|0|650|68.42", "|0|0|0", "〔*未 定 義 類 別*〕|0|0|0", "|0|0|0",
                            "◎  稅  後  損  益  ◎|0|650|68.42"));
    // For July there is no statement at all, which differs from a statement full of zeros.
    EXPECT_FALSE(incomeStatement({.from = {2024, 7, 1}, .to = {2024, 7, 31}}));
}

// Kind 52 belongs to no section, so its account is left out, but the accounts after it must still
// be reached: 文具 of kind 62 appears with 5 / 950 = 0.53 percent.
TEST_F(Statements, IncomeStatementStepsPastKindsNoSectionAsksForAndCountsNinesWhenAsked)
{
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno},
                    {{"5201-000", "雜項成本", "52"}, {"6201-000", "文具", "62"}});
    voucher("A1130506", may(21), {{"5201-000", 10, 0, "雜項"}, {"6201-000", 5, 0, "文具"}, {"1101-000", 0, 15, ""}});
    const QStringList lines = income({.from = may(1), .to = may(31)});
    EXPECT_THAT(lines, Contains("租金支出|300|0|31.58"));
    EXPECT_THAT(lines, Contains("文具|5|0|0.53"));
    EXPECT_THAT(lines, Not(Contains(HasText("雜項成本"))));

    // The closing voucher's debit of 9999 then lowers the revenue.
    EXPECT_THAT(income({.from = may(1), .to = may(31), .countsNines = true}), Contains("銷貨收入|-9049|0|100"));
}

// The opening value adds to the cost of sales and the closing value reduces it: 120 - 90 = 30, or
// 3.16 percent of 950. Account 5110-000 does not exist, so its line appears under a substitute
// title instead of being lost.
TEST_F(Statements, PeriodicInventoryPutsBothStockValuesUnderCostOfSalesEvenWithoutTheirAccounts)
{
    // The closing-stock account's own lines give way to the value.
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno}, {{"5210-000", "期末存貨", "51"}});
    // If these 999 counted, the closing stock line would not be the plain -90 expected below.
    voucher("A1130507", may(22), {{"5210-000", 999, 0, "不計"}, {"1101-000", 0, 999, ""}});
    const QStringList lines = income({.from = may(1),
                                      .to = may(31),
                                      .grouping = Grouping::Summary,
                                      .stock = StockValues{.opening = 120, .closing = 90},
                                      .openingStockAccount = "5110-000",
                                      .closingStockAccount = "5210-000"});
    EXPECT_THAT(lines, IsSupersetOf({"〔營業成本〕|0|30|3.16", "*** 未  定  義 ***|120|0|12.63", "期末存貨|-90|0|-9.47",
                                     "◎  營 業 毛 利  ◎|0|920|96.84"}));
}

// Adds the balance sheet to the same ledger. The helper takes the result without testing it, so it
// is meant for a ledger that has a sheet; the empty ledger is asked directly.
class BalanceSheets : public Statements {
protected:
    // Without a stock value the stock account keeps its booked balance; a value given here
    // replaces it.
    static BalanceSheet sheet(Grouping grouping = Grouping::Detail, std::optional<Decimal> stock = {})
    {
        return *balanceSheet({.to = may(31),
                              .grouping = grouping,
                              .stockValue = stock,
                              .stockAccount = "1201-000",
                              .profitAccount = "3219-000"});
    }
};

// The profit account receives whatever assets exceed liabilities and capital by: 2350 - 300 - 1200
// = 850. That makes both grand totals equal, and shares are taken of total assets, such as 1850 /
// 2350 = 78.72 percent.
TEST_F(BalanceSheets, TheProfitClosesTheGapAndTheReportFormSharesTotalAssets)
{
    // The voucher of nines counts here: 9999 on 3219-000, which the margin of −9149 brings to the 850 earned.
    EXPECT_THAT(textsOf(reportForm(sheet()), {work::itemname, work::pricea, work::priceb, work::pricec}),
                ElementsAre("◎  資        產  ◎|0|0|0", "|0|0|0", "【流動資產】|0|1850|78.72", "現金|1900|0|80.85",
                            "零用金|-50|0|-2.13", "|0|0|0", "【存貨】|0|500|21.28", "存貨|500|0|21.28",
                            "【資產總額】|0|2350|100", "|0|0|0", "◎  負        債  ◎|0|0|0", "|0|0|0",
                            "【流動負債】|0|300|12.77", "應付帳款|300|0|12.77", "【負債總額】|0|300|12.77", "|0|0|0",
                            "◎  業主權益  ◎|0|0|0", "|0|0|0", "【資本】|0|1200|51.06", "股本|1200|0|51.06", "|0|0|0",
                            "【保留盈餘】|0|850|36.17", "本期損益|850|0|36.17", "【業主權益總計】|0|2050|87.23",
                            "|0|0|0", "◎負債與業主權益總額◎|0|2350|100"));
}

// Assets run down the left; liabilities, their sum and then equity run down the right. The first
// row stays empty and both grand totals meet in the last one. In summary the petty cash of -50 is
// part of the 1850 in cash.
TEST_F(BalanceSheets, TheAccountFormPutsLiabilitiesAndEquityBesideTheAssetsFromTheSecondRow)
{
    EXPECT_THAT(textsOf(accountForm(sheet(Grouping::Summary)),
                        {work::itemname, work::pricea, work::priceb, work::itemname1, work::pricea1, work::priceb1}),
                ElementsAre("|0|0||0|0", "【流動資產】|0|1850|【流動負債】|0|300", "現金|1850|0|應付帳款|300|0",
                            "|0|0|負債合計：|0|300", "【存貨】|0|500|【資本】|0|1200", "存貨|500|0|股本|1200|0",
                            "|0|0|【保留盈餘】|0|850", "|0|0|本期損益|850|0", "|0|0|業主權益合計：|0|2050",
                            "◎  資產總額  ◎|0|2350|◎負債與業主權益總額◎|0|2350"));
}

// The two sides rarely have the same length. The shorter one is filled with empty cells, so the
// grand totals still share the last row.
TEST_F(BalanceSheets, TheAccountFormsColumnsRunOnAloneBelowTheShorterOne)
{
    const auto form = [] {
        return textsOf(accountForm(sheet()),
                       {work::itemname, work::pricea, work::priceb, work::itemname1, work::pricea1, work::priceb1});
    };
    // Without liabilities and capital the profit is the whole of the assets, and the assets run longer.
    db().remove(items::table, items::itemno == "2101-000" || items::itemno == "3101-000");
    EXPECT_THAT(form(),
                ElementsAre("|0|0||0|0", "【流動資產】|0|1850|負債合計：|0|0", "現金|1900|0|【保留盈餘】|0|2350",
                            "零用金|-50|0|本期損益|2350|0", "|0|0|業主權益合計：|0|2350", "【存貨】|0|500||0|0",
                            "存貨|500|0||0|0", "◎  資產總額  ◎|0|2350|◎負債與業主權益總額◎|0|2350"));

    // Without assets the right column starts on the first row, and the loss brings equity below zero.
    db().execute(Sql("DELETE FROM items"));
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno, items::short_, items::remainb},
                    {{"2101-000", "應付帳款", "21", "-", 300},
                     {"3101-000", "股本", "31", "-", 1200},
                     {"3219-000", "本期損益", "32", "-", 0}});
    // With no assets the profit is 0 - 300 - 1200 = -1500. Equity is then 1200 - 1500 = -300,
    // which cancels the liabilities, and both grand totals are 0.
    EXPECT_THAT(form(), ElementsAre("|0|0|【流動負債】|0|300", "|0|0|應付帳款|300|0", "|0|0|負債合計：|0|300",
                                    "|0|0|【資本】|0|1200", "|0|0|股本|1200|0", "|0|0|【保留盈餘】|0|-1500",
                                    "|0|0|本期損益|-1500|0", "|0|0|業主權益合計：|0|-300",
                                    "◎  資產總額  ◎|0|0|◎負債與業主權益總額◎|0|0"));
}

// A balance is taken as debit less credit whichever side the account normally has. A stock value
// replaces the balance of the stock account alone and not that of its sub-accounts.
TEST_F(BalanceSheets, BothSidesOfAnAmountCountAndPeriodicStockStandsAtItsValue)
{
    // This credit reduces the 500 of stock to 400.
    db().update(items::table, {{items::remainb, 100}}, items::itemno == "1201-000");
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno, items::remaina},
                    {{"1201-001", "在途存貨", "12", 40}});
    const auto stockLines = [](const BalanceSheet& sheet) {
        QStringList lines;
        for (const BalanceSheet::Line& line : sheet.accounts)
            if (line.itemno.startsWith("1201"))
                lines << line.itemno + "|" + line.total.toString();
        return lines;
    };
    EXPECT_THAT(stockLines(sheet()), ElementsAre("1201-000|400", "1201-001|40"));
    EXPECT_THAT(stockLines(sheet(Grouping::Detail, 70)), ElementsAre("1201-000|70", "1201-001|40"));
    // The summary adds the sub-account's booked 40 to the given 70.
    EXPECT_THAT(stockLines(sheet(Grouping::Summary, 70)), ElementsAre("1201-000|110"));
    // A value of 0 leaves the stock account out, and the margin takes it.
    const BalanceSheet withoutStock = sheet(Grouping::Detail, 0);
    EXPECT_THAT(stockLines(withoutStock), ElementsAre("1201-001|40"));
    // The sheet still balances without the stock, because the profit is lowered by the same sum.
    EXPECT_EQ(withoutStock.assets, withoutStock.liabilities + withoutStock.equity);
}

// The profit account has a line even when nothing was booked to it, since the profit has to stand
// somewhere for the sheet to balance.
TEST_F(BalanceSheets, AProfitAccountWithoutBalanceIsStillPrintedAndAnEmptyLedgerHasNoSheet)
{
    // Takes away the voucher of nines, the one that booked 9999 to 3219-000.
    db().execute(Sql("DELETE FROM acitem WHERE accno = 'A99999999'"));
    const BalanceSheet result = sheet();
    const auto profit = std::ranges::find(result.accounts, QString("3219-000"), &BalanceSheet::Line::itemno);
    // Stops the test here if the line is missing, because the next two checks read through the
    // iterator.
    ASSERT_NE(profit, result.accounts.end());
    EXPECT_EQ(profit->total, 850);
    EXPECT_EQ(profit->kind, "32");

    db().execute(Sql("DELETE FROM acitem"));
    db().execute(Sql("DELETE FROM items"));
    // Called directly because the helper would read a value that is not there.
    EXPECT_FALSE(balanceSheet({.to = may(31), .stockAccount = "1201-000", .profitAccount = "3219-000"}));
}

} // namespace
} // namespace zf::test

/*
 * Exports the ledger and the trial balance for May 2024 and reads the workbook rows back as text.
 * The tests look mainly at the last row, which holds a count and the totals written as formulas.
 */
#include "ledger_firm.h"
#include "support/stand_ins.h"
#include "support/workbooks.h"

namespace zf::test {
namespace {

class LedgerExports : public LedgerFirm {
protected:
    // Gives an empty list when no document was opened. The document is taken out, so a second
    // export in one test cannot be mistaken for the first.
    QStringList exported(const QString& window, const QString& account = {})
    {
        open(window);
        if (!account.isEmpty())
            fill("getkey1", account);
        fill("pchoice_x1.xbeginno", "2024.05.01");
        fill("pchoice_x1.xendno", "2024.05.31");
        click("exportbtn");
        return desktop.documents.isEmpty() ? QStringList() : sheetRows(desktop.documents.takeLast());
    }

    RecordingDesktop desktop;
};

TEST_F(LedgerExports, TheLedgerAndTrialBalanceListsEndWithTheWindowsTotals)
{
    settings().set(param::ledgerDecimals, '2');
    const QStringList ledger = exported("pditem", "1101-000");
    ASSERT_FALSE(ledger.isEmpty());
    EXPECT_THAT(ledger, testing::Contains(HasText("科目:1101-000 現金    期間:2024.05.01 至 2024.05.31")));
    // May's lines on 1101-000: 1000 debit and 300 credit. The 1200 brought forward is not in the
    // totals.
    EXPECT_EQ(ledger.last(), "總計:共   3 筆|=1000|=300| ");

    const QStringList trial = exported("ptrial");
    ASSERT_FALSE(trial.isEmpty());
    EXPECT_THAT(trial, testing::Contains(HasText("現金")));
    EXPECT_EQ(trial.last(), "總計:共   7 筆|=1700|=1700|=1350|=1350|=2700|=2700| ");
}

TEST_F(LedgerExports, TheTotalsAreRoundedHalfAwayFromZeroToTheColumnsDecimals)
{
    // 300 + 0.15 = 300.15 to one place is 300.2.
    settings().set(param::ledgerDecimals, '1');
    // Parsed from text to be exactly 0.15, which puts the sum right on the half.
    const Decimal postage = *Decimal::parse(u"0.15");
    voucher("A1130505", may(25), {{"6101-000", postage, 0, "郵資"}, {"1101-000", 0, postage, "郵資"}});
    EXPECT_EQ(exported("pditem", "6101-000").last(), "總計:共   3 筆|=300.2|=0| ");
}

} // namespace
} // namespace zf::test

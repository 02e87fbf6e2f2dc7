/*
 * Saves one voucher on the starter chart and follows it through the journal, the ledger, the trial
 * balance, the income statement and both balance sheets. The voucher holds a cash sale of 1000 and
 * rent of 300, so cash and profit both come to 700, and each print must agree with that. Every
 * print is previewed from its window and read from the collected reports.
 */
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger/vouchers/voucher.h"
#include "sample/subjects.h"
#include "schema/ledger_tables.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::Contains;

/// A new installation's starter chart with two accounts added and one voucher saved.
class FirstBooks : public WindowTest {
protected:
    FirstBooks()
    {
        // One income and one expense account for the voucher to use beside the starter chart's
        // cash.
        sample::addRows(items::table, {items::itemno, items::itemname, items::short_, items::kindno},
                        {{"4101-000", "銷貨收入", "-", "41"}, {"5601-000", "租金支出", "+", "56"}});
        Record header(acc::table);
        // Dated today because preview prints with whatever dates a window proposes.
        header.set(acc::accdate, today()).set(acc::indate, today());
        Records lines(acitem::table);
        lines.append().set(acitem::itemno, "1101-000").set(acitem::pricea, 1000).set(acitem::memo, "現銷");
        lines.append().set(acitem::itemno, "4101-000").set(acitem::priceb, 1000).set(acitem::memo, "現銷");
        lines.append().set(acitem::itemno, "5601-000").set(acitem::pricea, 300).set(acitem::memo, "房租");
        lines.append().set(acitem::itemno, "1101-000").set(acitem::priceb, 300).set(acitem::memo, "房租");
        ledger::saveVoucher(header, lines);
    }

    // Fails if the layout names a value that was never set. The result refers to the latest print,
    // so callers read it before they print again.
    const Printed& preview(const QString& window)
    {
        open(window);
        click("prvbtn");
        const Printed& run = printed.last();
        EXPECT_THAT(run.document.unsetNames, IsEmpty()) << window.toStdString();
        return run;
    }

    PrintedReports printed;
};

TEST_F(FirstBooks, EveryBookAndStatementPrintsTheVoucherWithNamesAndAgreeingTotals)
{
    const Printed& journal = preview("pacc");
    EXPECT_EQ(journal.variable("nTotpricea").toDecimal(), 1300);
    EXPECT_EQ(journal.variable("nTotpriceb").toDecimal(), 1300);
    EXPECT_THAT(journal.text().toStdString(), testing::HasSubstr("銷貨收入"));

    // The ledger needs an account before it can print, so it does not go through preview.
    open("pditem");
    fill("getkey1", "1101-000");
    click("prvbtn");
    // The running balance on the last row: 1000 - 300 = 700.
    EXPECT_EQ(printed.last().rows.back()[ledger::work::presum], 700);

    const Printed& trial = preview("ptrial");
    // The first pair adds up the movements, 1000 + 300 on each side. The second adds up the
    // balances: cash 700 and rent 300 in debit, sales 1000 in credit.
    EXPECT_EQ(trial.variable("nTotalpa1").toDecimal(), 1300);
    EXPECT_EQ(trial.variable("nTotalpb1").toDecimal(), 1300);
    EXPECT_EQ(trial.variable("nTotalpa").toDecimal(), 1000);
    EXPECT_EQ(trial.variable("nTotalpb").toDecimal(), 1000);
    EXPECT_THAT(trial.text().toStdString(), testing::HasSubstr("1101-000|現金"));

    // Sales of 1000 less rent of 300 leave 700 after tax.
    const Printed& income = preview("pincome");
    EXPECT_THAT(textsOf(income.rows, {ledger::work::itemname, ledger::work::priceb}),
                Contains("◎  稅  後  損  益  ◎|700"));

    for (const QString window : {"passeta", "passetb"}) {
        open(window);
        fill("getkey1", "2024.05.24");
        click("prvbtn");
        EXPECT_THAT(printed.last().text().toStdString(), testing::HasSubstr("本期損益")) << window.toStdString();
    }
    // Reads the print of passetb, the last one of the loop: cash of 700 against no liabilities and
    // the 700 of profit.
    EXPECT_THAT(textsOf(printed.last().rows,
                        {ledger::work::itemname, ledger::work::priceb, ledger::work::itemname1, ledger::work::priceb1}),
                Contains("◎  資產總額  ◎|700|◎負債與業主權益總額◎|700"));
}

} // namespace
} // namespace zf::test

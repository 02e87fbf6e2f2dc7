/*
 * Checks the printed statements, summaries, receivable lists and exports of customers and
 * suppliers against one known set of documents. The fixture stores slips, returns and write-offs;
 * a test then opens a report window by its name, fills in month or period and a range of parties,
 * and presses print or export. Reports are intercepted and collected in printed, where layout,
 * variables and rows are compared as text. The last test runs on the plain write-off fixture
 * instead and looks into the exported workbook.
 */
#include "accounts/statements/statement.h"
#include "accounts/write_off_test.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"

#include <QAbstractButton>
#include <QProcess>

namespace zf::test {
namespace {

using testing::AllOf;
using testing::Contains;

/// C1 brings forward 50 of April less an open return of 10, settles S00001 in May, returns 20 in May and buys 60 in
/// June. V1 brings forward 100, pays 50 of May's 200 less a return of 30, and buys 300 in June.
class Statements : public WriteOffTest {
protected:
    // The base fixture already holds C1's May slips S00001 to S00003 of 300, 500 and 400, and
    // sell() numbers on from there: April's 50 becomes S00004 and June's 60 S00005. The payment of
    // 50 leaves 150 of P2 open, so P2 is marked N and not Y.
    Statements()
    {
        sell("C1", 50, "11304");
        sell("C1", 60, "11306");
        addReturn(salesReturns(), "R0", "C1", 10, "11304");
        addReturn(salesReturns(), "R1", "C1", 20);
        store(receipt("C00001", 300, {{"S00001", 300}}));

        addPurchase("P1", "V1", 100, "11304");
        addPurchase("P2", "V1", 200);
        addPurchase("P3", "V1", 300, "11306");
        addReturn(purchaseReturns(), "B1", "V1", 30);
        WriteOff payment = blankWriteOff(payments());
        payment.header.set(cashout::cashino, "D1").set(cashout::supno, "V1").set(cashout::totpay, 50);
        payment.settled.append().set(cashotra::tradeno, "P2").set(cashotra::tpay, 50);
        db().transaction([&] { writeWriteOff(payments(), completed(payment)); });
    }

    /// Of C1, or of V1 in a supplier's window.
    const Printed& preview(const QString& window)
    {
        // The party follows from the window's name, which contains "sup" for the supplier reports.
        // Both ends of the range are the same party, so one report is expected. The tests read the
        // returned reference before the next print.
        open(window);
        fill("getkey1", "11305");
        const QString party = window.contains("sup") ? "V1" : "C1";
        fill("pchoice_w1.xbeginno", party);
        fill("pchoice_w1.xendno", party);
        click("prvbtn");
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
        return printed.last();
    }

    // In order: brought forward, open slips, open returns, amount before tax, tax, and settled.
    // The last five hang together: open plus settled less returns equals amount plus tax. For C1
    // in May that is 900 + 300 - 20 = 1180 + 0.
    static QStringList figures(const Printed& statement)
    {
        QStringList texts;
        for (const char* name : {"lnPredebt", "lnPredent", "lnPredent1", "lnAmount", "lnTax", "lnTotpay"})
            texts << statement.variable(name).toText();
        return texts;
    }

    // Collects the reports in the order they are printed. A test that counts them in a loop clears
    // it first on each pass.
    PrintedReports printed;
};

// Number, mark and total. The marks seen in the rows are u for the brought-forward row, a for a
// return, Y for a settled slip, N for one a write-off has touched but left open, and empty for an
// untouched one.
const std::vector<Field> documentColumns{outp::tradeno, outp::clsmark, outp::tamount};

TEST_F(Statements, TheStatementsAndTheSummariesAgreeOnOneSetOfDocuments)
{
    // Listing settled slips may only add the row of S00001. The figures stay the same in both
    // passes, because the settled 300 are counted whether or not the slip is shown.
    for (const bool settled : {false, true}) {
        settings().set(param::statementsShowSettled, settled);
        const Printed& lines = preview("pctmde");
        EXPECT_EQ(lines.layout, "rpctmdel");
        EXPECT_THAT(figures(lines), ElementsAre("40", "900", "20", "1180", "0", "300"));
        // Slips that no write-off has touched have no close mark yet.
        QStringList expected{"上期未收|u|40", "R1|a|20", "S00002||500", "S00003||400"};
        if (settled)
            expected.insert(2, "S00001|Y|300");
        EXPECT_EQ(textsOf(lines.rows, documentColumns), expected);

        const Printed& documents = preview("pctmde3");
        EXPECT_THAT(figures(documents), ElementsAre("40", "900", "20", "1180", "0", "300"));
        EXPECT_EQ(textsOf(documents.rows, documentColumns), expected);

        // The month's unpaid 880 are 900 of open slips less the return of 20. The subtotal adds
        // the 40 from before and June's 60, which gives 980.
        preview("ptctmde");
        EXPECT_THAT(
            textsOf(printed.last().rows, {ctm::ctmno, Field("punpay", type::decimal()),
                                          Field("nowunpay", type::decimal()), Field("subtot", type::decimal())}),
            ElementsAre("C1|40|880|980"));

        EXPECT_THAT(figures(preview("psupde")).first(3), ElementsAre("100", "150", "30"));
        EXPECT_THAT(textsOf(printed.last().rows, documentColumns),
                    ElementsAre("上期未付|u|100", "B1|a|30", "P2|N|200"));
        EXPECT_THAT(textsOf(preview("psupde3").rows, documentColumns),
                    ElementsAre("上期未付|u|100", "B1|a|30", "P2|N|200"));
        // Unlike the customer's summary, nowunpay here includes the balance from before: 100 + 150
        // - 30 = 220. June's 300 bring the subtotal to 520.
        preview("ptsupde");
        EXPECT_THAT(textsOf(printed.last().rows,
                            {sup::supno, Field("nowunpay", type::decimal()), Field("subtot", type::decimal())}),
                    ElementsAre("V1|220|520"));
        alt('C');
    }
}

TEST_F(Statements, ATaxIncludedTotalIsSplitAtItsOwnRateRoundedAwayFromZero)
{
    Record slip(outp::table);
    // A rate of 0 counts as 5 percent, so 105 splits into 100 and 5. At rate 5, 100 / 1.05 is
    // 95.24, which gives 95 and 5. The two parts add up to the total in each case, and a negative
    // total splits like its positive counterpart.
    for (const auto& [total, rate, split] : {std::tuple{105, 0, "100|5"},
                                             {100, 5, "95|5"},
                                             {-105, 0, "-100|-5"},
                                             {-100, 5, "-95|-5"},
                                             {110, 10, "100|10"}}) {
        const auto [amount, tax] = splitIncludedTax(slip.set(outp::tamount, total).set(outp::taxrate, rate));
        EXPECT_EQ(amount.toString() + "|" + tax.toString(), split);
    }
}

// C2 owes F1 of 100 at 30 from April; in May F2 of 105 tax included at rate 0 with no rate of its own, of which 50 is
// received and 5 allowed, and an open return RC of 2 at 30; in June F3 of 10 at 30.
TEST_F(Statements, EachDocumentCountsAtItsOwnRateAndATaxIncludedSlipIsSplitAgain)
{
    save(salesSlips(), "F1", "C2", 100, "11304", "USD");
    save(salesSlips(), "F2", "C2", 105, "11305");
    save(salesSlips(), "F3", "C2", 10, "11306", "USD");
    addReturn(salesReturns(), "RC", "C2", 2, "11305", "USD");
    // The rate stands on the slip's head and again on its lines, so both tables are changed to
    // keep them in agreement.
    for (const QString number : {"F1", "F3"}) {
        db().update(outp::table, {{outp::exrate, 30}}, outp::tradeno == number);
        db().update(opitem::table, {{opitem::exrate, 30}}, opitem::tradeno == number);
    }
    db().update(outback::table, {{outback::exrate, 30}}, outback::tradeno == "RC");
    db().update(obitem::table, {{obitem::exrate, 30}}, obitem::tradeno == "RC");
    // The stored split is 105 and 0. With an exchange rate of 0 the slip still counts in full, as
    // if the rate were 1.
    db().update(outp::table,
                {{outp::exrate, 0}, {outp::taxmark, 2}, {outp::taxrate, 0}, {outp::amount, 105}, {outp::tax, 0}},
                outp::tradeno == "F2");
    db().update(opitem::table, {{opitem::exrate, 0}}, opitem::tradeno == "F2");
    WriteOff paid = blankWriteOff(receipts());
    // The total of 55 is 50 of money and 5 of allowance, and the settled line's tpay includes its
    // tdis. F2 keeps 50 open and is marked N.
    paid.header.set(cashin::cashino, "C00009").set(cashin::ctmno, "C2").set(cashin::cashpay, 50).set(cashin::dispay, 5);
    paid.header.set(cashin::totpay, 55);
    paid.settled.append().set(cashtra::tradeno, "F2").set(cashtra::tpay, 55).set(cashtra::tdis, 5);
    store(completed(paid));

    // Without the written return type the lambda would hand back a copy of the report instead of a
    // reference.
    const auto run = [this](const QString& window) -> const Printed& {
        open(window);
        fill("getkey1", "11305");
        fill("pchoice_w1.xbeginno", "C2");
        fill("pchoice_w1.xendno", "C2");
        click("prvbtn");
        return printed.last();
    };
    // 3000 brought forward; of May 50 open, a return of 60; 100 + 5 split from 105 less the return's 60, where the
    // statement by documents keeps the stored split.
    EXPECT_THAT(figures(run("pctmde")), ElementsAre("3000", "50", "60", "40", "5", "55"));
    EXPECT_THAT(figures(run("pctmde3")), ElementsAre("3000", "50", "60", "45", "0", "55"));
    // The rows keep the return in its own currency, 2, while the figures count it as 2 * 30 = 60.
    // The brought-forward row is already converted: 100 * 30 = 3000.
    EXPECT_THAT(textsOf(printed.last().rows, documentColumns), ElementsAre("上期未收|u|3000", "F2|N|105", "RC|a|2"));

    // May comes to 105 - 60 - 55 = -10, since the return exceeds what is left open. With 3000 from
    // before and June's 10 * 30 = 300, the subtotal is 3290.
    run("ptctmde");
    EXPECT_THAT(textsOf(printed.last().rows, {ctm::ctmno, Field("punpay", type::decimal()),
                                              Field("nowamo", type::decimal()), Field("nowback", type::decimal()),
                                              Field("nowpay", type::decimal()), Field("nextamo", type::decimal()),
                                              Field("nowunpay", type::decimal()), Field("subtot", type::decimal())}),
                ElementsAre("C2|3000|105|60|55|300|-10|3290"));
}

// V2 has nothing before May and one open purchase of 105 with tax included at rate 5, stored unsplit.
TEST_F(Statements, ASuppliersMonthWithRowsOpensWithABroughtForwardRowOfNothing)
{
    addPurchase("PV", "V2", 105);
    db().update(inp::table, {{inp::taxmark, 2}, {inp::taxrate, 5}, {inp::amount, 105}, {inp::tax, 0}},
                inp::tradeno == "PV");
    open("psupde3");
    fill("getkey1", "11305");
    fill("pchoice_w1.xbeginno", "V2");
    fill("pchoice_w1.xendno", "V2");
    click("prvbtn");
    EXPECT_THAT(figures(printed.last()), ElementsAre("0", "105", "0", "100", "5", "0"));
    // The statement by documents prints the opening row even at 0. The statement by lines leaves
    // such a row out, as the test with month 113 shows.
    EXPECT_THAT(textsOf(printed.last().rows, documentColumns), ElementsAre("上期未付|u|0", "PV||105"));

    // Seen from June, everything of V2 lies before the month, so its 105 appear as brought
    // forward, as unpaid and as subtotal alike. No later month follows, so V1's unpaid and
    // subtotal are equal too.
    open("ptsupde");
    fill("getkey1", "11306");
    fill("pchoice_w1.xbeginno", "V1");
    fill("pchoice_w1.xendno", "V2");
    click("prvbtn");
    // The supplier's unpaid of the month holds what came before: V1 100 + 150 - 30 of April and May, 300 of June.
    EXPECT_THAT(textsOf(printed.last().rows, {sup::supno, Field("punpay", type::decimal()),
                                              Field("nowunpay", type::decimal()), Field("subtot", type::decimal())}),
                ElementsAre("V1|220|520|520", "V2|105|105|105"));
}

// Without amount decimals each of C2's two slips of 0.5 counts as 1 before they are summed.
TEST_F(Statements, EachDocumentIsRoundedBeforeItIsSummed)
{
    // 0.5 rounds to 1 for each slip, which makes 2. Adding first would give 0.5 + 0.5 = 1.
    settings().set(param::amountDecimals, '0');
    for (const QString number : {"H1", "H2"}) {
        save(salesSlips(), number, "C2", 1, "11305");
        db().update(outp::table, {{outp::amount, 0.5_d}, {outp::tamount, 0.5_d}}, outp::tradeno == number);
    }
    // The end of the range stays empty. That still lists one customer, because C2 is the last by
    // number.
    open("ptctmde");
    fill("getkey1", "11305");
    fill("pchoice_w1.xbeginno", "C2");
    click("prvbtn");
    EXPECT_THAT(
        textsOf(printed.last().rows, {ctm::ctmno, Field("nowamo", type::decimal()), Field("subtot", type::decimal())}),
        ElementsAre("C2|2|2"));
    open("pctmde");
    fill("getkey1", "11305");
    fill("pchoice_w1.xbeginno", "C2");
    click("prvbtn");
    EXPECT_THAT(figures(printed.last()), ElementsAre("0", "2", "0", "2", "0", "0"));
}

// A supplier's month is compared over its own length, so 113 takes every month of the year.
TEST_F(Statements, ASuppliersMonthTakesEveryAccountMonthThatBeginsWithIt)
{
    open("psupde");
    fill("getkey1", "113");
    fill("pchoice_w1.xbeginno", "V1");
    fill("pchoice_w1.xendno", "V1");
    click("prvbtn");
    // No month sorts before 113, so nothing is brought forward. The open purchases are 100 of
    // April, 150 left of May's 200, and 300 of June.
    EXPECT_THAT(figures(printed.last()).first(3), ElementsAre("0", "550", "30"));
    EXPECT_THAT(textsOf(printed.last().rows, documentColumns),
                ElementsAre("B1|a|30", "P1||100", "P2|N|200", "P3||300"));
}

TEST_F(Statements, DocumentsAreKeptApartByKindAndNumberAndOrderedByTheirDates)
{
    settings().set(param::dateStyle, '1');
    // The return takes the number of an existing slip on purpose. Only the kind of document tells
    // the two apart.
    addReturn(salesReturns(), "S00002", "C1", 7);
    sample::addRows(
        opitem::table,
        {opitem::tradeno, opitem::ctmno, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::tradedate},
        {{"S00002", "C1", "A", 1, 1, today()}});
    // The date is set on the head and on the line. S00003 must then come first, although R1 and
    // S00002 have lower numbers.
    db().update(outp::table, {{outp::tradedate, QDate(2023, 12, 20)}}, outp::tradeno == "S00003");
    db().update(opitem::table, {{opitem::tradedate, QDate(2023, 12, 20)}}, opitem::tradeno == "S00003");

    // The rows must be in order before the amounts are placed, because amountsOnLastRow leaves a
    // document's total on whichever of its rows stands last. Slip S00002 has two lines here, so
    // the first shows 0 and the second 500. The return of the same number keeps its own 7; with
    // the number alone as key, the three rows would count as one document.
    Records rows = listedLines(partyDocuments(customerStatements(), "C1", "11305"), {});
    inStatementOrder(rows);
    amountsOnLastRow(rows);
    EXPECT_THAT(textsOf(rows, documentColumns),
                ElementsAre("S00003||400", "R1|a|20", "S00002||0", "S00002||500", "S00002|a|7"));
}

TEST_F(Statements, TheSizeGridKeepsWholeGroupsColoursAndPricesApart)
{
    settings().set(param::printStatementByColour, true);
    // The group is the 16 characters before the first dash, followed by colour and size. The first
    // two codes differ only in the group's last character, so a group cut any shorter would merge
    // their rows.
    for (const QString code : {"GROUPCODE0000001-W-S", "GROUPCODE0000002-W-S", "GROUPCODE0000001-W-M"})
        sample::addRows(goods::table, {goods::goodno}, {{code}});
    const auto add = [](const QString& code, Decimal quantity, Decimal price) {
        sample::addRows(
            opitem::table,
            {opitem::tradeno, opitem::ctmno, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::tradedate},
            {{"S00002", "C1", code, quantity, price, today()}});
    };
    // S and M of the first group share colour and price 50, so they fall into one row with 4 under
    // M and 2 under S. The single M at 40 gets a row of its own.
    add("GROUPCODE0000001-W-S", 2, 50);
    add("GROUPCODE0000002-W-S", 3, 50);
    add("GROUPCODE0000001-W-M", 4, 50);
    add("GROUPCODE0000001-W-M", 1, 40);
    const Printed& grid = preview("pctmde");
    EXPECT_EQ(grid.layout, "rpctmdecolor");
    const auto field = [](const char* name) { return Field(name, type::memo); };
    // Sizes by their text: the blank one of A, then M and S. Returns come after the slips. A row keeps its first
    // line's quantity.
    EXPECT_THAT(textsOf(grid.rows, {outp::tradeno, field("itemno"), field("sizeq1"), field("sizeq2"), field("sizeq3"),
                                    opitem::tradeqty, outp::tamount}),
                ElementsAre("S00002|A|1|0|0|1|500", "S00002|GROUPCODE0000001|0|1|0|1|0",
                            "S00002|GROUPCODE0000001|0|4|2|2|0", "S00002|GROUPCODE0000002|0|0|3|3|0",
                            "S00003|A|1|0|0|1|400", "R1|A|1|0|0|1|20"));
}

// The size grid prints every listed customer's statement, an empty one too, and brings nothing forward as a row.
TEST_F(Statements, TheSizeGridPrintsAMonthWithoutRowsAndAnEarlierBalanceOnlyAsAFigure)
{
    settings().set(param::printStatementByColour, true);
    // Before June, C1 has 50 - 10 open from April and 500 + 400 - 20 from May, together 920. The
    // settled S00001 adds nothing.
    for (const auto& [month, predebt] : {std::pair{"11303", "0"}, {"11306", "920"}}) {
        printed.clear();
        open("pctmde");
        fill("getkey1", month);
        fill("pchoice_w1.xbeginno", "C1");
        fill("pchoice_w1.xendno", "C1");
        click("prvbtn");
        // The plain layout answers the same empty month with a message and prints nothing.
        EXPECT_THAT(messages(), IsEmpty()) << month;
        ASSERT_EQ(printed.size(), 1) << month;
        EXPECT_EQ(printed.last().layout, "rpctmdecolor");
        EXPECT_EQ(printed.last().variable("lnPredebt").toText(), predebt) << month;
        alt('C');
    }
    // The loop ended with June. The 920 stand in the figure alone, and S00005 is the only row.
    EXPECT_THAT(textsOf(printed.last().rows, {outp::tradeno, outp::clsmark}), ElementsAre("S00005|"));
}

TEST_F(Statements, APeriodStatementBringsForwardWhatCameBeforeItsFirstDay)
{
    // This window goes by document dates and not by account months. S00004 and R0 move before the
    // period and become the 40 brought forward, while S00005 of account month 11306 falls inside
    // it and raises the open slips to 960.
    db().update(outp::table, {{outp::tradedate, QDate(2024, 4, 20)}}, outp::tradeno == "S00004");
    db().update(outback::table, {{outback::tradedate, QDate(2024, 4, 20)}}, outback::tradeno == "R0");
    open("pctmded");
    fill("pchoice_w1.xbeginno", "C1");
    fill("pchoice_w1.xendno", "C1");
    click("opkey1/總表");
    click("prvbtn");
    const Printed& documents = printed.last();
    EXPECT_EQ(documents.layout, "rpctmdedt");
    EXPECT_THAT(documents.document.unsetNames, IsEmpty());
    EXPECT_THAT(figures(documents), ElementsAre("40", "960", "20", "1240", "0", "300"));
    EXPECT_THAT(textsOf(documents.rows, documentColumns),
                ElementsAre("上期未收|u|40", "R1|a|20", "S00002||500", "S00003||400", "S00005||60"));

    click("opkey1/明細表");
    fill("pchoice_x1.xbeginno", "2024.05.25");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("prvbtn");
    // The 40 still open from April are not enough for a statement: without a document in the
    // period nothing is printed, and the count stays at the first report.
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
    EXPECT_EQ(printed.size(), 1);
}

// Everything of C1 is of today; S00002 gets a second line, and T1 of 1050 with tax included is stored unsplit.
TEST_F(Statements, APeriodsDetailListsTheOpenSlipsLinesThenTheOpenReturnsAndCountsTheSettledToo)
{
    sample::addRows(
        opitem::table,
        {opitem::tradeno, opitem::ctmno, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::tradedate},
        {{"S00002", "C1", "B", 1, 0, today()}});
    save(salesSlips(), "T1", "C1", 1050, "11305");
    db().update(outp::table, {{outp::taxmark, 2}, {outp::taxrate, 0}, {outp::amount, 1050}, {outp::tax, 0}},
                outp::tradeno == "T1");
    open("pctmded");
    fill("pchoice_w1.xbeginno", "C1");
    fill("pchoice_w1.xendno", "C1");
    click("prvbtn");
    const Printed& detail = printed.last();
    EXPECT_EQ(detail.layout, "rpctmded");
    // S00001 is settled and left out of the rows, not of the period's amount and settled figures.
    EXPECT_THAT(figures(detail), ElementsAre("0", "2060", "30", "2280", "50", "300"));
    const std::vector<Field> columns{outp::tradeno, opitem::goodno, outp::clsmark, outp::tamount};
    const QStringList rows{"S00002|B||500", "S00002|A||500", "S00003|A||400", "S00004|A||50",
                           "S00005|A||60",  "T1|A||1050",    "R0|A|a|10",     "R1|A|a|20"};
    EXPECT_EQ(textsOf(detail.rows, columns), rows);
    // In print each line of S00002 repeats the slip's 500. In the export only its last line
    // carries them, so a sum over the column counts the slip once.
    click("exportbtn");
    QStringList once = rows;
    once[0] = "S00002|B||0";
    EXPECT_EQ(textsOf(printed.last().rows, columns), once);
}

TEST_F(Statements, TheReceivableListsNegateReturnsAndMarkTheirState)
{
    // For a return, recpno holds its state as text, amount is negative and tamount stays positive.
    // For a slip, recpno is empty here.
    const std::vector<Field> columns{outp::tradeno, outp::recpno, outp::amount, outp::tamount};
    open("ptctmde1");
    fill("getkey1", "11305");
    fill("getkey2", "11305");
    fill("pchoice_w1.xbeginno", "C1");
    fill("pchoice_w1.xendno", "C1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rptctmde3");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    EXPECT_THAT(textsOf(printed.last().rows, columns),
                ElementsAre("S00002||500|500", "S00003||400|400", "R1|退貨未沖|-20|20"));
    // The printed total of a return counts against the customer, as its amount does.
    const auto endsAs = [](const QString& head, const QString& total) {
        return testing::Truly([=](const QString& line) { return line.contains(head) && line.endsWith(total); });
    };
    // The total of 880 is 500 + 400 - 20. S00001 is missing because settled slips are not listed
    // under the default setting.
    EXPECT_THAT(printed.last().lines(), AllOf(Contains(endsAs("R1", "|-20")), Contains(endsAs("總計", "|880"))));

    // This window chooses between settled and open documents by its own option, and with no month
    // filled in it reaches over all the account months.
    open("ptctmde2");
    click("opkey1/已沖");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rptctmde5");
    EXPECT_THAT(textsOf(printed.last().rows, columns), ElementsAre("S00001||300|300"));
    click("opkey1/未沖");
    click("chkbox1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rptctmde4");
    EXPECT_THAT(textsOf(printed.last().rows, columns),
                ElementsAre("S00002||500|500", "S00003||400|400", "S00004||50|50", "S00005||60|60",
                            "R0|退貨未沖|-10|10", "R1|退貨未沖|-20|20"));
    // The four open slips come to 1010, and the returns of 10 and 20 bring that to 980.
    EXPECT_THAT(printed.last().lines(), AllOf(Contains(endsAs("R1", "|-20")), Contains(endsAs("總計", "|980"))));
}

// C2 adds S00006 of 70 in April and a return R2 of 5 in May, written off; R1 of C1 leaves from the second warehouse.
TEST_F(Statements, TheReceivableListsOrderByMonthCustomerOrDateAndFilterByWarehouse)
{
    const QString slip = sell("C2", 70, "11304");
    addReturn(salesReturns(), "R2", "C2", 5);
    // receipt() makes out its header to C1, so the customer must be changed before it is stored,
    // or R2 would not belong to the receipt's party.
    WriteOff offset = receipt("C00009", 5, {}, {"R2"});
    offset.header.set(cashin::ctmno, "C2");
    store(offset);
    db().update(outback::table, {{outback::stno, "W2"}}, outback::tradeno == "R1");
    settings().set(param::statementsShowSettled, true);
    const std::vector<Field> columns{outp::tradeno, outp::recpno, outp::amount, outp::tamount};

    open("ptctmde1");
    fill("getkey1", "11304");
    fill("getkey2", "11305");
    fill("pchoice_w1.xbeginno", "C1");
    fill("pchoice_w1.xendno", "C2");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rptctmde2");
    // Month comes first, then customer: C2's April slip stands before C1's May slips. Within one
    // customer and month the returns follow the slips.
    EXPECT_THAT(textsOf(printed.last().rows, columns),
                ElementsAre("S00004||50|50", "R0|退貨未沖|-10|10", slip + "||70|70", "S00001||300|300",
                            "S00002||500|500", "S00003||400|400", "R1|退貨未沖|-20|20", "R2|退貨已沖|-5|5"));
    alt('C');

    open("ptctmde2");
    click("opkey1/全部");
    // Leaves out R1, which was moved to W2 above.
    choose("combo1", "W1");
    click("chkbox1");
    // Choosing the order by date and number clears the tick for subtotals by customer, which that
    // order would tear apart.
    click("opkey2/銷貨日期+單號");
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(control("chkbox1").widget())->isChecked());
    // Ticked again, it still gives no subtotals by customer.
    click("chkbox1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rptctmde5");
    // The documents share one date although their account months differ, so the number decides and
    // returns mix with slips.
    EXPECT_THAT(textsOf(printed.last().rows, columns),
                ElementsAre("R0|退貨未沖|-10|10", "R2|退貨已沖|-5|5", "S00001||300|300", "S00002||500|500",
                            "S00003||400|400", "S00004||50|50", "S00005||60|60", slip + "||70|70"));
}

// Of one customer and one day, every return of the period stands in the order it was stored, whatever its state.
TEST_F(Statements, APeriodsDetailOfEveryDocumentKeepsReturnsInTheirStoredOrder)
{
    // Gives R0 another state than R1. R0 was stored first and must stay first, settled or not.
    store(receipt("C00009", 10, {}, {"R0"}));
    open("ptctmde2");
    click("opkey1/全部");
    fill("pchoice_w1.xendno", "C1");
    click("prvbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {outp::tradeno, outp::recpno}),
                ElementsAre("S00001|", "S00002|", "S00003|", "S00004|", "S00005|", "R0|退貨已沖", "R1|退貨未沖"));
}

TEST_F(Statements, IdleCustomersComeLastUnlessTheirUserFieldLeavesThemOut)
{
    settings().set(param::customerUserFieldShown5, true);
    db().update(ctm::table, {{ctm::udcname5, "停止往來"}}, ctm::ctmno == "C2");
    sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C0", "新客戶"}});
    open("ptctmde");
    fill("getkey1", "11305");
    // Adds the customers without any figures to the list. Otherwise only those with something to
    // show appear.
    click("chkbox1");
    EXPECT_TRUE(isShown("getkey27"));
    click("opkey2/是否交易過");
    const auto listed = [this] {
        click("prvbtn");
        return textsOf(printed.last().rows,
                       {ctm::ctmno, Field("upay", type::integer()), Field("subtot", type::decimal())});
    };
    // upay is 0 for a customer with documents and 1 for an idle one. It sorts first and the number
    // second, so C1 comes before 0000.
    EXPECT_THAT(listed(), ElementsAre("C1|0|980", "0000|1|0", "C0|1|0", "C2|1|0"));
    // The beginning of the field's text is enough to leave out C2, whose field reads 停止往來.
    fill("getkey27", "停止");
    EXPECT_THAT(listed(), ElementsAre("C1|0|980", "0000|1|0", "C0|1|0"));
}

// C2 has an open return of 15 in May and no slip at all.
TEST_F(Statements, ACustomerWithReturnsOnlyGetsNoStatementButCountsInTheSummary)
{
    addReturn(salesReturns(), "R9", "C2", 15);
    for (const char* window : {"pctmde", "pctmde3", "pctmded"}) {
        printed.clear();
        open(window);
        // The period window has no account month to fill in.
        if (QString(window) != "pctmded")
            fill("getkey1", "11305");
        fill("pchoice_w1.xbeginno", "C2");
        fill("pchoice_w1.xendno", "C2");
        click("prvbtn");
        EXPECT_THAT(messages(), ElementsAre("無此查詢資料")) << window;
        // The range now runs from C1 to C2. One report, made out to C1, shows that C2 was passed
        // over and did not end the run.
        fill("pchoice_w1.xbeginno", "C1");
        click("prvbtn");
        EXPECT_EQ(printed.size(), 1) << window;
        EXPECT_EQ(printed.last().variable("lcCtmno").toText(), "C1") << window;
        alt('C');
    }
    open("ptctmde");
    fill("getkey1", "11305");
    click("prvbtn");
    // With no slip to set against it, the return of 15 makes both the month's unpaid and the
    // subtotal -15.
    EXPECT_THAT(textsOf(printed.last().rows, {ctm::ctmno, Field("nowback", type::decimal()),
                                              Field("nowunpay", type::decimal()), Field("subtot", type::decimal())}),
                ElementsAre("C1|20|880|980", "C2|15|-15|-15"));
}

// C1 and V1 have nothing in 11303 and before it; the supplier's statement by lines is printed empty.
TEST_F(Statements, APartyAskedForAloneWithNothingToPrintIsToldSo)
{
    for (const auto& [window, firstParty, lastParty, printsEmpty] : {std::tuple{"pctmde", "C1", "C2", false},
                                                                     {"pctmde3", "C1", "C2", false},
                                                                     {"psupde3", "V1", "V2", false},
                                                                     {"psupde", "V1", "V2", true}}) {
        printed.clear();
        open(window);
        fill("getkey1", "11303");
        fill("pchoice_w1.xbeginno", firstParty);
        fill("pchoice_w1.xendno", firstParty);
        click("prvbtn");
        EXPECT_EQ(printed.size(), printsEmpty ? 1 : 0) << window;
        EXPECT_EQ(messages(), printsEmpty ? QStringList() : QStringList{"查無資料"}) << window;

        // Of several parties, one without rows is skipped without a word.
        fill("pchoice_w1.xendno", lastParty);
        // The earlier message was already read above, so an empty list here means that this print
        // added none.
        click("prvbtn");
        EXPECT_THAT(messages(), IsEmpty()) << window;
        alt('C');
    }
}

// A customer's only slip of the month, settled by a receipt: nothing is left to print unless settled slips are listed.
TEST_F(Statements, ASettledMonthOfOneCustomerIsToldSoUnlessSettledSlipsAreListed)
{
    const QString slip = sell("C2", 15005, "11307");
    // Pays the slip in full, which gives it the mark Y. Its receipt goes to C2, hence the changed
    // customer below.
    WriteOff paid = receipt("C00009", 15005, {{slip, 15005}});
    paid.header.set(cashin::ctmno, "C2");
    store(paid);
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled);
        settings().set(param::statementsShowSettled, settled);
        printed.clear();
        open("pctmde");
        fill("getkey1", "11307");
        fill("pchoice_w1.xbeginno", "C2");
        fill("pchoice_w1.xendno", "C2");
        click("prvbtn");
        EXPECT_EQ(messages(), settled ? QStringList() : QStringList{"查無資料"});
        // Ends the test on a wrong count, so that last() is not asked of an empty list.
        ASSERT_EQ(printed.size(), settled ? 1 : 0);
        if (settled) {
            EXPECT_THAT(textsOf(printed.last().rows, documentColumns), ElementsAre(slip + "|Y|15005"));
        }
        alt('C');
    }
}

// C1's earlier months leave 50 of S00004 less the open return R0 of 10.
TEST_F(Statements, AFirmsProgramMayBringNothingForwardButTheEarlierSlipsPreTaxPart)
{
    for (const char* window : {"pctmde", "pctmde3"}) {
        open(window);
        // The property belongs to the window just opened, so it has to be set again on each pass
        // and before printing.
        front().scriptable().properties.at("pnoshowpdebt").set(true);
        fill("getkey1", "11305");
        fill("pchoice_w1.xbeginno", "C1");
        fill("pchoice_w1.xendno", "C1");
        click("prvbtn");
        EXPECT_EQ(printed.last().variable("lnPredebt").toText(), "0") << window;
        if (QString(window) == "pctmde") {
            // The 50 are S00004 alone; the return R0, which otherwise lowers the balance to 40, is
            // not taken off.
            EXPECT_EQ(printed.last().variable("lnPredebt2").toText(), "50");
        }
        EXPECT_THAT(textsOf(printed.last().rows, documentColumns), ElementsAre("R1|a|20", "S00002||500", "S00003||400"))
            << window;
        alt('C');
    }
}

TEST_F(Statements, F4StopsASeriesOfStatements)
{
    open("psupde");
    fill("getkey1", "11305");
    click("prvbtn");
    // Shows that the run makes two statements when left alone. Without this, a single report below
    // would prove nothing.
    EXPECT_EQ(printed.size(), 2);

    int runs = 0;
    interceptReports([&runs](auto&&...) {
        ++runs;
        // The key press is posted and not sent, so it waits in the queue until the series handles
        // events after the first report. The queue takes ownership of the event, which is why it
        // is created with new.
        QCoreApplication::postEvent(&frontWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, {}));
    });
    click("prvbtn");
    EXPECT_EQ(runs, 1);
}

TEST_F(Statements, AnExportCarriesEachDocumentsAmountsOnce)
{
    sample::addRows(
        opitem::table,
        {opitem::tradeno, opitem::ctmno, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::tradedate},
        {{"S00002", "C1", "B", 1, 0, today()}}); // Without a line number, it comes first.
    open("pctmde");
    fill("getkey1", "11305");
    click("exportbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {outp::tradeno, opitem::goodno, outp::tamount}),
                ElementsAre("上期未收||40", "R1|A|20", "S00002|B|0", "S00002|A|500", "S00003|A|400"));
    // The same window in print repeats the slip's 500 on each of its lines, where the export shows
    // 0 on the first.
    click("prvbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {outp::tradeno, opitem::goodno, outp::tamount}),
                ElementsAre("上期未收||40", "R1|A|20", "S00002|B|500", "S00002|A|500", "S00003|A|400"));
}

// Reports are not intercepted here, so that the export runs its program.
using SummaryExport = WriteOffTest;

TEST_F(SummaryExport, TheWorkbookEndsWithTheListsOwnTotals)
{
    // Stands in for the desktop for the length of the test and records which documents are opened,
    // so the finished workbook can be found by its path.
    const RecordingDesktop desktop;
    store(receipt("C00001", 250, {{"S00001", 250}}));
    open("ptctmde");
    fill("getkey1", "11305");
    click("exportbtn");
    EXPECT_THAT(notices(), Contains("MS.Excel資料轉檔中,處理 [ 合計 ] 請稍待..........."));
    ASSERT_EQ(desktop.documents.size(), 1);
    QProcess unzip;
    // A workbook is a zip archive that keeps its shared cell texts in this entry, and -p writes
    // the entry to standard output. The test needs the unzip program; if it cannot start,
    // waitForFinished() returns false and the test ends there.
    unzip.start("unzip", {"-p", desktop.documents.first(), "xl/sharedStrings.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    // As text, in the list's own form: 1200 of the month, 250 of it received, 950 open.
    const QString texts = QString::fromUtf8(unzip.readAllStandardOutput());
    // The tags on both sides make each text match a whole cell, so 250 is not found inside a
    // longer number.
    for (const char* total : {"<t>合計：</t>", "<t>1,200</t>", "<t>250</t>", "<t>950</t>"})
        EXPECT_THAT(texts, HasText(total));
}

} // namespace
} // namespace zf::test

/*
 * Checks what placements, returns and sales hand to their printed layouts: the rows, the variables
 * for headings and totals, and the choice of layout. Documents are saved first; then a print
 * window is reached, mainly with Alt+P from the document's window, and the last print caught is
 * read after a preview. A setting for each kind decides whether Alt+P brings the plain print or
 * the one by colour, so the tests set it before they open the window. The prints by colour split a
 * goods code at a separator, make a row of each group and colour, and spread the quantities over
 * columns of sizes.
 */
#include "consignment/consignment_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class ConsignmentPrints : public ConsignmentTest {
protected:
    PrintedReports printed;
};

TEST_F(ConsignmentPrints, EachDocumentPrintsItsLinesAndAReturnFillsItsPageWithEmptyRows)
{
    // Three A at 90 make the 270 that the end of the test looks for in the printed text.
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 3).set(cabitem::saleprice2, 90);
    placements().save(placement);
    Document sent = consignmentReturns().blank(today());
    // G00001 is the number that the save above gave the placement, the first of its series.
    sent.header.set(upob::ctmno, "C1").set(upob::stno, "W1").set(upob::cabino, "G00001");
    for (const char* goods : {"A", "B", "A"})
        sent.lines.append().set(upitem::goodno, goods).set(upitem::tradeqty, 1).set(upitem::saleprice2, 90);
    consignmentReturns().save(sent);

    open("upob");
    alt('P');
    EXPECT_EQ(frontName(), "pupob");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpupob");
    // Three lines are filled up to ten rows. The first row after them, index 3, carries the words
    // that mark the rest as blank, and the total quantity still counts just the three real lines.
    EXPECT_EQ(printed.last().rows.size(), 10);
    EXPECT_EQ(printed.last().rows[3][upitem::goodno], "***以下空白***");
    EXPECT_EQ(printed.last().variable("cCtmname"), "永豐行");
    EXPECT_EQ(printed.last().variable("nTotqty"), 3);
    EXPECT_THAT(printed.last().text().toStdString(), testing::HasSubstr("圍巾"));
    press(Qt::Key_Escape);

    open("cabinet");
    alt('P');
    // Chooses the layout rpcabinet2, whose text must not contain the placement's amount of 3 × 90
    // = 270.
    click("check1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpcabinet2");
    EXPECT_EQ(printed.last().variable("cCabino"), "G00001");
    EXPECT_THAT(printed.last().text().toStdString(), testing::Not(testing::HasSubstr("270")));
}

TEST_F(ConsignmentPrints, AReturnsPrintTakesAnyReturnOnFileOrNoneAtAll)
{
    // Two returns, H00001 and H00002, so that the number typed can differ from the one the print
    // window is opened with.
    for (const char* goods : {"A", "B"}) {
        Document sent = consignmentReturns().blank(today());
        sent.header.set(upob::ctmno, "C1").set(upob::stno, "W1");
        sent.lines.append().set(upitem::goodno, goods).set(upitem::tradeqty, 1);
        consignmentReturns().save(sent);
    }
    for (const char* print : {"pupob", "pupobcolor"}) {
        SCOPED_TRACE(print);
        open(print, {.key = "H00001"});
        // A number not on file is refused at Return and the focus stays, so that it can be
        // corrected in place.
        fill("fgetkey1", "H00009");
        press(Qt::Key_Return);
        EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
        EXPECT_EQ(focused(), "fgetkey1");
        fill("fgetkey1", "H00002");
        click("prvbtn");
        EXPECT_EQ(printed.last().variable("cUpno"), "H00002");
        // An empty number still prints, but without rows, not even the empty ones that otherwise
        // fill a return's page.
        fill("fgetkey1", "");
        click("prvbtn");
        EXPECT_EQ(printed.last().rows.size(), 0);
        press(Qt::Key_Escape);
    }
}

// Printing another return leaves the window on its own.
TEST_F(ConsignmentPrints, TheReturnWindowStaysOnItsReturnWhenAnotherIsPrinted)
{
    // The goods tell the returns apart: A on H00001, B on H00002.
    for (const char* goods : {"A", "B"}) {
        Document sent = consignmentReturns().blank(today());
        sent.header.set(upob::ctmno, "C1").set(upob::stno, "W1");
        sent.lines.append().set(upitem::goodno, goods).set(upitem::tradeqty, 1);
        consignmentReturns().save(sent);
    }
    open("upob");
    ASSERT_EQ(text("upno"), "H00001");
    alt('P');
    EXPECT_EQ(text("fgetkey1"), "H00001");
    fill("fgetkey1", "H00002");
    click("prvbtn");
    EXPECT_EQ(printed.last().variable("cUpno"), "H00002");
    EXPECT_EQ(printed.last().rows[0][upitem::goodno], "B");
    // Closing the print brings back the return window, which must still show H00001 and its line
    // of A, since the number typed belonged to the print alone.
    press(Qt::Key_Escape);
    EXPECT_EQ(frontName(), "upob");
    EXPECT_EQ(text("upno"), "H00001");
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("A"));
}

TEST_F(ConsignmentPrints, APlacementPrintsItsLinesAsEnteredOrByLineNumber)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    for (const char* goods : {"A", "B"})
        placement.lines.append().set(cabitem::goodno, goods).set(cabitem::tradeqty, 1);
    placements().save(placement);
    // A save numbers its lines in order; lines written by other programs need not be.
    db().execute("UPDATE cabitem SET line_no = 3 - line_no");
    const auto goodsPrinted = [this] {
        QStringList codes;
        for (const Record& row : printed.last().rows)
            codes << row[cabitem::goodno].trimmed();
        return codes;
    };

    open("cabinet");
    alt('P');
    click("prvbtn");
    EXPECT_THAT(goodsPrinted(), ElementsAre("A", "B"));
    // Orders by line number, which after the swap puts B first; without it the print keeps the
    // order of entry.
    click("check2");
    click("prvbtn");
    EXPECT_THAT(goodsPrinted(), ElementsAre("B", "A"));
}

TEST_F(ConsignmentPrints, BySizeEachGroupAndColourIsARowValuedLineByLine)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname},
                    {{"T1-RED-S", "長袖"}, {"T1-RED-M", "長袖"}, {"T1-BLUE-S", "長袖"}});
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1");
    for (const auto& [goods, quantity, price] :
         {std::tuple{"T1-RED-S", 2, 100}, {"T1-RED-M", 1, 90}, {"T1-BLUE-S", 3, 100}})
        placement.lines.append()
            .set(cabitem::goodno, goods)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice2, price);
    placements().save(placement);

    settings().set(param::printPlacementByColour, true);
    open("cabinet");
    alt('P');
    ASSERT_EQ(frontName(), "pcabcolor");
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.layout, "rpcabcolor");
    // The columns run by size code here, M before S, though an S was entered first. Blue with 3 of
    // S reads 0 and 3; red with 1 of M and 2 of S reads 1 and 2.
    EXPECT_THAT(textsOf(print.rows, {Field::named("citemno"), Field::named("sizeq1"), Field::named("sizeq2")}),
                ElementsAre("T1-BLUE|0|3", "T1-RED|1|2"));
    EXPECT_EQ(print.variable("lcFs1"), "M");
    // The amount below is 2 × 100 + 1 × 90 + 3 × 100 = 590. Taking one price for the whole red row
    // would give 600.
    EXPECT_EQ(print.variable("nTotq1"), 6);
    // The red medium at its own 90, not at the first red line's 100.
    EXPECT_EQ(print.variable("nTotm1"), 590);
}

// The sale's print reads its stored lines with the goods' names and units, and its header's figures.
TEST_F(ConsignmentPrints, ASalePrintsItsStoredLinesAndItsSlipsNumber)
{
    start("upoi");
    // B is entered before A, and the print must keep that order. The figures are 225 + 180 = 405,
    // of which 5 % is 20.25 and prints as 20, for a total of 425.
    fillCell(0, "貨品代號", "B");
    fillCell(0, "數量", "1");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "A");
    fillCell(1, "數量", "2");
    // The sale's remark takes 31 places of its 50.
    click("getkey11");
    type(QString(34, u'x'));
    EXPECT_EQ(text("getkey11"), QString(31, u'x'));
    fill("getkey11", "週結");
    saveNew();
    alt('P');
    ASSERT_EQ(frontName(), "pupoi");
    // The sale's print stays with the sale it was called from, unlike the return's, where another
    // number may be typed.
    EXPECT_FALSE(isEditable("fgetkey1"));
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.layout, "rpupoi");
    EXPECT_THAT(textsOf(print.rows, {upoitem::goodno, goods::goodname, goods::unit, upoitem::tradeqty}),
                ElementsAre("B|圍巾|條|1", "A|棉襪|雙|2"));
    // 225 and 2 × 90, with 5 % added.
    for (const auto& [variable, value] : {std::pair{"cUpno", Value("J00001")},
                                          {"cTradeno", Value("S00001")},
                                          {"cCtmname", Value("永豐行")},
                                          {"cRemark", Value("週結")},
                                          {"cAmount", Value(405)},
                                          {"cTax", Value(20)},
                                          {"cTamount", Value(425)}})
        EXPECT_EQ(print.variable(variable), value) << variable;
}

// Each print splits its codes at its own separator; printed sizes order the columns, and sizes beyond the last column
// go into it.
TEST_F(ConsignmentPrints, BySizeTheColumnsFollowThePrintedSizesAndEachPrintItsSeparator)
{
    settings().set(param::printedCodeSeparator, "/");
    // Codes and printed sizes stand in slots of three characters and are paired by position: S
    // prints as 01, M as 02. XL has no slot, so it prints as itself, in a column after them.
    settings().set(param::sizeCodes1, "S  M  ");
    settings().set(param::printedSizes1, "01 02 ");
    settings().set(param::printConsignmentReturnByColour, true);
    settings().set(param::printConsignmentSaleByColour, true);
    // Seven pieces worth 2 × 100 + 1 × 90 + 3 × 100 + 1 × 100 = 690, an amount that both prints
    // must reach however they group the lines.
    const std::vector<std::tuple<QString, int, int>> lines{
        {"T1/RED/S", 2, 100}, {"T1/RED/M", 1, 90}, {"T1/BLUE/S", 3, 100}, {"T1/BLUE/XL", 1, 100}};
    Document back = consignmentReturns().blank(today());
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::tradeno, "S00001");
    for (const auto& [goods, quantity, price] : lines) {
        db().insert(goods::table, {{goods::goodno, goods}});
        back.lines.append().set(upitem::goodno, goods).set(upitem::tradeqty, quantity).set(upitem::saleprice2, price);
        sale.lines.append()
            .set(upoitem::goodno, goods)
            .set(upoitem::tradeqty, quantity)
            .set(upoitem::saleprice2, price);
    }
    consignmentReturns().save(back);
    consignmentSales().save(sale);
    const Field citemno = Field::named("citemno");
    // Pairs the size code of a column with its printed form, as in S=01. A column not in use
    // leaves a bare '=', so the result also shows how many columns are taken.
    const auto sizes = [](const Printed& print) {
        QStringList headings;
        for (int column = 1; column <= 4; ++column)
            headings << print.variable(QString("lcSize%1").arg(column)).toText() + u'=' +
                            print.variable(QString("lcFs%1").arg(column)).toText();
        return headings.join(u' ');
    };

    open("upob");
    alt('P');
    ASSERT_EQ(frontName(), "pupobcolor");
    click("prvbtn");
    const Printed& returned = printed.last();
    EXPECT_EQ(returned.layout, "rpupobcolor");
    EXPECT_EQ(sizes(returned), "S=01 M=02 XL=XL =");
    // Read as S, M, XL and the row's total: blue has 3 + 0 + 1 = 4, red 2 + 1 + 0 = 3.
    EXPECT_THAT(textsOf(returned.rows, {citemno, Field::named("sizeq1"), Field::named("sizeq2"), Field::named("sizeq3"),
                                        upitem::tradeqty}),
                ElementsAre("T1/BLUE|3|0|1|4", "T1/RED|2|1|0|3"));
    EXPECT_EQ(returned.variable("nTotq1"), 7);
    EXPECT_EQ(returned.variable("nTotm1"), 690);
    press(Qt::Key_Escape);
    alt('C');

    // The sale's separator is still '-', so its codes stay whole, each a row of its own under a blank size.
    open("upoi");
    alt('P');
    ASSERT_EQ(frontName(), "pupoicolor");
    click("prvbtn");
    const Printed& sold = printed.last();
    EXPECT_EQ(sold.layout, "rpupoicolor");
    EXPECT_EQ(sizes(sold), "= = = =");
    // With nothing split off, the rows follow the whole codes in order, and each quantity stands
    // in the first column as well as in the row's total.
    EXPECT_THAT(textsOf(sold.rows, {upoitem::goodno, Field::named("sizeq1"), upoitem::tradeqty}),
                ElementsAre("T1/BLUE/S|3|3", "T1/BLUE/XL|1|1", "T1/RED/M|1|1", "T1/RED/S|2|2"));
    EXPECT_EQ(sold.variable("nTotm1"), 690);
}

// Two codes printed alike share a column, headed by the code of the first line that has it.
TEST_F(ConsignmentPrints, BySizeTwoCodesPrintedAlikeShareAColumn)
{
    // M and F both print as 02. The lines run F 1, L 2, M 4, so F opens the first column and names
    // it, and M is added there: 1 + 4 = 5. L takes the second column, and no third is opened.
    settings().set(param::sizeCodes1, "M  L  F  ");
    settings().set(param::printedSizes1, "02 03 02 ");
    settings().set(param::printPlacementByColour, true);
    Document placement = placements().blank(today());
    for (const auto& [goods, quantity] : {std::pair{"T-R-F", 1}, {"T-R-L", 2}, {"T-R-M", 4}})
        placement.lines.append().set(cabitem::goodno, goods).set(cabitem::tradeqty, quantity);
    placements().save(placement);
    open("cabinet");
    alt('P');
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.variable("lcSize1").toText() + "=" + print.variable("lcFs1").toText(), "F=02");
    EXPECT_EQ(print.variable("lcSize2").toText() + "=" + print.variable("lcFs2").toText(), "L=03");
    EXPECT_EQ(print.variable("lcFs3"), "");
    EXPECT_THAT(textsOf(print.rows, {Field::named("sizeq1"), Field::named("sizeq2")}), ElementsAre("5|2"));
}

// Groups apart by their whole codes, each row keyed by the first 15 characters that the layouts print.
TEST_F(ConsignmentPrints, BySizeLongGroupsStayApartUnderTheirPrintedKey)
{
    settings().set(param::printConsignmentSaleByColour, true);
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::tradeno, "S00001");
    // The codes differ first at their sixteenth character, one past what citemno keeps. Both rows
    // therefore carry the same key, and itemno and the quantities 1 and 2 show that they were not
    // merged.
    for (const auto& [goods, quantity] : {std::pair{"LONGSLEEVESHIRT1-RED-S", 1}, {"LONGSLEEVESHIRT2-RED-S", 2}}) {
        sale.lines.append().set(upoitem::goodno, goods).set(upoitem::tradeqty, quantity);
        // Takes the code back from the line instead of the literal, so the goods on file and the
        // line hold the very same value even if the field altered it on the way in.
        db().insert(goods::table, {{goods::goodno, sale.lines.back()[upoitem::goodno]}});
    }
    consignmentSales().save(sale);
    open("upoi");
    alt('P');
    click("prvbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {Field::named("citemno"), Field::named("itemno"), Field::named("sizeq1")}),
                ElementsAre("LONGSLEEVESHIRT|LONGSLEEVESHIRT1|1", "LONGSLEEVESHIRT|LONGSLEEVESHIRT2|2"));
}

TEST_F(ConsignmentPrints, BySizeAFifteenthSizeJoinsTheLastColumn)
{
    settings().set(param::printPlacementByColour, true);
    Document placement = placements().blank(today());
    // Sizes are padded to two digits, 01 to 15, so that their order as text is also their order by
    // number. The quantity equals the size, which lets a column's sum tell which sizes went into
    // it.
    for (int size = 1; size <= 15; ++size)
        placement.lines.append()
            .set(cabitem::goodno, QString("T-R-%1").arg(size, 2, 10, QChar('0')))
            .set(cabitem::tradeqty, size);
    placements().save(placement);
    open("cabinet");
    alt('P');
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.variable("lcFs14"), "14");
    ASSERT_EQ(print.rows.size(), 1);
    EXPECT_EQ(print.rows[0].value(Field::named("sizeq13")), Value(13));
    // 14 + 15 = 29: the fifteenth size is added to the fourteenth column, whose heading stays 14.
    // The total of 120 is the sum of 1 to 15, so no piece is lost.
    EXPECT_EQ(print.rows[0].value(Field::named("sizeq14")), Value(29));
    EXPECT_EQ(print.variable("nTotq1"), 120);
}

} // namespace
} // namespace zf::test

/*
 * Drives the sale at the counter without its window: goods are rung up or appended, discounted,
 * returned and deleted, and the tests read back lines, totals and counts. The sale works on two
 * cursors that the fixture owns, one for the header row and one for the lines that hang on it.
 * Rows appended directly by add leave the totals stale until recount or a method that recounts
 * runs. Methods that can object answer with a list of messages; an empty list means that there is
 * nothing to tell, and a message may be a mere warning.
 */
#include "cashier/till/sale.h"

#include "cashier/till_firm.h"
#include "master/groups/quantity_matrix.h"

namespace zf::test {
namespace {

using cashier::DiscountMethod;

// The header needs a row before start can fill in the defaults, so the constructor's two calls
// cannot change places.
class Sale : public TillFirm {
protected:
    Sale()
    {
        header.startRow();
        sale.start();
    }

    // Reads the fixture's own cursor, not sale.lines, and so sees what the sale wrote through it.
    QStringList lines() const
    {
        return textsOf(lineRows, {opitem::line_no, opitem::goodno, opitem::tradeqty, opitem::saleprice});
    }
    // Puts a line in as given, with no goods lookup, message or recount, so a test can use any
    // price or a fraction of a piece.
    void add(const QString& goods, Decimal quantity, Decimal price)
    {
        // Taken before the append, while the size does not yet include the new line.
        const int number = sale.lines.size() + 1;
        sale.lines.append()
            .set(opitem::line_no, number)
            .set(opitem::goodno, goods)
            .set(opitem::tradeqty, quantity)
            .set(opitem::saleprice, price)
            .set(opitem::saleprice2, price);
    }
    // Wraps the header's current row as a one-row table, so the totals are read from the row being
    // edited and need not be stored first.
    QStringList totals() const
    {
        return textsOf(Records(header.shape(), {header.current()}), {outp::amount, outp::tax, outp::tamount});
    }

    // The order of these members matters: lineRows is built on header, and sale on both.
    Cursor header{views::outp_v, Cursor::Buffering::Row};
    Cursor lineRows{views::opitem_v, header};
    // The namespace is needed because the fixture is itself called Sale.
    cashier::Sale sale{header, lineRows};
};

TEST_F(Sale, StartsWithTheCountersDefaults)
{
    EXPECT_THAT(textsOf(Records(header.shape(), {header.current()}),
                        {outp::ctmno, outp::stno, outp::taxmark, outp::taxrate, outp::monthsec, outp::tradedate}),
                ElementsAre("C2|W1|1|5|1305|2024-05-24"));

    // A customer who is not on file owes nothing, closes with the month, and is given a two-part invoice.
    settings().set(param::defaultTaxKind, '3');
    settings().set(param::cashierCustomer, "NOBODY");
    sale.start();
    EXPECT_EQ(sale.header()[outp::taxmark], 2);
    EXPECT_EQ(sale.header()[outp::monthsec], "1305");
    EXPECT_EQ(sale.unpaid, 0);
}

TEST_F(Sale, CountsSalesAndReturnsApartFromDiscountLinesAndTaxesByKind)
{
    add("A", 2, 100);
    add("B", -1, 100);
    add("DISC", 1, -50);
    // Quantity is 2 - 1 + 1 = 2, the discount line included, while the sold and returned figures
    // leave it out. The amount is 200 - 100 - 50 = 50, and its 5 percent, 2.5, rounds up to 3.
    sale.recount();
    EXPECT_EQ(sale.counts.items, 3);
    EXPECT_EQ(sale.counts.quantity, 2);
    EXPECT_EQ(sale.counts.soldQuantity, 2);
    EXPECT_EQ(sale.counts.soldAmount, 200);
    EXPECT_EQ(sale.counts.returnedQuantity, 1);
    EXPECT_EQ(sale.counts.returnedAmount, 100);
    EXPECT_THAT(totals(), ElementsAre("50|3|53"));

    sale.lines.clear();
    add("A", 1, 1001);
    for (const auto& [kind, total] : {std::pair{TaxKind::Added, "1001|50|1051"},
                                      {TaxKind::Included, "1001|0|1001"},
                                      {TaxKind::Exempt, "1001|0|1001"}}) {
        // Setting the kind also recounts, which is why no recount follows the add. For 1001 the
        // added tax is 50.05, rounded to 50.
        sale.setTaxKind(kind);
        EXPECT_THAT(totals(), ElementsAre(total));
    }
    settings().set(param::useCustomTaxRate, true);
    sale.header().set(outp::taxrate, 10);
    sale.setTaxKind(TaxKind::Added);
    EXPECT_THAT(totals(), ElementsAre("1001|100|1101"));
}

TEST_F(Sale, ScansGoOntoTheGoodsLineOnlyWhenTheFirmAccumulates)
{
    for (int scan = 0; scan < 3; ++scan)
        EXPECT_THAT(sale.ringUp("4710001"), IsEmpty());
    EXPECT_THAT(lines(), ElementsAre("1|A|1|100", "2|A|1|100", "3|A|1|100"));
    EXPECT_EQ(sale.header()[outp::imaxno], 3);

    settings().set(param::accumulatePickedGoods, true);
    sale.lines.clear();
    sale.ringUp("A");
    sale.ringUp("4710001");
    sale.returnMode = true;
    // A return does not reduce the sold line of the same goods; returns gather on their own
    // negative line.
    sale.ringUp("A");
    sale.ringUp("A");
    EXPECT_THAT(lines(), ElementsAre("1|A|2|100", "2|A|-2|100"));
    EXPECT_EQ(sale.counts.returnedQuantity, 2);
    EXPECT_THAT(sale.ringUp("ZZZ"), ElementsAre("S 無此貨品,請重新輸入"));
}

TEST_F(Sale, ShowsTheLineRungUpWithTheFirstTwelveBytesOfItsName)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::listprice},
                    {{"L", "純棉長袖襯衫白色", "500"}});
    sale.ringUp("A");
    sale.ringUp("L");
    EXPECT_EQ(sale.shown.number, 2);
    // Twelve bytes hold six of the eight characters, at two bytes each.
    EXPECT_EQ(sale.shown.name, "純棉長袖襯衫");
    EXPECT_EQ(sale.shown.quantity, 1);
}

TEST_F(Sale, AGoodsCodeWinsOverTheSameTextAsAnotherGoodsBarcode)
{
    // Now the text A is both the code of one goods and the barcode of another.
    db().transaction([] { db().update(goods::table, {{goods::gbarcode, "A"}}, goods::goodno == "B"); });
    sale.ringUp("A");
    EXPECT_THAT(lines(), ElementsAre("1|A|1|100"));
}

TEST_F(Sale, PricesByTheFrontDesksRule)
{
    db().transaction([] {
        db().update(ctm::table, {{ctm::discrate, 90}}, ctm::ctmno == "C1");
        db().update(goods::table, {{goods::listprice, -50}}, goods::goodno == "DISC");
    });
    settings().set(param::dealerPrices, true);
    sale.changeCustomer("C1"); // dealer level 3
    const Record a = db().find(goods::goodno, "A");
    // Rule '1' takes the dealer price, 90, and 81 under rule '3' is 90 percent of that. An unknown
    // rule such as '9' gives the list price.
    for (const auto& [rule, price] : {std::pair{'0', 100}, {'1', 90}, {'2', 72}, {'3', 81}, {'9', 100}}) {
        settings().set(param::cashierPriceRule, rule);
        EXPECT_EQ(sale.priceOf(a), price) << rule;
        // The discount goods keep their own price under every rule tried here.
        EXPECT_EQ(sale.priceOf(db().find(goods::goodno, "DISC")), -50) << rule;
    }
    settings().set(param::cashierPriceRule, '1');
    // A dealer price of 0 counts as not set, so the list price stands.
    EXPECT_EQ(sale.priceOf(db().find(goods::goodno, "B")), 250) << "a dealer price of 0";
    settings().set(param::dealerPrices, false);
    EXPECT_EQ(sale.priceOf(a), 100);
}

TEST_F(Sale, WarnsWhenASaleTakesTheStockBelowItsSafetyLevel)
{
    db().transaction([] {
        db().update(goods::table, {{goods::quantity, 5}, {goods::safeqty, 10}}, goods::goodno == "A");
    });
    settings().set(param::cashierSafetyStockWarning, true);
    // 5 in stock less 1 leaves 4, below the level of 10. The message only warns: the line is added
    // all the same.
    EXPECT_THAT(sale.ringUp("A"), ElementsAre("S注意!銷售後庫存量: 4 將小於安全庫存"));
    db().transaction([] { db().update(goods::table, {{goods::quantity, 8}}, goods::goodno == "A"); });
    sale.returnMode = true;
    // The figure is the stock of 8 plus the 1 returned. The line sold just before is not counted
    // in, or it would be 8.
    EXPECT_THAT(sale.ringUp("A"), ElementsAre("S注意!銷售後庫存量: 9 將小於安全庫存"));
    EXPECT_THAT(lines(), ElementsAre("1|A|1|100", "2|A|-1|100"));
}

TEST_F(Sale, DeletesAndDiscountsLinesByTheirNumbers)
{
    for (const char* goods : {"A", "B", "A", "B"})
        sale.ringUp(goods);
    // The lines behind the deleted one move up and are renumbered without a gap.
    EXPECT_THAT(sale.deleteLineNumbered(2), IsEmpty());
    EXPECT_THAT(lines(), ElementsAre("1|A|1|100", "2|A|1|100", "3|B|1|250"));
    EXPECT_EQ(sale.counts.soldQuantity, 3);
    EXPECT_THAT(sale.deleteLineNumbered(9), ElementsAre("S 請輸入正確的項次編號"));

    // The total quantity is rounded to the whole pieces once, not line by line.
    sale.lines.clear();
    for (int each = 0; each < 3; ++each)
        add("A", Decimal::parse(u"0.5").value(), 100);
    // Two halves remain and add up to 1; rounding each half up first would give 2.
    sale.deleteLineNumbered(3);
    EXPECT_EQ(sale.counts.items, 2);
    EXPECT_EQ(sale.counts.quantity, 1);

    sale.lines.clear();
    add("A", 1, 200);
    sale.discountCurrentLine(90);
    EXPECT_THAT(textsOf(sale.lines, {opitem::saleprice, opitem::saleprice2, opitem::discrate}),
                ElementsAre("180|200|90"));
    // The second discount starts from the reduced price: 180 becomes both the former price and the
    // base of 162, and the rate stays 90 instead of showing 81.
    sale.discountCurrentLine(90);
    EXPECT_THAT(textsOf(sale.lines, {opitem::saleprice, opitem::saleprice2, opitem::discrate}),
                ElementsAre("162|180|90"));
}

TEST_F(Sale, TakesAPercentOffTheWholeSaleAsALineOrFromEveryPrice)
{
    add("A", 10, 100);
    sale.recount();
    // Ten percent of 1000 becomes one discount line of -100.
    sale.discountSale(90, DiscountMethod::Line);
    EXPECT_THAT(lines(), ElementsAre("1|A|10|100", "2|DISC|1|-100"));
    EXPECT_EQ(sale.header()[outp::amount], 900);
    // Rates of 150 and 0 are ignored, and the amount stays at 900.
    sale.discountSale(150, DiscountMethod::Line);
    sale.discountSale(0, DiscountMethod::Line);
    EXPECT_EQ(sale.header()[outp::amount], 900);

    sale.lines.clear();
    add("A", 1, 107);
    add("B", 1, 33);
    // Each price is rounded to whole units and the rate is worked out again from the result: 33
    // becomes 29.7, then 30, and 30 of 33 is 91 percent.
    sale.discountSale(90, DiscountMethod::Prices);
    EXPECT_THAT(textsOf(sale.lines, {opitem::saleprice, opitem::discrate}), ElementsAre("96|90", "30|91"));

    sale.allow(Decimal::parse(u"50.5").value());
    EXPECT_THAT(lines(), ElementsAre("1|A|1|96", "2|B|1|30", "3|DISC|1|-50.5"));
    // The rate is measured against the price before any discount, so 48 of 107 gives 45. The
    // allowance has no such price, and its rate stays 0.
    sale.discountSale(50, DiscountMethod::Prices);
    EXPECT_THAT(textsOf(sale.lines, {opitem::saleprice, opitem::saleprice2, opitem::discrate}),
                ElementsAre("48|107|45", "15|33|45", "-25|0|0"));
}

TEST_F(Sale, ChangesTheCustomerWithTaxKindMonthAndBalance)
{
    settings().set(param::defaultTaxKind, '3');
    db().transaction([] { db().update(ctm::table, {{ctm::taxmark, 2}, {ctm::idno, "12345678"}}, ctm::ctmno == "C1"); });
    add("A", 1, 1000);
    sale.setTaxKind(TaxKind::Added);
    EXPECT_THAT(totals(), ElementsAre("1000|50|1050"));
    EXPECT_THAT(sale.changeCustomer("C1"), IsEmpty());
    EXPECT_THAT(totals(), ElementsAre("1000|0|1000"));
    // C1 closes on the 25th, so the 24th of May stays in May.
    EXPECT_THAT(textsOf(Records(header.shape(), {header.current()}), {outp::ctmno, outp::idno, outp::monthsec}),
                ElementsAre("C1|12345678|1305"));
    // A customer not on file is refused and the former one stays on the sale.
    EXPECT_THAT(sale.changeCustomer("C9"), ElementsAre("S 無此客戶代號,請重新輸入"));
    EXPECT_EQ(sale.header()[outp::ctmno], "C1");

    // C2 has none of the three kinds, so the sale keeps its own.
    sale.setTaxKind(TaxKind::Added);
    EXPECT_THAT(sale.changeCustomer("C2"), IsEmpty());
    EXPECT_EQ(sale.taxKind(), TaxKind::Added);
    EXPECT_THAT(totals(), ElementsAre("1000|50|1050"));
}

TEST_F(Sale, AsksOrRefusesASuspendedCustomerAsTheFirmSays)
{
    db().transaction([] { db().update(ctm::table, {{ctm::stopmk, 1}}, ctm::ctmno == "C1"); });
    using enum cashier::Sale::Suspension;
    // The rule matters only for a suspended customer; C2 passes under all three.
    for (const auto& [rule, answer] : {std::pair{'0', Asks}, {'1', Passes}, {'2', Refused}}) {
        settings().set(param::suspendedCustomerRule, rule);
        EXPECT_EQ(sale.suspension("C1"), answer);
        EXPECT_EQ(sale.suspension("C2"), Passes);
    }
}

TEST_F(Sale, DeletingTheLastLineResetsTheTaxKind)
{
    EXPECT_THAT(sale.deleteCurrentLine(), ElementsAre("W未輸入明細"));
    for (const char* goods : {"A", "B", "A"})
        sale.ringUp(goods);
    // Positions count from 0, so this is the second line, B.
    sale.lines.moveTo(1);
    sale.deleteCurrentLine();
    EXPECT_THAT(lines(), ElementsAre("1|A|1|100", "2|A|1|100"));
    EXPECT_EQ(sale.lines.position(), 0);
    EXPECT_EQ(sale.shown.name, "棉襪");

    sale.setTaxKind(TaxKind::Exempt);
    sale.deleteCurrentLine();
    sale.deleteCurrentLine();
    // With the last line gone the exempt kind does not carry over to the next goods.
    EXPECT_EQ(sale.taxKind(), TaxKind::Added);
    EXPECT_THAT(totals(), ElementsAre("0|0|0"));
}

TEST_F(Sale, MarksTheFirstOrdersOfTheCustomer)
{
    // The sale's default customer C2 has bought B before but not A, so A is marked 1 and B 2.
    sample::addRows(opitem::table, {opitem::tradeno, opitem::ctmno, opitem::goodno}, {{"S1", "C2", "B"}});
    sale.ringUp("A");
    sale.ringUp("B");
    EXPECT_THAT(textsOf(sale.lines, {opitem::goodno, opitem::colormk}), ElementsAre("A|1", "B|2"));
}

TEST_F(Sale, SpreadsEachDiscountOverTheLinesBeforeItInWholeUnits)
{
    Records lines(opitem::table);
    const auto line = [&](const QString& goods, Decimal price) {
        lines.append().set(opitem::goodno, goods).set(opitem::tradeqty, 1).set(opitem::saleprice, price);
    };
    line("DISC", -10);
    for (int each = 0; each < 3; ++each)
        line("A", 10);
    line("DISC", -100);
    line("B", 50);
    // The first discount has no goods before it and is spread over nothing. The 100 falls on three
    // equal lines as 33, 33 and the remainder, 34; B comes after it and takes no share.
    cashier::spreadDiscounts(lines, "DISC");
    EXPECT_THAT(textsOf(lines, {opitem::disprice}), ElementsAre("0", "33", "33", "34", "0", "0"));

    // A discount line of two at 10 off takes 20 off: 12 from the 60 of A and 8 from the 40 of B.
    Records twice(opitem::table);
    for (const auto& [goods, quantity, price] : {std::tuple{"A", 2, 30}, {"B", 1, 40}, {"DISC", 2, -10}})
        twice.append().set(opitem::goodno, goods).set(opitem::tradeqty, quantity).set(opitem::saleprice, price);
    cashier::spreadDiscounts(twice, "DISC");
    EXPECT_THAT(textsOf(twice, {opitem::disprice}), ElementsAre("12", "8", "0"));
}

TEST_F(Sale, APickOfSizesAndColoursAddsItsLinesAndGivesEveryLineANewKey)
{
    for (const char* goods : {"A", "B", "A"})
        sale.ringUp(goods);
    // The three scans used the keys 1 to 3, so all five lines, old ones included, are numbered on
    // from 4 to 8.
    sale.addPick({.lines = {{"A", 2}, {"T100-RED-M", 1}}});
    EXPECT_THAT(
        textsOf(sale.lines,
                {opitem::line_no, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::cost, opitem::pkno}),
        ElementsAre("1|A|1|100|0|4", "2|B|1|250|0|5", "3|A|1|100|0|6", "4|A|2|100|60|7", "5|T100-RED-M|1|0|0|8"));
    EXPECT_EQ(sale.header()[outp::imaxno], 8);

    sale.returnMode = true;
    // The two picks of B merge into one line at the given price, negative in return mode, and the
    // earlier lines go.
    sale.addPick({.lines = {{"B", 1}, {"B", 1}}, .price = 350, .replacesLines = true});
    EXPECT_THAT(lines(), ElementsAre("1|B|-2|350"));
    EXPECT_EQ(sale.counts.returnedAmount, 700);
}

} // namespace
} // namespace zf::test

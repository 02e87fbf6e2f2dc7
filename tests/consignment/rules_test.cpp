/*
 * Pins down how a consignment line gets its list price, discount, net price and cost, how a sale's
 * tax is worked out and shared among its lines, and which line columns the windows show. The
 * pricing rule is called directly for its modes, and then through the placement, return and sale
 * windows with the firm's switches set beforehand. Expected values are joined texts such as
 * list|discount|net. The rule reads the switches when it prices, so a test sets them before the
 * call or the typed cell that they should affect.
 */
#include "consignment/consignment_test.h"
#include "consignment/documents/line_pricing.h"

namespace zf::test {
namespace {

using ConsignmentRules = ConsignmentTest;

/// "list|discount|net" of a line priced by the rule.
QString priced(const ConsignmentPricing& rule, const QString& goods, std::vector<Decimal> start = {})
{
    // The start values go in the order of the prices below, at most four of them; what is not
    // given stays zero and is open to be filled.
    Records lines(upoitem::table);
    Record& line = lines.append().set(upoitem::goodno, goods);
    const std::vector<Field> prices{upoitem::saleprice, upoitem::discrate, upoitem::saleprice2, upoitem::cost};
    for (size_t index = 0; index < start.size(); ++index)
        line.set(prices[index], start[index]);
    // The line is priced in place, so its fields are read back from the same records.
    rule.price(line);
    return textsOf(lines, {upoitem::saleprice, upoitem::discrate, upoitem::saleprice2}).front();
}

TEST_F(ConsignmentRules, EachModeFillsWhatIsStillZero)
{
    // Two earlier prices, of which mode 2 has to take the later: 75 of a list price of 100 also
    // gives the discount of 75.
    sample::addRows(cabitem::table, {cabitem::ctmno, cabitem::goodno, cabitem::datadate, cabitem::saleprice2},
                    {{"C1", "A", today().addDays(-9), 60}, {"C1", "A", today().addDays(-1), 75}});
    // What C1 holds A at, used by mode 8; B has no such row and comes out at 250|0|0.
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate}, {{"C1", "A", 70}});
    struct Case {
        char mode;
        bool dealerPrices;
        QString customer, goods, line;
    };
    // C1 is of level 3 (A 90, B 0) with a discount of 90; C2 of level 0 without one; both goods give 80 %.
    for (const auto& [mode, dealerPrices, customer, goods, line] : {
             Case{'0', false, "C1", "A", "100|90|90"}, {'0', false, "C2", "A", "100|0|100"},
             {'1', false, "C1", "A", "100|100|100"},   {'2', false, "C1", "A", "100|75|75"},
             {'2', false, "C1", "B", "250|0|0"},       {'3', false, "C1", "A", "100|100|100"},
             {'3', true, "C1", "A", "100|90|90"},      {'3', true, "C1", "B", "250|0|0"},
             {'4', true, "C1", "A", "100|90|90"},      {'4', true, "C2", "B", "250|100|250"},
             {'5', false, "C1", "A", "100|100|100"},   {'5', true, "C1", "A", "100|90|90"},
             {'5', true, "C2", "A", "100|100|100"},    {'6', false, "C1", "B", "250|80|200"},
             {'7', true, "C1", "A", "100|80|80"},      {'8', false, "C1", "A", "100|70|70"},
             {'8', false, "C1", "B", "250|0|0"},       {'9', false, "C1", "A", "100|0|0"},
             {'1', false, "C1", "Z", "0|100|0"},
         }) {
        // Set anew for each case, since modes 3 and 5 give 100 without dealer prices and 90 with
        // them for the same customer and goods.
        settings().set(param::dealerPrices, dealerPrices);
        EXPECT_EQ(priced({mode, customer, &placementHistory}, goods), line)
            << mode << " " << customer.toStdString() << goods.toStdString();
    }

    // List and discount are kept, and the net price still at zero is filled from C1's own 90 %,
    // not from the line's 50: 120 × 0.9 = 108.
    EXPECT_EQ(priced({'0', "C1", &placementHistory}, "A", {120, 50}), "120|50|108");
    // With nothing left at zero, the latest price of 75 changes nothing.
    EXPECT_EQ(priced({'2', "C1", &placementHistory}, "A", {120, 50, 99}), "120|50|99");
}

TEST_F(ConsignmentRules, OverwritingSetsEverythingAndACostIsInTheDocumentsCurrency)
{
    Records lines(upoitem::table);
    // Ones stand in every price, so a value that was merely filled when zero would show up as a 1.
    Record& line = lines.append().set(upoitem::goodno, "A");
    for (const Field& field : {upoitem::saleprice, upoitem::discrate, upoitem::saleprice2, upoitem::cost})
        line.set(field, 1);
    const ConsignmentPricing atRateFive{.mode = '6',
                                        .customer = "C1",
                                        .history = &placementHistory,
                                        .fill = ConsignmentPricing::Fill::Overwrite,
                                        .costAtRate = 5};
    // Mode 6 takes the goods' 80 %, and the cost of 50 at a rate of 5 is 10.
    atRateFive.price(line);
    EXPECT_THAT(textsOf(lines, {upoitem::saleprice, upoitem::discrate, upoitem::saleprice2, upoitem::cost}),
                ElementsAre("100|80|80|10"));
    // The same rule object gives another cost after the switch, so the switch is not fixed when
    // the rule is built.
    settings().set(param::consignmentCostRule, true);
    atRateFive.price(line);
    EXPECT_EQ(line[upoitem::cost], 12);
}

TEST_F(ConsignmentRules, ADerivedDiscountIsTheRatioAtThePriceDecimals)
{
    // 250 / 300 is rounded to 0.83 before it becomes a percentage.
    EXPECT_EQ(derivedDiscount(250, 300), 83);
    // A list price of zero gives no discount instead of a division by zero.
    EXPECT_EQ(derivedDiscount(250, 0), 0);
    // At no decimals the ratio itself is rounded to a whole: 0.8 becomes 1, hence 100, and 0.4
    // becomes 0.
    settings().set(param::priceDecimals, '0');
    EXPECT_EQ(derivedDiscount(80, 100), 100);
    EXPECT_EQ(derivedDiscount(40, 100), 0);
}

TEST_F(ConsignmentRules, ASalesTaxFollowsItsKindAtItsOwnAmountDecimals)
{
    struct Case {
        int taxKind;
        Decimal price;
        char decimals;
        QString header;
        QStringList lineTaxes;
    };
    // Kind 1 adds 5 %: 30 gives 1.5, rounded to 2. Kind 2 has the tax inside the price: 300 - 300
    // / 1.05 is 14.29, shown as 14 in tax2 while tax stays 0. The lines' taxes add up to the
    // header's. Three shares of 4.76 would round to 15, so the first line has 4 and the others 5.
    for (const auto& [taxKind, price, decimals, header, lineTaxes] :
         {Case{1, 10, '0', "30|2|32|0", {"0", "1", "1"}},
          {2, 100, '0', "300|0|300|14", {"4", "5", "5"}},
          {3, 100, '0', "300|0|300|0", {"0", "0", "0"}},
          {1, *Decimal::parse(u"3.37"), '2', "10.11|0.51|10.62|0", {"0.17", "0.17", "0.17"}}}) {
        settings().set(param::consignmentSaleAmountDecimals, decimals);
        Document sale = consignmentSales().blank(today());
        sale.header.set(upoi::taxmark, taxKind);
        for (const char* goods : {"A", "B", "A"})
            sale.lines.append().set(upoitem::goodno, goods).set(upoitem::tradeqty, 1).set(upoitem::saleprice2, price);
        // A line without a quantity; completing the sale drops it, so three lines are left,
        // numbered from 1.
        sale.lines.append().set(upoitem::goodno, "B");
        consignmentSales().complete(sale.header, sale.lines);
        // The header is wrapped as records of one, as the helper takes a list.
        EXPECT_THAT(
            textsOf(Records(sale.header.shape(), {sale.header}), {upoi::amount, upoi::tax, upoi::tamount, upoi::tax2}),
            ElementsAre(header))
            << taxKind;
        EXPECT_EQ(textsOf(sale.lines, {upoitem::taxamt}), lineTaxes) << taxKind;
        EXPECT_THAT(textsOf(sale.lines, {upoitem::line_no, upoitem::pkno}), ElementsAre("1|1", "2|2", "3|3"));
    }
}

// The modes that the rules' own cases leave to the windows, each where its window looks for a latest price: the
// return among placements, the sale among sales.
TEST_F(ConsignmentRules, EachWindowPricesATypedLineByItsOwnMode)
{
    settings().set(param::dealerPrices, true);
    // The sale's price is the later of the two. If both windows looked in one place, the return
    // would show 60 as well instead of 75.
    sample::addRows(cabitem::table, {cabitem::ctmno, cabitem::goodno, cabitem::datadate, cabitem::saleprice2},
                    {{"C1", "A", today().addDays(-3), 75}});
    sample::addRows(upoitem::table, {upoitem::ctmno, upoitem::goodno, upoitem::tradedate, upoitem::saleprice2},
                    {{"C1", "A", today().addDays(-1), 60}});
    struct Case {
        QString window;
        Switch mode;
        char value;
        QString customer, goods, line;
    };
    for (const auto& [window, mode, value, customer, goods, line] :
         {Case{"upob", param::consignmentReturnPriceRule, '2', "C1", "A", "100.00|75|75.00"},
          {"upoi", param::consignmentSalePriceRule, '2', "C1", "A", "100.00|60|60.00"},
          {"cabinet", param::placementPriceRule, '4', "C2", "A", "100.00|100|100.00"},
          {"cabinet", param::placementPriceRule, '7', "C1", "B", "250.00|80|200.00"},
          {"upob", param::consignmentReturnPriceRule, '5', "C1", "A", "100.00|90|90.00"},
          {"upoi", param::consignmentSalePriceRule, '3', "C1", "B", "250.00|100|0.00"}}) {
        SCOPED_TRACE((window + " " + value).toStdString());
        settings().set(mode, value);
        start(window, customer);
        fillCell(0, "貨品代號", goods);
        press(Qt::Key_Tab);
        // The sale heads its list price differently from the other two windows.
        EXPECT_THAT(rows({window == "upoi" ? "售價" : "標準售價", "折數%", "單價"}), ElementsAre(line));
        // The entry is given up first, so that the window can close without a stored document.
        press(Qt::Key_F4);
        alt('C');
    }
}

// The sale's cost is in its own currency, standard or average as the firm says.
TEST_F(ConsignmentRules, ASalesLineCostsWhatItsGoodsCostAtTheSalesRate)
{
    settings().set(param::foreignCurrencies, true);
    settings().set(param::consignmentSalePriceRule, '3');
    settings().set(param::dealerPrices, true);
    start("upoi");
    fill("getkey15", "5");
    fillCell(0, "貨品代號", "A");
    press(Qt::Key_Down);
    // Switched between the two lines: A keeps the cost it was given when typed, and B gets the
    // other kind.
    settings().set(param::consignmentCostRule, true);
    fillCell(1, "貨品代號", "B");
    press(Qt::Key_Tab);
    // A at C1's dealer price of 90 and 50 / 5; B without a dealer price, at 200 / 5.
    EXPECT_THAT(rows({"貨品代號", "售價", "折數%", "單價", "成本"}),
                ElementsAre("A|100.00|90|90.00|10.00", "B|250.00|100|0.00|40.00"));
}

TEST_F(ConsignmentRules, TheSalesColumnsFollowTheFirmsSwitches)
{
    // A firm that hides costs shows no cost column.
    settings().set(param::showCosts, false);
    open("upoi");
    EXPECT_THAT(headings(), ElementsAre("項次", "貨品代號", "貨品名稱", "數量", "售價", "折數%", "單價", "小計"));
    alt('C');
    // The goods' group, colour and size each by its switch, and all three when a switch holds something else.
    for (const auto& [colour, shown] :
         {std::pair{'1', QStringList{"顏色"}}, {'?', QStringList{"貨組代號", "顏色", "尺寸"}}}) {
        // The columns are looked up behind the item number and the goods code, in a window opened
        // after the switch is set.
        settings().set(param::showColourColumn, colour);
        open("upoi");
        EXPECT_EQ(headings().mid(2, shown.size()), shown);
        alt('C');
    }
}

// Placements and returns read each switch alone: only a '0' hides its column.
TEST_F(ConsignmentRules, PlacementsAndReturnsHideEachAttributeColumnByItsOwnSwitch)
{
    settings().set(param::showGroupColumn, '0');
    // The sale would show all three columns for such a value; here it merely counts as not '0',
    // and the group stays hidden by its own switch.
    settings().set(param::showColourColumn, '?');
    settings().set(param::showSizeColumn, '1');
    for (const char* window : {"cabinet", "upob"}) {
        open(window);
        EXPECT_FALSE(headings().contains("貨組代號")) << window;
        EXPECT_TRUE(headings().contains("顏色") && headings().contains("尺寸")) << window;
        alt('C');
    }
}

} // namespace
} // namespace zf::test

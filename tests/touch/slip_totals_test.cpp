#include "tile_fixture.h"

#include "touch/tiles/slip_totals.h"

namespace zf::test {
namespace {

using touch::SlipLine;

touch::Slip slipOf(std::vector<SlipLine> lines)
{
    touch::Slip slip;
    slip.lines = std::move(lines);
    return slip;
}

const touch::Decimals wholeAmounts{.quantity = 2, .price = 2, .amount = 0};

TEST(SlipTotalsTest, TheSlipAmountRoundsEachLineOnItsOwnAndEachTileCountsItsOwnQuantity)
{
    // Half a unit each: the lines round to 1 and 2, where their sum would round to 2.
    const touch::Slip slip = slipOf({
        {.goodno = "A", .tradeqty = 1, .saleprice = 0.5_d, .gamount = 7, .rentqty = 2},
        {.goodno = "B", .tradeqty = 1.5_d, .saleprice = 1, .gamount = 8, .rentqty = 3},
        {.tradeqty = 4, .okind = "附"},
    });
    struct Case {
        const char* tile;
        const touch::PickProfile& profile;
        Decimal quantity;
        Decimal amount;
    };
    const Case cases[] = {
        {"basic", touch::basicProfile, 6.5_d, 3},
        // The attached lines of a process goods are left out of the quantity, and counted as lines.
        {"bill of materials", touch::materialsProfile, 2.5_d, 3},
        // A rental line counts what is rented, priced the same.
        {"rental", touch::rentalProfile, 5, 4},
        // The server twin keeps every line's amount itself.
        {"server sales", touch::serverSalesProfile, 6.5_d, 15},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tile);
        const touch::SlipSums sums = touch::slipSums(slip, each.profile, wholeAmounts, 2);
        EXPECT_EQ(sums.lines, 3);
        EXPECT_EQ(sums.quantity, each.quantity);
        EXPECT_EQ(sums.amount, each.amount);
    }
}

TEST(SlipTotalsTest, TheTaxFollowsEachTilesTriggerAndRate)
{
    touch::SlipHeader header{.taxmark = 1, .taxrate = 10, .recptype = 1};
    const touch::InvoiceAmounts byGoods{.taxable = 800, .zeroRate = 300};
    struct Case {
        const char* tile;
        const touch::PickProfile& profile;
        const char* invoiceKind;
        bool withGoodsMarks;
        Decimal tax;
    };
    const Case cases[] = {
        // 5 % of the slip amount, or of the taxable amount less the zero-rated one.
        {"basic", touch::basicProfile, "三聯", false, 50},
        {"basic by marks", touch::basicProfile, "三聯", true, 25},
        // Another invoice kind keeps the tax that the box shows.
        {"basic, receipt", touch::basicProfile, "二聯", false, 7},
        // The slip's own rate, on the amounts by the marks where the tile takes them.
        {"bill of materials", touch::materialsProfile, "三聯", false, 100},
        {"sales", touch::salesProfile, "三聯", false, 50},
        {"sales by marks", touch::salesProfile, "三聯", true, 50},
        // The list-price tile adds 5 % by the slip's tax mark, whatever the invoice kind.
        {"list price", touch::listPriceProfile, "", false, 50},
        // The currency tile taxes the tax kind 應稅 on a receipt of kind 1 at the slip's rate.
        {"currency", touch::currencyProfile, "應稅", true, 50},
        {"currency, other kind", touch::currencyProfile, "免稅", false, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tile);
        const touch::TaxBasis basis{.amount = 1000,
                                    .shownTax = 7,
                                    .invoiceKind = each.invoiceKind,
                                    .byGoods = each.withGoodsMarks ? std::optional(byGoods) : std::nullopt};
        const touch::SlipTax tax = touch::slipTax(header, each.profile, basis, 0);
        EXPECT_EQ(tax.tax, each.tax);
        EXPECT_EQ(tax.taxable, each.withGoodsMarks ? Decimal(800) : Decimal(1000));
        EXPECT_EQ(tax.zeroRate, each.withGoodsMarks ? Decimal(300) : Decimal());
    }

    // Without the tax mark the list-price tile keeps the tax shown; a receipt of another kind takes none of 應稅.
    header.taxmark = 0;
    header.recptype = 2;
    const touch::TaxBasis shown{.amount = 1000, .shownTax = 7, .invoiceKind = "應稅"};
    EXPECT_EQ(touch::slipTax(header, touch::listPriceProfile, shown, 0).tax, 7);
    EXPECT_EQ(touch::slipTax(header, touch::currencyProfile, shown, 0).tax, 0);
    // In the English message set the triplicate invoice is "Plus_tax", for the tiles that have words of their own.
    const touch::TaxBasis english{.amount = 1000, .invoiceKind = "Plus_tax", .english = true};
    EXPECT_EQ(touch::slipTax(header, touch::basicProfile, english, 0).tax, 50);
    EXPECT_EQ(touch::slipTax(header, touch::salesProfile, english, 0).tax, 0);
}

TEST(SlipTotalsTest, TheBoxesShowTheTouchedLineOrTheLast)
{
    const touch::Slip slip = slipOf({{.pkno = 4}, {.pkno = 7}, {.pkno = 9}});
    EXPECT_EQ(touch::currentLineAfter(slip, touch::basicProfile, 7), 1);
    // A touch that made no line, as after a zero reading, shows the last.
    EXPECT_EQ(touch::currentLineAfter(slip, touch::basicProfile, 12), 2);
    EXPECT_EQ(touch::currentLineAfter(slip, touch::packUnitProfile, 7), 2);
    EXPECT_EQ(touch::currentLineAfter(slipOf({}), touch::basicProfile, 7), -1);
}

} // namespace
} // namespace zf::test

#pragma once

#include "touch/tile_host.h"
#include "touch/tile_parameters.h"
#include "touch/weighing.h"

#include <array>
#include <optional>

namespace zf::touch {

/// What the customer gives the price: the dealer level and the discount, the level alone, or nothing.
enum class CustomerTerms { LevelAndDiscount, LevelOnly, None };

enum class Pricing {
    /// By the tile's price rule.
    Rule,
    ListPrice,
    /// The dealer price of the customer's level, unless the rule's place is '0'; a dealer price of 0 stays 0.
    DealerPrice,
};

/// A goods' own promotion price on the days of its promotion.
enum class OwnPromotion {
    None,
    /// `promprice` from `bpdate` to `epdate`, in local mode and when it is not 0.
    PackUnit,
    /// `proprice` from `probdate` to `proedate`.
    ListPrice,
};

/// The slip that a new line goes on: a sales slip, a rental slip, or a sales slip with the slip's currency.
enum class LineFields { Sale, Rental, Currency };

/// Where the slip's totals go: the count, quantity and amount boxes; the amount box with the total in the slip's
/// currency; or the amount in the current-name box, whose host keeps the tax in the line-number box.
enum class Totals { Slip, AmountAndSlipCurrency, AmountInNameBox };

/// When the tax is computed: for the triplicate invoice kind, when the slip's tax mark is 1, or for the tax kind
/// "應稅" on a receipt of kind 1.
enum class TaxTrigger { InvoiceKind, TaxMark, TaxKind };

/// Which current-line boxes are written: all three; all three, with zeros or left blank when the slip has no line;
/// none.
enum class CurrentBoxes { Shown, ShownOrZeros, ShownOrBlank, None };

/// The rate of the business tax: 5 %; the slip's own; the slip's own on the amounts by the goods' tax marks, 5 % of
/// the slip amount without them.
enum class TaxRate { Fixed, Slip, SlipByGoods };

/// The steps that only the sales tile and its server twin take, and their places.
struct SalesSteps {
    /// The server twin: no combined barcodes, scale, processing or second screen; a line amount on every line.
    bool twin = false;
    Parameter tiers;
    Parameter promotion1;
    Parameter promotion2;
    /// '0' lets the promotions compete with a price that is the customer's own.
    Parameter priorityCleared;
    Parameter poleLayout;
    Parameter poleTextMode;
    Parameter poleWidth;
};

/// Where the goods tiles differ in a touch. Each tile class is one profile of the same steps.
struct PickProfile {
    /// The host's "no weighing" stops the weighing.
    bool honoursNoWeighing = true;
    /// The scale always answers with catties and taels; otherwise only in server mode or when the switch asks.
    bool alwaysTextReply = true;
    /// The server mode has switches of its own for the commission split.
    bool serverCommissionSwitches = true;
    /// Offers the goods' pack units to choose from.
    bool packUnits = false;
    /// A new line carries its amount in local mode too, and adding to a line leaves it unrounded; otherwise only the
    /// server mode keeps the amount, rounded when added to.
    bool localLineAmount = true;
    /// The host's boxes show the last line, whatever line was touched.
    bool lastLineCurrent = false;
    /// The second follow-up switch also runs the host's follow-up.
    bool secondFollowUpSwitch = true;
    /// In server mode a line carries its amount, rounded when added to.
    bool serverLineAmount = true;
    /// The tile of shops that weigh in catties and taels: it refuses goods no longer sold, offers only units still
    /// sold, reminds of promotions, offers combination promotions and goods groups, warns at the safety stock, and
    /// takes the clerk back to the entry box.
    bool stopCheck = false;

    /// The tile's own places for the price rule, the accumulation, the standard cost, the invoice amounts by the
    /// goods' tax marks, the pole display and its type, and the follow-up.
    Parameter priceRule = tilePriceRule;
    Parameter accumulates = tileAccumulates;
    Parameter standardCost = tileUsesStandardCost;
    Parameter invoiceAmounts = tileInvoiceAmounts;
    Parameter poleDisplay = tilePoleDisplay;
    Parameter poleType = tilePoleType;
    Parameter followUp = tileFollowUp1;
    /// Goods may be weighed, be combination goods and split their commission; the slip may ask for a head count and
    /// the second screen show it; the pole may be the eight-digit display.
    bool weighing = true;
    bool combinations = true;
    bool commissionSplit = true;
    bool headCount = true;
    bool secondScreen = true;
    bool digitPole = true;
    TaxRate taxRate = TaxRate::Fixed;
    /// Process goods take their lines from a bill of materials; every entry is a line group of its own, and the
    /// quantity total leaves the attached lines out.
    bool billOfMaterials = false;

    /// Reads the host's own tables also in server mode; finds no goods at all in server mode.
    bool hostTablesOnly = false;
    bool noGoodsOnServer = false;
    CustomerTerms customerTerms = CustomerTerms::LevelAndDiscount;
    Pricing pricing = Pricing::Rule;
    OwnPromotion ownPromotion = OwnPromotion::None;
    /// The line notes the goods that a pack unit packs and the quantity in its units.
    bool baseQuantities = false;
    /// Touches may add to the goods' line; otherwise each makes a line.
    bool accumulation = true;
    /// Weighs in catties and taels, reading the scale as that tile does.
    std::optional<CattyTile> catties;
    LineFields lineFields = LineFields::Sale;
    /// The standard-cost switch is read; otherwise the cost is `cost`.
    bool costRule = true;
    /// The English message set has words of its own for the not-found message and the invoice kind.
    bool englishWords = true;
    Totals totals = Totals::Slip;
    TaxTrigger taxTrigger = TaxTrigger::InvoiceKind;
    /// The invoice amounts may come from the goods' tax marks, when the place holds the mark; in server mode too.
    bool invoiceByGoods = true;
    char invoiceByGoodsMark = '1';
    bool invoiceByGoodsOnServer = true;
    /// The slip has a zero-rate amount.
    bool zeroRateAmount = true;
    CurrentBoxes currentBoxes = CurrentBoxes::Shown;
    /// The only display is the eight-digit one, showing the price, the total or the weighed quantity.
    bool digitDisplayOnly = false;
    /// '0': the eight-digit display shows the unit price, otherwise the total.
    Parameter poleShowsTotal = param::poleShowsTotal;
    /// The second screen is written while the first place is '1' and the second '0'.
    Parameter screenOn = tileScreenOn;
    Parameter screenKind = tileScreenKind;
    bool followsUp = true;
    /// The standard-cost place takes `scost` when it holds this.
    char standardCostMark = '1';
    /// The scale also needs the scale mode '0'.
    bool scaleModeSwitch = true;
    /// Where the goods' tare is.
    std::string_view tareField = "gw";
    Parameter safetyStockWarning = param::promotionTileSafetyStockWarning;
    /// The sales tile's own steps: the stop-sale list, combined barcodes, six price rules, the goods picture, tiers,
    /// processing, combination goods, both promotion tables, its pole layouts and second-screen summary.
    std::optional<SalesSteps> sales;
};

/// The basic goods tile.
inline constexpr PickProfile basicProfile{};
/// The goods tile that sells in pack units.
inline constexpr PickProfile packUnitProfile{
    .honoursNoWeighing = false,
    .alwaysTextReply = false,
    .serverCommissionSwitches = false,
    .packUnits = true,
    .localLineAmount = false,
    .lastLineCurrent = true,
    .secondFollowUpSwitch = false,
    .ownPromotion = OwnPromotion::PackUnit,
    .baseQuantities = true,
};

/// What the price rule of the goods tiles works from.
struct PriceTerms {
    Decimal listPrice;
    std::array<Decimal, 5> dealerPrices{};
    int dealerLevel = 0;
    Decimal goodsFactor = 1;
    Decimal customerFactor = 1;
    /// Rules '2' and '3' give the list price.
    bool noDiscount = false;
};

/// The price by the rule `rule` ('0' list price, '1' dealer price, '2' and '3' the dealer price by the goods' or the
/// customer's factor), the list price when that gives 0.
Decimal ruledPrice(char rule, const PriceTerms& terms, int priceDecimals);

/// The tile with stop check, pack units, promotions and goods groups.
inline constexpr PickProfile stopCheckProfile{
    .honoursNoWeighing = false,
    .alwaysTextReply = false,
    .serverCommissionSwitches = false,
    .packUnits = true,
    .localLineAmount = false,
    .lastLineCurrent = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .stopCheck = true,
    .baseQuantities = true,
    .catties = CattyTile::StopCheck,
};

/// The tile of shops that also sell goods made to order from a bill of materials.
inline constexpr PickProfile materialsProfile{
    .honoursNoWeighing = false,
    .serverCommissionSwitches = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .priceRule = param::materialsTilePriceRule,
    .accumulates = param::materialsTileAccumulates,
    .standardCost = materialsTileStandardCost,
    .invoiceAmounts = param::materialsTileInvoiceAmounts,
    .poleDisplay = param::materialsTilePoleDisplay,
    .poleType = param::materialsTilePoleType,
    .followUp = param::materialsTileFollowUp,
    .weighing = false,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .secondScreen = false,
    .digitPole = false,
    .taxRate = TaxRate::Slip,
    .billOfMaterials = true,
};

/// The tile that sells at list prices, weighing in catties and taels, on the host's own goods.
inline constexpr PickProfile listPriceProfile{
    .honoursNoWeighing = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .noGoodsOnServer = true,
    .customerTerms = CustomerTerms::None,
    .pricing = Pricing::ListPrice,
    .ownPromotion = OwnPromotion::ListPrice,
    .baseQuantities = true,
    .accumulation = false,
    .catties = CattyTile::ListPrice,
    .costRule = false,
    .totals = Totals::AmountInNameBox,
    .taxTrigger = TaxTrigger::TaxMark,
    .invoiceByGoods = false,
    .currentBoxes = CurrentBoxes::None,
    .digitDisplayOnly = true,
    .screenOn = param::weighingTileScreenOn,
    .screenKind = param::weighingTileScreenKind,
    .followsUp = false,
};

/// The tile that rents its goods out on the host's rental slip, from the host's own tables.
inline constexpr PickProfile rentalProfile{
    .honoursNoWeighing = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .priceRule = param::rentalTileUsesDealerPrice,
    .poleDisplay = param::rentalTilePoleDisplay,
    .poleType = param::rentalTilePoleType,
    .followUp = param::rentalTileFollowUp,
    .weighing = false,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .secondScreen = false,
    .hostTablesOnly = true,
    .customerTerms = CustomerTerms::LevelOnly,
    .pricing = Pricing::DealerPrice,
    .accumulation = false,
    .lineFields = LineFields::Rental,
    .englishWords = false,
    .invoiceByGoods = false,
    .zeroRateAmount = false,
    .currentBoxes = CurrentBoxes::ShownOrZeros,
};

/// The tile that keeps prices in the slip's currency too and taxes by tax kind.
inline constexpr PickProfile currencyProfile{
    .honoursNoWeighing = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .invoiceAmounts = param::currencyTileInvoiceAmounts,
    .poleDisplay = param::currencyTilePoleDisplay,
    .poleType = param::currencyTilePoleType,
    .weighing = false,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .secondScreen = false,
    .customerTerms = CustomerTerms::None,
    .pricing = Pricing::ListPrice,
    .accumulation = false,
    .lineFields = LineFields::Currency,
    .englishWords = false,
    .totals = Totals::AmountAndSlipCurrency,
    .taxTrigger = TaxTrigger::TaxKind,
    .invoiceByGoodsMark = '!',
    // The server's lines all count as taxed, as the host's goods marks are not read there.
    .invoiceByGoodsOnServer = false,
    .currentBoxes = CurrentBoxes::None,
    .poleShowsTotal = param::currencyTilePoleShowsTotal,
    .followsUp = false,
};

/// The sales tile, and its twin on the server's tables.
inline constexpr PickProfile salesProfile{
    .honoursNoWeighing = false,
    .alwaysTextReply = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .priceRule = param::salesTilePriceRule,
    .accumulates = param::salesTileAccumulates,
    .standardCost = salesTileCostRule,
    .invoiceAmounts = salesTileInvoiceAmounts,
    .followUp = param::salesTileFollowUp,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .taxRate = TaxRate::SlipByGoods,
    .englishWords = false,
    .invoiceByGoodsMark = '!',
    .currentBoxes = CurrentBoxes::ShownOrBlank,
    .standardCostMark = '0',
    .scaleModeSwitch = false,
    .tareField = "wgw",
    .safetyStockWarning = param::salesTileSafetyStockWarning,
    .sales = SalesSteps{.tiers = param::quantityTiers,
                        .promotion1 = param::tilePromotion1,
                        .promotion2 = param::tilePromotion2,
                        .priorityCleared = salesTilePriorityKept,
                        .poleLayout = param::salesTilePoleLayout,
                        .poleTextMode = param::salesTilePoleTextMode,
                        .poleWidth = param::salesTilePoleWidth},
};

inline constexpr PickProfile serverSalesProfile{
    .honoursNoWeighing = false,
    .alwaysTextReply = false,
    .localLineAmount = false,
    .secondFollowUpSwitch = false,
    .serverLineAmount = false,
    .priceRule = param::serverTilePriceRule,
    .standardCost = salesTileCostRule,
    .invoiceAmounts = param::serverTileInvoiceAmounts,
    .poleDisplay = param::serverTilePoleDisplay,
    .followUp = param::serverTileFollowUp,
    .weighing = false,
    .combinations = false,
    .commissionSplit = false,
    .headCount = false,
    .secondScreen = false,
    .accumulation = false,
    .englishWords = false,
    .invoiceByGoodsMark = '!',
    .currentBoxes = CurrentBoxes::ShownOrBlank,
    .standardCostMark = '0',
    .scaleModeSwitch = false,
    .tareField = "wgw",
    .sales = SalesSteps{.twin = true,
                        .tiers = param::serverQuantityTiers,
                        .promotion1 = param::serverTilePromotion1,
                        .promotion2 = param::serverTilePromotion2,
                        .priorityCleared = param::serverCustomerPriceBeatsPromotion,
                        .poleLayout = param::serverTilePoleLayout,
                        .poleTextMode = param::serverTilePoleTextMode,
                        .poleWidth = param::serverTilePoleWidth},
};

/// One touch of the tile that stands for `tileCode`: puts the goods on the host's slip, totals it and drives the
/// customer displays. False when a query of the server mode failed; what was written by then stays.
bool pick(TileHost& host, const PickProfile& profile, const QString& tileCode);

} // namespace zf::touch

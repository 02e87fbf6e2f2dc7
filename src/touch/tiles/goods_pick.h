#pragma once

#include "touch/tile_host.h"
#include "touch/tile_parameters.h"

#include <array>

namespace zf::touch {

/// Where the goods tiles differ in a touch. Each tile class is one profile of the same steps.
struct PickProfile {
    /// The host's "no weighing" stops the weighing.
    bool honoursNoWeighing = true;
    /// The scale always answers with catties and taels; otherwise only in server mode or when the switch asks.
    bool alwaysTextReply = true;
    /// The server mode has switches of its own for the commission split.
    bool serverCommissionSwitches = true;
    /// Offers the pack units, applies the goods' promotion price and notes the parent goods on the line.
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

    /// The tile's own places for the price rule, the accumulation, the standard cost ('1' takes `scost`), the invoice
    /// amounts by the goods' tax marks, the pole display and its type, and the follow-up.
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
    /// The tax is the slip's own rate, not 5 %.
    bool slipTaxRate = false;
    /// Process goods take their lines from a bill of materials; every entry is a line group of its own, and the
    /// quantity total leaves the attached lines out.
    bool billOfMaterials = false;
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
    .slipTaxRate = true,
    .billOfMaterials = true,
};

/// One touch of the tile that stands for `tileCode`: puts the goods on the host's slip, totals it and drives the
/// customer displays. False when a query of the server mode failed; what was written by then stays.
bool pick(TileHost& host, const PickProfile& profile, const QString& tileCode);

} // namespace zf::touch

#pragma once

#include "touch/parameter_source.h"

/// The places that the goods tiles read and that this product declares for nothing else, or for something else.
namespace zf::touch {

inline constexpr Parameter tilePriceRule = param::tilePriceRule;
inline constexpr Parameter tileFollowUp1 = param::tileFollowUp1;
inline constexpr Parameter tileFollowUp2 = param::tileFollowUp2;
inline constexpr Parameter tileAccumulates = param::tileAccumulates;
inline constexpr Parameter tileUsesStandardCost = param::tileUsesStandardCost;
inline constexpr Parameter tileInvoiceAmounts = param::tileInvoiceAmounts;
inline constexpr Parameter tilePoleDisplay = param::tilePoleDisplay;
inline constexpr Parameter tilePoleType = param::tilePoleType;
inline constexpr Parameter tileScreenOn = param::tileScreenOn;
inline constexpr Parameter tileScreenKind = param::tileScreenKind;
inline constexpr Parameter packUnitChoice = param::packUnitChoice;
inline constexpr Parameter serverPackUnitChoice = param::serverPackUnitChoice;
/// '!': a combination goods opens the combination form in place of a new line. The product keeps a picture setting
/// at the same place.
inline constexpr Parameter combinationOpensForm = place('1', 399);
/// '1': the bill-of-materials tile costs its lines at the standard cost. The product's cost rule lies here, and the
/// sales tile reads it the other way round ('0' the standard cost).
inline constexpr Parameter materialsTileStandardCost = place('1', 328);
inline constexpr Parameter salesTileCostRule = place('1', 328);
/// '!': the sales tile takes the invoice amounts from the goods' tax marks.
inline constexpr Parameter salesTileInvoiceAmounts = place('5', 394);
/// '0': the sales tile's promotions compete with a price that is the customer's own.
inline constexpr Parameter salesTilePriorityKept = place('a', 241);
/// '0': the sales tile gives no dealer prices.
inline constexpr Parameter salesTileDealerLevels = place('1', 274);

} // namespace zf::touch

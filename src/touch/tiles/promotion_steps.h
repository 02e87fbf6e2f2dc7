#pragma once

#include "touch/tiles/goods_pick.h"

namespace zf::touch {

/// What a touch hands to the promotion and goods-group steps.
struct PromotionTouch {
    /// The resolved goods code, and the code the tile carries.
    QString goodno;
    QString tileCode;
    /// The customer's terms, and the touched goods' factor and no-discount mark.
    PriceTerms terms;
    /// 1, or the weight; 0 after a zero reading.
    Decimal quantity;
    /// The goods stands for a group whose members are sold.
    bool group = false;
};

/// Each step runs only where its switches and the mode allow it.

/// Shows the promotions other than combination ones that run now for the goods. They are always the host's own.
void remindOfPromotions(TileHost& host, const QString& goodno);
/// Offers the combination promotions of the tile's goods at the slip's date and time, and adds the companion goods
/// chosen: at its special price, or at its list price with an allowance line.
void offerCombination(TileHost& host, const PromotionTouch& touch);
/// Lets the cashier pick members of the goods group and adds a line for each, priced by the rule.
void addGroupMembers(TileHost& host, const PromotionTouch& touch);

} // namespace zf::touch

#pragma once

#include "data/record.h"
#include "data/sql.h"

namespace zf {

// The rows of the stock reports, each counted by rules of its own.

/// The movements of one goods item in a period, after an opening row "上期庫存" of all earlier ones; in every
/// warehouse unless one is named, and then without the opening row. `goodno` holds the kind of movement, `remark` the
/// party's name, `tradeqty` the signed quantity. In every warehouse the rows add up to the stock.
Records movementList(const QString& goodsCode, QDate from, QDate to, const QString& warehouse);

/// The units that a stock figure is printed in.
enum class UnitKind { Large = 1, Middle, Base };
/// Divides `quantity` by the pack size and names the unit in `gwunit`; `scaled` (weight or price) is multiplied.
void convertToUnit(Record& row, UnitKind unit, const Field& scaled = {});
QString unitCaption(UnitKind unit);

struct WarehouseStock {
    /// Both ends included.
    QString firstGoods, lastGoods;
    QString firstWarehouse, lastWarehouse;
    QString kind;
    UnitKind unit = UnitKind::Base;
    /// Drops rows with no stock, or else the discontinued goods.
    bool dropsZero = false;
    /// From the documents dated up to then, in place of `dgoods`.
    std::optional<QDate> recountedUntil;
};
/// One row per warehouse and goods, in goods and then warehouse order.
Records stockByWarehouse(const WarehouseStock& asked);

/// Opening, sales, sales returns, purchases, purchase returns and closing of each goods item, from the lines alone.
enum class ZeroRows { Shown = 1, AllZeroDropped, ClosingZeroDropped };
Records movementSummary(QDate from, QDate to, const Sql& goods, ZeroRows zeroRows);

} // namespace zf

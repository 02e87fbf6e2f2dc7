/*
 * Builds the rows of three stock reports: the movements of one item, the stock by warehouse and a
 * summary of a period by item. Documents are read through the SQL that movements() gives for a
 * MovementQuery, and each report names its own sources there; only the stored stock comes from
 * dgoods instead. The queries fetch signed quantities, and the code then names, converts, sorts or
 * drops the rows in memory. The order of those steps matters, since a unit conversion can turn a
 * figure into zero.
 */
#include "inventory/stock/stock_reports.h"

#include "core/big5.h"
#include "data/database.h"
#include "inventory/stock/movements.h"
#include "schema/master_tables.h"
#include "schema/trade_tables.h"
#include "services/look_up.h"

#include <map>

namespace zf {
namespace {

// Columns that the movement list adds to those of opitem; both names are looked up for each
// movement.
constexpr TextField partyName{"remark", type::text(50)};
constexpr TextField customerName{"ctmname", type::text(50)};
constexpr TextField warehouseCode{"stno", type::text(10)};

/// The recalculated stock by warehouse, in the columns and scales that its layouts and export programs read.
const Shape& recountedStock()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const Shape shape{
        TextField{"tgitemno", type::text(20)}, TextField{"tcolor", type::text(10)},
        // A size code, as in the stored stock's rows, since the size grid folds by it.
        TextField{"tsize", type::text(10)}, TextField{"stno", type::text(10)},
        DecimalField{"tradeqty", type::decimal(13, 4)}, DecimalField{"quantity", type::decimal(13, 4)},
        DecimalField{"tradeqty1", type::decimal(13, 4)}, DecimalField{"mopqty", type::decimal(13, 4)},
        DecimalField{"inpqty", type::decimal(13, 4)}, DateField{"tradedate", type::date},
        TextField{"goodname", type::text(98)}, TextField{"stocks", type::text(15)}, TextField{"size1", type::text(40)},
        TextField{"model", type::text(40)}, TextField{"gwunit", type::text(4)},
        DecimalField{"listprice", type::decimal(14, 4)}, TextField{"unit", type::text(4)},
        TextField{"kindno", type::text(25)}, DecimalField{"pquan2", type::decimal(13, 4)},
        TextField{"punit2", type::text(4)}, TextField{"punit1", type::text(4)},
        DecimalField{"pquan1", type::decimal(13, 4)}, TextField{"supno", type::text(10)},
        IntegerField{"stopmark", type::integer(1)}, DecimalField{"gw", type::decimal(8, 3)},
        TextField{"goodno", type::text(20)}};
    return shape;
}

// The text is also a sort key: movementList orders the movements of one day by it. The leading
// spaces therefore count, as a space comes before the Chinese characters in Big5 and puts
// purchases and sales returns ahead of the day's other kinds.
QString textOf(Movement kind)
{
    switch (kind) {
    case Movement::Sale: return "銷貨";
    case Movement::Purchase: return " 進貨";
    case Movement::PurchaseReturn: return "進退";
    case Movement::SalesReturn: return " 銷退";
    case Movement::Placement: return "寄售上櫃";
    case Movement::ConsignmentReturn: return "寄售退回";
    case Movement::Count: return "盤點";
    }
    return {};
}

// The kinds whose signed quantity is normally negative; movementSummary turns the sign round for
// them, so that a sale of 5, read as -5, shows as 5 sold.
bool leavesStock(Movement kind)
{
    return kind == Movement::Sale || kind == Movement::PurchaseReturn;
}

// Decides whether a party number is looked up among sup or ctm.
bool fromSupplier(Movement kind)
{
    return kind == Movement::Purchase || kind == Movement::PurchaseReturn;
}

// Shared by the list and linesMoved, so that a line is fetched for every kind that the list can
// meet.
const MovementQuery listedMovements{.sources = {Movement::Sale, Movement::Purchase, Movement::PurchaseReturn,
                                                Movement::SalesReturn, Movement::Placement, Movement::ConsignmentReturn,
                                                Movement::Count}};

/// The lines of each kind that moved in the period, by their rows, to be handed to the layout by name.
std::map<std::pair<Movement, qint64>, Record> linesMoved(const Sql& moved, const Sql& inPeriod)
{
    std::map<std::pair<Movement, qint64>, Record> lines;
    // Each kind is read from the table that linesOf gives for it. Row ids are unique only within a
    // table, hence the kind in the key.
    for (const Movement kind : listedMovements.sources) {
        const Table& table = linesOf(kind);
        const Sql ofKind = Sql("kind = ?", static_cast<int>(kind));
        for (const Record& line : db().select(table, Sql(rowIdOf(table)) + "IN (SELECT lineid FROM" + moved +
                                                         where(inPeriod && ofKind) + ")"))
            lines.emplace(std::pair(kind, line.id()), line);
    }
    return lines;
}

} // namespace

// Puts the opening row first, then a copy of each document line with the movement's own values set
// over it, and sorts the whole at the end.
Records movementList(const QString& goodsCode, QDate from, QDate to, const QString& warehouse)
{
    // The goods code is in the layout's variables; its column carries the kind of movement.
    const TextField& kindText = opitem::goodno;
    const Sql moved = movements(listedMovements);
    const Sql ofGoods = Sql("goodno = ?", goodsCode);
    Records rows(Shape(opitem::table).with({warehouseCode, partyName, customerName}));

    // Dating the opening row a day early keeps it on top after the sort: a period from 1 May has
    // it on 30 April.
    const QDate dayBefore = from.addDays(-1);
    const Sql earlier = ofGoods && Sql("tradedate <= ?", dayBefore);
    if (warehouse.isEmpty()) {
        // The sum is 0 both without earlier lines and when they cancel out, so the count tells
        // them apart: +5 and -5 still give an opening row of 0, no lines give none.
        const Record opening =
            db().queryOne("SELECT count(*) AS [lines:integer], coalesce(sum(tradeqty), 0) AS [tradeqty:decimal] FROM" +
                          moved + where(earlier));
        if (opening.value("lines").toInteger() > 0)
            rows.append()
                .set(kindText, "上期庫存")
                .set(opitem::tradedate, dayBefore)
                .set(opitem::tradeqty, opening[opitem::tradeqty]);
    }

    const Sql inPeriod = ofGoods && Sql("tradedate BETWEEN ? AND ?", from, to) &&
                         (warehouse.isEmpty() ? Sql() : Sql("stno = ?", warehouse));
    // Must use the same condition as the loop below, since at() throws for a line that is not in
    // the map.
    const auto lines = linesMoved(moved, inPeriod);
    for (const Record& line : db().query("SELECT" + movementColumns() + "FROM" + moved + where(inPeriod))) {
        const auto kind = static_cast<Movement>(line.value("kind").toInteger());
        const QString party = line.value("partyno").toText();
        const QString name =
            fromSupplier(kind) ? lookUp(sup::supno, party)[sup::supname] : lookUp(ctm::ctmno, party)[ctm::ctmname];
        const bool toCustomer = kind == Movement::Sale || kind == Movement::SalesReturn || kind == Movement::Placement;
        // The line is copied whole first; the values set afterwards replace its own, among them
        // the goods code, which gives way to the kind.
        rows.append(lines.at({kind, line.value("lineid").toInteger()}))
            .set(kindText, textOf(kind))
            .set(opitem::tradedate, line[opitem::tradedate])
            .set(opitem::tradeno, big5::left(line.value("tradeno").toText(), 10))
            .set(warehouseCode, line.value("stno").toText())
            .set(opitem::tradeqty, line[opitem::tradeqty])
            .set(partyName, kind == Movement::Count ? QString() : name)
            .set(customerName, toCustomer ? name : QString());
    }
    // Stable, so movements of the same day and kind keep the order in which the query gave them.
    std::ranges::stable_sort(rows, [](const Record& a, const Record& b) {
        if (a[opitem::tradedate] != b[opitem::tradedate])
            return a[opitem::tradedate] < b[opitem::tradedate];
        return big5::compare(big5::left(a[kindText], 8), big5::left(b[kindText], 8)) < 0;
    });
    return rows;
}

// With 12 to the large unit, a quantity of 30 at a price of 5 becomes 2.5 at 60. The row must
// already hold the pack sizes and unit names of its goods.
void convertToUnit(Record& row, UnitKind unit, const Field& scaled)
{
    // The quantity is in base units already, so only the unit's name is filled in.
    if (unit == UnitKind::Base) {
        row.set(goods::gwunit, row[goods::unit]);
        return;
    }
    const bool large = unit == UnitKind::Large;
    const Decimal pack = row[large ? goods::pquan1 : goods::pquan2];
    // A pack size of 0 gives a quantity of 0 instead of a division by zero, and the scaled field
    // becomes 0 as well.
    row.set(goods::quantity, pack.isZero() ? Decimal() : row[goods::quantity] / pack)
        .set(goods::gwunit, row[large ? goods::punit1 : goods::punit2]);
    if (!scaled.isNull())
        row.set(scaled, row.value(scaled).toDecimal() * pack);
}

QString unitCaption(UnitKind unit)
{
    return unit == UnitKind::Large ? "大單位" : unit == UnitKind::Middle ? "中單位" : "單位";
}

// Reads either the stored stock or a recount from the documents, then converts both alike; they
// differ in when rows are dropped and in which field is scaled.
Records stockByWarehouse(const WarehouseStock& asked)
{
    // Both queries join these with a LEFT JOIN, so stock whose goods record is gone still gives a
    // row, unless a kind is asked for, which a null never equals.
    const Sql goodsColumns = "goods.goodname, goods.kindno, goods.unit, goods.gwunit, goods.punit1, goods.gw, "
                             "goods.punit2, goods.pquan1, goods.pquan2, goods.stopmark, goods.listprice, goods.model, "
                             "goods.supno, goods.size1, goods.stocks, goods.gitemno AS tgitemno, goods.color AS "
                             "tcolor, goods.size AS tsize";
    const Sql ofKind = asked.kind.isEmpty() ? Sql() : goods::kindno == asked.kind;
    Records rows;
    if (!asked.recountedUntil) {
        rows = db().query("SELECT dgoods.stno, dgoods.goodno, dgoods.quantity," + goodsColumns +
                          "FROM dgoods LEFT JOIN goods ON goods.goodno = dgoods.goodno" +
                          where(between(dgoods::goodno, asked.firstGoods, asked.lastGoods) &&
                                between(dgoods::stno, asked.firstWarehouse, asked.lastWarehouse) && ofKind) +
                          "ORDER BY dgoods.goodno, dgoods.stno," + rowIdOf(dgoods::table));
    } else {
        // Count, Placement and ConsignmentReturn are not among the sources here, so a recount can
        // differ from the total of the movement list.
        const MovementQuery documents{
            .sources = {Movement::Sale, Movement::Purchase, Movement::PurchaseReturn, Movement::SalesReturn},
            .consignmentSlips = true,
            .datedByHeader = true};
        // There is no first day: everything up to the given day adds up to the stock at its end.
        const Sql counted = Sql("moved.goodno COLLATE big5 BETWEEN ? AND ?", asked.firstGoods, asked.lastGoods) &&
                            Sql("moved.stno COLLATE big5 BETWEEN ? AND ?", asked.firstWarehouse, asked.lastWarehouse) &&
                            Sql("moved.tradedate <= ?", *asked.recountedUntil);
        // The shape is fixed beforehand because the query does not select tradeqty1, mopqty,
        // inpqty and tradedate.
        rows = Records(recountedStock());
        // The same sum goes out twice: the conversion changes quantity, while tradeqty stays in
        // base units.
        rows.append(db().query("SELECT moved.stno, moved.goodno, sum(moved.tradeqty) AS [tradeqty:decimal], "
                               "sum(moved.tradeqty) AS [quantity:decimal]," +
                               goodsColumns + "FROM" + movements(documents) +
                               "AS moved LEFT JOIN goods ON goods.goodno = moved.goodno" + where(counted) +
                               "GROUP BY moved.stno, moved.goodno" + (ofKind.isEmpty() ? Sql() : "HAVING" + ofKind) +
                               "ORDER BY moved.goodno, moved.stno"));
    }
    // The recount drops on the figure before conversion, the stored stock after it.
    const auto dropped = [&asked](const Record& row) {
        // One test or the other, not both: with dropsZero set, discontinued goods that have stock
        // stay in.
        return asked.dropsZero ? row[goods::quantity].isZero() : row[goods::stopmark] == 1;
    };
    // A stock of 5 whose pack size is 0 converts to 0: the recount keeps that row, the stored
    // stock drops it when zeros are dropped.
    if (asked.recountedUntil)
        rows.removeIf(dropped);
    for (Record& row : rows)
        convertToUnit(row, asked.unit, asked.recountedUntil ? Field(goods::listprice) : Field(goods::gw));
    if (!asked.recountedUntil)
        rows.removeIf(dropped);
    return rows;
}

// Goes once through all lines up to the last day, adding each to the row of its item, then fills
// in the goods data and closing figures.
Records movementSummary(QDate from, QDate to, const Sql& goods, ZeroRows zeroRows)
{
    const MovementQuery documents{
        .sources = {Movement::Sale, Movement::Purchase, Movement::PurchaseReturn, Movement::SalesReturn},
        .consignmentSlips = true,
        .linesWithoutHeader = true};
    constexpr DecimalField opening{"tradeqty", type::decimal(14, 4)};
    constexpr DecimalField sold{"qty1", type::decimal(14, 4)};
    constexpr DecimalField returned{"qty2", type::decimal(14, 4)};
    constexpr DecimalField bought{"qty3", type::decimal(14, 4)};
    constexpr DecimalField sentBack{"qty4", type::decimal(14, 4)};
    constexpr DecimalField closing{"qty5", type::decimal(14, 4)};
    // Of the rows the summary was built from; no figure of it, but its table has the column.
    constexpr TextField kindMark{"gmark", type::text(1)};
    const auto columnOf = [&](Movement kind) {
        switch (kind) {
        case Movement::Sale: return sold;
        case Movement::SalesReturn: return returned;
        case Movement::Purchase: return bought;
        // Of the four sources, only purchase returns are left for this case.
        default: return sentBack;
        }
    };

    Records rows(Shape{opitem::tgitemno, opitem::tcolor, opitem::tsize, opening, sold, returned, bought, sentBack,
                       closing, kindMark, opitem::goodno});
    // Earlier lines are needed too, as they make up the opening figure.
    const Sql chosen = Sql("tradedate <= ?", to) && goods;
    for (const Record& line :
         db().query("SELECT" + movementColumns() + "FROM" + movements(documents) + where(chosen) + "ORDER BY goodno")) {
        const QString code = line.value("goodno").toText();
        // Relies on the query's order by goodno; otherwise an item would be split over several
        // rows.
        if (rows.empty() || rows.back()[opitem::goodno] != code)
            rows.append().set(opitem::goodno, code);
        Record& row = rows.back();
        const Decimal quantity = line[opitem::tradeqty];
        const auto kind = static_cast<Movement>(line.value("kind").toInteger());
        // The opening keeps the sign, so it is the net stock before the first day.
        if (line[opitem::tradedate] < from)
            row.add(opening, quantity);
        else // The line's own quantity, so that a line taken back with a negative one lowers its column.
            row.add(columnOf(kind), leavesStock(kind) ? -quantity : quantity);
    }
    for (Record& row : rows) {
        const Record item = lookUp(goods::goodno, row[opitem::goodno]);
        row.set(opitem::tgitemno, item[goods::gitemno])
            .set(opitem::tcolor, item[goods::color])
            .set(opitem::tsize, item[goods::size]);
        // The columns hold unsigned movements, so the signs return here: opening 10, sold 3 and
        // bought 5 close at 12.
        row.set(closing, row[opening] - row[sold] + row[returned] + row[bought] - row[sentBack]);
    }
    // An item with 5 bought and 5 sold closes at 0: ClosingZeroDropped removes it, AllZeroDropped
    // keeps it for its movements.
    rows.removeIf([&](const Record& row) {
        if (zeroRows == ZeroRows::ClosingZeroDropped)
            return row[closing].isZero();
        return zeroRows == ZeroRows::AllZeroDropped &&
               std::ranges::all_of(std::array{opening, sold, returned, bought, sentBack, closing},
                                   [&row](const DecimalField& figure) { return row[figure].isZero(); });
    });
    return rows;
}

} // namespace zf

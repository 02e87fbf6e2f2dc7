#include "sales/reports/goods_totals.h"

#include "services/look_up.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

constexpr TextField goodsUnit{"gunit", type::text(4)};

/// A long period is read a fortnight at a time, so that no statement keeps another workstation's save waiting.
constexpr int daysPerReading = 14;

std::vector<Bounds> partsOf(const Bounds& period)
{
    const QDate first = period.from.toDate(), last = period.to.toDate();
    if (!first.isValid() || !last.isValid())
        return {period};
    std::vector<Bounds> parts;
    for (QDate from = first; from <= last; from = from.addDays(daysPerReading))
        parts.push_back({from, std::min(last, from.addDays(daysPerReading - 1))});
    return parts.empty() ? std::vector{period} : parts;
}

/// Sales lines before return lines, each by customer and goods; return lines are negated.
Records linesOf(const GoodsTotalsAsked& asked)
{
    const auto select = [&](const Table& lines, const Table& documents, const Sql& unitCost) {
        const Field date = lines[opitem::tradedate];
        const auto reading = [&](const Bounds& days) {
            return db().query(
                "SELECT" +
                listOf({lines[line::goodno], lines[line::tradeqty], lines[line::pqty1], lines[line::pqty2],
                        lines[line::pqty4], lines[line::saleprice], unitCost, lines[opitem::ctmno], ctm::ctmname,
                        documents[head::tax], documents[head::taxmark], documents[head::exrate], documents[head::stno],
                        goods::goodname, Sql("goods.unit AS gunit"), lines[line::tgitemno], lines[line::tcolor],
                        lines[line::tsize], rowIdOf(lines)}) +
                "FROM" + lines + "JOIN" + documents + "ON" + (documents[head::tradeno] == lines[head::tradeno]) +
                "LEFT JOIN ctm ON" + (ctm::ctmno == lines[opitem::ctmno]) + "LEFT JOIN goods ON" +
                (goods::goodno == lines[line::goodno]) +
                where(days.covers(date) && asked.goods.covers(lines[line::goodno]) &&
                      asked.customers.covers(lines[opitem::ctmno]) && asked.warehouses.covers(documents[head::stno])) +
                "ORDER BY" + listOf({lines[opitem::ctmno], lines[line::goodno], rowIdOf(lines)}));
        };
        // The parts merged in the order that one statement over the whole period would give.
        const auto before = [](const Record& a, const Record& b) {
            return std::forward_as_tuple(a.value(opitem::ctmno), a.value(line::goodno), a.id()) <
                   std::forward_as_tuple(b.value(opitem::ctmno), b.value(line::goodno), b.id());
        };
        Shape shape;
        std::vector<Record> rows;
        for (const Bounds& part : partsOf(asked.period)) {
            Records read = reading(part);
            shape = read.shape();
            const auto middle = static_cast<std::ptrdiff_t>(rows.size());
            rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
            std::inplace_merge(rows.begin(), rows.begin() + middle, rows.end(), before);
        }
        return Records(shape, std::move(rows));
    };
    Records rows = select(opitem::table, outp::table, opitem::cost).with({goodsAmount, quantityRank});
    const int places = amountDecimals();
    for (Record& row : rows)
        row.set(goodsAmount, (row[line::tradeqty] * row[line::saleprice] * rateOf(row, head::exrate)).rounded(places));
    if (!asked.withReturns)
        return rows;
    for (Record returned : select(obitem::table, outback::table, Sql("goods.cost AS cost"))) {
        Record& row = rows.append(returned);
        row.set(goodsAmount, -(row[line::tradeqty] * row[line::saleprice] * rateOf(row, head::exrate)).rounded(places));
        for (const DecimalField& quantity : {line::tradeqty, line::pqty1, line::pqty2, line::pqty4})
            row.set(quantity, -row[quantity]);
    }
    return rows;
}

const std::vector<Field> quantities{line::tradeqty, line::pqty1, line::pqty2, line::pqty4};

void sortByCode(Records& rows)
{
    std::ranges::stable_sort(
        rows, [](const Record& a, const Record& b) { return a.value(line::goodno) < b.value(line::goodno); });
}

void rankIf(bool ranked, Records& rows)
{
    if (!ranked)
        return;
    std::ranges::stable_sort(rows, std::greater{}, [](const Record& row) { return row[line::tradeqty]; });
    rows.renumber(quantityRank);
}

} // namespace

Records goodsTotals(const GoodsTotalsAsked& asked)
{
    std::vector<Field> sums = quantities;
    sums.push_back(goodsAmount);
    Records rows = summedBy(linesOf(asked), {line::goodno}, sums);
    sortByCode(rows);
    rankIf(asked.rankedByQuantity, rows);
    return rows;
}

std::vector<WarehouseTotals> goodsCostsByWarehouse(const GoodsTotalsAsked& asked)
{
    Records lines = linesOf(asked);
    lines.setAll(line::cost, 0);
    lines.setAll(goodsAmount, 0);
    Records rows = summedBy(lines, {line::goodno, head::stno}, quantities);
    const bool standardCost = settings().flag(param::costRule) == '0';
    for (Record& row : rows) {
        const Record goods = lookUp(goods::goodno, row[line::goodno]);
        const Decimal unitCost = standardCost ? goods[goods::scost] : goods[goods::cost];
        row.set(line::cost, unitCost).set(goodsAmount, (row[line::tradeqty] * unitCost).rounded(amountDecimals()));
    }
    std::vector<WarehouseTotals> parts;
    for (Records& ofOne : splitBy(std::move(rows), head::stno)) {
        sortByCode(ofOne);
        rankIf(asked.rankedByQuantity, ofOne);
        const QString code = ofOne[0][head::stno];
        parts.push_back({code, lookUp(stock::stno, code)[stock::stname], std::move(ofOne)});
    }
    return parts;
}

} // namespace zf

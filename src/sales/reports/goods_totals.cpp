#include "sales/reports/goods_totals.h"

#include "services/look_up.h"
#include "services/settings/settings.h"

#include <array>
#include <unordered_map>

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

/// The lines of one kind of document, and the unit cost that a row of them shows.
struct LineSource {
    const Table& lines;
    const Table& documents;
    Sql unitCost;
};

const LineSource salesLines{opitem::table, outp::table, opitem::cost};
const LineSource returnLines{obitem::table, outback::table, Sql("goods.cost AS cost")};

/// What a row shows of a line, as a report reads it.
Sql columnsOf(const LineSource& source)
{
    const Table& lines = source.lines;
    const Table& documents = source.documents;
    return listOf({lines[line::goodno], lines[line::tradeqty], lines[line::pqty1], lines[line::pqty2],
                   lines[line::pqty4], lines[line::saleprice], source.unitCost, lines[opitem::ctmno], ctm::ctmname,
                   documents[head::tax], documents[head::taxmark], documents[head::exrate], documents[head::stno],
                   goods::goodname, Sql("goods.unit AS gunit"), lines[line::tgitemno], lines[line::tcolor],
                   lines[line::tsize], rowIdOf(lines)});
}

/// A condition that SQLite checks on each row but never reads an index by.
Sql checkedOnly(const Sql& condition)
{
    return condition.isEmpty() ? condition : "+" + condition;
}

/// The lines asked for that `which` picks. A fortnight holds far fewer lines than a range of codes does, so the codes
/// must not draw SQLite away from the index of dates.
Sql linesAsked(const LineSource& source, const GoodsTotalsAsked& asked, const Sql& which, bool named = true)
{
    const Table& lines = source.lines;
    const Table& documents = source.documents;
    const Sql names = "LEFT JOIN ctm ON" + (ctm::ctmno == lines[opitem::ctmno]) + "LEFT JOIN goods ON" +
                      (goods::goodno == lines[line::goodno]);
    return "FROM" + lines + "JOIN" + documents + "ON" + (documents[head::tradeno] == lines[head::tradeno]) +
           (named ? names : Sql()) +
           where(which &&
                 checkedOnly(asked.goods.covers(lines[line::goodno]) && asked.customers.covers(lines[opitem::ctmno])) &&
                 asked.warehouses.covers(documents[head::stno]));
}

/// Sales lines before return lines, each by customer and goods; return lines are negated.
Records linesOf(const GoodsTotalsAsked& asked)
{
    const auto select = [&](const LineSource& source) {
        const Table& lines = source.lines;
        const auto reading = [&](const Bounds& days) {
            return db().query("SELECT" + columnsOf(source) +
                              linesAsked(source, asked, days.covers(lines[opitem::tradedate])) + "ORDER BY" +
                              listOf({lines[opitem::ctmno], lines[line::goodno], rowIdOf(lines)}));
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
    Records rows = select(salesLines).with({goodsAmount, quantityRank});
    const int places = amountDecimals();
    for (Record& row : rows)
        row.set(goodsAmount, (row[line::tradeqty] * row[line::saleprice] * rateOf(row, head::exrate)).rounded(places));
    if (!asked.withReturns)
        return rows;
    for (Record returned : select(returnLines)) {
        Record& row = rows.append(returned);
        row.set(goodsAmount, -(row[line::tradeqty] * row[line::saleprice] * rateOf(row, head::exrate)).rounded(places));
        for (const DecimalField& quantity : {line::tradeqty, line::pqty1, line::pqty2, line::pqty4})
            row.set(quantity, -row[quantity]);
    }
    return rows;
}

const std::vector<Field> quantities{line::tradeqty, line::pqty1, line::pqty2, line::pqty4};

constexpr IntegerField firstLine{"firstline", type::integer()};

/// What the lines of one goods add up to, and the first of them by customer and entry.
struct GoodsSums {
    std::array<Decimal, 4> quantities{};
    Decimal amount;
    Value firstCustomer;
    qint64 firstLine = 0;

    void add(const GoodsSums& more, int sign)
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] += Decimal(sign) * more.quantities[at];
        amount += Decimal(sign) * more.amount;
    }
};

/// Keyed on the code's own text: the rows are put in order once, at the end.
using SumsByGoods = std::unordered_map<QString, GoodsSums>;

/// Each line's amount rounded as a row of it would be, so that the sums are those of the rows.
Sql lineAmount(const LineSource& source)
{
    const Field exchangeRate = source.documents[head::exrate];
    Sql amount = "dec_mul(" + source.lines[line::tradeqty] + "," + source.lines[line::saleprice] + ", iif(" +
                 exchangeRate + Sql("= 0, ?,", Decimal(1)) + exchangeRate + Sql("), ?)", amountDecimals());
    const int kept = goodsAmount.type.decimals;
    return amountDecimals() > kept ? "dec_round(" + amount + Sql(", ?)", kept) : amount;
}

/// Summed per goods in SQL a part of the period at a time: first per goods and customer, so that the customer that
/// comes first brings its first line.
SumsByGoods sumsOf(const LineSource& source, const GoodsTotalsAsked& asked)
{
    const Table& lines = source.lines;
    const auto named = [](const Field& field, std::string_view note = {}) {
        return Sql::name(std::string(field.name) + std::string(note));
    };
    const auto summed = [&](const Sql& column) { return "sum(" + column + ")"; };
    std::vector<Sql> perCustomer{lines[line::goodno], lines[opitem::ctmno]};
    std::vector<Sql> perGoods{named(line::goodno)};
    for (const Field& quantity : quantities) {
        perCustomer.push_back(summed(lines[quantity]) + "AS" + named(quantity));
        perGoods.push_back(summed(named(quantity)) + "AS" + named(quantity, ":decimal"));
    }
    perCustomer.push_back(summed(lineAmount(source)) + "AS" + named(goodsAmount));
    perGoods.push_back(summed(named(goodsAmount)) + "AS" + named(goodsAmount, ":decimal"));
    perCustomer.push_back("min(" + rowIdOf(lines) + ") AS" + named(firstLine));
    // With a single min(), SQLite takes the other bare columns from the row that holds it.
    perGoods.push_back("min(" + named(opitem::ctmno) + "COLLATE big5) AS" + named(opitem::ctmno));
    perGoods.push_back(named(firstLine) + "AS" + named(firstLine, ":integer"));

    SumsByGoods sums;
    for (const Bounds& part : partsOf(asked.period)) {
        const Records read =
            db().query("SELECT" + listOf(perGoods) + "FROM (SELECT" + listOf(perCustomer) +
                       linesAsked(source, asked, part.covers(lines[opitem::tradedate]), false) + "GROUP BY" +
                       listOf({checkedOnly(lines[line::goodno]), checkedOnly(lines[opitem::ctmno])}) + ") GROUP BY" +
                       named(line::goodno));
        for (const Record& row : read) {
            const auto [at, isNew] = sums.try_emplace(row.value(line::goodno).toText());
            GoodsSums& goods = at->second;
            GoodsSums more{
                .amount = row[goodsAmount], .firstCustomer = row.value(opitem::ctmno), .firstLine = row[firstLine]};
            for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
                more.quantities[quantity] = row.value(quantities[quantity]).toDecimal();
            if (isNew ||
                std::tie(more.firstCustomer, more.firstLine) < std::tie(goods.firstCustomer, goods.firstLine)) {
                goods.firstCustomer = more.firstCustomer;
                goods.firstLine = more.firstLine;
            }
            goods.add(more, 1);
        }
    }
    return sums;
}

/// The first line of each goods, as a row of the report reads it.
Records firstLinesOf(const LineSource& source, const GoodsTotalsAsked& asked, const SumsByGoods& sums)
{
    // A statement takes only so many values.
    constexpr size_t perReading = 500;
    Records rows;
    std::vector<Sql> ids;
    const auto read = [&] {
        const Records part = db().query("SELECT" + columnsOf(source) +
                                        linesAsked(source, asked, rowIdOf(source.lines) + "IN (" + listOf(ids) + ")"));
        if (rows.shape().fields().empty())
            rows = Records(part.shape());
        rows.append(part);
        ids.clear();
    };
    for (const auto& [goods, sum] : sums) {
        ids.push_back(Sql("?", sum.firstLine));
        if (ids.size() == perReading)
            read();
    }
    if (!ids.empty() || rows.shape().fields().empty())
        read();
    return rows;
}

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
    const SumsByGoods sold = sumsOf(salesLines, asked);
    const SumsByGoods returned = asked.withReturns ? sumsOf(returnLines, asked) : SumsByGoods{};
    // A goods shows its first sales line, or its first return line when it has none.
    Records rows = firstLinesOf(salesLines, asked, sold).with({goodsAmount, quantityRank});
    SumsByGoods onlyReturned;
    std::ranges::copy_if(returned, std::inserter(onlyReturned, onlyReturned.end()),
                         [&](const auto& goods) { return !sold.contains(goods.first); });
    rows.append(firstLinesOf(returnLines, asked, onlyReturned));
    for (Record& row : rows) {
        GoodsSums net;
        for (const auto& [sums, sign] : {std::pair(&sold, 1), std::pair(&returned, -1)}) {
            if (const auto found = sums->find(row.value(line::goodno).toText()); found != sums->end())
                net.add(found->second, sign);
        }
        for (size_t at = 0; at < quantities.size(); ++at)
            row.set(quantities[at], net.quantities[at]);
        row.set(goodsAmount, net.amount);
    }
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

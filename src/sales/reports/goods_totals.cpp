#include "sales/reports/goods_totals.h"

#include "core/big5.h"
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
    /// Whether that is the goods' present cost rather than the line's own.
    bool costOfGoods = false;
};

const LineSource salesLines{opitem::table, outp::table, opitem::cost};
const LineSource returnLines{obitem::table, outback::table, Sql("goods.cost AS cost"), true};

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

/// What a row shows of the line and its document alone.
std::vector<Sql> ownColumnsOf(const LineSource& source)
{
    const Table& lines = source.lines;
    const Table& documents = source.documents;
    std::vector<Sql> columns{lines[line::goodno],     lines[line::tradeqty], lines[line::pqty1],
                             lines[line::pqty2],      lines[line::pqty4],    lines[line::saleprice],
                             lines[opitem::ctmno],    documents[head::tax],  documents[head::taxmark],
                             documents[head::exrate], documents[head::stno], lines[line::tgitemno],
                             lines[line::tcolor],     lines[line::tsize],    rowIdOf(lines)};
    if (!source.costOfGoods)
        columns.push_back(source.unitCost);
    return columns;
}

/// What a row shows of its goods.
std::vector<Sql> goodsColumnsOf(const LineSource& source)
{
    std::vector<Sql> columns{goods::goodname, Sql("goods.unit AS gunit")};
    if (source.costOfGoods)
        columns.push_back(source.unitCost);
    return columns;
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

/// A line's amount at its document's exchange rate, rounded as a row of it shows it.
Decimal amountOf(const Record& line, int places)
{
    const Decimal amount = line[line::tradeqty] * line[line::saleprice] * rateOf(line, head::exrate);
    return amount.rounded(places).rounded(goodsAmount.type.decimals);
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
        row.set(goodsAmount, amountOf(row, places));
    if (!asked.withReturns)
        return rows;
    for (Record returned : select(returnLines)) {
        Record& row = rows.append(returned);
        row.set(goodsAmount, -amountOf(row, places));
        for (const DecimalField& quantity : {line::tradeqty, line::pqty1, line::pqty2, line::pqty4})
            row.set(quantity, -row[quantity]);
    }
    return rows;
}

const std::vector<Field> quantities{line::tradeqty, line::pqty1, line::pqty2, line::pqty4};

/// What the lines of one goods add up to, and the first of them by customer and entry.
struct GoodsSums {
    std::array<Decimal, 4> quantities{};
    Decimal amount;
    /// As read, without the names.
    Record firstLine;
    QString firstCustomer;

    void add(const GoodsSums& more, int sign)
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] += Decimal(sign) * more.quantities[at];
        amount += Decimal(sign) * more.amount;
    }

    void add(const Record& line, int places)
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] += line.value(zf::quantities[at]).toDecimal();
        amount += amountOf(line, places);
        const QString customer = line[opitem::ctmno];
        const int order = firstLine.isStored() ? big5::compare(customer, firstCustomer) : -1;
        if (order < 0 || (order == 0 && line.id() < firstLine.id())) {
            firstLine = line;
            firstCustomer = customer;
        }
    }
};

/// Keyed on the code's own text: stored codes lose their trailing blanks, so two that are the same in Big5 order are
/// the same text.
using SumsByGoods = std::unordered_map<QString, GoodsSums>;

/// Summed as the lines come, a part of the period at a time: grouping them in SQL would sort every line.
SumsByGoods sumsOf(const LineSource& source, const GoodsTotalsAsked& asked)
{
    const Sql columns = listOf(ownColumnsOf(source));
    const int places = amountDecimals();
    SumsByGoods sums;
    for (const Bounds& part : partsOf(asked.period)) {
        db().forEach("SELECT" + columns +
                         linesAsked(source, asked, part.covers(source.lines[opitem::tradedate]), false),
                     [&](const Record& line) { sums[line[line::goodno]].add(line, places); });
    }
    return sums;
}

/// The rows of a table whose code is one of `codes`, in the order that a join would meet them.
std::unordered_map<QString, std::vector<Record>> rowsByCode(const Table& table, const Field& code,
                                                            const std::vector<Sql>& columns, std::vector<QString> codes)
{
    // In order, so that each reading keeps to a few pages of the file; a statement takes only so many values.
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    constexpr size_t perReading = 500;
    std::unordered_map<QString, std::vector<Record>> rows;
    for (size_t from = 0; from < codes.size(); from += perReading) {
        std::vector<Sql> asked;
        for (size_t at = from; at < std::min(codes.size(), from + perReading); ++at)
            asked.push_back(Sql("?", codes[at]));
        db().forEach("SELECT" + listOf(columns) + "," + code + "FROM" + table + "WHERE" + code + "IN (" +
                         listOf(asked) + ") ORDER BY" + listOf({code, rowIdOf(table)}),
                     [&](const Record& row) { rows[row.value(code).toText()].push_back(row); });
    }
    return rows;
}

/// The names that the first lines of one kind show, each read once rather than joined to every line.
struct Names {
    std::unordered_map<QString, std::vector<Record>> ofGoods;
    std::unordered_map<QString, std::vector<Record>> ofCustomers;

    Names(const LineSource& source, const SumsByGoods& sums)
    {
        std::vector<QString> goodsCodes, customerCodes;
        for (const auto& [goods, sum] : sums) {
            goodsCodes.push_back(goods);
            customerCodes.push_back(sum.firstCustomer);
        }
        ofGoods = rowsByCode(goods::table, goods::goodno, goodsColumnsOf(source), std::move(goodsCodes));
        ofCustomers = rowsByCode(ctm::table, ctm::ctmno, {ctm::ctmname}, std::move(customerCodes));
    }
};

/// The first line of a goods as a row of the report, with its names. A code that two goods or customers share gives a
/// row for each, as a join would.
void appendFirstLine(Records& rows, const GoodsSums& sums, const Names& names)
{
    static const std::vector<Record> none{Record()};
    const auto of = [](const auto& rowsOf, const QString& code) -> const std::vector<Record>& {
        const auto found = rowsOf.find(code);
        return found == rowsOf.end() ? none : found->second;
    };
    const Record& line = sums.firstLine;
    for (const Record& customer : of(names.ofCustomers, sums.firstCustomer)) {
        for (const Record& goods : of(names.ofGoods, line[line::goodno])) {
            Record& row = rows.append();
            for (const Record* part : {&line, &customer, &goods}) {
                for (int index = 0; const Field& field : part->shape().fields()) {
                    if (const int own = row.shape().indexOf(field); own >= 0)
                        row.setAt(own, part->at(index));
                    ++index;
                }
            }
        }
    }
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
    const Names soldNames(salesLines, sold), returnedNames(returnLines, returned);

    // A goods shows its first sales line, or its first return line when it has none.
    struct Shown {
        const QString* code;
        const GoodsSums* first;
        const Names* names;
    };
    std::vector<Shown> shown;
    for (const auto& [code, sums] : sold)
        shown.push_back({&code, &sums, &soldNames});
    for (const auto& [code, sums] : returned) {
        if (!sold.contains(code))
            shown.push_back({&code, &sums, &returnedNames});
    }
    std::ranges::sort(shown, [](const Shown& a, const Shown& b) { return big5::compare(*a.code, *b.code) < 0; });

    // The shape of a reading of the sales lines.
    Records rows = db().query("SELECT" + columnsOf(salesLines) + linesAsked(salesLines, asked, {}) + "LIMIT 0")
                       .with({goodsAmount, quantityRank});
    for (const Shown& goods : shown) {
        GoodsSums net;
        for (const auto& [sums, sign] : {std::pair(&sold, 1), std::pair(&returned, -1)}) {
            if (const auto found = sums->find(*goods.code); found != sums->end())
                net.add(found->second, sign);
        }
        const int from = rows.size();
        appendFirstLine(rows, *goods.first, *goods.names);
        for (int at = from; at < rows.size(); ++at) {
            Record& row = rows[at];
            for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
                row.set(quantities[quantity], net.quantities[quantity]);
            row.set(goodsAmount, net.amount);
        }
    }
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

#include "sales/reports/goods_totals.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <QHash>
#include <QSet>

#include <array>
#include <optional>
#include <unordered_map>

namespace zf {
namespace {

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

/// A line's amount at its document's exchange rate, of which 0 counts as 1, rounded as a row of it shows it.
Decimal amountOf(Decimal quantity, Decimal price, Decimal exchangeRate, int places)
{
    return (quantity * price * exchangeRate.orElse(1)).rounded(places).rounded(goodsAmount.type.decimals);
}

Decimal amountOf(const Record& line, int places)
{
    return amountOf(line[line::tradeqty], line[line::saleprice], line[head::exrate], places);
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

/// Where a line as read holds what its goods' sums need.
struct SummedFields {
    int goods, customer, price, exchangeRate;
    std::array<int, 4> quantities{};

    explicit SummedFields(const Shape& shape)
        : goods(shape.indexOf(line::goodno)), customer(shape.indexOf(opitem::ctmno)),
          price(shape.indexOf(line::saleprice)), exchangeRate(shape.indexOf(head::exrate))
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] = shape.indexOf(zf::quantities[at]);
    }
};

/// What the lines of one goods add up to, and the first of them by customer and entry.
struct GoodsSums {
    std::array<Decimal, 4> quantities{};
    Decimal amount;
    /// As read, without the names.
    Record firstLine;
    /// Its customer, UTF-8.
    std::string firstCustomer;

    void add(const GoodsSums& more, int sign)
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] += Decimal(sign) * more.quantities[at];
        amount += Decimal(sign) * more.amount;
    }

    void add(const Database::Row& line, const SummedFields& at, int places)
    {
        for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
            quantities[quantity] += line.decimal(at.quantities[quantity]);
        amount +=
            amountOf(line.decimal(at.quantities[0]), line.decimal(at.price), line.decimal(at.exchangeRate), places);
        // The same order as SQLite's and Value's.
        const std::string_view customer = line.text(at.customer);
        const int order = firstLine.isStored() ? big5::compareUtf8(customer, firstCustomer) : -1;
        if (order < 0 || (order == 0 && line.id() < firstLine.id())) {
            firstLine = line.record();
            firstCustomer = customer;
        }
    }
};

/// Keyed on the code's own text, UTF-8: stored codes lose their trailing blanks, so two that are the same in Big5
/// order are the same text.
using SumsByGoods = std::unordered_map<std::string, GoodsSums>;

/// Summed as the lines come, a part of the period at a time: grouping them in SQL would sort every line, and a
/// Record of each would cost more than reading it.
SumsByGoods sumsOf(const LineSource& source, const GoodsTotalsAsked& asked)
{
    const Sql columns = listOf(ownColumnsOf(source));
    const int places = amountDecimals();
    SumsByGoods sums;
    for (const Bounds& part : partsOf(asked.period)) {
        std::optional<SummedFields> at;
        db().forEachRow("SELECT" + columns +
                            linesAsked(source, asked, part.covers(source.lines[opitem::tradedate]), false),
                        [&](const Database::Row& line) {
                            if (!at)
                                at.emplace(line.shape());
                            sums[std::string(line.text(at->goods))].add(line, *at, places);
                        });
    }
    return sums;
}

/// The rows of a table whose code is one of `codes`, which are in Big5 order, in the order that a join would meet
/// them: by code, then as stored.
std::vector<Record> rowsByCode(const Table& table, const TextField& code, const std::vector<Sql>& columns,
                               const std::vector<QString>& codes)
{
    const Sql selected = "SELECT" + listOf(columns) + "," + code + "FROM" + table;
    const Sql order = "ORDER BY" + listOf({code, rowIdOf(table)});
    std::vector<Record> rows;
    // A statement takes only so many values; past them, one reading of the range costs less than many of the codes.
    constexpr size_t perReading = 500;
    if (codes.size() > perReading) {
        const QSet<QString> wanted(codes.begin(), codes.end());
        db().forEach(selected + where(between(code, codes.front(), codes.back())) + order, [&](const Record& row) {
            if (wanted.contains(row[code]))
                rows.push_back(row);
        });
        return rows;
    }
    std::vector<Sql> asked;
    for (const QString& one : codes)
        asked.push_back(Sql("?", one));
    db().forEach(selected + "WHERE" + code + "IN (" + listOf(asked) + ")" + order,
                 [&](const Record& row) { rows.push_back(row); });
    return rows;
}

/// A goods that the report shows, and the lines whose first one stands for it.
struct Shown {
    const std::string* code;
    const GoodsSums* sums;
    bool onlyReturned;
};

/// The names that the first lines of one kind show, each read once rather than joined to every line.
struct Names {
    /// In code order, as the goods are met.
    std::vector<Record> ofGoods;
    size_t nextGoods = 0;
    QHash<QString, std::vector<Record>> ofCustomers;

    /// `shown` is in code order, and the goods are asked for in that order.
    Names(const LineSource& source, const std::vector<Shown>& shown, bool onlyReturned)
    {
        std::vector<QString> goodsCodes;
        std::vector<std::string> customerCodes;
        for (const Shown& goods : shown) {
            if (goods.onlyReturned == onlyReturned) {
                goodsCodes.push_back(QString::fromStdString(*goods.code));
                customerCodes.push_back(goods.sums->firstCustomer);
            }
        }
        std::ranges::sort(customerCodes,
                          [](const std::string& a, const std::string& b) { return big5::compareUtf8(a, b) < 0; });
        customerCodes.erase(std::ranges::unique(customerCodes).begin(), customerCodes.end());
        std::vector<QString> customers;
        for (const std::string& customer : customerCodes)
            customers.push_back(QString::fromStdString(customer));
        ofGoods = rowsByCode(goods::table, goods::goodno, goodsColumnsOf(source), goodsCodes);
        for (const Record& customer : rowsByCode(ctm::table, ctm::ctmno, {ctm::ctmname}, customers))
            ofCustomers[customer[ctm::ctmno]].push_back(customer);
    }
};

/// Where each field of a row of the report comes from: a part and its place there, or nowhere.
class RowFilling {
public:
    explicit RowFilling(const Shape& row) : row_(row) {}

    /// `parts` are the line, its customer and its goods, the first of them first.
    void fill(Record& row, const std::array<const Record*, 3>& parts)
    {
        for (size_t part = 0; part < parts.size(); ++part) {
            const Shape& shape = parts[part]->shape();
            if (!places_[part] || !places_[part]->first.sameAs(shape))
                places_[part].emplace(shape, placesOf(shape));
            for (const auto& [own, there] : places_[part]->second)
                row.setAt(own, parts[part]->at(there));
        }
    }

private:
    std::vector<std::pair<int, int>> placesOf(const Shape& shape) const
    {
        std::vector<std::pair<int, int>> places;
        for (int there = 0; const Field& field : shape.fields()) {
            if (const int own = row_.indexOf(field); own >= 0)
                places.emplace_back(own, there);
            ++there;
        }
        return places;
    }

    Shape row_;
    std::array<std::optional<std::pair<Shape, std::vector<std::pair<int, int>>>>, 3> places_;
};

/// The first line of a goods as a row of the report, with its names. A code that two goods or customers share gives a
/// row for each, as a join would.
void appendFirstLine(Records& rows, RowFilling& filling, const GoodsSums& sums, Names& names)
{
    const Record& line = sums.firstLine;
    const QString goodsCode = line[line::goodno];
    std::vector<const Record*> goods;
    for (auto& at = names.nextGoods; at < names.ofGoods.size(); ++at) {
        const int order = big5::compare(names.ofGoods[at][goods::goodno], goodsCode);
        if (order > 0)
            break;
        if (order == 0)
            goods.push_back(&names.ofGoods[at]);
    }
    static const Record nothing;
    if (goods.empty())
        goods.push_back(&nothing);
    const auto customers = names.ofCustomers.constFind(line[opitem::ctmno]);
    static const std::vector<Record> noCustomer{Record()};
    for (const Record& customer : customers == names.ofCustomers.cend() ? noCustomer : *customers) {
        for (const Record* ofGoods : goods)
            filling.fill(rows.append(), {&line, &customer, ofGoods});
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
    // A goods shows its first sales line, or its first return line when it has none.
    std::vector<Shown> shown;
    for (const auto& [code, sums] : sold)
        shown.push_back({&code, &sums, false});
    for (const auto& [code, sums] : returned) {
        if (!sold.contains(code))
            shown.push_back({&code, &sums, true});
    }
    std::ranges::sort(shown, [](const Shown& a, const Shown& b) { return big5::compareUtf8(*a.code, *b.code) < 0; });
    Names soldNames(salesLines, shown, false), returnedNames(returnLines, shown, true);

    // The shape of a reading of the sales lines.
    Records rows = db().query("SELECT" + columnsOf(salesLines) + linesAsked(salesLines, asked, {}) + "LIMIT 0")
                       .with({goodsAmount, quantityRank});
    RowFilling filling(rows.shape());
    for (const Shown& goods : shown) {
        GoodsSums net;
        for (const auto& [sums, sign] : {std::pair(&sold, 1), std::pair(&returned, -1)}) {
            if (const auto found = sums->find(*goods.code); found != sums->end())
                net.add(found->second, sign);
        }
        const int from = rows.size();
        appendFirstLine(rows, filling, *goods.sums, goods.onlyReturned ? returnedNames : soldNames);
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
    const bool standardCost = !settings().on(param::costRule);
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

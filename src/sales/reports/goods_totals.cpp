#include "sales/reports/goods_totals.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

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

/// What a row shows of the line alone, and the number of its document.
std::vector<Sql> ownColumnsOf(const LineSource& source)
{
    const Table& lines = source.lines;
    std::vector<Sql> columns{lines[line::goodno],   lines[line::tradeqty],  lines[line::pqty1],   lines[line::pqty2],
                             lines[line::pqty4],    lines[line::saleprice], lines[opitem::ctmno], lines[head::tradeno],
                             lines[line::tgitemno], lines[line::tcolor],    lines[line::tsize],   rowIdOf(lines)};
    if (!source.costOfGoods)
        columns.push_back(source.unitCost);
    return columns;
}

/// What a row shows of its document.
std::vector<Sql> documentColumnsOf(const LineSource& source)
{
    const Table& documents = source.documents;
    return {documents[head::tradeno], documents[head::tax], documents[head::taxmark], documents[head::exrate],
            documents[head::stno]};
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

/// Of the lines that `which` picks, those of the goods and customers asked for. A fortnight holds far fewer lines than
/// a range of codes does, so the codes must not draw SQLite away from the index of dates.
Sql ownLinesAsked(const LineSource& source, const GoodsTotalsAsked& asked, const Sql& which)
{
    const Table& lines = source.lines;
    return which &&
           checkedOnly(asked.goods.covers(lines[line::goodno]) && asked.customers.covers(lines[opitem::ctmno]));
}

/// Those lines of the warehouses asked for, with their documents and names.
Sql linesAsked(const LineSource& source, const GoodsTotalsAsked& asked, const Sql& which)
{
    const Table& lines = source.lines;
    const Table& documents = source.documents;
    return "FROM" + lines + "JOIN" + documents + "ON" + (documents[head::tradeno] == lines[head::tradeno]) +
           "LEFT JOIN ctm ON" + (ctm::ctmno == lines[opitem::ctmno]) + "LEFT JOIN goods ON" +
           (goods::goodno == lines[line::goodno]) +
           where(ownLinesAsked(source, asked, which) && asked.warehouses.covers(documents[head::stno]));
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
    int goods, customer, price, document;
    std::array<int, 4> quantities{};

    explicit SummedFields(const Shape& shape)
        : goods(shape.indexOf(line::goodno)), customer(shape.indexOf(opitem::ctmno)),
          price(shape.indexOf(line::saleprice)), document(shape.indexOf(head::tradeno))
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] = shape.indexOf(zf::quantities[at]);
    }
};

/// A row as read, kept as SQLite gave it: a goods' first line is replaced about twice before its lines are summed, and
/// a Record of each line or document would cost more than the rest of their reading. What it held is written over, so
/// that a replacement allocates nothing.
class KeptRow {
public:
    bool isEmpty() const { return id_ == 0; }
    qint64 id() const { return id_; }

    void keep(const Database::Row& row)
    {
        const std::vector<Field>& fields = row.shape().fields();
        columns_.resize(fields.size());
        texts_.clear();
        for (size_t at = 0; at < fields.size(); ++at) {
            Column& column = columns_[at];
            if (const Value::Kind kind = fields[at].type.kind; kind == Value::Kind::Text || kind == Value::Kind::Date) {
                texts_ += row.text(static_cast<int>(at));
                column.number = 0;
            } else {
                column.number = row.integer(static_cast<int>(at));
            }
            column.end = texts_.size();
        }
        id_ = row.id();
    }

    /// As the reading's Row::record() would have given it.
    Record record(const Shape& shape) const
    {
        QList<Value> values;
        values.reserve(std::ssize(columns_));
        size_t from = 0;
        for (size_t at = 0; at < columns_.size(); ++at) {
            const Column& column = columns_[at];
            const auto text = QString::fromUtf8(texts_.data() + from, static_cast<qsizetype>(column.end - from));
            from = column.end;
            switch (shape.fields()[at].type.kind) {
            case Value::Kind::Decimal: values.append(Decimal::fromStored(column.number)); break;
            case Value::Kind::Integer: values.append(column.number); break;
            case Value::Kind::Logical: values.append(Value(column.number != 0)); break;
            case Value::Kind::Date: values.append(QDate::fromString(text, Qt::ISODate)); break;
            case Value::Kind::Text: values.append(text.isEmpty() ? QString() : text); break;
            }
        }
        return {shape, std::move(values), id_};
    }

private:
    struct Column {
        qint64 number;
        /// Where its text ends in texts_.
        size_t end;
    };
    std::vector<Column> columns_;
    std::string texts_;
    qint64 id_ = 0;
};

/// A document as its lines' rows show it.
struct DocumentRow {
    KeptRow row;
    Decimal exchangeRate;
    /// Of the warehouses asked for.
    bool asked;
};

/// What the lines of one goods add up to, and the first of them by customer and entry.
struct GoodsSums {
    std::array<Decimal, 4> quantities{};
    Decimal amount;
    /// As read, without its document and names.
    KeptRow firstLine;
    KeptRow firstDocument;
    /// Its customer, UTF-8.
    std::string firstCustomer;

    void add(const GoodsSums& more, int sign)
    {
        for (size_t at = 0; at < quantities.size(); ++at)
            quantities[at] += Decimal(sign) * more.quantities[at];
        amount += Decimal(sign) * more.amount;
    }

    void add(const Database::Row& line, const DocumentRow& document, const SummedFields& at, int places)
    {
        for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
            quantities[quantity] += line.decimal(at.quantities[quantity]);
        amount += amountOf(line.decimal(at.quantities[0]), line.decimal(at.price), document.exchangeRate, places);
        // The same order as SQLite's and Value's.
        const std::string_view customer = line.text(at.customer);
        const int order = firstLine.isEmpty() ? -1 : big5::compareUtf8(customer, firstCustomer);
        if (order < 0 || (order == 0 && line.id() < firstLine.id())) {
            firstLine.keep(line);
            firstDocument = document.row;
            firstCustomer = customer;
        }
    }
};

/// The sums of each goods met, keyed on the code's own text, UTF-8: stored codes lose their trailing blanks, so two
/// that are the same in Big5 order are the same text. A year's lines look up tens of thousands of goods one line at a
/// time, so the codes are found through one flat array of slots rather than through a node each.
class SumsByGoods {
public:
    GoodsSums& operator[](std::string_view code)
    {
        if (2 * (codes_.size() + 1) > slots_.size())
            grow();
        const size_t hash = hashOf(code);
        std::uint64_t& slot = slots_[slotOf(code, hash)];
        if (slot == 0) {
            slot = tagOf(hash) | (codes_.size() + 1);
            codes_.emplace_back(code);
            sums_.emplace_back();
        }
        return sums_[placeIn(slot)];
    }

    const GoodsSums* find(std::string_view code) const
    {
        if (slots_.empty())
            return nullptr;
        const std::uint64_t slot = slots_[slotOf(code, hashOf(code))];
        return slot == 0 ? nullptr : &sums_[placeIn(slot)];
    }

    /// Of the lines and documents as read, which the first ones keep.
    std::optional<Shape> lineShape, documentShape;

    /// In the order first met.
    size_t size() const { return codes_.size(); }
    const std::string& code(size_t place) const { return codes_[place]; }
    const GoodsSums& sums(size_t place) const { return sums_[place]; }

private:
    // A slot holds the upper half of its code's hash, which settles most mismatches without reading the code, and one
    // more than the code's place; 0 is empty.
    static size_t hashOf(std::string_view code) { return std::hash<std::string_view>{}(code); }
    static std::uint64_t tagOf(size_t hash) { return static_cast<std::uint64_t>(hash) & ~std::uint64_t{0xffffffff}; }
    static size_t placeIn(std::uint64_t slot) { return (slot & 0xffffffff) - 1; }

    /// Where the code's slot is, or the empty one where it would go.
    size_t slotOf(std::string_view code, size_t hash) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0 || ((slot & ~std::uint64_t{0xffffffff}) == tagOf(hash) && codes_[placeIn(slot)] == code))
                return at;
        }
    }

    /// At most half the slots are taken, so that a search meets an empty one soon.
    void grow()
    {
        slots_.assign(std::max<size_t>(1024, 2 * slots_.size()), 0);
        for (size_t place = 0; place < codes_.size(); ++place) {
            const size_t hash = hashOf(codes_[place]);
            slots_[slotOf(codes_[place], hash)] = tagOf(hash) | (place + 1);
        }
    }

    std::vector<std::string> codes_;
    std::vector<GoodsSums> sums_;
    std::vector<std::uint64_t> slots_;
};

/// The documents of the lines, by number, UTF-8, each read once rather than joined to every line.
class DocumentsByNumber {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using ByNumber = std::unordered_multimap<std::string, DocumentRow, Hash, std::equal_to<>>;

public:
    using Range = std::ranges::subrange<ByNumber::const_iterator>;

    DocumentsByNumber(const LineSource& source, const GoodsTotalsAsked& asked)
        : source_(source), warehouses_(asked.warehouses),
          selected_("SELECT" + listOf(documentColumnsOf(source)) + "FROM" + source.documents)
    {
    }

    /// Those of the part's days, where a line's document is found: it carries its document's date.
    void readPart(const Bounds& part)
    {
        ofPart_.clear();
        read(where(part.covers(source_.documents[outp::tradedate])), ofPart_);
    }

    /// As a join would give them, those of other warehouses too: none, when no document has that number.
    Range of(std::string_view number)
    {
        if (const auto [first, last] = ofPart_.equal_range(number); first != last)
            return {first, last};
        // A line dated apart from its document, or without one.
        if (!readAlone_.contains(number)) {
            readAlone_.emplace(number);
            read(where(source_.documents[head::tradeno] ==
                       QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size()))),
                 alone_, number);
        }
        const auto [first, last] = alone_.equal_range(number);
        return {first, last};
    }

    /// Of the documents as read, once any has been.
    std::optional<Shape> shape;

private:
    /// Each under its own number, or under `number` when given.
    void read(const Sql& which, ByNumber& into, std::optional<std::string_view> number = {})
    {
        int numberAt = -1, exchangeRate = -1, warehouse = -1;
        db().forEachRow(selected_ + which, [&](const Database::Row& row) {
            if (numberAt < 0) {
                numberAt = row.shape().indexOf(head::tradeno);
                exchangeRate = row.shape().indexOf(head::exrate);
                warehouse = row.shape().indexOf(head::stno);
            }
            if (!shape)
                shape = row.shape();
            const std::string_view stored = row.text(warehouse);
            const bool asked =
                warehouses_.covers(QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())));
            DocumentRow& document =
                into.emplace(number.value_or(row.text(numberAt)), DocumentRow{{}, row.decimal(exchangeRate), asked})
                    ->second;
            document.row.keep(row);
        });
    }

    const LineSource& source_;
    Bounds warehouses_;
    Sql selected_;
    ByNumber ofPart_, alone_;
    std::unordered_set<std::string, Hash, std::equal_to<>> readAlone_;
};

/// Summed as the lines come, a part of the period at a time: grouping them in SQL would sort every line, and a
/// Record of each would cost more than reading it.
SumsByGoods sumsOf(const LineSource& source, const GoodsTotalsAsked& asked)
{
    const Sql columns = listOf(ownColumnsOf(source));
    const int places = amountDecimals();
    SumsByGoods sums;
    DocumentsByNumber documents(source, asked);
    for (const Bounds& part : partsOf(asked.period)) {
        documents.readPart(part);
        std::optional<SummedFields> at;
        // A document's lines come one after another.
        std::string number;
        std::optional<DocumentsByNumber::Range> ofNumber;
        db().forEachRow("SELECT" + columns + "FROM" + source.lines +
                            where(ownLinesAsked(source, asked, part.covers(source.lines[opitem::tradedate]))),
                        [&](const Database::Row& line) {
                            if (!at) {
                                at.emplace(line.shape());
                                sums.lineShape = line.shape();
                            }
                            if (const std::string_view own = line.text(at->document); !ofNumber || own != number) {
                                number = own;
                                ofNumber = documents.of(own);
                            }
                            for (const auto& [_, document] : *ofNumber) {
                                if (document.asked)
                                    sums[line.text(at->goods)].add(line, document, *at, places);
                            }
                        });
    }
    sums.documentShape = documents.shape;
    return sums;
}

/// A row of a table with its code, UTF-8.
struct CodedRow {
    std::string code;
    Record row;
};

/// The rows of a table whose code is one of `codes`, UTF-8 and in Big5 order, in the order that a join would meet
/// them: by code, then as stored.
std::vector<CodedRow> rowsByCode(const Table& table, const TextField& code, const std::vector<Sql>& columns,
                                 const std::vector<std::string_view>& codes)
{
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    const Sql selected = "SELECT" + listOf(columns) + "," + code + "FROM" + table;
    const Sql order = "ORDER BY" + listOf({code, rowIdOf(table)});
    // A statement takes only so many values; past them, one reading of the range costs less than many of the codes.
    constexpr size_t perReading = 500;
    const bool ranged = codes.size() > perReading;
    const std::unordered_set<std::string_view> wanted =
        ranged ? std::unordered_set(codes.begin(), codes.end()) : std::unordered_set<std::string_view>{};
    Sql which;
    if (ranged) {
        which = where(between(code, text(codes.front()), text(codes.back())));
    } else {
        std::vector<Sql> asked;
        for (const std::string_view one : codes)
            asked.push_back(Sql("?", text(one)));
        which = "WHERE" + code + "IN (" + listOf(asked) + ")";
    }
    std::vector<CodedRow> rows;
    int codeAt = -1;
    db().forEachRow(selected + which + order, [&](const Database::Row& row) {
        if (codeAt < 0)
            codeAt = row.shape().indexOf(code);
        if (const std::string_view found = row.text(codeAt); !ranged || wanted.contains(found))
            rows.push_back({std::string(found), row.record()});
    });
    return rows;
}

/// A goods that the report shows, and the lines whose first one stands for it.
struct Shown {
    const std::string* code;
    const GoodsSums* sums;
    /// Of its first line and document.
    const Shape *lineShape, *documentShape;
    bool onlyReturned;
};

/// The names that the first lines of one kind show, each read once rather than joined to every line.
struct Names {
    /// In code order, as the goods are met.
    std::vector<CodedRow> ofGoods;
    size_t nextGoods = 0;
    std::unordered_map<std::string, std::vector<Record>> ofCustomers;

    /// `shown` is in code order, and the goods are asked for in that order.
    Names(const LineSource& source, const std::vector<Shown>& shown, bool onlyReturned)
    {
        std::vector<std::string_view> goodsCodes;
        // Far fewer customers than goods: each is sorted once.
        std::unordered_set<std::string_view> customerCodes;
        for (const Shown& goods : shown) {
            if (goods.onlyReturned == onlyReturned) {
                goodsCodes.push_back(*goods.code);
                customerCodes.insert(goods.sums->firstCustomer);
            }
        }
        std::vector<std::string_view> customers(customerCodes.begin(), customerCodes.end());
        std::ranges::sort(customers,
                          [](std::string_view a, std::string_view b) { return big5::compareUtf8(a, b) < 0; });
        ofGoods = rowsByCode(goods::table, goods::goodno, goodsColumnsOf(source), goodsCodes);
        for (CodedRow& customer : rowsByCode(ctm::table, ctm::ctmno, {ctm::ctmname}, customers))
            ofCustomers[customer.code].push_back(std::move(customer.row));
    }
};

/// The line, its document, its customer and its goods.
using Parts = std::array<const Record*, 4>;

/// Where each field of a row of the report comes from: a part and its place there, or nowhere.
class RowFilling {
public:
    explicit RowFilling(const Shape& row) : row_(row), empty_(Record(row).values()), sources_(empty_.size()) {}

    /// A row of the report from `parts`. Each value is copied once: the texts of
    /// tens of thousands of rows lie far apart, and each copy reaches its text.
    Record filled(const Parts& parts)
    {
        if (!knows(parts))
            learn(parts);
        QList<Value> values;
        values.reserve(empty_.size());
        for (qsizetype own = 0; own < empty_.size(); ++own) {
            const Source& source = sources_[own];
            if (source.part < 0)
                values.append(empty_[own]);
            else if (const Value& value = parts[source.part]->at(source.there); source.asRead)
                values.append(value);
            else
                values.append(row_.fields()[own].coerce(value));
        }
        return {row_, std::move(values), 0};
    }

private:
    struct Source {
        int part = -1, there = 0;
        /// A value read from a field of the same type needs no coercing.
        bool asRead = false;
    };

    bool knows(const Parts& parts) const
    {
        for (size_t part = 0; part < parts.size(); ++part) {
            if (!shapes_[part] || !shapes_[part]->sameAs(parts[part]->shape()))
                return false;
        }
        return true;
    }

    /// A later part fills a field that an earlier one has too.
    void learn(const Parts& parts)
    {
        std::ranges::fill(sources_, Source{});
        for (size_t part = 0; part < parts.size(); ++part) {
            const Shape& shape = parts[part]->shape();
            shapes_[part] = shape;
            for (int there = 0; const Field& field : shape.fields()) {
                if (const int own = row_.indexOf(field); own >= 0)
                    sources_[own] = {static_cast<int>(part), there, row_.fields()[own].type == field.type};
                ++there;
            }
        }
    }

    Shape row_;
    QList<Value> empty_;
    std::vector<Source> sources_;
    std::array<std::optional<Shape>, 4> shapes_;
};

/// The first line of a goods as a row of the report, with its names. A code that two goods or customers share gives a
/// row for each, as a join would.
void appendFirstLine(std::vector<Record>& rows, RowFilling& filling, const Shown& shown, Names& names)
{
    const Record line = shown.sums->firstLine.record(*shown.lineShape);
    const Record document = shown.sums->firstDocument.record(*shown.documentShape);
    std::vector<const Record*> goods;
    for (auto& at = names.nextGoods; at < names.ofGoods.size(); ++at) {
        const int order = big5::compareUtf8(names.ofGoods[at].code, *shown.code);
        if (order > 0)
            break;
        if (order == 0)
            goods.push_back(&names.ofGoods[at].row);
    }
    static const Record nothing;
    if (goods.empty())
        goods.push_back(&nothing);
    const auto customers = names.ofCustomers.find(shown.sums->firstCustomer);
    static const std::vector<Record> noCustomer{Record()};
    for (const Record& customer : customers == names.ofCustomers.end() ? noCustomer : customers->second) {
        for (const Record* ofGoods : goods)
            rows.push_back(filling.filled({&line, &document, &customer, ofGoods}));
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
    shown.reserve(sold.size());
    for (size_t place = 0; place < sold.size(); ++place)
        shown.push_back({&sold.code(place), &sold.sums(place), &*sold.lineShape, &*sold.documentShape, false});
    for (size_t place = 0; place < returned.size(); ++place) {
        if (!sold.find(returned.code(place)))
            shown.push_back(
                {&returned.code(place), &returned.sums(place), &*returned.lineShape, &*returned.documentShape, true});
    }
    std::ranges::sort(shown, [](const Shown& a, const Shown& b) { return big5::compareUtf8(*a.code, *b.code) < 0; });
    Names soldNames(salesLines, shown, false), returnedNames(returnLines, shown, true);

    // The shape of a reading of the sales lines.
    const Shape shape = db().query("SELECT" + columnsOf(salesLines) + linesAsked(salesLines, asked, {}) + "LIMIT 0")
                            .with({goodsAmount, quantityRank})
                            .shape();
    RowFilling filling(shape);
    std::array<int, 5> summed{};
    for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
        summed[quantity] = shape.indexOf(quantities[quantity]);
    summed.back() = shape.indexOf(goodsAmount);
    std::vector<Record> rows;
    rows.reserve(shown.size());
    for (const Shown& goods : shown) {
        GoodsSums net;
        for (const auto& [sums, sign] : {std::pair(&sold, 1), std::pair(&returned, -1)}) {
            if (const GoodsSums* found = sums->find(*goods.code))
                net.add(*found, sign);
        }
        const size_t from = rows.size();
        appendFirstLine(rows, filling, goods, goods.onlyReturned ? returnedNames : soldNames);
        for (size_t at = from; at < rows.size(); ++at) {
            Record& row = rows[at];
            for (size_t quantity = 0; quantity < quantities.size(); ++quantity)
                row.setAt(summed[quantity], net.quantities[quantity]);
            row.setAt(summed.back(), net.amount);
        }
    }
    Records report(shape, std::move(rows));
    rankIf(asked.rankedByQuantity, report);
    return report;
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

/*
 * Works out what templates and terms yield at a position in the rows. show joins the pieces of a
 * template and formats their values; value walks a term recursively and passes what it does not
 * handle to call, which passes the rest to aggregate. Names are bound to a getter at first use,
 * and sums are remembered by the address of their term, so terms must stay in place and the source
 * unchanged while an Evaluator is in use. Names that nothing supplies are collected in unsetNames_
 * and yield an empty value.
 */
#include "report/engine/evaluator.h"

#include "core/big5.h"
#include "core/mask.h"
#include "schema/databases.h"

#include <QScopeGuard>

#include <set>

namespace zf::report {
namespace {

using Op = Term::Op;
using Kind = Value::Kind;

// Keeps the number of decimals between 0 and 10, whatever a layout asks for: -1 becomes 0 and 99
// becomes 10.
int places(const Value& value)
{
    return std::clamp(value.to<int>(), 0, 10);
}

/// An unset variable is the empty text, and must count as 0 beside a number.
Value plus(const Value& a, const Value& b, DateStyle style)
{
    const auto isWords = [](const Value& value) { return value.kind() == Kind::Text && !value.toText().isEmpty(); };
    // "A" and 5 join to "A5", while an empty text and 5 go on to the sum. Two dates, or a date and
    // an empty text, are joined as texts too.
    if (isWords(a) || isWords(b) || (!a.isNumber() && !b.isNumber()))
        return a.toText(style) + b.toText(style);
    if (a.kind() == Kind::Date)
        return a.toDate().addDays(b.toInteger());
    return a.toDecimal() + b.toDecimal();
}

Value minus(const Value& a, const Value& b)
{
    if (a.kind() != Kind::Date)
        return a.toDecimal() - b.toDecimal();
    // Two dates give the days between them, negative when the first is the earlier; a date and a
    // number give the date that many days before.
    return b.kind() == Kind::Date ? Value(b.toDate().daysTo(a.toDate())) : Value(a.toDate().addDays(-b.toInteger()));
}

Value partOfDate(Op part, QDate date)
{
    if (date.isNull())
        return {};
    // This is a text, unlike the other parts, which are numbers. With an offset of 1911, 5 March
    // 2024 becomes 113/03/05.
    if (part == Op::Roc)
        return QString::number(date.year() - republicEraOffset) + date.toString("/MM/dd");
    return part == Op::Year ? date.year() : part == Op::Month ? date.month() : date.day();
}

/// The field by which a table's rows are known: that of its index by number (`ctmn`, `goodn`), or else its first.
Field keyOf(const QString& tableName)
{
    const Table* table = findTable(tableName);
    for (const Schema& schema : schemas()) {
        for (const auto& [candidate, indexes] : schema.tables) {
            if (candidate != table)
                continue;
            const auto byNumber = std::ranges::find_if(indexes, [](const Index& i) { return i.name.ends_with('n'); });
            return byNumber == indexes.end() ? table->fields.front() : *byNumber->fields.begin();
        }
    }
    // Reached when no schema lists the table.
    throw LayoutFault("沒有這個資料表", tableName);
}

} // namespace

Evaluator::Evaluator(const Source& source, const std::map<QString, Template>& definitions)
    : source_(source), definitions_(definitions), blankRow_(source.rows.shape())
{
    // bind does not fold case itself, so a variable is found by its name in lower case.
    for (const auto& [name, value] : source.variables)
        variables_[name.toLower()] = value;
}

bool Evaluator::differsFromRow(int other, const Expression& key, const Position& at)
{
    // A row outside the range counts as different, which makes the first and the last row the
    // edges of a group without a special case.
    return other < 0 || other >= source_.rows.size() || value(key, atRow(other)) != value(key, at);
}

Shown Evaluator::show(const Template& text, const Position& at, const Expression& mask, bool blankZero)
{
    Shown shown;
    for (const Template::Piece& piece : text.pieces) {
        if (!piece.value) {
            shown.text += piece.literal;
        } else if (const Value part = value(piece.value, at); !(blankZero && part.isEmpty())) {
            // A piece's own mask goes before that of the whole box.
            shown.text += format(part, piece.mask ? piece.mask : mask, at);
            // A number beside other pieces is part of a text, so the result counts as a number
            // only when it is the sole piece.
            shown.isNumber = part.isNumber() && text.pieces.size() == 1;
        }
    }
    shown.text = trimmedRight(std::move(shown.text));
    return shown;
}

QString Evaluator::format(const Value& shown, const Expression& mask, const Position& at)
{
    if (!shown.isNumber())
        return shown.toText(source_.dateStyle);
    const Value form = mask ? value(mask, at) : Value();
    // A numeric mask is a count of decimals. Its text must not be looked at, or a mask of 9 would
    // pass for a picture that starts with 9.
    const QString picture = form.isNumber() ? QString() : form.toText().trimmed();
    if (picture.startsWith(u'9'))
        return applyMask(shown.toDecimal(), picture);
    if (form.isNumber() || !picture.isEmpty())
        return withCommas(shown.toDecimal(), places(form));
    if (shown.kind() == Kind::Integer)
        return shown.toText();
    // Without a mask, the decimals left after rounding to the stored places decide how many are
    // shown.
    const Decimal number = shown.toDecimal().rounded(Decimal::storedPlaces);
    return withCommas(number, maskDecimals(number.toString()));
}

Value Evaluator::value(const Term& term, const Position& at)
{
    const auto operand = [&](size_t index) { return value(term.operands[index], at); };
    const auto number = [&](size_t index) { return operand(index).toDecimal(); };
    switch (term.op) {
    case Op::Constant: return term.constant;
    case Op::Name: return named(term.name, at);
    case Op::Related: return related(term, at);
    case Op::Negate: return -number(0);
    case Op::Add: return plus(operand(0), operand(1), source_.dateStyle);
    case Op::Subtract: return minus(operand(0), operand(1));
    case Op::Multiply: return number(0) * number(1);
    case Op::Divide: {
        const Decimal divisor = number(1);
        // Dividing by zero gives zero, so a row with an empty divisor still prints.
        return divisor.isZero() ? Decimal() : number(0) / divisor;
    }
    case Op::Equal: return operand(0) == operand(1);
    case Op::Unequal: return operand(0) != operand(1);
    case Op::Less: return operand(0) < operand(1);
    case Op::LessOrEqual: return operand(0) <= operand(1);
    case Op::Greater: return operand(0) > operand(1);
    case Op::GreaterOrEqual: return operand(0) >= operand(1);
    // A value is true when it is not empty; And, Or and If go by the same rule.
    case Op::Not: return operand(0).isEmpty();
    case Op::And: return !operand(0).isEmpty() && !operand(1).isEmpty();
    case Op::Or: return !operand(0).isEmpty() || !operand(1).isEmpty();
    default: return call(term, at);
    }
}

Value Evaluator::call(const Term& term, const Position& at)
{
    const auto operand = [&](size_t index) {
        // An operand that was left out counts as empty, so an If without its third operand yields
        // an empty value when the condition fails.
        return index < term.operands.size() ? value(term.operands[index], at) : Value();
    };
    const auto number = [&](size_t index) { return operand(index).toDecimal(); };
    const auto whole = [&](size_t index, int least) { return std::max(operand(index).to<int>(), least); };
    const auto text = [&](size_t index) { return operand(index).toText(source_.dateStyle); };
    switch (term.op) {
    // The branch not chosen is never evaluated.
    case Op::If: return operand(operand(0).isEmpty() ? 2 : 1);
    // The number picks among the operands after it: 2 takes the second of them. Zero, a negative
    // number or one past the end gives an empty value.
    case Op::Choose: return whole(0, 0) > 0 ? operand(whole(0, 0)) : Value();
    case Op::Empty: return operand(0).isEmpty();
    case Op::Round: return number(0).rounded(places(operand(1)));
    case Op::Int: return number(0).toInteger();
    case Op::Abs: return number(0).abs();
    case Op::Min: return std::min(operand(0), operand(1));
    case Op::Max: return std::max(operand(0), operand(1));
    case Op::Val: return number(0);
    case Op::Str: return term.operands.size() > 1 ? format(operand(0), term.operands[1], at) : text(0);
    case Op::Trim: return text(0).trimmed();
    case Op::Left: return big5::left(text(0), whole(1, 0));
    case Op::Mid: return big5::mid(text(0), whole(1, 1), whole(2, 0));
    case Op::Contains: return text(0).contains(text(1));
    case Op::Join: {
        QStringList parts;
        for (size_t index = 1; index < term.operands.size(); ++index)
            parts << trimmedRight(text(index));
        // Drops empty parts along with their separators: "A", an empty text and "B" joined by "-"
        // give "A-B".
        parts.removeAll(QString());
        return parts.join(text(0));
    }
    case Op::Year:
    case Op::Month:
    case Op::Day:
    case Op::Roc: return partOfDate(term.op, operand(0).toDate());
    case Op::First: return differsFromRow(at.row - 1, term.operands[0], at);
    case Op::Last: return differsFromRow(at.row + 1, term.operands[0], at);
    default: return aggregate(term, at);
    }
}

Value Evaluator::aggregate(const Term& term, const Position& at)
{
    // Rows of 5, 7 and 3 have the sums 0, 5, 12 and 15, so the range from 1 to 3 is 15 - 5 = 10.
    // The end of a range is not part of it.
    const auto over = [&](RowRange rows) { return runningSums(term)[rows.end] - runningSums(term)[rows.begin]; };
    switch (term.op) {
    // Without an operand this counts rows, with one the rows where its value is not empty.
    case Op::Count: return term.operands.empty() ? at.scope.end - at.scope.begin : over(at.scope).toInteger();
    case Op::CountOnce: return overDistinct(term, at.scope).toInteger();
    case Op::SumOnce: return overDistinct(term, at.scope);
    case Op::Total: return runningSums(term).back();
    case Op::PageSum: return over(at.pageRows);
    // A position past the last row gets the final sum instead of reading beyond the end.
    case Op::Running: return runningSums(term)[std::min(at.row + 1, source_.rows.size())];
    default: return over(at.scope);
    }
}

/// Element n is the sum of the first n rows, so that any range costs one subtraction.
const std::vector<Decimal>& Evaluator::runningSums(const Term& term)
{
    if (const auto known = runningSums_.find(&term); known != runningSums_.end())
        return known->second;
    std::vector<Decimal> sums{0};
    for (int row = 0; row < source_.rows.size(); ++row) {
        // A second operand is a key whose change starts the sum afresh: 5, 7 and 3 with a new key
        // on the third row give 0, 5, 12 and 3.
        const bool restarts = term.operands.size() > 1 && differsFromRow(row - 1, term.operands[1], atRow(row));
        const Value amount = value(term.operands[0], atRow(row));
        const Decimal step = term.op == Op::Count ? Decimal(amount.isEmpty() ? 0 : 1) : amount.toDecimal();
        sums.push_back(restarts ? step : sums.back() + step);
    }
    // Stored when complete, as evaluating the operands may itself add the sums of other terms.
    return runningSums_[&term] = std::move(sums);
}

Decimal Evaluator::overDistinct(const Term& term, RowRange rows)
{
    // Distinct sums cannot be had by subtraction, since a key may occur both before and inside the
    // range. The result for the latest range is kept, so asking again for the same range costs no
    // second pass.
    if (const auto known = lastDistinct_.find(&term); known != lastDistinct_.end() && known->second.first == rows)
        return known->second.second;
    std::set<Value> seen;
    Decimal sum;
    for (int row = rows.begin; row < rows.end; ++row) {
        // The last operand is the key and the first the amount. Rows A 10, A 10 and B 5 give a sum
        // of 15 and a count of 2; the amount is taken from the first row of each key.
        if (seen.insert(value(term.operands.back(), atRow(row))).second)
            sum += term.op == Op::CountOnce ? Decimal(1) : value(term.operands[0], atRow(row)).toDecimal();
    }
    lastDistinct_[&term] = {rows, sum};
    return sum;
}

Value Evaluator::related(const Term& term, const Position& at)
{
    Record row = source_.master;
    if (term.table != "master") {
        const Field key = keyOf(term.table);
        // Without an operand, the key's value comes from whatever the current position calls by
        // the key field's name.
        row = source_.lookUp(key, term.operands.empty() ? named(key.nameText(), at) : value(term.operands[0], at));
    }
    const int index = row.shape().indexOf(term.name);
    if (index < 0)
        unsetNames_ << term.table + u'.' + term.name;
    return index < 0 ? Value() : row.at(index);
}

Value Evaluator::named(const QString& name, const Position& at)
{
    auto getter = getters_.find(name);
    if (getter == getters_.end())
        getter = getters_.emplace(name, bind(name)).first;
    return getter->second(at);
}

// The order decides which meaning wins: a definition hides a column, a column a variable, a
// variable a master field, and the built-in names come last. Since the outcome is kept per name,
// an unset name stays empty for good.
Evaluator::Getter Evaluator::bind(const QString& name)
{
    const auto constant = [](Value value) { return [value](const Position&) { return value; }; };
    if (const auto definition = definitions_.find(name); definition != definitions_.end())
        return bindDefinition(name, definition->second);
    if (const int index = source_.rows.shape().indexOf(name); index >= 0) {
        return [this, index](const Position& at) {
            // Past the last row the blank row answers, so columns can be asked for even when there
            // are no rows.
            return (at.row < source_.rows.size() ? source_.rows[at.row] : blankRow_).at(index);
        };
    }
    if (const auto variable = variables_.find(name); variable != variables_.end())
        return constant(variable->second);
    if (const int index = source_.master.shape().indexOf(name); index >= 0)
        return constant(source_.master.at(index));
    if (name == "_page")
        return [](const Position& at) { return at.page; };
    if (name == "_pages" || name == "ntotpage")
        return [](const Position& at) { return at.pages; };
    if (name == "_row")
        return [](const Position& at) { return at.row + 1; };
    unsetNames_ << name;
    return constant({});
}

Evaluator::Getter Evaluator::bindDefinition(const QString& name, const Template& definition)
{
    return [this, name, &definition](const Position& at) {
        // Also catches a circle through other definitions: if a uses b and b uses a, the second
        // call of a stops here instead of recursing without end.
        if (beingDefined_.contains(name))
            throw LayoutFault("定義用到了自己", name);
        beingDefined_ << name;
        // Runs on an exception as well; otherwise the name would stay marked and its next use
        // would be refused.
        const auto done = qScopeGuard([&] { beingDefined_.remove(name); });
        // A definition that is one value keeps its kind and can be calculated with; one with
        // literals becomes a text.
        return definition.soleValue() ? value(definition.soleValue(), at) : Value(show(definition, at).text);
    };
}

} // namespace zf::report

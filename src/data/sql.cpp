/*
 * Puts SQL together from pieces, each a text with the values of its question marks. Pieces are
 * joined through operator+=, which appends text and values in one step, so the nth value stays
 * with the nth question mark however deeply conditions are nested. An empty piece adds nothing,
 * which lets a caller pass on a condition that may be absent.
 */
#include "data/sql.h"

namespace zf {
namespace {

Sql combined(const Sql& a, const Sql& conjunction, const Sql& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() ? b : a;
    // Without the brackets, an OR inside one side would come apart under AND, which binds tighter.
    return "(" + a + ")" + conjunction + "(" + b + ")";
}

} // namespace

Sql::Sql(const Field& field) : Sql(name(field.name))
{
    if (!field.table.empty())
        text_ = name(field.table).text_ + u'.' + text_;
}

Sql::Sql(const Table& table) : Sql(name(table.name)) {}

Sql Sql::name(std::string_view identifier)
{
    // A quote inside the name is doubled, so a"b becomes "a""b".
    return trusted(u'"' + QString::fromUtf8(identifier.data(), std::ssize(identifier)).replace(u'"', "\"\"") + u'"');
}

Sql Sql::trusted(QString text)
{
    Sql sql;
    sql.text_ = std::move(text);
    return sql;
}

Sql& Sql::operator+=(const Sql& more)
{
    if (!isEmpty() && !more.isEmpty())
        text_ += u' ';
    text_ += more.text_;
    values_.insert(values_.end(), more.values_.begin(), more.values_.end());
    return *this;
}

Sql operator+(Sql a, const Sql& b)
{
    a += b;
    return a;
}

Sql listOf(const std::vector<Sql>& items)
{
    Sql list;
    for (const Sql& item : items) {
        // An empty item gets no comma, so the list has no gaps.
        if (!list.isEmpty() && !item.isEmpty())
            list += ",";
        list += item;
    }
    return list;
}

Sql operator&&(const Sql& a, const Sql& b)
{
    return combined(a, "AND", b);
}

Sql operator||(const Sql& a, const Sql& b)
{
    return combined(a, "OR", b);
}

Sql operator!(const Sql& condition)
{
    return condition.isEmpty() ? Sql() : "NOT (" + condition + ")";
}

Sql where(const Sql& condition)
{
    return condition.isEmpty() ? Sql() : "WHERE" + condition;
}

Sql comparison(const Field& field, const Sql& relation, const Value& value)
{
    return Sql(field) + relation + Sql("?", value.convertedTo(field.type.kind));
}

Sql between(const Field& field, const Value& from, const Value& to)
{
    return field >= from && field <= to;
}

Sql contains(const Field& field, const QString& part)
{
    // instr() counts from 1 and gives 0 when the part does not occur.
    return part.isEmpty() ? Sql() : "instr(" + Sql(field) + Sql(", ?) > 0", part);
}

Sql startsWith(const Field& field, const QString& beginning)
{
    if (beginning.isEmpty())
        return {};
    // The range lets an index find the rows; the last character of Unicode sorts after all others.
    const QString beyond = beginning + "\U0010FFFF";
    return between(field, beginning, beyond);
}

Sql likePattern(const Field& field, const QString& pattern)
{
    // GLOB, since LIKE would ignore the case; GLOB's own marks stand for themselves.
    QString glob;
    for (const QChar c : pattern) {
        // A%_* becomes A*?[*]: the brackets make GLOB take the last star as a plain one.
        if (c == u'%' || c == u'_')
            glob += c == u'%' ? u'*' : u'?';
        else
            glob += QStringView(u"*?[").contains(c) ? QString("[%1]").arg(c) : c;
    }
    return Sql(field) + Sql("GLOB ?", glob);
}

Sql rowIdOf(const Table& table)
{
    // Carries the table's name, so it stays unambiguous in a join.
    return Field(rowIdName, type::integer(), table.name);
}

} // namespace zf

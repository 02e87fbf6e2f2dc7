/*
 * Binds the names that programs call to C++ functions, and offers the settings and the session to
 * them as global variables. Arguments are taken by position, and table and field names are
 * resolved against the schema when the call is made. The look-ups build a condition, fetch rows
 * and let evaluate() work out the wanted expression; the numbering procedures resolve their
 * counter fields the same way before they draw a number.
 */
#include "services/procedures/basic.h"

#include "core/mask.h"
#include "schema/databases.h"
#include "schema/master_tables.h"
#include "script/scriptable.h"
#include "services/installation.h"
#include "services/menus/edition.h"
#include "services/messages.h"
#include "services/numbering.h"
#include "services/procedures/server_tables.h"
#include "services/product.h"
#include "services/temporary.h"

#include <QRegularExpression>

namespace zf {
namespace {

// The names come from programs, so an unknown one ends in an Error that names it instead of a null
// pointer.
const Table& tableNamed(const QString& name)
{
    if (const Table* table = findTable(name))
        return *table;
    throw Error("沒有此資料表: " + name);
}

const Field& fieldNamed(const Table& table, const QString& name)
{
    if (const Field* field = table.find(name))
        return *field;
    throw Error(QString("資料表 %1 沒有欄位 %2").arg(table.nameText(), name));
}

TextField textFieldNamed(const QString& table, const QString& name)
{
    return TextField(fieldNamed(tableNamed(table), name));
}

/// A field, or fields joined by + and -: "tamount-moneypay-discount", "color+size".
Value evaluate(const Table& table, const Record& row, const QString& expression)
{
    // The split falls before each sign and keeps it with its term: "tamount-moneypay-discount"
    // gives "tamount", "-moneypay" and "-discount".
    static const QRegularExpression beforeSign("(?=[-+])");
    // Stays unset until the first term is read, so that a single text field is returned as the
    // value it is. Numbers are added or subtracted by their sign; text is joined, and a sign
    // before it only separates.
    std::optional<Value> result;
    for (const QString& term : expression.split(beforeSign, Qt::SkipEmptyParts)) {
        const Value value = row.value(fieldNamed(table, QString(term).remove(u'+').remove(u'-')));
        const Decimal number = term.startsWith(u'-') ? -value.toDecimal() : value.toDecimal();
        if (value.isNumber())
            result = result.value_or(0).toDecimal() + number;
        else
            result = result ? result->toText() + value.toText() : value;
    }
    return result.value_or(Value());
}

/// The key values, the table, as many key fields, and what to return.
Procedure fieldLookUp(size_t keys)
{
    // The positions follow from the number of keys. With two keys, arguments 0 and 1 are the key
    // values, 2 is the table, 3 and 4 are the key fields and 5 is the expression.
    return [keys](const Arguments& given) {
        const Table& table = tableNamed(given.text(keys));
        Sql condition;
        for (size_t key = 0; key < keys; ++key)
            condition = condition && fieldNamed(table, given.text(keys + 1 + key)) == given[key];
        Record row = db().first(table, condition);
        // The field is emptied in the fetched row before the expression is evaluated, so the
        // result does not carry its stored content.
        if (&table == &usermark::table)
            row.set(usermark::logid, {});
        return evaluate(table, row, given.text(2 * keys + 1));
    };
}

// Takes the beginning, the table, the field to match, the expression, a mode and the number of
// rows. Mode "N" keeps only the value of the last row read. Otherwise the values are joined, each
// with a comma after it when more than one row is wanted: A, B and C with 3 wanted give "A,B,C,".
Value valuesByBeginning(const Arguments& given)
{
    const Table& table = tableNamed(given.text(1));
    const QString beginning = given.text(0).trimmed();
    const int wanted = given.integer(5);
    // An empty beginning would match every row, so it gives an empty value without a query.
    if (beginning.isEmpty())
        return {};

    Value result;
    const Sql rows = "SELECT * FROM" + Sql(table) + where(startsWith(fieldNamed(table, given.text(2)), beginning));
    // The order by row id settles which rows fall within the limit. A negative count is raised to
    // 0 and reads no rows.
    for (Record row : db().query(rows + "ORDER BY" + rowIdOf(table) + Sql("LIMIT ?", std::max(wanted, 0)))) {
        if (&table == &usermark::table)
            row.set(usermark::logid, {});
        const Value value = evaluate(table, row, given.text(3));
        result = given.text(4) == "N" ? value : result.toText() + value.toText(dateStyle()) + (wanted > 1 ? "," : "");
    }
    return result;
}

Value readMark(const QString& suffix, int position, int length)
{
    // Only the first character of the suffix counts, in lower case; a blank suffix means string 1.
    const char string = suffix.trimmed().isEmpty() ? '1' : suffix.trimmed().toLower()[0].toLatin1();
    return settings().read(string, position, length);
}

Draw drawOf(const Value& mode)
{
    // Only "1" uses the number up; any other mode just shows it.
    return mode.toText() == "1" ? Draw::Take : Draw::Peek;
}

Value dateNumber(const Arguments& given)
{
    // No `used` field is passed, so a take here goes by the counter alone.
    return periodNumber(textFieldNamed(given.text(0), given.text(1)), given.text(2).trimmed(), given.text(5),
                        given.integer(6), drawOf(given[3]));
}

Value serial(const Arguments& given)
{
    // History vouchers pass a period and a length in place of the document's table and key.
    if (given[6].isNumber())
        return dateNumber(given);
    // In this form argument 6 is the name of the key field and so arrives as text, which is what
    // tells it from the dated form above.
    return serialNumber(textFieldNamed(given.text(0), given.text(1)), given.text(2),
                        textFieldNamed(given.text(5), given.text(6)), drawOf(given[3]));
}

void registerGlobals()
{
    auto& globals = sharedLibrary().properties;
    for (const Global& global : allGlobals()) {
        // Secret and guarded globals get no property, so programs cannot reach them by name.
        if (global.secret || global.guarded)
            continue;
        // Each access goes through to the settings, so a program sees a changed value at once. The
        // lambdas hold a copy of the global and do not depend on the loop variable.
        globals[global.name.data()] = {[global] { return settings().text(global); },
                                       [global](const Value& value) { settings().set(global, value); }};
    }
    // Reading and assigning a whole string both cover the 500 places from position 1.
    constexpr int whole = 500;
    for (const char string : Settings::strings) {
        globals[Settings::stringName(string)] = {
            [string] { return settings().read(string, 1, whole); },
            [string](const Value& text) { settings().write(string, 1, whole, text.toText()); }};
    }
    // The only one of these session values that a program can assign; the ones below have just a
    // getter.
    globals["_xtoday"] = {workingDate, [](const Value& day) { session().workingDate = day.toDate(); }};
    globals["_xnowuser"] = {[] { return session().user; }};
    globals["_xsysrunid"] = {[] { return session().runId; }};
    globals["_xtelidno"] = {[] { return session().telephoneExtension; }};
    globals["_xsoftverno"] = {editionCode};
    globals["_xverno"] = {[] { return product::version; }};
}

} // namespace

void registerBasicProcedures()
{
    using Given = const Arguments&;
    // The globals are registered ahead of the procedures.
    registerGlobals();

    registerProcedure("getmark", [](Given a) { return readMark("", a.integer(0), a.integer(1)); });
    registerProcedure("get2mark", [](Given a) { return readMark("2", a.integer(0), a.integer(1)); });
    registerProcedure("getNmark", [](Given a) { return readMark(a.text(0), a.integer(1), a.integer(2)); });

    registerProcedure("msgbox", [](Given a) { return static_cast<int>(msgbox(a.text(0))); });
    registerProcedure("nothing", [](Given) { return Value(); });
    registerProcedure("tempfile", [](Given a) { return a.text(0) == "F" ? temporaryFile() : uniqueName(); });
    registerProcedure("erasetemp", [](Given a) {
        eraseTemporary(a.text(0));
        return Value();
    });
    registerProcedure("insertlog", [](Given a) {
        // Arguments 5 and 6 are not part of the entry: "SQL" in 6 sends it to the server with 5 as
        // the further argument, and anything else writes it to the log file.
        const LogEntry entry{a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.text(7)};
        if (a.text(6) == "SQL")
            logOnServer(entry, a.text(5));
        else
            logOperation(entry);
        return Value();
    });

    registerProcedure("getimk", [](Given a) { return digitMask(a.integer(0), a.integer(1)); });
    registerProcedure("getpiccomma", [](Given a) { return groupedMask(a.integer(0), a.integer(1)); });
    registerProcedure("getcomma",
                      [](Given a) { return alignedWithCommas(a[0].toDecimal(), a.integer(1), a.integer(2)); });
    // Argument 1 is the year and 2 the month. A month above 12 counts as December, so 13 gives 31;
    // a month of 0 makes an invalid date, for which Qt gives 0 days.
    registerProcedure("GetMmaxday",
                      [](Given a) { return QDate(a.integer(1), std::min(a.integer(2), 12), 1).daysInMonth(); });
    registerProcedure("capdate", [](Given a) { return englishDate(a[0].toDate()); });

    registerProcedure("getbotn", dateNumber);
    registerProcedure("getbotno", serial);
    registerProcedure("getdebtm", [](Given a) { return accountMonth(a.integer(0), a[1].toDate()); });

    registerProcedure("getfldname", fieldLookUp(1));
    registerProcedure("getname", fieldLookUp(1));
    // Looks for the key first, and gives an empty value when no row has it. The arguments are
    // those of the one-key look-up, so they are handed on unchanged.
    registerProcedure("getname1", [](Given a) {
        const bool found = db().exists(fieldNamed(tableNamed(a.text(1)), a.text(2)), a[0]);
        return found ? fieldLookUp(1)(a) : Value();
    });
    registerProcedure("get2fldname", fieldLookUp(2));
    registerProcedure("get3fldname", fieldLookUp(3));
    registerProcedure("getbfldname", valuesByBeginning);
}

} // namespace zf

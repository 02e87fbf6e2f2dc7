/*
 * Registers the text, parameter and chart procedures for programs, and defines registerCommand,
 * which other files of procedures use as well. Most entries only reorder arguments for a helper
 * that does the work. The parameter check keeps a snapshot between calls, so a program calls it
 * with INIT before the settings may change and with COMP afterwards. Chart data can come from a
 * SQL cursor or from a table of the database, whichever answers to the name.
 */
#include "core/big5.h"
#include "core/files.h"
#include "data/database.h"
#include "platform/paths.h"
#include "schema/databases.h"
#include "schema/master_tables.h"
#include "services/messages.h"
#include "services/procedures/capital_amount.h"
#include "services/procedures/identity_numbers.h"
#include "services/procedures/parameter_snapshot.h"
#include "services/procedures/sql_back_end.h"
#include "services/procedures/texts.h"
#include "services/procedures/tool_procedures.h"

namespace zf {
namespace {

Value compareParameters(const Arguments& arguments)
{
    // The snapshot lives until the next INIT; before the first one it holds '0' everywhere. COMP
    // does not renew it, so a second COMP reports the same changes again.
    static ParameterSnapshot snapshot;
    if (arguments.text(0) == "INIT")
        snapshot = ParameterSnapshot(settings());
    if (arguments.text(0) != "COMP")
        return "INIT";

    QString changes = snapshot.changesTo(ParameterSnapshot(settings()));
    if (settings().on(param::showParameterChanges)) {
        // The text for no change is also what the program gets back, but only when changes are
        // shown; otherwise it gets an empty string.
        if (changes.isEmpty())
            changes = bilingual("參數無異動", "Parameter no change");
        msgbox("S" + changes);
    }
    return changes;
}

void addGoodsUserColumns(const Arguments& arguments)
{
    Caller& program = *arguments.caller;
    int count = program.variable("nColumn").to<int>();
    // The program's count goes up for shown fields only, while index goes up for each one. With
    // nColumn at 3 and only the first and third fields shown, lcField4 names the first goods
    // column, lcField5 the third, and nColumn ends at 5.
    for (int index = 0; const UserField& field : param::goodsUserFields) {
        if (settings().on(field.shown)) {
            program.setVariable("nColumn", ++count);
            program.setVariable(QString("lcCaption%1").arg(count), settings().text(field.caption).trimmed());
            program.setVariable(QString("lcField%1").arg(count), goods::udcname1.plus(index).nameText());
        }
        ++index;
    }
}

Records rowsNamed(const QString& name)
{
    // A cursor comes first, so it hides a database table of the same name.
    if (const Records* rows = sqlBackEnd().cursor(name))
        return *rows;
    if (const Table* table = findTable(name.trimmed()))
        return db().select(*table);
    throw Error("找不到資料表 " + name);
}

/// The chart is left to a spreadsheet, which reads the tab-separated lines from the output file.
Value chartData(const Arguments& arguments)
{
    // The list is cut or filled up with empty names to the number asked for: "qty, amt, tax" with
    // 2 gives qty and amt. A negative number counts as 0, which leaves only the label column.
    const QStringList series = piecesOf(arguments.text(4).remove(u' '), ",", std::max(arguments.integer(1), 0));
    QString data = " \t" + arguments.text(2) + "\r\n";
    for (const Record& row : rowsNamed(arguments.text(0))) {
        data += row.value(arguments.text(3).trimmed().toLower()).toText(dateStyle());
        // Amounts are written without decimals.
        for (const QString& field : series)
            data += u'\t' + row.value(field.toLower()).toDecimal().toString(0);
        data += "\r\n";
    }
    msgbox(bilingual("C圖表整理中,請稍後", "CChart finishing, please wait.."));
    // Without a file name the lines are only returned. The file is encoded in Big5, and ".txt" is
    // added to whatever name is given.
    if (!isBlank(arguments.text(5)))
        writeFile(resolvePath(arguments.text(5).trimmed() + ".txt"), big5::encode(data));
    msgbox(bilingual("C圖表整理完成", "CChart finishing is completed"));
    return data;
}

} // namespace

void registerCommand(const QString& name, std::function<void(const Arguments&)> command)
{
    // Programs can call a command like any procedure; it simply answers with an empty value.
    registerProcedure(name, [command = std::move(command)](const Arguments& arguments) {
        command(arguments);
        return Value();
    });
}

void registerTextProcedures()
{
    registerProcedure("capprice", [](const Arguments& a) { return capitalAmount(a[0].toDecimal()); });
    registerProcedure("chkid", [](const Arguments& a) {
        // "C" checks a business number and "P" a personal one; any other kind is false.
        return a.text(0) == "C" ? isBusinessNumber(a.text(1)) : a.text(0) == "P" && isPersonalNumber(a.text(1));
    });
    // Each digit becomes the code's character at its own position, counted from 0: with
    // "ABCDEFGHIJ", 120 without decimals gives "BCA". Signs past the end of the code become
    // blanks.
    registerProcedure("ntop", [](const Arguments& a) { return codedCost(a[0].toDecimal(), a.text(1), a.integer(2)); });
    registerProcedure("getspnote",
                      [](const Arguments& a) { return separatedField(a.text(1), a.text(0), a.integer(2)); });
    registerProcedure("getmemotrim", [](const Arguments& a) { return withoutLineBreaks(a.text(0)); });
    registerCommand("M_Carray", [](const Arguments& a) {
        // The array keeps its length: surplus pieces are dropped and missing ones become empty
        // strings.
        a.caller->setArray(2, piecesOf(a.text(0), a.text(1), a.caller->arrayLength(2)));
    });
    registerCommand("getcolumn", addGoodsUserColumns);
    registerProcedure("Gengraph", chartData);
    registerProcedure("chksysMark", compareParameters);
}

} // namespace zf

/*
 * Makes maintenance procedures callable by name and runs commands typed for a table.
 * registerMaintenanceProcedures() ties the names to small functions that unpack the arguments and
 * call the header repairs, the byte conversions, the error message or the rotating backup.
 * TypedCommands::runOn() adds an object named `table` to its script host. Both depend on
 * `currentFolder`: file names given to the repairs are resolved against it, and runOn() points it
 * at the data folder for the length of one command.
 */
#include "admin/maintenance/commands.h"

#include "admin/maintenance/backup.h"
#include "admin/maintenance/file_swap.h"
#include "admin/maintenance/header_repair.h"
#include "core/big5.h"
#include "data/database.h"
#include "framework/registry.h"
#include "platform/paths.h"
#include "services/messages.h"

#include <QFileDialog>
#include <QScopedValueRollback>

namespace zf {
namespace {

/// The stored path from which a command's file names are taken.
QString currentFolder = ".";

const Field& fieldOf(const Table& table, const QString& name)
{
    const Field* field = table.find(name);
    if (!field)
        throw Error(QString("%1 沒有欄位 %2").arg(table.nameText(), name));
    return *field;
}

/// The rows that the arguments from `first` on name; all when there are none.
Sql rowsNamed(const Table& table, const Arguments& arguments, size_t first)
{
    // In replace(field, value, keyField, key) `first` is 2, so argument 2 names the field and
    // argument 3 the value it must equal.
    return arguments.size() > first ? fieldOf(table, arguments.text(first)) == arguments[first + 1] : Sql();
}

// The functions refer to `table` without copying it, and the script host keeps what is defined
// after the command has ended, so the table must outlive their use.
Scriptable scriptableTable(const Table& table)
{
    Scriptable object;
    object.properties["name"].get = [&table] { return table.nameText(); };
    object.methods = {
        {"count", [&table](const Arguments& a) { return db().count(table, rowsNamed(table, a, 0)); }},
        {"remove", [&table](const Arguments& a) { return db().remove(table, rowsNamed(table, a, 0)); }},
        {"value",
         [&table](const Arguments& a) {
             return db().first(table, rowsNamed(table, a, 1)).value(fieldOf(table, a.text(0)));
         }},
        {"replace",
         [&table](const Arguments& a) {
             return db().update(table, {{fieldOf(table, a.text(0)), a[1]}}, rowsNamed(table, a, 2));
         }},
    };
    return object;
}

QString pickDamagedTable()
{
    QFileDialog picker(nullptr, bilingual("選擇需要修復的表格", "Select need to fix table"), resolvePath(currentFolder),
                       "*");
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setLabelText(QFileDialog::FileName, bilingual("表格名稱", "Table name"));
    picker.setLabelText(QFileDialog::Accept, bilingual("選定", "Select"));
    return picker.exec() == QDialog::Accepted ? picker.selectedFiles().value(0) : QString();
}

QString fileNamed(const Arguments& arguments)
{
    return resolvePath(storedPathFrom(currentFolder, arguments.text(0)));
}

Value fixTable(const Arguments& arguments)
{
    // A blank name opens the file dialog; cancelling it yields an empty path, which ends here as
    // `noFile`.
    const QString path = isBlank(arguments.text(0)) ? pickDamagedTable() : fileNamed(arguments);
    if (path.isEmpty())
        return repair::noFile;
    return repairTable(path, {.keepCopy = arguments.integer(1) == 1, .tellUser = arguments.integer(2) == 1});
}

// A program's bytes are a text with one character to each.

Value asText(const Value& number, int count, ByteOrder order)
{
    // A fraction is cut off. Latin-1 maps each byte to the character of the same code, so 258 in
    // two bytes becomes the characters 2 and 1 with the low byte first, or 1 and 2 with the high
    // byte first.
    return QString::fromLatin1(bytesOf(number.toDecimal().truncated().toInteger(), count, order));
}

Value asNumber(const QString& bytes, ByteOrder order)
{
    return static_cast<qint64>(numberFrom(bytes.toLatin1(), order));
}

Value showError(const Arguments& arguments)
{
    clearNotice();
    // All five texts are put in by one call, so a percent sign in an error message is not taken
    // for a place marker. Arguments 3 and 4 change places, since the line number is shown before
    // the program.
    msgbox(QString("DError number: %1\nError message: %2\nLine of code with error: %3\nLine number of error: %4\n"
                   "Program with error: %5")
               .arg(arguments.text(0), arguments.text(1), arguments.text(2), arguments.text(4), arguments.text(3)));
    return {};
}

bool backUpAndEnd(RootShown shown)
{
    // The program ends only when the backup reports true; one that stopped before copying lets it
    // go on.
    const bool copied = backUpWeekday(shown);
    if (copied)
        endProgram();
    return copied;
}

} // namespace

void registerMaintenanceProcedures()
{
    using enum ByteOrder;
    registerProcedure("UFIXDBF", [](const Arguments& a) { return repairRecordCount(fileNamed(a)); });
    registerProcedure("UFIXFPT", [](const Arguments& a) { return repairMemoPointer(fileNamed(a)); });
    registerProcedure("FixTable", fixTable);
    registerProcedure("Dec2Word", [](const Arguments& a) { return asText(a[0], 2, LowFirst); });
    registerProcedure("Word2Dec", [](const Arguments& a) { return asNumber(a.text(0).left(2), LowFirst); });
    registerProcedure("UnMSBLSB", [](const Arguments& a) { return asNumber(a.text(0), HighFirst); });
    registerProcedure("ToMSBLSB", [](const Arguments& a) {
        // Without a number as second argument the result is one byte long.
        return asText(a[0], a[1].isNumber() ? static_cast<int>(a[1].toDecimal().truncated().toInteger()) : 1,
                      HighFirst);
    });
    registerProcedure("errHandler", showError);
    registerProcedure("backup7", [](const Arguments&) { return backUpAndEnd(RootShown::Plain); });
    registerProcedure("backupcld", [](const Arguments&) { return backUpAndEnd(RootShown::Bracketed); });
}

void TypedCommands::runOn(const Table& table, const QString& command)
{
    // Put back when the function is left, even by a thrown error.
    const QScopedValueRollback folder(currentFolder, QString("data"));
    host_.define("table", scriptableTable(table));
    host_.run(command);
}

} // namespace zf

/*
 * Runs the editable programs that export or print a report's rows, and registers the commands
 * those programs call. runExport runs the window's program if it exists, else offers a CSV file or
 * a new program made from templates. During a run SelectedRows holds the report and row position
 * behind the script's cursor, and programsReport builds the reports for the printing commands from
 * it. A program may start another run, so SelectedRows puts the earlier one back when it ends.
 */
#include "services/reports/report_programs.h"

#include "core/big5.h"
#include "core/files.h"
#include "data/csv.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "report/export/exports.h"
#include "script/script_host.h"
#include "services/messages.h"
#include "services/procedures/tool_procedures.h"
#include "services/reports/list/list_procedures.h"
#include "services/reports/printers.h"
#include "services/reports/stored_printer_settings.h"
#include "services/search_path.h"
#include "services/settings/settings.h"
#include "services/temporary.h"

#include <QDir>

namespace zf {
namespace {

constexpr auto exportTemplate = "stdrptexport";

QString writeCsv(const Records& rows, const QString& name = {})
{
    // A blank name means a temporary file. The path is returned so that runExport can open the
    // file and a script can learn where its copy went.
    const QString path = isBlank(name) ? temporaryFile(".csv") : resolvePath(name.trimmed());
    writeFile(path, csvOf(rows, dateStyle()));
    return path;
}

/// Both must outlive the program's run.
Scriptable cursorOver(Records& rows, int& position)
{
    // Keeps the position between 0 and the row count, and tells whether it stands on a row. With 3
    // rows, go(5) asks for 4, stops at 3 and gives false; recno is then 4 and eof true. Skipping
    // back from the first of them stays there and gives true.
    const auto moveTo = [&rows, &position](int row) {
        position = std::clamp(row, 0, rows.size());
        return Value(position < rows.size());
    };
    Scriptable cursor;
    for (int index = 0; const Field& field : rows.shape().fields()) {
        // At the end, a field reads as that of an empty Record of the same shape, and a write is
        // dropped. The index is captured by value because the loop moves on.
        cursor.properties[field.nameText().toLower()] = {
            [&, index] { return (position < rows.size() ? rows[position] : Record(rows.shape())).at(index); },
            [&, index](const Value& value) {
                if (position < rows.size())
                    rows[position].setAt(index, value);
            }};
        ++index;
    }
    cursor.methods = {
        {"reccount", [&](const Arguments&) { return rows.size(); }},
        {"recno", [&](const Arguments&) { return position + 1; }},
        {"eof", [&](const Arguments&) { return position >= rows.size(); }},
        {"go", [=](const Arguments& a) { return moveTo(a.integer(0) - 1); }},
        {"skip", [=, &position](const Arguments& a) { return moveTo(position + (a.empty() ? 1 : a.integer(0))); }},
        {"copytocsv", [&](const Arguments& a) { return writeCsv(rows, a.text(0)); }},
    };
    return cursor;
}

void generateExportProgram(const QString& name)
{
    const QDir folder(resolvePath("prg"));
    const QFileInfoList templates = folder.entryInfoList({exportTemplate + QString(".*")}, QDir::Files);
    if (templates.isEmpty())
        throw Error("找不到檔案 " + QDir::toNativeSeparators(programPath(exportTemplate)));
    // Keeps all that follows the first dot: for the name ex_sale, stdrptexport.prg becomes
    // ex_sale.prg.
    for (const QFileInfo& file : templates)
        writeFile(fileInFolder("prg", name + u'.' + file.completeSuffix()), readFile(file.filePath()));
    msgbox(
        bilingual(
            "S自生匯出格式檔:%1 已完成,修改格式請至調整功能修改",
            "SAutomatically generate the export format file:%1 Completed, modify the format to adjust the function to modify")
            .arg("prg\\" + name + ".*"));
}

/// The selected rows under another layout. The program's own variables reach the layout too.
Report programsReport(const QString& layout)
{
    Report report = SelectedRows::current() ? SelectedRows::current()->report : Report();
    report.layout = layout;
    for (const auto& [name, value] : ScriptHost::running().globals()) {
        // Layout names ignore case, so the report's own spelling of a name goes before the
        // program's value is set. Otherwise both would reach sourceOf, which keeps only one.
        std::erase_if(report.variables, [&](const auto& old) { return !old.first.compare(name, Qt::CaseInsensitive); });
        report.variables[name] = value;
    }
    return report;
}

void askProgramsPages()
{
    constexpr int unknownCount = 100;
    ScriptHost& host = ScriptHost::running();
    const Value count = host.global("nTotpage");
    const PageRange pages = askPageNumbers(count.isNumber() ? count.to<int>() : unknownCount);
    host.setGlobal("lnbegpageno", pages.first);
    host.setGlobal("lnendpageno", pages.last);
}

void setUpProgramsPrinter()
{
    if (const std::optional<Records> values = askPageSetup()) {
        // The cursor holds references to these rows and this position. Making the pair its owner
        // keeps them alive after this function returns.
        const auto result = std::make_shared<std::pair<Records, int>>(*values, 0);
        Scriptable cursor = cursorOver(result->first, result->second);
        cursor.owner = result;
        ScriptHost::running().define("csResult", std::move(cursor));
    }
}

} // namespace

QString programPath(const QString& name)
{
    const QString file = name.trimmed() + ".prg";
    // Also the answer when the search finds nothing, so a caller must check that the file exists.
    const QString own = fileInFolder("prg", file);
    const QString found = findOnSearchPath(file);
    return found.isEmpty() ? own : found;
}

void runProgramOver(const QString& path, const Report& report, const Scriptable& globals)
{
    registerReportProcedures();
    // Declared before the host, so it is destroyed after it: the script's cursor refers to the
    // rows and position held here.
    SelectedRows selected(report);
    ScriptHost host;
    if (!globals.methods.empty() || !globals.properties.empty())
        host.addGlobals(globals);
    for (const auto& [name, value] : report.variables) {
        // A report variable with the name of a shared library property is not defined for the
        // program.
        if (!sharedLibrary().properties.contains(name))
            host.define(name, value);
    }
    host.define("cursor", cursorOver(selected.report.rows, selected.position));
    host.runFile(path);
}

void runExport(const Report& report, const QString& programName)
{
    const QString name = programName.trimmed();
    if (const QString path = programPath(name); QFile::exists(path))
        return runProgramOver(path, report);

    // Declining the raw rows leads to the second offer. A generated program is not run now.
    if (confirm(bilingual("Y匯出格式檔未製作,檔名:%1  !以原始資料匯出EXCEL",
                          "YExport format file is not produced,filename:%1  !Export raw excel data")
                    .arg(name + ".prg")))
        desktop().openDocument(writeCsv(report.rows));
    else if (confirm(bilingual("Y自動產生匯出格式檔:", "YAutomatically generate the export format file:") + name +
                     ".prg"))
        generateExportProgram(name);
}

void registerReportProcedures()
{
    registerListProcedures();
    registerCommand("xReport2", [](const Arguments& a) {
        // The mode is whatever number the script passes; runReport does nothing for one it does
        // not handle.
        runReport(programsReport(a.text(1)), {OutputMode{a.integer(0)}, a.integer(2), a.integer(3), a.text(4)});
    });
    registerCommand("xReport", [](const Arguments& a) {
        runPlainReport(programsReport(a.text(1)), OutputMode{a.integer(0)}, FileOutput{a.integer(2)}, runProgramsList);
    });
    // The first argument names a PDF printer, which is not needed here.
    registerCommand("bz_rpt2pdf", [](const Arguments& a) {
        report::exportPdf(layOut(programsReport(a.text(1))), resolvePath(a.text(2).trimmed()));
    });
    registerCommand("getpageno", [](const Arguments&) { askProgramsPages(); });
    registerCommand("setprinter", [](const Arguments&) { setUpProgramsPrinter(); });
    registerCommand("set92pzno", [](const Arguments& a) { storePrinterSettings(resolvePath(a.text(0).trimmed())); });
}

} // namespace zf

/*
 * Turns a Report into pages and sends them to the printer, a preview or a text file, or hands its
 * rows to an export program. runReport and runPlainReport do their work inside guarded, while
 * printJobOf lets an Error reach its caller. Pages come from layOut, which paginates the loaded
 * layout over what sourceOf gathers, and putOut picks where they go. An interceptor, once set,
 * receives the document in putOut and printJobOf instead.
 */
#include "services/reports/report_runner.h"

#include "core/clock.h"
#include "report/engine/pagination.h"
#include "report/export/exports.h"
#include "report/layout/layout_file.h"
#include "services/look_up.h"
#include "services/messages.h"
#include "services/reports/preview/preview_window.h"
#include "services/reports/printers.h"
#include "services/reports/report_programs.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "services/temporary.h"

#include <QDir>
#include <QScopeGuard>

namespace zf {
namespace {

std::function<void(const Report&, const Output&, const report::Document&)> interceptor;

/// What every layout may print without being given it.
ReportVariables firmsVariables()
{
    // The names written out here are in lower case, the form sourceOf gives to the report's own
    // names, so a report replaces one of these values by passing a variable of that name.
    ReportVariables variables{
        {"_xtoday", workingDate()},    {"_time", clock::now().toString("HH:mm")},
        {"_xnowuser", session().user}, {"cqtydec", quantityDecimals()},
        {"cpridec", priceDecimals()},  {"camodec", amountDecimals()},
        {"cqtypic", quantityMask()},   {"cpripic", priceMask()},
        {"camopic", amountMask()},     {"_discountdec", discountDecimals()},
    };
    for (const Global& global :
         {setting::companyName, setting::companyAddress, setting::companyTelephone, setting::companyFax,
          setting::companyMail, setting::companyWebsite, setting::companyEnglishName, setting::companyEnglishAddress1,
          setting::companyEnglishAddress2})
        variables[QLatin1String(global.name.data(), global.name.size())] = settings().text(global).trimmed();
    return variables;
}

/// The pages are always counted here; `nTotpage` only says whether a layout is to print the caller's own figure.
bool printsCountedPages(const Value& given)
{
    // Methods 1 and 2 ignore the caller's figure. Under another method 0, -1 and -2 still mean the
    // counted pages, while 12 gives false, and sourceOf then passes 12 on to the layout.
    const char method = settings().flag(param::pageCountMethod);
    return method == '1' || method == '2' || (given.toInteger() <= 0 && given.toInteger() >= -2);
}

void putOut(report::Document document, const Report& report, const Output& output)
{
    using Tools = PreviewWindow::Tools;
    // Tested before the mode, so an intercepted run neither prints nor opens a window.
    if (interceptor)
        return interceptor(report, output, document);
    if (output.mode == OutputMode::Printer)
        return printDocument(document, {output.firstPage, output.lastPage}, report.printer);
    const Tools tools = output.mode == OutputMode::Convert ? Tools::WithExports : Tools::Plain;
    PreviewWindow(std::move(document), tools, report.printer).exec();
}

report::Document layOutWithNotice(const Report& report)
{
    msgbox(bilingual("C報表資料整理中,請稍後!....", "CReport data compilation, please wait!...."));
    // Clears the notice even when layOut throws, and before the caller prints or opens a preview.
    const auto done = qScopeGuard(clearNotice);
    return layOut(report);
}

void writeTextFile(const Report& report)
{
    const QString path = temporaryFile(".txt");
    const QString named = bilingual("檔案名稱:", "Filename:") + QDir::toNativeSeparators(path);
    msgbox("C" + named);
    report::exportText(layOut(report), path);
    msgbox("S" + named + bilingual("  轉檔完成", "  Conversion to complete"));
}

} // namespace

report::Source sourceOf(const Report& report)
{
    report::Source source{report.rows, firmsVariables(), report.master, dateStyle(),
                          [](const Field& key, const Value& value) { return lookUp(key, value); }};
    for (const auto& [name, value] : report.variables) {
        // Set after the firm's values, so the report's own win. An nTotpage that gives way to the
        // counted pages is left out.
        if (const QString lower = name.toLower(); lower != "ntotpage" || !printsCountedPages(value))
            source.variables[lower] = value;
    }
    return source;
}

report::Document layOut(const Report& report)
{
    Progress progress(bilingual("報表資料整理中", "Report data compilation"));
    return report::paginate(report::loadLayout(report.layout), sourceOf(report), [&] { progress.advance(); });
}

bool runReport(const Report& report, const Output& output)
{
    return guarded([&] {
        // An export program works on rows, so no pages are laid out for it unless an interceptor
        // wants them. Scripts pass the mode as a number: 4 or 5 matches neither branch, and
        // nothing is put out.
        if (output.mode == OutputMode::Export && !interceptor)
            runExport(report, output.exportProgram);
        else if (output.mode == OutputMode::Export ||
                 (output.mode >= OutputMode::Printer && output.mode <= OutputMode::Convert))
            putOut(layOutWithNotice(report), report, output);
    });
}

std::optional<PrintJob> printJobOf(const Report& report)
{
    report::Document document = layOutWithNotice(report);
    if (!interceptor)
        return printJob(document, {}, report.printer);
    interceptor(report, {.mode = OutputMode::Printer}, document);
    return std::nullopt;
}

bool runPlainReport(const Report& report, OutputMode mode, FileOutput file, const std::function<void()>& writeList)
{
    // The parameter's digit can itself be 0. The file then stays ByParameter, and Convert writes
    // text; a digit of 2 writes nothing.
    if (file == FileOutput::ByParameter)
        file = FileOutput{settings().digit(param::defaultReportFileType)};
    return guarded([&] {
        if (mode == OutputMode::Printer || mode == OutputMode::Preview) {
            report::Document document = layOut(report);
            const bool asks = mode == OutputMode::Printer && settings().on(param::askPageRange);
            // The count is taken before the document is moved into putOut. A preview does not ask.
            const PageRange pages = asks ? askPageNumbers(document.pageCount()) : PageRange();
            putOut(std::move(document), report, {mode, pages.first, pages.last});
        } else if (mode == OutputMode::Convert) {
            if (file == FileOutput::SpreadsheetList && writeList)
                writeList();
            else if (file == FileOutput::Text || file == FileOutput::ByParameter)
                writeTextFile(report);
        }
    });
}

void interceptReports(std::function<void(const Report&, const Output&, const report::Document&)> take)
{
    interceptor = std::move(take);
}

} // namespace zf

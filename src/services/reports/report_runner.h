#pragma once

#include "data/record.h"
#include "report/engine/document.h"
#include "report/engine/evaluator.h"

namespace zf {

struct PrintJob;

/// The numbers are those that programs get.
enum class OutputMode { Printer = 1, Preview = 2, Convert = 3, Export = 6 };

struct Output {
    OutputMode mode = OutputMode::Preview;
    /// With a 0 at either end every page is printed.
    int firstPage = 0;
    int lastPage = 0;
    /// "ex_" and the window's name.
    QString exportProgram;
};

/// `{{"lcGoodno", code}, {"xBeginno", firstDay}}`; a layout may write the names in any case.
using ReportVariables = report::Variables;

struct Report {
    /// "rpgio" is the file rpt/rpgio.json.
    QString layout;
    Records rows;
    ReportVariables variables;
    /// A document's header, say: the layout reads its fields like variables.
    Record master;
    /// In place of the current printer.
    QString printer;
};

/// `xReport2`. Returns when the printing is done or the preview closed. A failure is told to the user, and then the
/// result is false.
bool runReport(const Report& report, const Output& output);

enum class FileOutput { ByParameter = 0, SpreadsheetList = 1, Text = 3 };

/// `xReport`, the older runner: it may ask for the pages before it prints, and its Convert writes a file at once.
/// `writeList` makes the spreadsheet list: `[&] { SpreadsheetList(columnsAndTitles, sourceOf(report)).run(); }`.
bool runPlainReport(const Report& report, OutputMode mode, FileOutput file = FileOutput::ByParameter,
                    const std::function<void()>& writeList = {});

/// A run on the printer, laid out here: the job that paints its pages, for the caller to send where the window need
/// not wait for it. Nothing when there are no pages, or a test takes the run. Throws Error.
std::optional<PrintJob> printJobOf(const Report& report);

/// The report's rows and variables, with those that every layout has.
report::Source sourceOf(const Report& report);
/// The pages that a run would put out. Throws Error.
report::Document layOut(const Report& report);

/// Tests and the gallery take the runs, laid out, in place of printer, preview and export. An empty function ends that.
void interceptReports(std::function<void(const Report&, const Output&, const report::Document&)> take);

} // namespace zf

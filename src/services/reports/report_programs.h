#pragma once

#include "script/scriptable.h"
#include "services/reports/report_runner.h"

namespace zf {

/// The real path of the editable program of that name, found along the search path; in `prg` when it is nowhere.
QString programPath(const QString& name);

/// Runs an editable program with the report's rows as its `cursor` and the report's variables as its own, and the
/// properties and methods of `globals` as names of their own. Throws an Error that names the file and the line.
void runProgramOver(const QString& path, const Report& report, const Scriptable& globals = {});

/// 資料匯出: the window's export program; without one, the offer of the raw rows or of making the program.
void runExport(const Report& report, const QString& programName);

/// What programs may call of printing, exporting and spreadsheet lists.
void registerReportProcedures();

/// The rows that the running program works on, for as long as this lives.
class SelectedRows {
public:
    explicit SelectedRows(Report selected) : report(std::move(selected)), previous_(std::exchange(current_, this)) {}
    ~SelectedRows() { current_ = previous_; }
    SelectedRows(const SelectedRows&) = delete;
    SelectedRows& operator=(const SelectedRows&) = delete;

    /// Null outside such a program.
    static SelectedRows* current() { return current_; }

    Report report;
    /// From 0; the number of rows at the end.
    int position = 0;

private:
    static inline SelectedRows* current_ = nullptr;
    SelectedRows* previous_;
};

} // namespace zf

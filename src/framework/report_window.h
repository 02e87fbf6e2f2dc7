#pragma once

#include "framework/controls/range.h"
#include "framework/window.h"
#include "services/reports/report_runner.h"

namespace zf {

/// The buttons that run a report in each of its ways. A window's first is `prtseter1`, a second `prtseter2`.
Bar& printBar(Window& window, const QString& name, std::function<void(const Output&)> run);

/// The scaffold of a report: ranges and options above a print bar.
///
///     class DailySales : public ReportWindow {
///         Range& period = dateRange("銷貨期間 從", outp::tradedate);
///         Range& customers = codeRange("客戶代號 從", lookups::customer);
///         void run(const Output& output) override { … runReport({…}, output); }
///     public:
///         DailySales(const Opening& opening) : ReportWindow(opening, "…") { setBody(Form{{period}, {customers}}); }
///     };
class ReportWindow : public Window {
public:
    /// From the smallest to the largest value on file. They are named `pchoice_x1`, `pchoice_w1` … in this order.
    Range& dateRange(const QString& caption, const Field& field);
    Range& codeRange(const QString& caption, const Lookup& lookup);
    /// Of that type, and empty.
    Range& valueRange(const QString& caption, FieldType type);

    /// Frames it and puts the print bar below.
    void setBody(const Piece& criteria);

protected:
    ReportWindow(const Opening& opening, const QString& caption) : Window(opening, {.caption = caption}) {}
    ReportWindow(const Opening& opening, const Traits& traits) : Window(opening, traits) {}

    virtual void run(const Output& output) = 0;

    Bar& bar = printBar(*this, "prtseter1", [this](const Output& output) { run(output); });

private:
    int valueRanges_ = 0;
    int codeRanges_ = 0;
};

/// `pchoice_p1`: printer (1), screen (2) or file (3), with buttons to confirm, set the printer up and close.
Compound& outputChooser(Window& window, std::function<void(int device)> confirm);

} // namespace zf

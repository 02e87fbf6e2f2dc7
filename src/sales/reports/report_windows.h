#pragma once

#include "framework/report_window.h"
#include "sales/reports/report_rows.h"

namespace zf {

inline Bounds boundsOf(const Range& range)
{
    return {range.from.value(), range.to.value()};
}

/// The decimals and masks that the sales layouts print with, under their stored names.
ReportVariables withDecimals(ReportVariables variables);

/// The sales reports stay open beside the documents unless they say otherwise.
class SalesReportWindow : public ReportWindow {
protected:
    SalesReportWindow(const Opening& opening, const QString& caption, bool modal = false)
        : ReportWindow(opening, Traits{.caption = caption, .modal = modal})
    {
    }
};

} // namespace zf

#pragma once

#include "report/layout/layout.h"

#include <functional>

namespace zf::report {

/// The layout with its columns turned into rows of the bands (titles, detail, subtotals, totals), and with the left and
/// right of every box worked out. `sample` evaluates on the first row: it decides which columns are included and which
/// hold numbers. Without one, all are included.
Layout arranged(Layout layout, const std::function<Value(const Expression&)>& sample = {});

} // namespace zf::report

#pragma once

#include "report/engine/document.h"
#include "report/engine/evaluator.h"

namespace zf::report {

/// Runs the layout over the source. There is always a first page, except on labels without rows. `onPage` is called
/// for each page that is finished. Throws an Error that names the layout's file.
Document paginate(const Layout& layout, const Source& source, const std::function<void()>& onPage = {});

} // namespace zf::report

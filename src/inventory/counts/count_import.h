#pragma once

#include "data/record.h"

namespace zf {

/// What the stock count hands its collector-file import: the lines to fill, and the number they are stored under.
struct CountImport {
    Records* lines;
    QString countNumber;
};

} // namespace zf

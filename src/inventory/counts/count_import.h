#pragma once

#include "data/record.h"

namespace zf {

class Window;

/// What the stock count hands its collector-file import: the lines to fill, and the number they are stored under.
struct CountImport {
    Records* lines;
    QString countNumber;
};

/// `chkstockin`: true when a file was read into the lines.
bool importCounts(Window& opener, const CountImport& count);

} // namespace zf

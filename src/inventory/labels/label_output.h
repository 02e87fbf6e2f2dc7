#pragma once

#include "data/record.h"
#include "script/scriptable.h"

namespace zf {

/// The label work table: `goodno`, `goodname` and `gbarcode` cut to the firm's label widths, `listprice`, the count
/// `nw`, `spec`, `desc2`.
Shape labelShape();

/// Sends the rows, in their order, to the firm's label service. Throws Error for the user when the service cannot
/// be reached.
void printLabels(const Records& labels);

/// The functions of the chosen label printer's library, by their names, for the firm's own label program; none for a
/// service without a library. A call throws Error for the user when the library is not installed.
Scriptable labelPrinterFunctions();

/// The label services that the firm may choose.
enum class LabelService : char {
    BarcodeFont = '0',
    LabelView,
    Sato,
    Argox,
    Godex,
    Csv,
    Tsc,
    Brother,
    Wincode,
    Sbarcode,
};

} // namespace zf

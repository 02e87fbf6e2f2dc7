#pragma once

#include "core/decimal.h"

#include <optional>
#include <vector>

namespace zf {

class Window;

/// The quantities of one goods group, entered by colour and size.
struct MatrixPick {
    struct Line {
        QString goodno;
        /// Never zero, but it may be negative.
        Decimal quantity;
    };

    /// Colour by colour, in the order of the sizes.
    std::vector<Line> lines;
    /// For all of them; 0 when none was typed.
    Decimal price;
    /// The firm wants the document's present lines deleted first.
    bool replacesLines = false;
};

enum class MatrixPrice { Asked, Hidden };

/// Opens `addsizecolor2`, which also creates the goods that are missing if the firm allows it. Nothing when the user
/// quits; most documents ask again until then:
///
///     while (const auto pick = askMatrix(*this)) …
std::optional<MatrixPick> askMatrix(Window& opener, MatrixPrice price = MatrixPrice::Asked);

} // namespace zf

#pragma once

#include "core/value.h"
#include "report/layout/look.h"

#include <map>

namespace zf::report {

/// A workbook of one sheet, filled in any order and then written as .xlsx. Rows and columns count from 1.
struct Workbook {
    enum class Line { None, Thin, Medium };

    struct Style {
        /// Empty, and a size of 0, leave the sheet's own.
        QString font;
        double size = 0;
        bool bold = false;
        bool italic = false;
        bool wrap = false;
        bool atTop = false;
        Align align = Align::ByKind;
        QRgb fill = 0;
        /// "#,##0.00"; "@" keeps a text that looks like a number a text when it is edited.
        QString numberFormat;
        Line left = Line::None;
        Line top = Line::None;
        Line right = Line::None;
        Line bottom = Line::None;

        friend bool operator==(const Style&, const Style&) = default;
    };

    struct Cell {
        Value value;
        Style style;
        /// So many columns are merged into it.
        int span = 1;
    };

    Cell& at(int row, int column) { return cells[{row, column}]; }
    /// Throws an Error that names the file.
    void save(const QString& path) const;

    std::map<std::pair<int, int>, Cell> cells;
    /// In characters.
    std::map<int, double> widths;
    bool gridLines = true;
};

} // namespace zf::report

#pragma once

#include "framework/window.h"
#include "master/groups/matrix.h"

namespace zf {

/// What the two size-by-colour matrices share: the size group that names the columns, and the colours of the rows.
class MatrixWindow : public Window {
protected:
    /// `addCell` makes the column of one cell field.
    using CellColumn = std::function<Input&(Grid&, const QString& caption, const Field&)>;
    MatrixWindow(const Opening& opening, const Field& firstCell, const CellColumn& addCell);

    /// `more` goes between the grid and the buttons.
    void setBody(const Piece& header, const Piece& more, const Action& confirm);

    /// Heads the columns with the sizes of the size group in the field.
    void nameColumns();
    /// That, and shows just the columns that have a size.
    void applySizeGroup();
    std::vector<MatrixCell> cells() const { return filledCells(rows, firstCell_, sizeGroup.text()); }

    Cursor rows;
    Input& sizeGroup;

private:
    void bringInColours();

    Field firstCell_;
    Grid& grid_ = grid("xbrowse1", rows);
    std::vector<Input*> sizeColumns_;
};

/// Runs `action` when a code was picked from the field's list, and when the field is left.
Input& onCodeGiven(Input& field, const Action& action);

} // namespace zf

/*
 * Builds the grid shared by the size-by-colour windows, with a row for each colour and a column
 * for each size position. The constructor makes all columns under placeholder captions; once a
 * size group is given, its sizes head the columns and positions without a size are hidden.
 * Subclasses add their own fields through setBody and read the result with cells().
 */
#include "master/groups/matrix_window.h"

#include "master/groups/sizes.h"
#include "master/lookups.h"

namespace zf {

MatrixWindow::MatrixWindow(const Opening& opening, const Field& firstCell, const CellColumn& addCell)
    : Window(opening, {.caption = "尺寸色盤選擇視窗", .placement = 2}), rows(matrixShape(firstCell)),
      sizeGroup(input("fgetkey2", "尺寸組別", sizegroup::sgroupno.type).lookUp(lookups::sizeGroup)),
      firstCell_(firstCell)
{
    onCodeGiven(sizeGroup, [this] { applySizeGroup(); });
    addColourRows(rows, defaultMatrixColours());

    grid_.column("顏色代號", matrix::colorno).width(8);
    grid_.column("顏色名稱", CellSource::lookedUp(scolor::colorno, scolor::cspec)).width(10);
    for (int position = 0; position < sizePositions; ++position) {
        Input& column = addCell(grid_, unnamedSize(position), laterInSeries(firstCell, position));
        sizeColumns_.push_back(&column.width(6).visible(position < sizeColumnsShown()));
    }
}

void MatrixWindow::setBody(const Piece& header, const Piece& more, const Action& confirm)
{
    grid_.widget()->setMinimumWidth(820);
    Window::setBody(Column{Group{header}, grid_, more,
                           Row{button("colourbtn", "帶入顏色", [this] { bringInColours(); }).icon("import").key('I'),
                               button("clearbtn", "清　除", [this] { rows.clear(); }).icon("delete").key('D'),
                               Stretch{okAndQuit(confirm)}}});
}

void MatrixWindow::nameColumns()
{
    // sizesOf gives either one entry for each position or none, so the index stays in range, and
    // an unknown group leaves the captions as they are.
    for (int position = 0; const QString& size : sizesOf(sizeGroup.text()))
        sizeColumns_[position++]->setCaption(size);
}

void MatrixWindow::applySizeGroup()
{
    nameColumns();
    for (int position = 0; const QString& size : sizesOf(sizeGroup.text()))
        sizeColumns_[position++]->setVisible(!size.isEmpty());
}

void MatrixWindow::bringInColours()
{
    if (const Outcome picked = open("coloradd")) {
        addColourRows(rows, picked.key.split(u','));
        // The picker ends its key with a comma, so "R,B," splits into "R", "B" and an empty code.
        // Rows without a colour are dropped here, blank ones already in the grid included.
        rows.removeIf([](const Record& row) { return row.value(matrix::colorno).isEmpty(); });
        rows.moveTo(0);
    }
}

Input& onCodeGiven(Input& field, const Action& action)
{
    return field.onChecked(action).onDoubleClick([&field, action] {
        // Quitting the list or picking the same code again leaves the text as it was, and the
        // action does not run.
        const QString before = field.text();
        field.pick();
        if (field.text() != before)
            action();
    });
}

} // namespace zf

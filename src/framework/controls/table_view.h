#pragma once

#include "framework/controls/binding.h"
#include "framework/controls/filled_places.h"

#include <QTableView>

namespace zf {

/// The face of every grid and list. It keeps no data and moves nowhere by itself: it paints what its owner tells it.
class TableView : public QTableView, public FilledPlaces {
public:
    struct Heading {
        QString caption;
        FieldType type;
        int digits = 0;
        bool shown = true;
        bool ticks = false;
        QColor colour;
        /// Where the view would scroll otherwise, only as wide as its first rows' texts: a list's codes and dates are
        /// seldom as long as their fields.
        bool fitsRows = false;

        friend bool operator==(const Heading&, const Heading&) = default;
    };
    struct Cell {
        /// "1" is a tick in a column of boxes.
        QString text;
        QColor background;
        QColor foreground;
    };
    using CellPainter = std::function<Cell(int row, int column)>;

    explicit TableView(CellPainter cells);

    void setHeadings(std::vector<Heading> headings);
    /// Also repaints. A current row of -1 is none.
    void present(int rowCount, int currentRow, int currentColumn);
    void setRowCount(int rowCount);
    /// How high it would like to be.
    void setPreferredRows(int rows) { preferredRows_ = rows; }

    QString textAt(int row, int column) const { return cells_(row, column).text; }
    QColor backgroundAt(int row, int column) const { return cells_(row, column).background; }
    int rowsPerPage() const;
    QRect cellRect(int row, int column) const { return visualRect(model()->index(row, column)); }

    /// Called when the cells have moved on the screen.
    std::function<void()> moved;

    QSize sizeHint() const override;
    /// The same row stands there while the cells of the row under the point show the same, under the same headings.
    std::function<bool()> stillThere(QPoint point) const override;

private:
    class Model;
    int naturalWidth(const Heading& heading) const;
    int fittedWidth(int column) const;
    void shareWidth();
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

    CellPainter cells_;
    std::vector<Heading> headings_;
    Model* model_;
    int preferredRows_ = 10;
};

} // namespace zf

#pragma once

#include "framework/controls/control.h"
#include "framework/controls/table_view.h"
#include "framework/finders/listing.h"

namespace zf {

struct ListColumn {
    QString caption;
    CellSource source;
    Mask mask;
    /// In digits; by the field when 0.
    int width = 0;
    /// Asked when the list opens.
    Condition shown;
    /// Whether a double click on its cells chooses the row.
    bool chooses = true;
};

using ListColumns = std::vector<ListColumn>;

/// `showgrid`: rows to read and to choose from, with Enter or a double-click.
class ResultGrid : public ControlOf<ResultGrid> {
public:
    ResultGrid(Window& window, const QString& name, ListColumns columns);

    /// Goes to the first row.
    void show(Listing rows);
    Listing& listing() { return listing_; }
    ResultGrid& onChosen(std::function<void(const Record&)> choose);
    /// How high it would like to be.
    ResultGrid& rows(int count);

    /// -1 when no row is current.
    int position() const { return position_; }
    /// Beyond the last row none is current.
    void moveTo(int position);
    const Record* current() { return listing_.row(position_); }
    /// Nothing happens when no row is current.
    void choose();

    /// Colours the column of that field as the one sorted by; the current row then has only its marker.
    void markColumn(const Field& field);
    const ListColumns& columns() const { return columns_; }
    TableView& view() const { return *view_; }

    Scriptable scriptable() override;
    void refresh() override;
    bool canTakeFocus() const override { return isVisible() && isEnabled(); }
    bool handleKey(const QKeyEvent& key) override;

private:
    TableView::Cell cellAt(int row, int column);
    void stepTo(int position);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ListColumns columns_;
    TableView* view_;
    Listing listing_;
    std::function<void(const Record&)> choose_;
    int position_ = -1;
    int column_ = 0;
    int marked_ = -1;
};

} // namespace zf

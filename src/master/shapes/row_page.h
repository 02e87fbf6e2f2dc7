#pragma once

#include "master/shapes/row_fields.h"

namespace zf {

/// A dialog with more of its opener's row, in its opener's mode. The opener saves or undoes what is changed here.
class RowPage : public Window {
public:
    struct Subject {
        Record row;
        Mode mode = Mode::Browse;
        /// For a page that serves several fields.
        Field field;
    };

protected:
    RowPage(const Opening& opening, const QString& caption);

    /// The page's only way out.
    Button& closeButton(const QString& caption);

    Subject subject;
    const RowFields field{*this, subject.row};
};

void openRowPage(Window& opener, const QString& page, Record& row, const Field& field = {});

/// For the gallery: the table's first row, being edited.
Registration sampleRowPage(const Table& table, const Field& field = {});

} // namespace zf

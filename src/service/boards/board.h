#pragma once

#include "framework/finders/result_grid.h"
#include "framework/window.h"

#include <QColor>

namespace zf {

/// What the message board and the to-do board do differently: their list, filters, columns and colours.
struct BoardKind {
    QString caption;
    /// The open records, a copy that nothing writes back through.
    View list;
    TextField number;
    DateField date;
    QString staffCaption;
    /// Two text filters, each kept to the rows whose field contains the trimmed text.
    struct TextFilter {
        QString caption;
        TextField field;
    };
    std::array<TextFilter, 2> texts;
    IntegerField closed;
    /// Of the row, after the closed mark's column.
    ListColumns columns;
    std::function<QColor(const Record&)> colour;
    QString processing;
    /// The window that rings a number, where the board offers one.
    QString dialling;
    /// The record window whose adjust right at its menu position, in the combined and the sales edition, is the
    /// board's.
    MenuPosition combinedPosition;
    MenuPosition salesPosition;
};

/// The name of the staff member whose code the row holds.
CellSource staffNameOf(const TextField& code);
/// The first bytes of a memo, as a list shows it.
CellSource memoStart(const TextField& memo, int bytes);

/// Urgencies 4 to 9 have colours of their own; every other row is white.
QColor urgencyColour(int urgency);

/// The rows that a board keeps of the open records: the staff code, the texts and an age of exactly `days` days.
struct BoardFilter {
    QString staff;
    std::array<QString, 2> texts;
    int days = 0;
};
void filterBoard(Records& rows, const BoardKind& kind, const BoardFilter& filter);

void registerBoard(const QString& name, const BoardKind& kind);

/// A board's current row, worked on in a window of its own: only the fields changed there are written back.
class ProcessingWindow : public Window {
protected:
    ProcessingWindow(const Opening& opening, const QString& caption, const Table& table, const TextField& number);

    /// `okbtn` and `quitbtn`.
    Piece saveAndCancel();
    /// An empty date takes the working date before the calendar opens on it.
    Piece withCalendar(Input& date);
    /// The name of the staff member whose code the row holds.
    Input& staffName(const QString& name, const TextField& code);

    Record row_;

private:
    void save();

    const Record read_;
    const Table& table_;
    const TextField number_;
};

} // namespace zf

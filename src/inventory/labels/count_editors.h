#pragma once

#include "framework/window.h"

namespace zf {

/// One of the editors in which the user corrects what labels will be printed, before they are: the rows come as
/// the opening's Records and go back, edited, as the outcome's. Quitting prints nothing.
struct LabelCountEditor {
    struct Column {
        QString caption;
        Field field;
        Mask mask = {};
        /// The firm's own caption, where it has one.
        const Parameter* ownCaption = nullptr;
    };

    QString name;
    QString caption;
    /// Of the rows, when the editor is opened without any.
    std::function<Shape()> shape;
    std::vector<Column> columns;
    QString okCaption;
    QString quitCaption;
    /// Below the grid.
    QString note;
    /// The first column is a goods code that fills the rest of its row.
    bool looksUpGoods = false;
};

void registerWindow(const LabelCountEditor& editor);
/// The rows as the user left them; nothing when the user quit.
std::optional<Records> correctCounts(Window& opener, const QString& editor, const Records& rows);

/// Each row as often as its count says; none for a count below 1.
Records repeatedByCount(const Records& rows, const Field& count, const std::vector<Field>& kept);

} // namespace zf

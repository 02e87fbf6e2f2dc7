#pragma once

#include "master/shapes/row_fields.h"

namespace zf {

/// How the to-do item window and the processing window show an item.
struct ToDoForm {
    const RowFields& field;
    /// The item shown, which the entry defaults fill.
    std::function<Record&()> row;
    Input& number;
    Input& date;
    Input& time;
    /// A date with its calendar button.
    std::function<Piece(Input&)> calendar;
};

/// Every field of the item; each date and time left empty takes the working date or the time when it is entered.
Piece toDoBody(const ToDoForm& form);

} // namespace zf

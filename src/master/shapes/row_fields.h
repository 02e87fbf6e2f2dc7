#pragma once

#include "framework/window.h"

namespace zf {

/// Makes the controls of a card, each bound to a field of its row and named after it.
class RowFields {
public:
    /// Of a Cursor or a Record.
    template <class Row>
    RowFields(Window& window, Row& row)
        : window(window), bind([&row](const Field& field) { return Binding(row, field); })
    {
    }

    Input& operator()(const QString& caption, const Field& field) const
    {
        return window.input(field.nameText(), caption, bind(field));
    }
    Input& memo(const QString& caption, const Field& field, int lines = 3) const
    {
        return window.memo(field.nameText(), caption, bind(field), lines);
    }
    Input& combo(const QString& caption, const Field& field, Choices choices) const
    {
        return window.combo(field.nameText(), caption, bind(field), std::move(choices));
    }
    Input& checkBox(const QString& caption, const Field& field) const
    {
        return window.checkBox(field.nameText(), caption, bind(field));
    }
    Input& options(const QString& caption, const Field& field, const QStringList& options) const
    {
        return window.options(field.nameText(), caption, options, bind(field));
    }
    Input& spinner(const QString& caption, const Field& field, int highest) const
    {
        return window.spinner(field.nameText(), caption, bind(field), 0, highest);
    }
    /// `fgetkey1`, the code of the row itself.
    Input& key(const QString& caption, const Lookup& lookup) const
    {
        return window.input("fgetkey1", caption, bind(lookup.key)).primaryKey(lookup);
    }
    /// Shows a field of the row that the code names.
    Input& nameOf(const QString& caption, const Field& code, const TextField& name) const
    {
        const auto read = [code, name, held = bind(code)] {
            return held.read().isEmpty() ? QString() : lookUp(code, held.read())[name];
        };
        return window.input(name.nameText(), caption, read);
    }

    Window& window;
    std::function<Binding(const Field&)> bind;
};

/// A date with a button that opens the calendar on it.
Piece withCalendarButton(Input& date);

} // namespace zf

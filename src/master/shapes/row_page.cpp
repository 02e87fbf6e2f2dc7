/*
 * Shows part of a row in a dialog and brings the edited copy back. The page works on its own copy
 * in subject, closeButton() finishes with it, and openRowPage() puts it into the opener's row.
 */
#include "master/shapes/row_page.h"

namespace zf {

RowPage::RowPage(const Opening& opening, const QString& caption)
    : Window(opening, {.caption = caption, .mode = opening.argumentAs<Subject>().mode}),
      subject(opening.argumentAs<Subject>())
{
}

Button& RowPage::closeButton(const QString& caption)
{
    Button& close = button("closebtn", caption, [this] { finish(Outcome::of(subject.row)); });
    // Escape presses the same button, so it hands the changes back rather than dropping them.
    onKey(Qt::Key_Escape, [&close] { close.press(); });
    return close.icon("ok").key('O').confirms();
}

void openRowPage(Window& opener, const QString& page, Record& row, const Field& field)
{
    const auto changed = opener.open(page, {.argument = RowPage::Subject{row, opener.mode(), field}}).as<Record>();
    // When the opener is not editing, the returned row is dropped.
    if (changed && opener.isEditing())
        row = *changed;
}

Registration sampleRowPage(const Table& table, const Field& field)
{
    return {.sample = [&table, field] {
        return Opening{.argument = RowPage::Subject{db().first(table), Mode::Edit, field}};
    }};
}

} // namespace zf

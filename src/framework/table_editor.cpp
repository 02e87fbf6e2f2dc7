#include "framework/table_editor.h"

namespace zf {

void registerWindow(const CodeTable& table, Registration registration)
{
    registerDescribed<TableEditor>(table.name, table, std::move(registration));
}

TableEditor::TableEditor(const Opening& opening, CodeTable description, Body body)
    : CommandWindow(
          opening,
          {.caption = description.caption, .placement = description.placement, .maximisable = description.maximisable}),
      rows(description.view), description_(std::move(description))
{
    addCommand(Command::Query, [this] { browse(); }).visible(description_.queryButton);
    addCommand(Command::Edit, [this] { edit(); });
    addCommand(Command::Save, [this] { save(); });
    addCommand(Command::Undo, [this] { browse(); });
    addCommand(Command::Print, [this] { description_.print(*this); }).visible(description_.print != nullptr);
    addCommand(Command::Adjust, [this] { openAdjustWindow(); }).visible(description_.adjustButton);
    addCommand(Command::Quit, [this] {
        logExit(bilingual("離開處理", "Quit"), "closebtn");
        finish();
    });
    if (description_.helpTopic)
        addHelpBar(*description_.helpTopic);

    rows.requery();
    description_.columns(table.rows(14));
    if (body == Body::GridOnly)
        setBody(table);
}

void TableEditor::edit()
{
    const int position = rows.position();
    rows.requery();
    rows.moveTo(position);
    rowsShown();
    setMode(Mode::Edit);
    refresh();
    table.focus();
}

void TableEditor::save()
{
    if (!prepareSave())
        return;
    focusPath().abandon();
    rows.removeIf([this](const Record& row) {
        return std::ranges::any_of(description_.required,
                                   [&](const Field& field) { return row.value(field).isEmpty(); });
    });
    if (description_.beforeSave)
        description_.beforeSave(rows);

    try {
        db().transaction([this] {
            rows.commit();
            if (description_.writeMore)
                description_.writeMore(rows);
        });
    } catch (const Error& error) {
        browse();
        const QString usual = bilingual("W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!");
        msgbox(description_.failureMessage.isEmpty() ? usual : description_.failureMessage);
        msgbox("C" + error.message());
        return;
    }
    browse();
    msgbox(bilingual("S存檔完畢!", "SSave completed!"));
}

void TableEditor::browse()
{
    setMode(Mode::Browse);
    rows.requery();
    rowsShown();
    refresh();
}

} // namespace zf

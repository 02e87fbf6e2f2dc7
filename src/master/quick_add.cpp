/*
 * Lets a user who types an unknown code add its record at once. offerToAdd() opens the dialog with
 * the typed code, QuickAddWindow::save() stores the row and finishes with its code, and that code
 * goes back into the field. When nothing was added, the field stays as typed.
 */
#include "master/quick_add.h"

namespace zf {
namespace {

bool offerToAdd(Input& code, bool allowed, const QString& dialog)
{
    if (!allowed) {
        msgbox("S 資料不存在,請重新輸入");
        return false;
    }
    if (!confirm("Y 資料不在檔內,是否新增?"))
        return false;
    const Outcome added = code.window().open(dialog, {.key = code.text()});
    if (added)
        code.setValue(added.key);
    return bool(added);
}

} // namespace

bool offerNewCustomer(Input& code)
{
    return offerToAdd(code, settings().on(param::addCustomersOnline), "newctm");
}

bool offerNewGoods(Input& code, const YesNo& allowed)
{
    return offerToAdd(code, settings().on(allowed), "newgoods");
}

QuickAddWindow::QuickAddWindow(const Opening& opening, const QString& caption, const View& view,
                               QString blankCodeMessage)
    : Window(opening, {.caption = caption, .mode = Mode::New}), row(view, Cursor::Buffering::Row),
      blankCodeMessage_(std::move(blankCodeMessage))
{
    row.startRow().set(view.key, opening.key);
}

void QuickAddWindow::setBody(const Piece& fields)
{
    Window::setBody(Column{fields, okAndQuit([this] { save(); })});
}

void QuickAddWindow::save()
{
    const Field& key = row.view().key;
    const Value code = row.current().value(key);
    if (code.isEmpty()) {
        msgbox(blankCodeMessage_);
        return;
    }

    bool taken = false;
    try {
        // The test and the insert share one transaction, so that the code is tested right before
        // the row is stored. A taken code keeps the window open for another try; a database error
        // closes it without a code.
        db().transaction([&] {
            taken = db().exists(key, code);
            if (!taken)
                row.commit();
        });
    } catch (const DatabaseError&) {
        msgbox("S存檔不成功,請重試!");
        return finish();
    }
    if (taken)
        sayKeyIsTaken();
    else
        finish(Outcome::chosen(code.toText()));
}

} // namespace zf

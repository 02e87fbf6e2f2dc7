/*
 * Turns a test's steps into Qt key, mouse and input method events on the real widgets, and reads
 * back what those widgets show. The steps that send input end in run(), which hands a closure to
 * program_ and returns once the event loop has settled and the jobs beside the windows are done.
 * Keys go to the focus inside frontWidget(), so an open menu or message box takes them before the
 * window beneath it. Names of controls and columns are looked up in front(), and one that matches
 * nothing throws an Error.
 */
#include "support/clerk.h"

#include "support/stand_ins.h"

#include "framework/finders/result_grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace zf::test {
namespace {

// Qt texts mark their shortcut letter with &, so "&Save as" and "Saveas" compare equal once both
// are squeezed. Case still counts.
QString squeezed(QString text)
{
    return text.remove(u' ').remove(u'&');
}

// A window in which nothing has taken the focus yet gives null; the window itself then gets the
// keys.
QWidget* keyTarget(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

// The position of a pair in `names` is the column's index in `view`, hidden columns included. The
// view is borrowed from the window and must not outlive it.
struct Columns {
    TableView* view;
    /// The caption and the field of each.
    std::vector<std::pair<QString, QString>> names;

    // Hidden columns cannot match but are still counted, so the result fits the view: with column
    // 0 hidden, a match on the second pair gives 1. Captions are compared without blanks, fields
    // exactly, and the first match wins.
    int indexOf(const QString& column) const
    {
        for (int index = 0; const auto& [caption, field] : names) {
            if (!view->isColumnHidden(index) && (squeezed(caption) == squeezed(column) || field == column))
                return index;
            ++index;
        }
        throw Error("no column " + column);
    }
};

// An empty name takes the first control that is a grid or a result list. A named control that is
// neither is passed over, which ends in the Error.
Columns columnsOf(const Window& window, const QString& name)
{
    for (const auto& control : window.controls()) {
        if (!name.isEmpty() && control->name() != name)
            continue;
        Columns columns{};
        if (const auto* grid = dynamic_cast<Grid*>(control.get())) {
            columns.view = &grid->view();
            for (const Input* column : grid->columns())
                columns.names.emplace_back(column->caption(), column->field().nameText());
        } else if (const auto* list = dynamic_cast<ResultGrid*>(control.get())) {
            columns.view = &list->view();
            for (const ListColumn& column : list->columns())
                columns.names.emplace_back(column.caption, column.source.field.nameText());
        }
        if (columns.view)
            return columns;
    }
    throw Error("no grid " + name + " in " + window.name());
}

} // namespace

// Closes whatever the test left open, front first. This must happen here, because program_ is
// destroyed right after this body and needs every loop the program entered to have ended. The
// bound of 50 tries keeps a window that refuses to close from holding up the run forever.
WindowTest::~WindowTest()
{
    for (int tries = 0; tries < 50; ++tries) {
        QWidget* plain =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        // A modal Window of the program's own is not closed as a plain widget but ended through
        // finish() below.
        if (plain && !dynamic_cast<Window*>(plain))
            run([plain] { plain->close(); });
        else if (!openWindows().empty())
            run([] { front().finish(); });
    }
    // Objects given to deleteLater() are deleted now, while the installation, which belongs to the
    // base class, still exists.
    run([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
}

void WindowTest::run(std::function<void()> action)
{
    program_.run([action = std::move(action)] { guarded(action); });
    // A device's job beside a window ends in moments, unless the test hangs the device on purpose; one whose result
    // has opened a window waits for the test's next step.
    const auto jobsBeside = [] {
        return std::ranges::count_if(openWindows(), [](const Window* window) {
            return window->hasWorkBeside() && !window->resultWaitsForUser();
        });
    };
    // The empty actions give the event loop turns in which a job's result can arrive. With one
    // device hung on purpose, a count of 1 already ends the wait. After 20 seconds the wait ends
    // without an error.
    for (const QDeadlineTimer limit(20'000); jobsBeside() > Hang::hanging && !limit.hasExpired(); QThread::msleep(1))
        program_.run([] {});
}

void WindowTest::open(const QString& name, Opening opening)
{
    // Everything is captured by value: run() returns while the window is still open, so this
    // closure stays suspended on the program's stack long after the caller's arguments are gone.
    // outcome_ is set only when openWindow() returns.
    run([=, this] { outcome_ = openWindow(name, opening); });
}

// The condition is asked on the test's stack between two turns of the program, and once more at
// the end, so one that comes true in the last turn still counts.
bool WindowTest::waitUntil(const std::function<bool()>& done)
{
    for (const QDeadlineTimer limit(20'000); !done() && !limit.hasExpired(); QThread::msleep(2))
        run([] {});
    return done();
}

Window& WindowTest::front()
{
    if (openWindows().empty())
        throw Error("no window is open");
    return *openWindows().back();
}

QString WindowTest::frontName()
{
    return openWindows().empty() ? QString() : front().name();
}

// A popup comes before a modal dialog because it can be open on top of one. A modal widget that is
// itself a Window is left to front().
QWidget& WindowTest::frontWidget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return *popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && !dynamic_cast<Window*>(modal) ? *modal : front();
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Qt's key codes below 0x80 equal the ASCII characters: Key_A is 0x41, which gives "a". Keys
    // such as Return lie far above and carry no text, nor does a key with a modifier.
    const bool isCharacter = key < 0x80 && modifiers == Qt::NoModifier;
    const QString text = isCharacter ? QString(QChar(key)).toLower() : QString();
    run([=, target = keyTarget(frontWidget())] {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // The press may delete its target, for instance by closing the window. If it opens a modal
        // window instead, sendEvent() returns, and the release follows, only after that window has
        // closed.
        const QPointer alive(target);
        QApplication::sendEvent(target, &event);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        if (alive)
            QApplication::sendEvent(target, &release);
    });
}

void WindowTest::type(const QString& text)
{
    for (const QChar character : text) {
        // The target is looked up anew for each character, since the one before may have moved the
        // focus or opened an editor.
        run([=, target = keyTarget(frontWidget())] {
            if (character.unicode() < 0x80)
                return QTest::keyClick(target, character.toLatin1());
            QInputMethodEvent event;
            event.setCommitString(character);
            QApplication::sendEvent(target, &event);
        });
    }
}

void WindowTest::replaceText(const QString& text)
{
    // With everything selected, the first character typed replaces the old text. An empty text
    // types nothing, so Backspace has to remove the selection.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    type(text);
}

bool WindowTest::enterUntil(const QString& field, int presses)
{
    // The focus is checked before each press, so a field that already has it gets no Enter at all.
    for (int pressed = 0; pressed < presses && focused() != field; ++pressed)
        press(Qt::Key_Enter);
    return focused() == field;
}

void WindowTest::expectTypedOverOnClick(const QString& field, const QString& typed)
{
    SCOPED_TRACE(field.toStdString());
    alt('U');
    alt('A');
    click(field);
    type(typed);
    EXPECT_EQ(text(field), typed);
    // Up and Down leave the field and come back to it. With "12" typed before, the "30" typed now
    // must give "1230"; a selection left by re-entering would give "30".
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    ASSERT_EQ(focused(), field);
    type("30");
    EXPECT_EQ(text(field), typed + "30");
}

void WindowTest::enterOne(const QString& text)
{
    if (!text.isEmpty())
        replaceText(text);
    press(Qt::Key_Return);
}

void WindowTest::mouse(Gesture gesture, QWidget* widget, QPoint place)
{
    if (!widget->isVisible())
        throw Error(widget->objectName() + " is not shown");
    // sendEvent() does no hit testing, so the innermost child under the place is found here. A
    // child at (5, 3) turns the place (8, 10) into its own (3, 7).
    while (QWidget* inner = widget->childAt(place)) {
        place = inner->mapFrom(widget, place);
        widget = inner;
    }
    // The press may destroy the widget; the events that are left are then dropped.
    const auto send = [=, this, target = QPointer(widget)](QEvent::Type type, Qt::MouseButton button) {
        run([=] {
            if (!target)
                return;
            const QPoint global = target->mapToGlobal(place);
            // On a release the button is already up, so the set of held buttons is empty.
            QMouseEvent event(type, place, global, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                              {});
            QContextMenuEvent menu(QContextMenuEvent::Mouse, place, global);
            QApplication::sendEvent(target, type == QEvent::ContextMenu ? static_cast<QEvent*>(&menu) : &event);
        });
    };
    const Qt::MouseButton button = gesture == Gesture::RightClick ? Qt::RightButton : Qt::LeftButton;
    send(QEvent::MouseButtonPress, button);
    send(QEvent::MouseButtonRelease, button);
    // A double click is press, release, then the double-click event. The context menu event has to
    // be sent by hand, because Qt derives it only from mouse input of the window system.
    if (gesture != Gesture::Click)
        send(gesture == Gesture::RightClick ? QEvent::ContextMenu : QEvent::MouseButtonDblClick, button);
}

void WindowTest::mouse(Gesture gesture, const QString& name)
{
    // A leading slash belongs to a control's path and does not split off an option.
    const bool isOption = name.contains(u'/') && !name.startsWith(u'/');
    QWidget* widget = control(isOption ? name.section(u'/', 0, 0) : name).widget();
    for (QRadioButton* option : widget->findChildren<QRadioButton*>()) {
        if (squeezed(option->text()) == squeezed(name.section(u'/', 1)))
            widget = option;
    }
    revealWidget(widget);
    // At most 8 pixels from the left edge, or the middle of a narrower widget: 100 wide gives 8,
    // 10 wide gives 5.
    mouse(gesture, widget, {std::min(8, widget->width() / 2), widget->height() / 2});
}

void WindowTest::mouse(Gesture gesture, int row, const QString& column, const QString& grid)
{
    const Columns columns = columnsOf(front(), grid);
    const int index = columns.indexOf(column);
    revealWidget(columns.view);
    // Scrolling comes first, because cellRect() depends on the scroll position. Its result is in
    // the viewport's coordinates, so the viewport gets the click.
    columns.view->scrollTo(columns.view->model()->index(row, index));
    const QPoint place = columns.view->cellRect(row, index).center();
    // The first click may bring up the cell's editor, which then gets the rest.
    if (gesture != Gesture::Click)
        mouse(Gesture::Click, columns.view->viewport(), place);
    mouse(gesture, columns.view->viewport(), place);
}

void WindowTest::click(const QString& control)
{
    mouse(Gesture::Click, control);
}

void WindowTest::rightClick(const QString& control)
{
    mouse(Gesture::RightClick, control);
}

void WindowTest::doubleClick(const QString& control)
{
    mouse(Gesture::DoubleClick, control);
}

void WindowTest::fill(const QString& name, const QString& text)
{
    click(name);
    // Without this check the text would go into whichever field holds the focus.
    if (!control(name).hasFocus())
        throw Error(name + " did not take the focus; it is in " + focused());
    replaceText(text);
}

void WindowTest::choose(const QString& name, const QString& entry)
{
    auto* box = qobject_cast<QComboBox*>(control(name).widget());
    if (!box)
        throw Error(name + " is not a list to choose from");
    run([target = &control(name)] { target->focus(); });
    // The match ignores case and takes the first entry that begins so; -1 means none does.
    const int index = box->findText(entry, Qt::MatchStartsWith);
    if (index < 0 || !control(name).hasFocus())
        throw Error("cannot choose " + entry + " in " + name);
    press(Qt::Key_F2);
    // This only moves the highlight in the list; Return then takes the entry as it would for a
    // user.
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    press(Qt::Key_Return);
}

void WindowTest::chooseFromMenu(const QString& entry)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list is empty, and the same Error is thrown as for an unknown entry.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (squeezed(action->text()) == squeezed(entry)) {
            menu->setActiveAction(action);
            return press(Qt::Key_Return);
        }
    }
    throw Error("no menu entry " + entry);
}

void WindowTest::clickCell(int row, const QString& column, const QString& grid)
{
    mouse(Gesture::Click, row, column, grid);
}

void WindowTest::rightClickCell(int row, const QString& column, const QString& grid)
{
    mouse(Gesture::RightClick, row, column, grid);
}

void WindowTest::doubleClickCell(int row, const QString& column, const QString& grid)
{
    mouse(Gesture::DoubleClick, row, column, grid);
}

void WindowTest::fillCell(int row, const QString& column, const QString& text, const QString& grid)
{
    clickCell(row, column, grid);
    replaceText(text);
}

Control& WindowTest::control(const QString& name)
{
    if (Control* named = front().findControl(name))
        return *named;
    for (const auto& control : front().controls()) {
        const auto* input = dynamic_cast<Input*>(control.get());
        const bool isField = input && input->field().nameText() == name;
        // Controls whose whole is a Grid are passed over, even when their field or caption fits;
        // cells are reached by row and column instead.
        if (!dynamic_cast<Grid*>(control->whole()) && (isField || squeezed(control->caption()) == squeezed(name)))
            return *control;
    }
    throw Error("no control " + name + " in " + frontName());
}

QString WindowTest::text(const QString& name)
{
    const auto* input = dynamic_cast<Input*>(&control(name));
    return input ? input->shownText() : control(name).caption();
}

bool WindowTest::isShown(const QString& name)
{
    // isHidden() tells only of the widget itself, not of a parent that is not shown.
    return control(name).isVisible() && !control(name).widget()->isHidden() &&
           front().isPlaced(*control(name).widget());
}

bool WindowTest::isEnabled(const QString& name)
{
    return control(name).widget()->isEnabled();
}

bool WindowTest::isEditable(const QString& name)
{
    return control(name).canTakeFocus();
}

QString WindowTest::focused()
{
    const Control* current = front().focusPath().current();
    const auto* input = dynamic_cast<const Input*>(current);
    return input && !input->field().isNull() ? input->field().nameText() : current ? current->name() : QString();
}

QStringList WindowTest::usableButtons(const QString& bar)
{
    QStringList names;
    for (const Control* button : control(bar).parts()) {
        // A widget is visible only when its parents are too, so a hidden bar gives no names.
        if (button->widget()->isVisible() && button->widget()->isEnabled())
            names << button->name();
    }
    return names;
}

QString WindowTest::cell(int row, const QString& column, const QString& grid)
{
    const Columns columns = columnsOf(front(), grid);
    return columns.view->textAt(row, columns.indexOf(column));
}

QStringList WindowTest::rows(const QStringList& wanted, const QString& grid)
{
    const Columns columns = columnsOf(front(), grid);
    QStringList texts;
    for (int row = 0; row < columns.view->model()->rowCount(); ++row) {
        QStringList cells;
        // Columns are looked up row by row, so a grid without rows gives an empty list whatever
        // columns are asked for.
        for (const QString& column : wanted)
            cells << columns.view->textAt(row, columns.indexOf(column));
        texts << cells.join(u'|');
    }
    return texts;
}

QStringList WindowTest::headings(const QString& grid)
{
    const Columns columns = columnsOf(front(), grid);
    QStringList captions;
    for (int index = 0; const auto& [caption, field] : columns.names) {
        // The index moves on for hidden columns too, which keeps it in step with `names`.
        if (!columns.view->isColumnHidden(index++))
            captions << squeezed(caption);
    }
    return captions;
}

} // namespace zf::test

/*
 * Carries values between a field's binding and its widget, and runs the hooks, checks and gestures
 * that a window attaches to the field. Typing only sets typed_; commitTyped() writes it to the
 * binding when the field is checked or before a gesture runs, or noteTyping() writes it at once if
 * someone listens for changes. refresh() goes the other way and displays the bound value when it
 * differs from shown_, the value last displayed. Resetting shown_ therefore forces a new display.
 * On a visit entered() comes first, then check(), which may keep the focus, and then left().
 */
#include "framework/controls/input.h"

#include "framework/accessories/accessories.h"
#include "framework/controls/grid.h"
#include "framework/window.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/paths.h"

#include <QAbstractSpinBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace zf {
namespace {

void runAll(const std::vector<Action>& actions)
{
    for (const Action& action : actions)
        action();
}

/// The field's file, or one that the user chooses when it is blank.
QString fileOf(const Input& input, const QString& filter)
{
    if (!input.isEmpty())
        return input.text().trimmed();
    const QString chosen = QFileDialog::getOpenFileName(&input.window(), {}, workingFolder(), filter);
    // A cancelled dialog must stay empty and not be turned into a path.
    return chosen.isEmpty() ? chosen : storablePath(chosen);
}

} // namespace

Input::Input(Window& window, const QString& name, Binding binding, Control* whole)
    : ControlOf(window, name, whole), binding_(std::move(binding))
{
}

void Input::setValue(const Value& value)
{
    // Writes past the checks and without the hooks for changes; who needs those runs them, as
    // pick() does. Unfinished typing is forgotten, or the next commit would write it over this
    // value.
    if (!binding_.write)
        throw Error(name() + " 是唯讀欄位");
    binding_.write(value);
    typed_ = false;
    picked_ = false;
    shown_.reset();
}

Input& Input::mask(const Mask& mask)
{
    mask_ = mask.text();
    // The value is the same but looks different under the new mask, so it has to be displayed
    // again.
    shown_.reset();
    configure();
    return *this;
}

Input& Input::width(int digits)
{
    digits_ = digits;
    configure();
    return *this;
}

Input& Input::typedWidth(int bytes)
{
    typedBytes_ = bytes;
    return *this;
}

int Input::typedBytes() const
{
    const int whole = field().type.width;
    // A wish can only narrow the field: with a field width of 10, 6 gives 6 and 12 gives 10. A
    // field width of 0 sets no bound.
    return typedBytes_ > 0 && (whole == 0 || typedBytes_ < whole) ? typedBytes_ : whole;
}

Input& Input::readOnly(bool readOnly)
{
    readOnly_ = readOnly;
    return *this;
}

Input& Input::editableWhen(Condition condition)
{
    editableWhen_ = std::move(condition);
    return *this;
}

Input& Input::alwaysEditable()
{
    alwaysEditable_ = true;
    return *this;
}

Input& Input::password()
{
    password_ = true;
    configure();
    return *this;
}

Input& Input::replacedByTyping()
{
    replacedByTyping_ = true;
    return *this;
}

Input& Input::chineseInput()
{
    chineseInput_ = true;
    return *this;
}

Input& Input::offer(Offer offer, Action action)
{
    // Of several offers the one that comes first in Offer wins, in whatever order they are made.
    if (offered_ <= offer)
        return *this;
    offered_ = offer;
    doubleClick_ = {std::move(action)};
    return *this;
}

Input& Input::phrases()
{
    return offer(Offer::Phrases, [this] {
        if (const Outcome phrase = window().open("seekphra", {.key = text().trimmed()})) {
            // perform() has committed the typing before this runs, so the phrase is added to what
            // the user has just typed.
            setValue(text().trimmed() + (keepsPhraseAsListed() ? phrase.key : phrase.key.trimmed()));
            focusAtEnd();
        }
    });
}

Input& Input::calendar()
{
    return offer(Offer::Calendar, [this] {
        if (const auto day = askDate(window(), date()))
            setValue(*day);
    });
}

Input& Input::photo()
{
    return offer(Offer::Photo, [this] {
        if (const Outcome picture = window().open("showphoto", {.key = fileOf(*this, "*.jpg *.jpeg *.png *.bmp")}))
            setValue(picture.key);
    });
}

Input& Input::spreadsheet()
{
    return offer(Offer::Spreadsheet, [this] {
        const QString file = fileOf(*this, "*.xls *.xlsx *.csv");
        if (!file.isEmpty())
            desktop().openDocument(resolvePath(file));
        // After a cancelled choice this only blanks a field that was blank before.
        setValue(file);
    });
}

Input& Input::lookUp(const Lookup& lookup)
{
    lookup_ = lookup;
    setTip(bilingual("按滑鼠二下可瀏覽資料", "Browsable data under the mouse two"));
    return onDoubleClick([this] { pick(); });
}

Input& Input::primaryKey(const Lookup& lookup)
{
    primaryKey_ = true;
    return lookUp(lookup);
}

Input& Input::onUnknownCode(Check decide)
{
    unknownCode_ = std::move(decide);
    return *this;
}

Input& Input::anyCode()
{
    return onUnknownCode([] { return true; });
}

void Input::pick()
{
    if (const Outcome code = window().open(lookup_->pickList, {.key = text()})) {
        setValue(code.key);
        // Has to follow setValue(), which clears the flag. The hooks are run by hand because
        // setValue() does not run them.
        picked_ = true;
        runAll(changed_);
    }
}

Input& Input::onEntered(Action action)
{
    entered_.push_back(std::move(action));
    return *this;
}

Input& Input::onCheck(Check check)
{
    checks_.push_back(std::move(check));
    return *this;
}

Input& Input::onChecked(Action action)
{
    // A check that always passes: the action takes its turn among the checks and is not reached
    // when an earlier one refuses.
    return onCheck([action = std::move(action)] {
        action();
        return true;
    });
}

Input& Input::onLeft(Action action)
{
    left_.push_back(std::move(action));
    return *this;
}

Input& Input::onChanged(Action action)
{
    changed_.push_back(std::move(action));
    return *this;
}

Input& Input::onRightClick(Action action, When when)
{
    rightClick_ = {std::move(action), when};
    return *this;
}

Input& Input::onDoubleClick(Action action, When when)
{
    doubleClick_ = {std::move(action), when};
    offered_ = Offer::Own;
    return *this;
}

Input& Input::onClick(Action action)
{
    click_ = {std::move(action)};
    return *this;
}

Input& Input::onKey(Qt::Key key, Action action)
{
    keys_[key] = std::move(action);
    return *this;
}

void Input::focusAtEnd()
{
    focus();
    // refresh() may place the caret as on entering when it displays a new value, so the caret can
    // go to the end only after it.
    refresh();
    placeCaret(Caret::AtEnd);
}

bool Input::hooksApply() const
{
    return alwaysEditable_ || window().isEditing();
}

bool Input::isEditable() const
{
    // A primary key can be typed only while a new record is made; in other modes the field is
    // closed even during an entry.
    return binding_.write && !readOnly_ && hooksApply() && (!primaryKey_ || window().mode() == Mode::New) &&
           isEnabled() && (!editableWhen_ || editableWhen_());
}

bool Input::wantsCapitals() const
{
    return lookup_ && settings().on(param::upperCaseCodes);
}

void Input::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    configure();
}

void Input::refresh()
{
    // A grid shows the editor of one cell at most.
    if (grid_ && !hasFocus())
        return;
    if (!grid_)
        Control::refresh();
    showEditable(isEditable());
    // Unfinished typing survives the refresh after each step, because the bound value has not
    // changed meanwhile.
    if (const Value now = value(); !shown_ || now != *shown_) {
        // Filling the widget can raise the same signals as typing; noteTyping() and noteChoice()
        // ignore them while this is set.
        const QScopedValueRollback quiet(displaying_, true);
        display(now);
        shown_ = now;
        typed_ = false;
        if (hasFocus())
            placeCaret(Caret::OnEntering);
    }
}

bool Input::canTakeFocus() const
{
    // A cell of a grid can be entered when closed, to be looked at or pressed; a field on its own
    // has to be editable.
    return grid_ ? isVisible() && grid_->canTakeFocus() : isVisible() && isEditable() && window().isPlaced(*widget());
}

void Input::takeFocus()
{
    if (grid_)
        grid_->focusCurrentCell();
    else
        Control::takeFocus();
}

void Input::entered()
{
    abandon();
    const bool wasEmpty = isEmpty();
    if (hooksApply())
        runAll(entered_);
    // Remembers that the hooks filled a blank field, so that the first click selects the whole
    // text.
    filledOnEntry_ = (wasEmpty && !isEmpty()) || window().showsFirstValue(*this);
    // A hook may have sent the focus elsewhere, and caret and keyboard then belong to another
    // field.
    if (!hasFocus())
        return;
    refresh();
    placeEnteredCaret();
    switchKeyboard(true);
}

void Input::commitTyped()
{
    if (!typed_)
        return;
    binding_.write(typedValue());
    // Reached only if the write did not throw; otherwise the text still counts as typed.
    typed_ = false;
    shown_.reset();
}

bool Input::check()
{
    if (!hooksApply())
        return true;
    // The value is written before the checks, so they find it in the record, and a refused one
    // stays there unless something takes it out. picked_ lasts until they are through, so they can
    // still ask for it.
    const bool passed = window().attempt([this] { commitTyped(); }) && runChecks();
    picked_ = false;
    if (passed)
        return true;
    refresh();
    placeCaret(Caret::OnEntering);
    return false;
}

bool Input::runChecks()
{
    // The code is checked first, and the first refusal ends the round, so later checks may rely on
    // the earlier ones.
    return checkCode() && std::ranges::all_of(checks_, [](const Check& check) { return check(); });
}

bool Input::checkCode()
{
    if (!lookup_ || isEmpty() || !isEditable())
        return true;

    // A primary key must not be on file yet, any other code must be. For an unknown code
    // unknownCode_ decides, and when it refuses no message is added here.
    const bool onFile = db().exists(lookup_->key, value());
    if (primaryKey_ && onFile)
        sayKeyIsTaken();
    else if (primaryKey_ || onFile || (unknownCode_ && unknownCode_()))
        return true;
    else if (!unknownCode_)
        sayCodeIsUnknown();
    // With this setting a refused code is wiped; otherwise it stays to be corrected.
    if (settings().text(setting::touchMode) == "!")
        setValue({});
    return false;
}

void Input::left()
{
    switchKeyboard(false);
    if (hooksApply())
        runAll(left_);
}

void Input::abandon()
{
    typed_ = false;
    shown_.reset();
}

void Input::switchKeyboard(bool toChinese) const
{
    if (!chineseInput_ || !settings().on(param::switchKeyboardLayouts))
        return;
    // A layout that cannot be switched is reported, but does not keep the user from entering or
    // leaving the field.
    try {
        keyboard().activate(toChinese ? Keyboard::Layout::Phonetic : Keyboard::Layout::English);
    } catch (const Error& error) {
        msgbox("C" + error.message());
    }
}

void Input::noteTyping()
{
    if (displaying_)
        return;
    typed_ = true;
    picked_ = false;
    // Without listeners the text waits for check(). With them it is written at every keystroke, as
    // the hooks read the bound value; typed_ stays set, so check() commits it once more.
    if (changed_.empty())
        return;
    try {
        binding_.write(typedValue());
    } catch (const Error&) {
        return; // Half a date is no change yet.
    }
    // Not displayed again: the text stays as it is being typed.
    shown_ = value();
    window().step([this] { runAll(changed_); });
}

void Input::noteChoice()
{
    if (displaying_)
        return;
    typed_ = true;
    // A choice is complete at once, so it is committed and checked without waiting for the focus
    // to leave. The result is not used here: it is check() that can hold the focus.
    window().step([this] {
        commitTyped();
        runAll(changed_);
        runChecks();
    });
}

bool Input::perform(const Gesture& gesture)
{
    if (!gesture.action || !isEnabled() || (gesture.when == When::Editing && !hooksApply()))
        return false;
    // What the gesture yields goes into this field, so one that could be typed in must have got the focus.
    if (gesture.when == When::Editing && !grid_ && binding_.write && !readOnly_ && !hasFocus())
        return false;
    window().step([&] {
        // The action finds in the record what has been typed so far, and a value it sets is not
        // overwritten later by that text.
        commitTyped();
        if (grid_)
            grid_->edit(gesture.action);
        else
            gesture.action();
    });
    return true;
}

bool Input::doubleClick()
{
    // A closed cell has no use for a pick list.
    return (!lookup_ || isEditable() || doubleClick_.when == When::Always) && perform(doubleClick_);
}

void Input::rightClick(QPoint place)
{
    if (perform(rightClick_) || !textWidget() || (lookup_ && !captionWidget()))
        return;
    QMenu menu(&window());
    addEditActions(menu, textWidget());
    menu.exec(place);
}

bool Input::handleKey(const QKeyEvent& key)
{
    if (isPlain(key)) {
        // Both Enter keys count as Return, so one onKey() serves the two.
        const int code = isEnter(key) ? Qt::Key_Return : key.key();
        if (const auto taken = keys_.find(code); taken != keys_.end() && perform({taken->second}))
            return true;
        if (code == Qt::Key_F2 && isEditable()) {
            // F2 opens the list of a field that has no double-click action to run.
            if (!doubleClick())
                dropDown();
            return true;
        }
        // Takes back the typing. In a window with a cancel button Escape is not used here and goes
        // on.
        if (code == Qt::Key_Escape && typed_ && !window().hasCancelButton()) {
            abandon();
            refresh();
            return true;
        }
    }
    // The field's own keys come first; the grid gets what is left for moving between cells.
    return grid_ && grid_->handleCellKey(*this, key);
}

bool Input::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!hasFocus() && canTakeFocus()) {
            focus();
            // The first click selects a number, a date or what entering filled in whole, so that typing replaces it.
            if (textWidget() && (field().type.kind != Value::Kind::Text || filledOnEntry_) &&
                !qobject_cast<QAbstractSpinBox*>(watched))
                return true;
        }
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && perform(click_))
            return true;
        // A click on a closed field, or on one the focus could not reach because another field
        // refused to let go, is kept from the widget.
        return !hasFocus() || !isEditable();
    case QEvent::MouseButtonDblClick: return doubleClick() || !hasFocus();
    case QEvent::ContextMenu: rightClick(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
    // Turning the wheel over a field in passing must not change its value; a memo may scroll.
    case QEvent::Wheel: return !hasFocus() && field().type != type::memo;
    default: return Control::eventFilter(watched, event);
    }
}

Scriptable Input::scriptable()
{
    Scriptable object = Control::scriptable();
    // A program can set a password but reads back only an empty value.
    object.properties["value"] = {[this] { return password_ ? Value() : value(); },
                                  [this](const Value& value) { setValue(value); }};
    object.properties["inputmask"] = {[this] { return mask_; }, [this](const Value& text) { mask(text.toText()); }};
    object.expose("readonly", readOnly_);
    object.expose("pimemode7", chineseInput_);
    // To a program the label, the column heading and the text box are parts of the field.
    for (const char* part : {"label1", "header1", "text1"})
        object.members[part] = [this] { return scriptable(); };
    return object;
}

void sayKeyIsTaken()
{
    showMessage({Message::Icon::Stop, bilingual("此編號已存在檔內", "This number already exists within the file")});
}

void sayCodeIsUnknown()
{
    showMessage({Message::Icon::Stop, bilingual("此資料不在檔內", "Numbers are not file")});
}

} // namespace zf

#include "framework/window.h"

#include "core/clock.h"
#include "core/mask.h"
#include "data/database.h"
#include "platform/paths.h"
#include "script/script_host.h"
#include "services/look.h"
#include "services/messages.h"
#include "services/operation_log.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zf {
namespace {

Window* steppingWindow = nullptr;
std::function<void()> refusalHeard;

QWidget* parentFor(const Opening& opening)
{
    // A modal window blocks every window but its own children.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : opening.opener && opening.opener->isVisible() ? opening.opener : mainWindow();
}

Rights rightsFor(const Opening& opening)
{
    if (opening.position)
        return session().rightsAt(*opening.position);
    Rights rights;
    if (opening.opener && !opening.opener->rights().allow(Right::Adjust))
        rights.deny(Right::Adjust);
    return rights;
}

constexpr auto withoutCloseBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;

} // namespace

Window::Window(const Opening& opening, const Traits& traits)
    : QDialog(parentFor(opening), withoutCloseBox), opening_(opening), rights_(rightsFor(opening)), mode_(traits.mode),
      placement_(traits.placement), standardStart_(traits.standardStart), logsOpening_(traits.logsOpening),
      maximised_(traits.maximised)
{
    session().workingDate = clock::today();
    forgetLookUps();
    setObjectName(opening.name);
    setWindowTitle(traits.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, traits.maximisable);
    setModal(opening.modal.value_or(traits.modal));
    setAttribute(Qt::WA_QuitOnClose, false);
    backstage_->hide();
    if (traits.firmColour) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colourFromSetting(settings().integer(setting::windowColour)));
        setPalette(colours);
    }
}

Window::~Window()
{
    leaveJobs();
    noteClosed(*this);
}

void Window::setMode(Mode mode)
{
    focus_.abandon();
    mode_ = mode;
}

Input& Window::input(const QString& name, const QString& caption, Binding binding)
{
    return adopt(makeLine(*this, name, caption, std::move(binding)));
}

Input& Window::memo(const QString& name, const QString& caption, Binding binding, int lines)
{
    return adopt(makeMemo(*this, name, caption, std::move(binding), lines));
}

Input& Window::combo(const QString& name, const QString& caption, Binding binding, Choices choices)
{
    return adopt(makeCombo(*this, name, caption, std::move(binding), std::move(choices)));
}

Input& Window::listBox(const QString& name, const QString& caption, Binding binding, Choices choices)
{
    return adopt(makeListBox(*this, name, caption, std::move(binding), std::move(choices)));
}

Input& Window::checkBox(const QString& name, const QString& caption, Binding binding)
{
    return adopt(makeCheckBox(*this, name, caption, std::move(binding)));
}

Input& Window::options(const QString& name, const QString& caption, const QStringList& options, Binding binding,
                       Qt::Orientation direction)
{
    const int across = direction == Qt::Horizontal ? static_cast<int>(options.size()) : 1;
    return optionsInRows(name, caption, options, std::move(binding), across);
}

Input& Window::optionsInRows(const QString& name, const QString& caption, const QStringList& options, Binding binding,
                             int across)
{
    return adopt(makeOptions(*this, name, caption, std::move(binding), options, across));
}

Input& Window::optionsWithNotes(const QString& name, const QString& caption, const QStringList& options,
                                const QStringList& notes, Binding binding)
{
    return adopt(makeOptions(*this, name, caption, std::move(binding), options, 1, notes));
}

Input& Window::spinner(const QString& name, const QString& caption, Binding binding, int lowest, int highest)
{
    return adopt(makeSpinner(*this, name, caption, std::move(binding), lowest, highest));
}

Label& Window::label(const QString& name, const QString& text)
{
    return add<Label>(name, text);
}

Button& Window::button(const QString& name, const QString& caption, Action action)
{
    return add<Button>(name, caption, std::move(action));
}

Grid& Window::grid(const QString& name, Cursor& rows)
{
    return add<Grid>(name, rows);
}

Pages& Window::pages(const QString& name)
{
    return add<Pages>(name);
}

Piece Window::okAndQuit(Action ok, const QString& okCaption, const QString& quitCaption)
{
    const QString okText = okCaption.isEmpty() ? bilingual("確定", "OK") : okCaption;
    const QString quitText = quitCaption.isEmpty() ? bilingual("離開", "Quit") : quitCaption;
    return Row{Stretch{}, button("okbtn", okText, std::move(ok)).icon("ok").key('O').confirms(),
               button("quitbtn", quitText, [this] { finish(); }).icon("cancel").key('C').cancels()};
}

Control* Window::findControl(const QString& path) const
{
    Control* found = nullptr;
    for (const QString& name : path.trimmed().toLower().split(u'.')) {
        // Names such as "form1" and "text1" are no controls of their own.
        if (found) {
            const auto part = std::ranges::find(found->parts(), name, &Control::name);
            found = part == found->parts().end() ? found : *part;
            continue;
        }
        for (const auto& control : controls_) {
            if (control->name() == name && (!found || (found->whole() && !control->whole())))
                found = control.get();
        }
    }
    return found;
}

void Window::setBody(const Piece& body)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addLayout(body.asLayout());
    focus_.setOrder(body.controls);
}

void Window::start()
{
    started_ = true;
    noteOpened(*this);
    if (standardStart_)
        runFieldNameProgram();
    if (standardStart_ && logsOpening_ && settings().on(param::operationLog) && OperationLog::exists())
        logOperation({caption(), bilingual("進入處理", "Enter ther form"), "Form1"});
    refresh();
    place();
    started();
    if (!focus_.current() && !finished_ && isEditing())
        focus_.moveToFirstFrom(nullptr);
    refresh();
}

void Window::place()
{
    const QWidget* over = parentWidget();
    // Less the title bar and the frame.
    const QRect room = (over ? over->screen() : screen())->availableGeometry().adjusted(4, 30, -4, -4);
    if (maximised_) {
        // The geometry too, for a screen without a window manager to do the maximising.
        setGeometry(room);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    ensurePolished();
    // What they have measured so far was without the widgets that had no parent yet.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    // Wide enough for the title bar to show the caption whole, between the icon and the frame's buttons.
    const QSize captioned(fontMetrics().horizontalAdvance(windowTitle()) + 120, 0);
    resize((testAttribute(Qt::WA_Resized) ? size() : sizeHint()).expandedTo(captioned).boundedTo(room.size()));

    QRect frame = rect();
    frame.moveCenter(over ? over->frameGeometry().center() : room.center());
    frame.moveTopLeft(testAttribute(Qt::WA_Moved) ? pos() : windowAnchor(placement_).value_or(frame.topLeft()));
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
    setGeometry(frame);
}

void Window::takeRightsAgain()
{
    rights_ = rightsFor(opening_);
}

Outcome Window::open(const QString& name, Opening opening)
{
    opening.opener = this;
    const Outcome outcome = openWindow(name, std::move(opening));
    forgetLookUps();
    return outcome;
}

QString Window::programName() const
{
    return (programOverride_.trimmed().isEmpty() ? "scr_" + opening_.scriptName : programOverride_.trimmed()).toLower();
}

void Window::openAdjustWindow()
{
    open(isRegistered(programName()) ? programName() : "scr_stdadj", {.key = opening_.scriptName});
}

void Window::finish(Outcome outcome)
{
    if (std::exchange(finished_, true))
        return;
    outcome_ = std::move(outcome);
    noteClosed(*this);
    // A modeless window opened from here lives on, with whatever is being typed in it. Showing it again runs Qt's
    // events, which may open or close windows, so the walk is over the list as it stood.
    const std::vector<Window*> others = openWindows();
    for (Window* other : others) {
        if (other->parentWidget() == this && !other->isModal()) {
            other->setParent(parentWidget(), other->windowFlags());
            other->show();
        }
        if (other->opening_.opener == this)
            other->opening_.opener = nullptr;
    }
    // Without a window manager nobody else would hand the keyboard back.
    QWidget* below = parentWidget();
    Window* opener = opening_.opener;
    done(Accepted);
    if (below && below->isVisible())
        below->activateWindow();
    if (opener && opener->focusBack_ && !opener->isFinished() && opener->isVisible())
        opener->focusBack_->focus();
}

void Window::logExit(const QString& number, const QString& button) const
{
    if (OperationLog::exists())
        logOperation({caption(), number, button});
}

void Window::refresh()
{
    if (!started_ || finished_)
        return;
    if (Control* current = focus_.current(); current && !current->canTakeFocus())
        focus_.abandon();
    for (size_t index = 0; index < controls_.size(); ++index)
        controls_[index]->refresh();
}

void Window::step(const Action& action)
{
    {
        const QScopedValueRollback under(modalAtStep_,
                                         stepping_ == 0 ? QApplication::activeModalWidget() : modalAtStep_);
        const QScopedValueRollback inStep(stepping_, stepping_ + 1);
        const QScopedValueRollback current(steppingWindow, this);
        const MessagesBelongTo messages(this);
        forgetLookUps();
        attempt(action);
        attempt([this] { refresh(); });
    }
    if (stepping_ == 0 && !posted_.empty())
        schedulePosted({});
}

void Window::post(Action work)
{
    posted_.push_back(std::move(work));
    schedulePosted({});
}

QTimer& Window::every(std::chrono::milliseconds interval, Action tick)
{
    auto* timer = new QTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, [this, waiting = std::make_shared<bool>(false), tick = std::move(tick)] {
        if (!std::exchange(*waiting, true)) {
            post([waiting, tick] {
                *waiting = false;
                tick();
            });
        }
    });
    timer->start();
    return *timer;
}

void Window::fetch(const QUrl& address, std::chrono::milliseconds patience, std::function<void(const WebAnswer&)> use)
{
    webGet(address, patience, *this,
           [this, use = std::move(use)](const WebAnswer& answer) { post([answer, use] { use(answer); }); });
}

Window* Window::stepping()
{
    return steppingWindow;
}

bool Window::isBetweenSteps() const
{
    return stepping_ == 0 && !transactionIsOpen() && !statementIsOpen() && !Database::isWaiting();
}

void Window::schedulePosted(std::chrono::milliseconds delay)
{
    if (!std::exchange(postedScheduled_, true))
        QTimer::singleShot(delay, this, [this] { runPosted(); });
}

void Window::runPosted()
{
    postedScheduled_ = false;
    if (finished_ || posted_.empty() || stepping_ > 0) // the step in progress calls again when it ends
        return;
    // A save, a lock wait or a reading is over in moments.
    if (!isBetweenSteps())
        return schedulePosted(std::chrono::milliseconds(20));
    const Action next = std::move(posted_.front());
    posted_.pop_front();
    step(next);
}

Button* Window::findButton(const std::function<bool(const Button&)>& wanted) const
{
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<Button*>(control.get()); button && wanted(*button) && button->canTakeFocus())
            return button;
    }
    return nullptr;
}

Button* Window::cancelButton() const
{
    return findButton(&Button::isCancel);
}

bool Window::turnPage(int by)
{
    // The frame of the control in focus, or else the window's first.
    Control* current = focus_.current();
    Pages* frame = nullptr;
    for (const auto& control : controls_) {
        auto* pages = dynamic_cast<Pages*>(control.get());
        if (!pages || !pages->isVisible())
            continue;
        if (!frame)
            frame = pages;
        if (const std::vector<Control*> stops = pages->stops();
            current && std::ranges::find(stops, current) != stops.end()) {
            frame = pages;
            break;
        }
    }
    if (!frame)
        return false;
    const QTabWidget& tabs = frame->tabs();
    const int count = tabs.count();
    for (int page = frame->current(), tried = 1; tried < count; ++tried) {
        page = (page + by + count) % count;
        if (tabs.isTabEnabled(page) && tabs.isTabVisible(page)) {
            frame->turnTo(page);
            return true;
        }
    }
    return true;
}

bool Window::handleKey(const QKeyEvent& key)
{
    if (finished_ || holdKey(key))
        return true;
    Control* current = focus_.current();
    if ((current && current->handleKey(key)) || handleWindowKey(key))
        return true;
    if (key.modifiers().testFlag(Qt::AltModifier) || (current && current->keepsKey(key)))
        return false;

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: focus_.moveOn(1, FocusPath::By::Enter); return true;
    case Qt::Key_Up: focus_.moveOn(-1, FocusPath::By::Enter); return true;
    case Qt::Key_Tab: focus_.moveOn(1, FocusPath::By::Tab); return true;
    case Qt::Key_Backtab: focus_.moveOn(-1, FocusPath::By::Tab); return true;
    default: return false;
    }
}

bool Window::handleWindowKey(const QKeyEvent& key)
{
    const int code = key.key();
    // Page frames turn as in desktop programs, so that no page needs the mouse.
    if (key.modifiers().testFlag(Qt::ControlModifier) && !key.modifiers().testFlag(Qt::AltModifier)) {
        const bool back = code == Qt::Key_Backtab || code == Qt::Key_PageUp ||
                          (code == Qt::Key_Tab && key.modifiers().testFlag(Qt::ShiftModifier));
        if ((code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_PageDown || code == Qt::Key_PageUp) &&
            turnPage(back ? -1 : 1))
            return true;
    }
    if (key.modifiers() == Qt::AltModifier && code < 0x80) {
        if (Button* button = findButton([code](const Button& b) { return b.accessKey() == code; }))
            button->press();
        return true;
    }
    if (!isPlain(key))
        return false;

    if (const auto own = keys_.find(code); own != keys_.end()) {
        step(own->second);
    } else if (code >= Qt::Key_F5 && code <= Qt::Key_F12) {
        if (Control* target = findControl(focusKeys_[code - Qt::Key_F5]))
            target->focus();
        else if (code == Qt::Key_F10 && !isModal())
            pressMenuKey();
    } else if (code == Qt::Key_Escape) {
        if (Button* cancel = cancelButton())
            cancel->press();
    } else {
        // F4 would drop a list down.
        return code == Qt::Key_F4;
    }
    return true;
}

void Window::showEvent(QShowEvent* event)
{
    // Its first control has had the focus before the window could show it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // With a control in focus its filter has had the key already, and what comes here is what its widget had no use
    // for.
    if (!focus_.current())
        handleKey(*event);
}

void Window::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    addEditActions(menu, focusWidget());
    for (const QString& shortcut : shortcuts_) {
        if (shortcut.trimmed().isEmpty())
            break;
        if (&shortcut == &shortcuts_.front())
            menu.addSeparator();
        menu.addAction(shortcut.section(u'@', 0, 0), [this, command = shortcut.section(u'@', 1).trimmed()] {
            step([&] { scriptHost().run(command, programName()); });
        });
    }
    menu.exec(event->globalPos());
}

void Window::closeEvent(QCloseEvent* event)
{
    event->setAccepted(finished_);
    if (!finished_)
        post([this] { closeRequested(); });
}

void Window::closeRequested()
{
    const auto quits = [](const Button& b) { return b.isCancel() || b.name() == "closebtn" || b.name() == "exitbtn"; };
    if (Button* button = findButton(quits))
        button->press();
}

ScriptHost& Window::scriptHost()
{
    if (!scriptHost_) {
        scriptHost_ = std::make_unique<ScriptHost>();
        scriptHost_->define("ooKey", scriptable());
    }
    return *scriptHost_;
}

void Window::runFieldNameProgram()
{
    QString path;
    try {
        path = fileInFolder("prg", programName() + ".prg");
        if (const QString source = QFile::exists(path) ? readProgram(path) : QString(); !isEmptyProgram(source))
            scriptHost().run(source, QFileInfo(path).fileName());
    } catch (const Error& error) {
        // As the adjust windows name it, wherever the installation is.
        const QString shown = "prg\\" + programName() + ".prg";
        const auto* script = dynamic_cast<const ScriptError*>(&error);
        msgbox(bilingual("W調整程式" + shown + "有誤,請修正\n" + error.message(),
                         "WAdjustment program " + shown + " errors,please modify\n" +
                             (script ? script->englishMessage() : error.message())));
    }
}

Scriptable Window::scriptable()
{
    const MenuPosition position = opening_.position.value_or(MenuPosition{});
    const auto twoDigits = [](int number) { return number > 0 ? zeroPadded(number, 2) : QString(); };
    const bool unchecked = opening_.position && !settings().on(param::loginRequired);

    Scriptable object;
    object.properties = {
        {"name", {[this] { return opening_.scriptName; }}},
        {"caption", {[this] { return caption(); }, [this](const Value& text) { setWindowTitle(text.toText()); }}},
        {"pcondflag", {[this] { return static_cast<int>(mode_); }}},
        {"pnewflag", {[this] { return mode_ == Mode::New; }}},
        {"puserright", {[=, this] { return unchecked ? QString(10, u' ') : rights_.flags(); }}},
        {"pmenucol", {[=] { return twoDigits(position.column); }}},
        {"pmenurow", {[=] { return twoDigits(position.row); }}},
        {"pkeyvalue", {[this] { return opening_.key; }}},
    };
    object.expose("pscrprg", programOverride_);
    object.expose("pxytype", placement_);
    for (int number = 5; QString & target : focusKeys_)
        object.expose(QString("pfocus_f%1").arg(number++), target);
    for (int number = 1; QString & shortcut : shortcuts_)
        object.expose(QString("pshortcut%1").arg(number++), shortcut);

    for (const auto& control : controls_)
        object.members[control->name()] = [found = findControl(control->name())] { return found->scriptable(); };
    // The form and the window around it are one here.
    for (const char* same : {"parent", "form1"})
        object.members[same] = [this] { return scriptable(); };
    return object;
}

void soundRefusal()
{
    if (refusalHeard)
        refusalHeard();
    else
        QApplication::beep();
}

void interceptRefusalSound(std::function<void()> hear)
{
    refusalHeard = std::move(hear);
}

} // namespace zf

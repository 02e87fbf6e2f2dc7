/*
 * Implements the controls that are pressed or that group others: buttons, bars, labels, compounds
 * and tab pages. Clicks, keys and scripts all reach a button through press() and run(), which test
 * whether it may act, wait while the window holds input, and settle the field in focus before the
 * action unless the button is exempt. Labels and pages settle that field in the same way. Compound
 * and Pages keep the controls of their contents as focus stops, in the order of the piece.
 */
#include "framework/controls/button.h"

#include "framework/window.h"
#include "services/look.h"

#include <QBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace zf {
namespace {

QAbstractButton* makeButton(Button::Face face, const QString& caption)
{
    // One character, or nothing but dots: "..." has 3 dots in 3 characters. An empty caption
    // counts as small too, with 0 of 0.
    const bool small = caption.size() == 1 || caption.count(u'.') == caption.size();
    if (face == Button::Face::Push && !small) {
        auto* button = new QPushButton;
        // In a dialog, an auto-default button would be pressed by Enter while it has the focus,
        // beside our own key handling.
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return button;
    }
    auto* button = new QToolButton;
    button->setMinimumSize(26, 26);
    button->setIconSize(face == Button::Face::Tool ? QSize(24, 24) : QSize(18, 18));
    if (face == Button::Face::Tool)
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace

Button::Button(Window& window, const QString& name, const QString& caption, Action action, Face face, Control* whole)
    : ControlOf(window, name, whole), button_(makeButton(face, caption)), action_(std::move(action))
{
    setWidget(button_);
    // Named with its class because virtual calls do not reach an override further down during
    // construction.
    Button::setCaption(caption);
    connect(button_, &QAbstractButton::clicked, this, [this] { press(); });
}

Button& Button::icon(const QString& name)
{
    button_->setIcon(zf::icon(name));
    return *this;
}

Button& Button::key(char letter)
{
    key_ = letter;
    // The letter is part of the text on the button, so the text is built again.
    setCaption(caption());
    return *this;
}

Button& Button::whileEditing()
{
    return enabledWhen([this] { return window().isEditing(); });
}

Button& Button::confirms()
{
    confirms_ = true;
    return *this;
}

Button& Button::cancels()
{
    cancels_ = true;
    // Leaving must be possible even when the field in focus would be refused.
    return withoutCheck();
}

Button& Button::withoutCheck()
{
    checks_ = false;
    return *this;
}

Button& Button::onClick(Action action)
{
    action_ = std::move(action);
    return *this;
}

Button& Button::onRightClick(Action action)
{
    rightClick_ = std::move(action);
    return *this;
}

// Control keeps the plain caption; the button gets one with the key letter. With 'C', "離開" becomes
// "離開(&C)" on a push button and "離開 &C" on a tool button. A caption that is the letter itself is
// only underlined, not repeated.
void Button::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    // Doubled, or Qt would take an ampersand in the caption for the mark of a shortcut.
    const QString text = QString(caption).replace(u'&', "&&");
    const bool isTool = qobject_cast<QToolButton*>(button_) != nullptr;
    if (text == QChar(key_))
        button_->setText(u'&' + text);
    else
        button_->setText(key_ == 0 ? text : text + QString(isTool ? " &%1" : "(&%1)").arg(key_));
    // The window presses it at once; Qt would do so a moment later, behind the keys typed meanwhile.
    button_->setShortcut({});
}

void Button::press()
{
    run(action_);
}

void Button::run(const Action& action)
{
    // Tested here and not by the callers, since shortcuts and scripts can press a button that the
    // mouse could not.
    if (!isVisible() || !isEnabled() || !action)
        return;
    // Comes back through run() once the input is released, so visibility and enabling are tested
    // again at that time.
    if (window().isHoldingInput())
        return window().holdInput([this, action] { run(action); });
    // A copy: the action may replace itself.
    window().step([this, action] {
        if (checks_)
            window().focusPath().settleAnd(action);
        else
            action();
    });
}

bool Button::canTakeFocus() const
{
    return isVisible() && isEnabled() && window().isPlaced(*button_);
}

void Button::takeFocus()
{
    Control::takeFocus();
    button_->update();
}

bool Button::handleKey(const QKeyEvent& key)
{
    // Enter or Space without modifiers. The key counts as handled even if run() then declines to
    // act.
    if (!isPlain(key) || !(isEnter(key) || key.key() == Qt::Key_Space))
        return false;
    press();
    return true;
}

bool Button::eventFilter(QObject* watched, QEvent* event)
{
    // Replaces Qt's tip only when there is a key to add; otherwise the event goes on and the tip
    // appears as set.
    if (event->type() == QEvent::ToolTip && watched == button_ && !shownKeyTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownKeyTip(), button_);
        return true;
    }
    if (event->type() != QEvent::ContextMenu)
        return Control::eventFilter(watched, event);
    // An empty action is ignored by run(), but the event is still consumed, so no context menu
    // opens behind the button.
    run(rightClick_);
    return true;
}

QString Button::shownKeyTip() const
{
    // A picture shows no letter, so its tip tells the key; the tip as set stays what programs read.
    const auto* tool = qobject_cast<const QToolButton*>(button_);
    // A tool button set to show its icon alone counts as showing no text, even with a caption.
    const bool showsText = !caption().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
    const QString tip = button_->toolTip();
    if (key_ == 0 || showsText || tip.contains("Alt+"))
        return {};
    // With key P, the tip "列印" becomes "列印 (Alt+P)", and without a tip it is just "Alt+P".
    return tip.isEmpty() ? QString("Alt+%1").arg(key_) : QString("%1 (Alt+%2)").arg(tip).arg(key_);
}

Scriptable Button::scriptable()
{
    Scriptable object = Control::scriptable();
    object.methods["click"] = [this](const Arguments&) {
        // The same way as a click, so a script cannot press a hidden or disabled button.
        press();
        return Value();
    };
    return object;
}

Bar::Bar(Window& window, const QString& name) : ControlOf(window, name)
{
    auto* frame = new QFrame;
    frame->setProperty("bar", true);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row_ = new QHBoxLayout(frame);
    row_->setContentsMargins(3, 2, 3, 2);
    row_->setSpacing(0);
    setWidget(frame);
}

Button& Bar::add(const Command& command, Action action)
{
    const QString caption = bilingual(command.caption, command.englishCaption);
    // Passing the bar as the whole makes the button one of its parts, where operator[] finds it.
    Button& button = window().add<Button>(command.name, caption, std::move(action), Button::Face::Tool, this);
    row_->addWidget(button.widget());
    return button.icon(command.icon).key(command.key).tip(bilingual(command.tip, command.englishTip));
}

Button& Bar::insert(const Command& command, Action action, const QString& before)
{
    // Looked up before the new button exists: an unknown name throws without leaving one behind,
    // and the place is still valid later, since add() appends at the end. With `before` at 2 of 5
    // items, the new button goes in at 5 and is moved to 2.
    const int place = row_->indexOf((*this)[before].widget());
    Button& button = add(command, std::move(action));
    row_->removeWidget(button.widget());
    row_->insertWidget(place, button.widget());
    return button;
}

void Bar::addGap()
{
    row_->addSpacing(10);
}

void Bar::add(QWidget* widget)
{
    row_->addWidget(widget);
}

Button& Bar::operator[](const QString& name) const
{
    // The cast below needs the named parts to be buttons. A bare widget from add(QWidget*) only
    // enters the row and cannot be found here.
    const auto found = std::ranges::find(parts(), name, &Control::name);
    if (found == parts().end())
        throw Error("找不到按鈕 " + name);
    return static_cast<Button&>(**found);
}

Label::Label(Window& window, const QString& name, const QString& text, Control* whole)
    : ControlOf(window, name, whole), label_(new QLabel)
{
    // So that a text with "<" is shown as it is and not read as markup.
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
    Label::setCaption(text);
}

Label& Label::showing(std::function<QString()> text)
{
    text_ = std::move(text);
    return *this;
}

Label& Label::onRightClick(Action action)
{
    rightClick_ = std::move(action);
    return *this;
}

void Label::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    label_->setText(caption);
}

void Label::refresh()
{
    Control::refresh();
    // The function overrules a caption set by hand at the next refresh.
    if (text_)
        setCaption(text_());
}

bool Label::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !rightClick_)
        return false;
    // The action may depend on the field being typed, so that field is settled first.
    window().step([this] { window().focusPath().settleAnd(rightClick_); });
    return true;
}

Compound& Compound::holding(const Piece& piece)
{
    auto* panel = new QWidget;
    setWidget(panel);
    if (auto* first = qobject_cast<QLabel*>(piece.caption)) {
        // The first caption stands for the whole, so that a form can line it up.
        setCaptionWidget(first);
        setCaption(first->text());
    }
    // A copy without the caption, which is placed by the surrounding form and would otherwise
    // appear twice.
    Piece body = piece;
    body.caption = nullptr;
    panel->setLayout(body.asLayout());
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    // The panel grows in the directions in which its layout can, which is known only once the
    // layout is in place.
    const auto policy = [grows = panel->layout()->expandingDirections()](Qt::Orientation direction) {
        return grows.testFlag(direction) ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    };
    panel->setSizePolicy(policy(Qt::Horizontal), policy(Qt::Vertical));
    stops_ = piece.controls;
    return *this;
}

bool Compound::canTakeFocus() const
{
    return std::ranges::any_of(stops_, &Control::canTakeFocus);
}

Control& Compound::focusTarget()
{
    // Goes down into nested compounds until it meets a control that takes the focus itself. With
    // none able to, the compound stands for itself.
    const auto first = std::ranges::find_if(stops_, &Control::canTakeFocus);
    return first == stops_.end() ? *this : (*first)->focusTarget();
}

Pages::Pages(Window& window, const QString& name) : ControlOf(window, name), tabs_(new QTabWidget)
{
    setWidget(tabs_);
}

Pages& Pages::add(const QString& title, const Piece& content)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QLayout* inside = content.asLayout();
    const bool tall = content.stretch > 0 || inside->expandingDirections().testFlag(Qt::Vertical);
    column->addLayout(inside, tall);
    // Content that does not grow is kept at the top of the page.
    if (!tall)
        column->addStretch();
    tabs_->addTab(page, title);
    // Kept in step with the tabs: the index of a page is also the index of its stops.
    pageStops_.push_back(content.controls);
    return *this;
}

int Pages::current() const
{
    return tabs_->currentIndex();
}

void Pages::turnTo(int page)
{
    window().step([&] {
        // The page changes only after the field in focus has been settled. The focus path is then
        // abandoned before the old page disappears, and the first control able to take the focus
        // on the new page gets it.
        window().focusPath().settleAnd([&] {
            window().focusPath().abandon();
            tabs_->setCurrentIndex(page);
            const auto& stops = pageStops_.at(page);
            if (const auto first = std::ranges::find_if(stops, &Control::canTakeFocus); first != stops.end())
                (*first)->focus();
        });
    });
}

std::vector<Control*> Pages::stops()
{
    std::vector<Control*> all;
    // Hidden pages are included; whether a control can take the focus is for the control to say.
    for (const auto& page : pageStops_)
        all.insert(all.end(), page.begin(), page.end());
    return all;
}

bool Pages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tabs_->tabBar())
        return false;
    // The press goes to turnTo() and is kept from the tab bar, which would switch at once without
    // settling the field. tabAt() gives -1 beside the tabs, and such a press does nothing.
    if (event->type() == QEvent::MouseButtonPress) {
        if (const int page = tabs_->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->pos()); page >= 0)
            turnTo(page);
    }
    // Double clicks and the wheel are swallowed too, as the wheel would also change the page.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
           event->type() == QEvent::Wheel;
}

Scriptable Pages::scriptable()
{
    Scriptable object = Control::scriptable();
    for (int page = 0; page < tabs_->count(); ++page) {
        // Scripts count pages from 1, so "page1" is tab 0. The part is built when it is asked for
        // and then lists the controls of that page by name.
        object.members[QString("page%1").arg(page + 1)] = [this, page] {
            Scriptable part;
            part.properties["caption"] = {[=, this] { return tabs_->tabText(page); },
                                          [=, this](const Value& text) { tabs_->setTabText(page, text.toText()); }};
            for (Control* control : pageStops_[page])
                part.members[control->name()] = [control] { return control->scriptable(); };
            return part;
        };
    }
    return object;
}

} // namespace zf

/*
 * Carries what controls have in common: the widget and its caption, visibility and enabling,
 * focus, key handling and access for scripts. Setters and conditions only record what is wanted;
 * refresh() works out the result and applies it to the widgets. Keys and focus go through the
 * window, since the widgets themselves are kept from taking focus. A subclass must call
 * setWidget() before a refresh, a tip or the focus is asked for, as these use the widget
 * unchecked.
 */
#include "framework/controls/control.h"

#include "framework/window.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace zf {
namespace {

/// Showing a widget that no layout has placed would make a window of it, or put it in the corner.
void showIfPlaced(QWidget* widget, bool visible, const Window& window)
{
    // isHidden() tells the widget's own state, so one on a tab that is not in front does not count
    // as hidden. The last test skips calls that would change nothing.
    if (widget && (!visible || window.isPlaced(*widget)) && widget->isHidden() == visible)
        widget->setVisible(visible);
}

} // namespace

// The name is put in lower case, and a script finds the part under it. The whole keeps a plain
// pointer to the part and does not own it through that.
Control::Control(Window& window, const QString& name, Control* whole) : window_(window), whole_(whole)
{
    setObjectName(name.toLower());
    if (whole)
        whole->parts_.push_back(this);
}

void Control::setWidget(QWidget* widget)
{
    widget_ = widget;
    widget->setObjectName(name());
    // Until a layout places it, the widget waits under the backstage, so it is no window of its
    // own.
    widget->setParent(window_.backstage());
    watch(widget);
}

void Control::watch(QWidget* widget)
{
    // Only the window moves the focus, after the field left has been checked; Qt would do it before.
    for (QWidget* part : widget->findChildren<QWidget*>() + QList{widget}) {
        // A part that is its own window, such as a popup list, keeps its own focus and keys.
        // Children added after this call are not covered.
        if (part->window() != widget->window())
            continue;
        part->setFocusPolicy(Qt::NoFocus);
        part->installEventFilter(this);
    }
}

void Control::makeCaptionWidget(const QString& caption)
{
    captionWidget_ = new QLabel(window_.backstage());
    captionWidget_->setTextFormat(Qt::PlainText);
    captionWidget_->setObjectName(name() + "_label");
    // The base version is named so that an override is not run from here.
    Control::setCaption(caption);
}

void Control::setCaption(const QString& caption)
{
    caption_ = caption;
    if (captionWidget_)
        captionWidget_->setText(caption);
}

void Control::setTip(const QString& tip)
{
    widget_->setToolTip(tip);
}

bool Control::isVisible() const
{
    // All the conditions must hold, the whole's included: a part that is switched on still does
    // not show inside a hidden whole.
    return visible_ && !isWithdrawn() && (!visibleWhen_ || visibleWhen_()) && (!whole_ || whole_->isVisible());
}

bool Control::isEnabled() const
{
    return enabled_ && !isWithdrawn() && (!enabledWhen_ || enabledWhen_()) && (!whole_ || whole_->isEnabled());
}

void Control::setVisible(bool visible)
{
    // Only noted here; the widget follows at the next refresh().
    visible_ = visible;
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void Control::withdraw()
{
    withdrawn_ = true;
}

bool Control::isWithdrawn() const
{
    // This overrides setVisible() and setEnabled(): while it holds, the control is neither visible
    // nor enabled, whatever they were given.
    return withdrawn_ || (allowed_ && !allowed_());
}

void Control::focus()
{
    window_.focusPath().moveTo(*this);
}

bool Control::hasFocus() const
{
    return window_.focusPath().current() == this;
}

void Control::refresh()
{
    const bool visible = isVisible();
    showIfPlaced(widget_, visible, window_);
    showIfPlaced(captionWidget_, visible, window_);
    widget_->setEnabled(isEnabled());
}

void Control::takeFocus()
{
    // The tab page must be in front first, as Qt gives the keyboard only to a visible widget.
    revealWidget(widget_);
    // The style draws only a focus that came by the keyboard, and the path moves it as the keyboard would.
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::eventFilter(QObject*, QEvent* event)
{
    // True keeps the key from the widget; a key the window does not handle goes on to it, as do
    // other events.
    return event->type() == QEvent::KeyPress && window_.handleKey(static_cast<QKeyEvent&>(*event));
}

Scriptable Control::scriptable()
{
    Scriptable object;
    object.properties = {
        {"name", {[this] { return name(); }}},
        {"caption", {[this] { return caption(); }, [this](const Value& text) { setCaption(text.toText()); }}},
        {"tooltiptext", {[this] { return widget_->toolTip(); }, [this](const Value& text) { setTip(text.toText()); }}},
        {"visible", {[this] { return isVisible(); }, [this](const Value& on) { setVisible(on.toLogical()); }}},
        {"enabled", {[this] { return isEnabled(); }, [this](const Value& on) { setEnabled(on.toLogical()); }}},
    };
    object.methods["setfocus"] = [this](const Arguments&) {
        focus();
        return Value();
    };
    // A part's own object is built only when a script asks for it.
    for (Control* part : parts_)
        object.members[part->name()] = [part] { return part->scriptable(); };
    return object;
}

void revealWidget(QWidget* widget)
{
    // Goes from the widget outwards to the window, so that nested tabs are each turned to the page
    // that holds it.
    for (QWidget* outer = widget; outer && !outer->isWindow(); outer = outer->parentWidget()) {
        // A tab widget keeps its pages in an inner stack, so a page is known by its grandparent
        // being the tab widget.
        QWidget* stack = outer->parentWidget();
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(outer);
        if (auto* area = qobject_cast<QScrollArea*>(outer); area && area->isVisible())
            area->ensureWidgetVisible(widget, 0, 20);
    }
}

void addEditActions(QMenu& menu, QWidget* target)
{
    const auto* line = qobject_cast<QLineEdit*>(target);
    const auto* memo = qobject_cast<QPlainTextEdit*>(target);
    const bool isText = line || memo;
    // Both text widgets have this Qt property, so one line serves for either.
    const bool writable = isText && !target->property("readOnly").toBool();
    // Text in a password line counts as not selected, so it can be neither cut nor copied.
    const bool selected = line ? line->hasSelectedText() && line->echoMode() == QLineEdit::Normal
                               : memo && memo->textCursor().hasSelection();
    const auto add = [&](const QString& text, const char* slot, bool available) {
        // The slots are called by name because both classes have them but share no base that
        // declares them. The target must outlive the menu.
        menu.addAction(text, [=] { QMetaObject::invokeMethod(target, slot); })->setEnabled(available);
    };
    add(bilingual("剪  下", "Cut"), "cut", writable && selected);
    add(bilingual("複  製", "Copy"), "copy", selected);
    add(bilingual("貼 上", "Paste"), "paste", writable && !QGuiApplication::clipboard()->text().isEmpty());
    add(bilingual("全 選", "Select all"), "selectAll", isText);
}

} // namespace zf

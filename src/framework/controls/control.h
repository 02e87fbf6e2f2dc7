#pragma once

#include "script/scriptable.h"

#include <QObject>

class QKeyEvent;
class QLabel;
class QMenu;
class QWidget;

namespace zf {

class Window;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Anything that stands in a window under a name. The window owns it and refreshes it after every step of the user.
class Control : public QObject {
public:
    /// A control that is part of another, as a button of a bar, is also found as "cmdmenu1.savebtn".
    Control(Window& window, const QString& name, Control* whole = nullptr);

    Window& window() const { return window_; }
    QString name() const { return objectName(); }
    Control* whole() const { return whole_; }
    const std::vector<Control*>& parts() const { return parts_; }

    QWidget* widget() const { return widget_; }
    /// The label in front, if there is one.
    QLabel* captionWidget() const { return captionWidget_; }
    const QString& caption() const { return caption_; }
    virtual void setCaption(const QString& caption);
    void setTip(const QString& tip);

    bool isVisible() const;
    bool isEnabled() const;
    void setVisible(bool visible);
    void setVisibleWhen(Condition condition) { visibleWhen_ = std::move(condition); }
    void setEnabled(bool enabled);
    /// Hidden and disabled, whatever is set later, by a program too.
    void withdraw();
    /// The same while `allowed` says no, as the rights of whoever uses the window do.
    void withdrawUnless(Condition allowed) { allowed_ = std::move(allowed); }

    /// Moves the focus here, as the user would: the field left is checked and may refuse.
    void focus();
    bool hasFocus() const;

    /// What a field-name program sees.
    virtual Scriptable scriptable();

    // The rest is for the window.

    virtual void refresh();
    /// The controls through which Enter and Tab go when they come to this one.
    virtual std::vector<Control*> stops() { return {this}; }
    virtual bool canTakeFocus() const { return false; }
    /// Whether Enter stops here, and not only Tab.
    virtual bool stopsEnter() const { return true; }
    /// The control that really gets the focus: a grid hands it to a cell.
    virtual Control& focusTarget() { return *this; }
    virtual void takeFocus();
    virtual void entered() {}
    /// False keeps the focus here.
    virtual bool check() { return true; }
    virtual void left() {}
    /// The focus goes without a check, and what was being typed is dropped.
    virtual void abandon() {}
    /// True when the key was used.
    virtual bool handleKey(const QKeyEvent&) { return false; }
    /// True when the control needs this key of moving on for itself, as a memo needs Enter.
    virtual bool keepsKey(const QKeyEvent&) const { return false; }

protected:
    /// Keys and clicks on the widget and its children come to this control from now on.
    void setWidget(QWidget* widget);
    void watch(QWidget* widget);
    void makeCaptionWidget(const QString& caption);
    void setCaptionWidget(QLabel* label) { captionWidget_ = label; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    Condition visibleWhen_;
    Condition enabledWhen_;

private:
    bool isWithdrawn() const;

    Window& window_;
    Control* whole_;
    std::vector<Control*> parts_;
    QWidget* widget_ = nullptr;
    QLabel* captionWidget_ = nullptr;
    QString caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool withdrawn_ = false;
    Condition allowed_;
};

/// The options that every control has, returning the control itself so that a description can go on.
template <class Self>
class ControlOf : public Control {
public:
    using Control::Control;

    Self& tip(const QString& text)
    {
        setTip(text);
        return self();
    }
    Self& visible(bool visible)
    {
        setVisible(visible);
        return self();
    }
    Self& enabled(bool enabled)
    {
        setEnabled(enabled);
        return self();
    }
    /// Asked at every refresh.
    Self& visibleWhen(Condition condition)
    {
        setVisibleWhen(std::move(condition));
        return self();
    }
    Self& enabledWhen(Condition condition)
    {
        enabledWhen_ = std::move(condition);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// Turns to the page on which the widget stands, and scrolls to it.
void revealWidget(QWidget* widget);

/// Cut, copy, paste and select all, for the text control that has the focus.
void addEditActions(QMenu& menu, QWidget* target);

} // namespace zf

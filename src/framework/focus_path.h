#pragma once

#include "framework/controls/control.h"

namespace zf {

/// Which control of a window the user is in, and the one way of getting to another: check, left, entered.
///
/// This is not Qt's focus, which also goes whenever a message, a list or another program comes to the front.
class FocusPath {
public:
    explicit FocusPath(Window& window) : window_(window) {}

    Control* current() const { return current_; }
    void setOrder(std::vector<Control*> stops) { stops_ = std::move(stops); }

    using Destination = std::function<Control*()>;
    /// `destination` is asked once the control left has agreed. A hook that moves the focus meanwhile has its way.
    void move(const Destination& destination);
    void moveTo(Control& control);
    enum class By { Enter, Tab };
    void moveOn(int direction, By by);
    /// To that control, or to the first one behind it that can be typed in.
    void moveToFirstFrom(Control* start);

    /// Checks the current control as if it were left, and if it agrees runs `action`. The focus stays.
    bool settleAnd(const Action& action);
    /// Leaves the current control unchecked, and drops what is being typed.
    void abandon();

private:
    bool leave();
    void enter(Control& control);
    Control* nextStop(const Control* from, int direction, By by, bool wrap) const;

    Window& window_;
    std::vector<Control*> stops_;
    Control* current_ = nullptr;
    bool leaving_ = false;
    bool settled_ = false;
    Destination detour_;
};

/// Without Shift, Ctrl or Alt.
bool isPlain(const QKeyEvent& key);
bool isEnter(const QKeyEvent& key);

} // namespace zf

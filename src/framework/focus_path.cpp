#include "framework/focus_path.h"

#include "framework/window.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace zf {

bool FocusPath::leave()
{
    if (!current_ || settled_)
        return true;
    const QScopedValueRollback leaving(leaving_, true);
    Control& control = *current_;
    bool agreed = false;
    // A hook that fails has not agreed: what it should have filled in is missing.
    return window_.attempt([&] {
        agreed = control.check();
        if (agreed && current_ == &control)
            control.left();
    }) && agreed;
}

void FocusPath::enter(Control& control)
{
    current_ = &control;
    settled_ = false;
    control.takeFocus();
    control.entered();
}

void FocusPath::move(const Destination& destination)
{
    if (leaving_) {
        detour_ = destination;
        return;
    }
    window_.step([&] {
        const bool agreed = leave();
        const Destination detour = std::exchange(detour_, {});
        if (!agreed || window_.isFinished())
            return;
        // What leaving changed shows first: a widget that is still disabled would not take the focus, and the keys
        // would go on to the control just left while the path stands on the next.
        window_.refresh();
        if (Control* target = detour ? detour() : destination(); target && target->canTakeFocus())
            enter(target->focusTarget());
    });
}

void FocusPath::moveTo(Control& control)
{
    const bool isThere = current_ == &control || std::ranges::count(control.parts(), current_) > 0;
    // Captured by value: as a detour it is asked later.
    if (control.canTakeFocus() && (!isThere || leaving_))
        move([target = &control] { return target; });
}

Control* FocusPath::nextStop(const Control* from, int direction, By by, bool wrap) const
{
    const auto count = std::ssize(stops_);
    const auto here = std::ranges::find_if(
        stops_, [from](const Control* stop) { return stop == from || std::ranges::count(stop->parts(), from) > 0; });
    const auto start = here != stops_.end() ? here - stops_.begin() : direction > 0 ? -1 : count;
    for (auto steps = 1; steps <= count; ++steps) {
        const auto index = start + steps * direction;
        if (!wrap && (index < 0 || index >= count))
            break;
        Control* stop = stops_[(index + count) % count];
        if (stop->canTakeFocus() && (by == By::Tab || stop->stopsEnter()))
            return stop;
    }
    return nullptr;
}

void FocusPath::moveOn(int direction, By by)
{
    move([=, this] { return nextStop(current_, direction, by, true); });
}

void FocusPath::moveToFirstFrom(Control* start)
{
    move([=, this] { return start && start->canTakeFocus() ? start : nextStop(start, 1, By::Enter, false); });
}

bool FocusPath::settleAnd(const Action& action)
{
    if (leaving_) {
        action();
        return true;
    }
    const bool agreed = leave();
    detour_ = {};
    if (!agreed || window_.isFinished())
        return false;
    // Should the action move the focus, the control left is not asked a second time.
    const bool outermost = !std::exchange(settled_, true);
    const auto unsettle = qScopeGuard([&] { settled_ = settled_ && !outermost; });
    window_.refresh();
    action();
    return true;
}

void FocusPath::abandon()
{
    if (Control* control = std::exchange(current_, nullptr))
        control->abandon();
    window_.setFocus();
}

bool isPlain(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace zf

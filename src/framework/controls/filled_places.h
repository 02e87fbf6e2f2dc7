#pragma once

#include <QPoint>

#include <functional>

namespace zf {

/// A widget whose places its data fills, as a list's rows or a panel's buttons. A click that a job held is replayed
/// only onto what stood at its place when it was made: once a job's result has put something else there, the click
/// is refused.
class FilledPlaces {
public:
    /// Looks now at what stands at `point`, in the widget's own coordinates; the answer tells, whenever it is asked,
    /// whether that still stands there.
    virtual std::function<bool()> stillThere(QPoint point) const = 0;

protected:
    ~FilledPlaces() = default;
};

} // namespace zf

#pragma once

#include <QtGlobal>

#include <algorithm>
#include <random>

namespace zf::sample {

/// The same numbers for the same seed, on every platform: no standard distribution is used.
class Dice {
public:
    explicit Dice(quint32 seed) : engine_(seed) {}
    int below(int count) { return static_cast<int>(engine_() % static_cast<quint32>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    /// Favours the first of `count`, as a firm sells some goods far more often than others.
    int skewed(int count)
    {
        const double share = static_cast<double>(engine_()) / std::mt19937::max();
        return std::min(count - 1, static_cast<int>(share * share * count));
    }

private:
    std::mt19937 engine_;
};

} // namespace zf::sample

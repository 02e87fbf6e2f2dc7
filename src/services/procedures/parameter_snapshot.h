#pragma once

#include "services/settings/settings.h"

namespace zf {

/// The ten numbered parameter strings at one moment, for `chksysMark`.
class ParameterSnapshot {
public:
    /// Every position '0'.
    ParameterSnapshot();
    explicit ParameterSnapshot(const Settings& settings);

    /// "<參 >  31:0/1,"; empty when nothing differs. Of a changed password every position reads "*/*".
    QString changesTo(const ParameterSnapshot& now) const;

private:
    struct Cell {
        QString character;
        /// Of the password that this position belongs to.
        std::optional<QByteArray> digest;

        bool operator==(const Cell&) const = default;
    };
    using Cells = std::vector<Cell>;

    static QString differences(const Cells& before, const Cells& after);

    std::map<char, Cells> strings_;
};

} // namespace zf

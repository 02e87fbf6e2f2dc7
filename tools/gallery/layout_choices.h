#pragma once

#include "core/value.h"
#include "services/settings/parameters.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace zf::gallery {

/// A layout that neither the sample firm's settings nor a window's first choices reach, and what reaches it.
struct LayoutChoice {
    QString window;
    /// Buttons pressed in order once the window is open, before the values are set: to leave a new record for a
    /// stored one, say.
    QStringList before;
    std::vector<std::pair<const Switch*, char>> switches;
    /// Controls by path, set in order before the button is pressed.
    std::vector<std::pair<QString, Value>> values;
    /// Controls by path that the clerk then moves into, in order, for what entering and leaving them fill in.
    std::vector<QString> visited;
    QString button = "prvbtn";
    /// The button to press in each window that the button opens, where the user confirms it; without one such a
    /// window is closed, as when the user quits it.
    QString confirm;
    /// Anything else that the firm must hold first. Nothing undoes it, so it must not change what others print.
    std::function<void()> prepare;
};

const std::vector<LayoutChoice>& layoutChoices();

} // namespace zf::gallery

#pragma once

#include "services/menus/menu.h"

#include <QPoint>

#include <optional>

class QMenuBar;

namespace zf {

/// Replaces the bar's pads. Whether a bar can be chosen is decided each time its menu shows.
void installMenu(QMenuBar& menuBar, const Menu& menu);

/// One of popupMenus(), at the mouse pointer or else where the caller says. Returns when it has closed.
void showPopupMenu(const QString& name, std::optional<QPoint> topLeft = {});

} // namespace zf

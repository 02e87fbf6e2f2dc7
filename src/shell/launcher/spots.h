#pragma once

#include "services/menus/edition.h"

#include <QColor>
#include <QRect>

#include <vector>

namespace zf {

/// A function in the launcher's picture.
struct Spot {
    /// What programs call it.
    QString name;
    QString caption;
    /// In assets/launcher.
    QString picture;
    /// A window of the edition's menu, or a popup menu.
    QString opens;
    // Where the work goes next.
    bool arrowRight = false;
    bool arrowDown = false;
};

/// A part of the business, with its spots in reading order.
struct Panel {
    static constexpr int titleHeight = 26;

    QString title;
    QColor colour;
    /// In the units of the Scene.
    QRect area;
    int columns = 0;
    std::vector<Spot> spots;

    QRect cell(int index) const;
};

std::vector<Panel> panelsOf(Edition edition);

} // namespace zf

#pragma once

#include <QRgb>
#include <QString>

namespace zf::report {

// Lengths are millimetres throughout; only font sizes are points.

enum class Align { ByKind, Left, Center, Right };

/// How a box and its text are drawn.
struct Look {
    /// Empty for the program's own.
    QString font;
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool wrap = false;
    /// The text starts at the top of its box instead of standing in the middle.
    bool top = false;
    Align align = Align::ByKind;
    QRgb colour = qRgb(0, 0, 0);
    /// 0 for none.
    QRgb fill = 0;
    Qt::Edges borders;
    double lineWidth = 0.2;
    QRgb lineColour = qRgb(0x40, 0x40, 0x40);

    static constexpr double millimetresPerPoint = 25.4 / 72;
    /// Between a box's edges and its text.
    static constexpr double sidePadding = 0.8;
    static constexpr double topPadding = 0.5;

    double lineHeight() const { return size * millimetresPerPoint * 1.3; }
    double heightOf(qsizetype lines) const { return static_cast<double>(lines) * lineHeight() + 2 * topPadding; }

    friend bool operator==(const Look&, const Look&) = default;
};

} // namespace zf::report

#pragma once

#include "report/engine/document.h"

namespace zf::report {

/// A layout as the designer shows it: every band once under its caption, with field names in place of values.
struct Sketch {
    struct Area {
        QString path;
        QRectF rect;
        /// Of a band.
        QString caption;
    };

    static constexpr double captionHeight = 4.6;

    explicit Sketch(const Layout& layout);

    const Page& page() const { return document.pages.front(); }

    Document document;
    std::vector<Area> bands;
    /// A column has several: its title, its value, its totals.
    std::vector<Area> boxes;
};

} // namespace zf::report

#pragma once

#include "report/layout/layout.h"

namespace zf::report {

struct Barcode {
    struct Bar {
        double start;
        double width;
    };

    /// In modules, the quiet zones included.
    double width = 0;
    std::vector<Bar> bars;
    /// What a scanner reads, with an EAN's check digit.
    QString text;
};

/// Nothing when that kind of barcode cannot hold the data.
std::optional<Barcode> encodeBarcode(Content kind, const QString& data);

} // namespace zf::report

#pragma once

#include "core/decimal.h"

#include <QString>

#include <functional>

namespace zf::touch {

/// What the scale procedure gives for one reading: a weight, or the weight, a comma and catties, taels and tenths of a
/// tael parted by points ("1.2,1.3.2"). A weight of 0 is no reading.
using ReadWeight = std::function<QString(int port)>;

struct ScaleRequest {
    int port = 0;
    /// 0 counts as 1.
    int tries = 1;
    /// The reply carries catties and taels after its weight.
    bool textReply = true;
    /// Taken off the reading.
    Decimal tare;
};

struct Weighing {
    /// Net of the tare; 0 when every try read nothing or the tare took it all.
    Decimal quantity;
    /// "1斤3兩2", or "3兩2" without catties; three blanks when the reply has no such parts.
    QString text = "   ";

    bool isZero() const { return quantity.isZero(); }
};

/// Reads the scale until a weight other than 0 comes, at most `tries` times.
Weighing weigh(const ReadWeight& read, const ScaleRequest& request);

/// The weighing text of a reply's parts after its comma.
QString weightText(const QString& parts);

} // namespace zf::touch

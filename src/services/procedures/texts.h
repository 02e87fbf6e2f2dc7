#pragma once

#include "core/decimal.h"

#include <QStringList>

namespace zf {

/// `ntop`: a cost that only the firm can read. The characters of `code` stand for 0 to 9, the point, plus and minus.
QString codedCost(Decimal cost, const QString& code, int decimals);

/// `getspnote`: counted from 1; empty when there are fewer.
QString separatedField(const QString& text, const QString& separator, int number);

/// `M_Carray`: exactly `count` pieces, untrimmed. A blank separator is one space.
QStringList piecesOf(const QString& text, const QString& separator, int count);

/// `getmemotrim`
QString withoutLineBreaks(const QString& text);

} // namespace zf

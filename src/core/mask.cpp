/*
 * Builds numeric masks and writes numbers by them. Of a mask only its decimals and whether it has
 * commas affect the number's text; its width does not.
 */
#include "core/mask.h"

#include <algorithm>

namespace zf {
namespace {

QString nines(int count)
{
    return QString(std::max(count, 0), u'9');
}

} // namespace

QString digitMask(int width, int decimals)
{
    return decimals > 0 ? nines(width - decimals - 1) + u'.' + nines(decimals) : nines(width);
}

QString groupedMask(int width, int decimals)
{
    QString mask = "9,999,999,999,999,999,999";
    if (decimals > 0)
        mask += u'.' + nines(std::min(decimals, 7));
    mask = mask.right(width);
    // The cut can fall just before a comma: width 4 without decimals leaves ",999", which becomes
    // "9,999", one character wider than asked.
    return mask.startsWith(u',') ? u'9' + mask : mask;
}

int maskDecimals(QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
}

QString applyMask(Decimal number, QStringView mask)
{
    const int decimals = maskDecimals(mask);
    return mask.contains(u',') ? withCommas(number, decimals) : number.toString(decimals);
}

QString withCommas(Decimal number, int decimals)
{
    QString text = number.toString(decimals);
    const qsizetype firstDigit = text.startsWith(u'-');
    const qsizetype point = decimals > 0 ? text.indexOf(u'.') : text.size();
    // Works from the right, so that an insertion does not shift the places still to come. Stopping
    // at the first digit keeps "-123" from becoming "-,123".
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

QString alignedWithCommas(Decimal number, int width, int decimals)
{
    const bool fits = decimals == 0 || number.abs().toString(decimals).size() <= width;
    const QString text = fits ? withCommas(number, decimals) : number.toString(0);
    // Width 10 with 2 decimals leaves 7 whole digits and so 2 commas: 12 characters, just enough
    // for "1,234,567.89".
    const int room = width + (width - decimals - 2) / 3;
    return text.rightJustified(room).right(room);
}

QString zeroPadded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0').right(width);
}

} // namespace zf

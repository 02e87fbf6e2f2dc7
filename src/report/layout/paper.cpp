/*
 * Turns names of paper into sizes in millimetres, and lists names to choose from.
 */
#include "report/layout/layout.h"

#include <QRegularExpression>

namespace zf::report {
namespace {

// Width before height. paperNames() lists them in this order.
const std::vector<std::pair<QString, QSizeF>> sheets{
    {"A4", {210, 297}},
    {"A5", {148, 210}},
    {"A3", {297, 420}},
    {"B4", {257, 364}},
    {"B5", {182, 257}},
    {"Letter", {215.9, 279.4}},
    {"continuous", {215.9, 279.4}},
    {"continuous half", {215.9, 139.7}},
    {"continuous wide", {355.6, 279.4}},
};

} // namespace

QSizeF paperSize(const QString& name)
{
    for (const auto& [sheet, size] : sheets) {
        if (name.compare(sheet, Qt::CaseInsensitive) == 0)
            return size;
        if (name.compare(sheet + " landscape", Qt::CaseInsensitive) == 0)
            return size.transposed();
    }
    // Sheets match in any case, but rolls and custom sizes only in lower case. "roll 80" gives 80
    // by 0, where the height of 0 marks a roll. Both sides of a custom size, such as "101x38",
    // begin with a digit other than 0, so neither is zero.
    static const QRegularExpression roll(R"(^roll ([1-9]\d{1,2})$)");
    static const QRegularExpression custom(R"(^([1-9]\d{0,3}(?:\.\d+)?) ?x ?([1-9]\d{0,3}(?:\.\d+)?)$)");
    if (const auto match = roll.match(name); match.hasMatch())
        return {match.captured(1).toDouble(), 0};
    if (const auto match = custom.match(name); match.hasMatch())
        return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    throw LayoutFault("沒有這種紙張", name);
}

QStringList paperNames()
{
    QStringList names;
    for (const auto& [sheet, size] : sheets) {
        names << sheet;
        // paperSize() accepts these turned as well; they are only left out of the list.
        if (!sheet.startsWith("continuous"))
            names << sheet + " landscape";
    }
    return names << "roll 80"
                 << "roll 58";
}

} // namespace zf::report

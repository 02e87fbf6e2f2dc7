/*
 * Writes and reads dates in the four styles and works out statement months. Reading splits the
 * text into three parts and lets the style decide which part is the year, month and day.
 */
#include "core/dates.h"

#include <QRegularExpression>

#include <array>

namespace zf {

QString datePattern(DateStyle style)
{
    switch (style) {
    case DateStyle::MonthFirst: return "MM/dd/yyyy";
    case DateStyle::YearFirst: return "yyyy/MM/dd";
    case DateStyle::DayFirst: return "dd/MM/yyyy";
    case DateStyle::YearFirstDotted: break;
    }
    return "yyyy.MM.dd";
}

QString formatDate(QDate date, DateStyle style)
{
    return date.toString(datePattern(style));
}

std::optional<QDate> parseDate(const QString& text, DateStyle style)
{
    static const QRegularExpression separators("[-./\\s]+");
    QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    // Nothing but separators is a valid answer, the null date, and differs from the nullopt of a
    // text that is no date.
    if (parts.isEmpty())
        return QDate();

    const bool yearFirst = style == DateStyle::YearFirstDotted || style == DateStyle::YearFirst;
    // Without separators the style decides the cut: "20240305" splits 4-2-2 with the year first,
    // "03052024" 2-2-4 otherwise.
    if (const QString digits = parts.first(); parts.size() == 1 && digits.size() == 8) {
        parts = yearFirst ? QStringList{digits.left(4), digits.mid(4, 2), digits.right(2)}
                          : QStringList{digits.left(2), digits.mid(2, 2), digits.right(4)};
    }
    if (parts.size() != 3)
        return std::nullopt;

    // A part that is no number becomes 0, which the check below refuses as year, month or day.
    const int year = parts[yearFirst ? 0 : 2].toInt();
    const int month = parts[style == DateStyle::MonthFirst ? 0 : 1].toInt();
    const int day = parts[yearFirst ? 2 : style == DateStyle::DayFirst ? 0 : 1].toInt();
    const QDate date(year, month, day);
    // A short year would be stored two thousand years early, and fall out of every report.
    if (!date.isValid() || year < 1000 || year > 9999)
        return std::nullopt;
    return date;
}

QString englishDate(QDate date)
{
    static constexpr std::array months{"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                       "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    if (date.isNull())
        return {};
    return QString("%1 %2 ,%3").arg(months.at(date.month() - 1)).arg(date.day()).arg(date.year());
}

QDate statementMonth(int closingDay, QDate date)
{
    const QDate first(date.year(), date.month(), 1);
    // With closing day 25, March 25 still belongs to March 1 and March 26 to April 1. A null date
    // stays null.
    return closingDay > 0 && date.day() > closingDay ? first.addMonths(1) : first;
}

} // namespace zf

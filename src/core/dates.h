#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace zf {

// The empty date is a null QDate; it sorts before every other.

enum class DateStyle {
    YearFirstDotted, ///< 2024.03.05
    MonthFirst,      ///< 03/05/2024
    YearFirst,       ///< 2024/03/05
    DayFirst,        ///< 05/03/2024
};

/// Western years less this are years of the Republic of China.
inline constexpr int republicEraOffset = 1911;

/// In the notation of QDate::toString.
QString datePattern(DateStyle style);

/// The empty date is an empty text.
QString formatDate(QDate date, DateStyle style);

/// Takes any separators, or none ("20240305"); a text without digits is the empty date. Nothing when it is no date.
std::optional<QDate> parseDate(const QString& text, DateStyle style);

/// "MAR. 5 ,2024"
QString englishDate(QDate date);

/// The first day of the month whose statement a document of that date belongs to. Closing day 0 closes with the month.
QDate statementMonth(int closingDay, QDate date);

} // namespace zf

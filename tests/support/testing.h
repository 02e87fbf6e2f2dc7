#pragma once

#include "core/error.h"
#include "core/value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

// So that a failed expectation shows values, not bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

namespace zf {

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << '<' << value.toText().toStdString() << '>';
}

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

/// For a QString.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

/// The message of the Error that `work` throws; empty when it throws none.
template <class Work>
QString errorOf(Work&& work)
{
    try {
        work();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

} // namespace test
} // namespace zf

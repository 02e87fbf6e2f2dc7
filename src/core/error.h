#pragma once

#include <QString>

#include <stdexcept>

namespace zf {

/// A failure that can be told to the user as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace zf

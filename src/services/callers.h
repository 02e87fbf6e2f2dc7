#pragma once

#include "services/session.h"

#include <optional>

namespace zf {

/// The customer or supplier behind a telephone number, and the card that shows them.
struct KnownCaller {
    QString code;
    QString name;
    /// `addressc` and `attention`
    QString address;
    QString contact;
    QString window;
    MenuPosition position;
};

/// The first customer by code, else the first supplier, one of whose numbers, without its dashes, contains this one.
std::optional<KnownCaller> findCaller(const QString& number);

} // namespace zf

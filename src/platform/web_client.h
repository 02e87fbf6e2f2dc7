#pragma once

#include <QUrl>

#include <chrono>

namespace zf {

/// The body of the answer to a GET request. Windows stay painted meanwhile; keys and clicks wait. Throws an Error that
/// names only the host, since a query may hold a password.
QByteArray webGet(const QUrl& address, std::chrono::milliseconds patience);

} // namespace zf

#pragma once

#include <QUrl>

#include <chrono>
#include <functional>

class QObject;

namespace zf {

/// Gives the body of an answer, or throws an Error that names only the host, since a query may hold a password.
using WebAnswer = std::function<QByteArray()>;

/// Sends a GET request and returns at once. `answered` gets the answer, or the failure when none has come within
/// `patience`, from the event loop of `receiver`'s thread; never once `receiver` is gone.
void webGet(const QUrl& address, std::chrono::milliseconds patience, QObject& receiver,
            std::function<void(const WebAnswer&)> answered);

} // namespace zf

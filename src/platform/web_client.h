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
/// The same, waited for in a loop of its own: the windows stay painted and keys and clicks wait. For a series of
/// requests in one step; a single one from a window comes as a step of its own through Window::fetch().
QByteArray webGet(const QUrl& address, std::chrono::milliseconds patience);

} // namespace zf

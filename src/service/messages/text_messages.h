#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace zf {

class Window;

/// Why this message cannot go, for msgbox(); empty when it can. Both are taken trimmed.
QString textMessageRefusal(const QString& mobile, const QString& text);
/// Why a text that is not blank cannot go to any number: a character that the gateway's Big5 lacks, or more than 160
/// bytes, so that 80 Chinese characters pass although the message speaks of 70. Empty when it can. Taken trimmed.
QString textRefusal(const QString& text);

/// Whether the firm's gateway provider is one that messages can be sent through.
bool gatewaySends();

/// The gateway's request that sends one message. It holds the firm's password, so it is neither logged nor shown.
/// Throws Error while the gateway's address is not set.
QUrl textMessageRequest(const QString& mobile, const QString& text);
inline constexpr std::chrono::seconds textMessagePatience{10};

/// Hands one message to the gateway and tells `sent`, as a step of the window, whether it went: an answer that comes
/// at all within textMessagePatience, and is no error, counts; what it says is not read. Without a gateway's address
/// it has not gone.
void sendTextMessage(Window& window, const QString& mobile, const QString& text, std::function<void(bool)> sent);

} // namespace zf

#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace zf {

class Window;

/// Why this message cannot go, for msgbox(); empty when it can. Both are taken trimmed.
QString textMessageRefusal(const QString& mobile, const QString& text);

inline const QString textMessageTooLong = "S 簡訊長度不可超過70個中文字或160個英數字";
/// 160 bytes, so 80 Chinese characters pass although the message speaks of 70. Taken trimmed.
bool fitsTextMessage(const QString& text);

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

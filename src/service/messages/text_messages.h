#pragma once

#include <QString>

namespace zf {

/// Why this message cannot go, for msgbox(); empty when it can. Both are taken trimmed.
QString textMessageRefusal(const QString& mobile, const QString& text);

inline const QString textMessageTooLong = "S 簡訊長度不可超過70個中文字或160個英數字";
/// 160 bytes, so 80 Chinese characters pass although the message speaks of 70. Taken trimmed.
bool fitsTextMessage(const QString& text);

/// Whether the firm's gateway provider is one that messages can be sent through.
bool gatewaySends();

/// One message through the gateway, and its answer awaited. Throws Error when the gateway cannot be reached, does not
/// answer in time or answers with an error; what it answers otherwise is not read.
void sendTextMessage(const QString& mobile, const QString& text);

} // namespace zf

#pragma once

#include <QUrl>

#include <optional>
#include <vector>

namespace zf {

/// A page of the text-message gateway, with the stored account and password ahead of the other keys. Values go as
/// percent-encoded Big5. Throws Error while the gateway's address is not set.
QUrl gatewayRequest(const QString& page, const std::vector<std::pair<QString, QString>>& more = {});

/// The page that tells how many messages the account can still send.
QUrl gatewayBalanceRequest();
/// That number, as the gateway words it in its answer; nothing when the answer does not say.
std::optional<QString> gatewayBalanceIn(const QByteArray& answer);

} // namespace zf

#pragma once

#include <QUrl>

#include <optional>
#include <vector>

namespace zf {

/// A page of the text-message gateway, with the stored account and password ahead of the other keys. Values go as
/// percent-encoded Big5. Throws Error while the gateway's address is not set.
QUrl gatewayRequest(const QString& page, const std::vector<std::pair<QString, QString>>& more = {});

/// How many messages the account can still send, as the gateway words it; nothing when its answer does not say.
/// Throws Error.
std::optional<QString> gatewayBalance();

} // namespace zf

#pragma once

#include <QString>

namespace zf {

// By their check digits. A character that is no digit counts as 0.

/// 統一編號
bool isBusinessNumber(const QString& text);
/// 身分證統一編號
bool isPersonalNumber(const QString& text);

} // namespace zf

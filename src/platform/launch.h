#pragma once

#include <QStringList>

namespace zf {

/// Starts one of the system's utilities and gives it a moment to fail. False when it is missing or ends with an error;
/// one that stays, as a launcher does that becomes the browser, is left running.
bool launch(const QString& program, const QStringList& arguments);

} // namespace zf

#pragma once

#include <QString>

namespace zf::test {

/// A fixture that is kept in the repository, by its path under tests/.
QString fixturePath(const QString& relative);

} // namespace zf::test

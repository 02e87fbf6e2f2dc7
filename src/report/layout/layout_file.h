#pragma once

#include "report/layout/layout.h"

namespace zf::report {

// Whatever goes wrong here is an Error that names the file, and the line where there is one.

/// The real path of rpt/NAME.json; the file need not exist.
QString layoutPath(const QString& name);

/// Read afresh, with all that it extends.
Layout loadLayout(const QString& name);

/// The file alone.
QJsonObject readLayoutJson(const QString& path);
/// `own` laid over the layouts that it extends.
QJsonObject withInherited(const QJsonObject& own);

/// As a person would write it: the keys in their usual order, a column or a cell on one line.
QByteArray layoutText(const QJsonObject& json);

} // namespace zf::report

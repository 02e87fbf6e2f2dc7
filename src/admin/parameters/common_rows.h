#pragma once

#include "admin/parameters/description.h"

/// What more than one parameter window offers.
namespace zf::editor {

Row dateStyleRow();
Row windowColourRow(const QString& sample);
Row temporaryFolderRow();
Row backupDriveRow(const QString& label);
Row backupFolderRow();
Control loginSwitch();
Control loginMethod();

Group customPicturesGroup(const QString& title);
Group userFieldsGroup(const QString& title, const UserFields& fields, const QString& footnote);

Row numberingRow(const QString& label, Control scheme, const Parameter& head, const TextField& counter);
Group numberingGroup(const QString& title, std::vector<Row> rows);
Control serialOrTyped(const Switch& scheme);
Control datedSchemes(const Switch& scheme);
Control costRule(const Switch& rule);

/// Report options that only the service console offers; a save sets them back.
void resetReportOptions(Settings& settings);

} // namespace zf::editor

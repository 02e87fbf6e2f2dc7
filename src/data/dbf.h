#pragma once

#include "data/record.h"

namespace zf {

// DBF files with Big5 text, as other programs hand them over. Both throw an Error that names the file.

/// The rows that are not marked deleted. Field names come in lower case; memos and binary fields are left out.
Records readDbf(const QString& path);

/// Replaces the file whole. Every text and number needs a width.
void writeDbf(const QString& path, const Records& rows);

/// Adds one row at the end of a file that another program keeps too, leaving its rows as they are. The row's fields
/// fill the file's fields of the same names; the file's others stay blank. It holds the file's append lock while it
/// counts and writes, so that appends from several programs at once each keep their row; readDbf() takes no lock.
void appendDbf(const QString& path, const Record& row);

} // namespace zf

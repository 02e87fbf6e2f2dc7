#pragma once

#include "data/cursor.h"

namespace zf {

// A goods group is a row of `gitem`; its lines are the goods that name it, one for each colour and size.

/// The highest number that `goods.line_no` holds.
inline constexpr int lastGroupLine = 999;

/// "A01-RD-M": the code of a group's member, or with the group's name, its name.
QString memberCode(const QString& group, const QString& colour, const QString& size);

/// Drops the lines without colour name and size that are new, or were blanked in this edit. Goods that came into the
/// group like that may hold stock, and stay.
void dropBlankGroupLines(Cursor& lines);

/// Whether saving would give a line another code than it has, as it does to every new line.
bool changesGoodsCodes(const Record& group, const Records& lines);

/// Numbers the lines and gives them their codes and the group's fields. Returns what is wrong with the first line that
/// cannot be saved; empty when all can.
QString completeGroupLines(const Record& group, Records& lines);

/// Takes the fields of the group with that code, and new lines like its goods in place of the present ones.
void copyGroup(const QString& source, Record& group, Records& lines);

} // namespace zf

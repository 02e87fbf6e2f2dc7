#pragma once

#include "data/record.h"

namespace zf {

// A list of rights is rows of `useritem`; `items` are an edition's functions, from rightsItems().

/// One row for each function, with every flag set.
void grantEverything(Records& list, const Records& items);

/// Whether the list lacks a function, or has its number under another name. Rows too many don't count.
bool isOutOfDate(const Records& list, const Records& items);
/// One row for each function, with the flags of the user's first stored row of that name, or else with every flag.
void rebuildRights(Records& list, const Records& items, const QString& user);

/// After the use flag has changed: without it no other stays, and with it alone all are set.
void followUseFlag(Record& right);

/// Writes the user and the rights string, which is what the login reads, into every row.
void completeRights(Records& list, const QString& user);

/// Makes the user a sales representative, or renames the one of that code.
void updateRepresentative(const Record& user);

} // namespace zf

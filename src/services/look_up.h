#pragma once

#include "data/record.h"

namespace zf {

/// The first row of the key's table with that key, or an empty row that is not stored:
///
///     lookUp(ctm::ctmno, code)[ctm::ctmname]
///
/// It is cached, so that grids can ask for every cell they paint. What decides a write is read with db().find() inside
/// the transaction instead.
Record lookUp(const Field& key, const Value& value);
Record lookUp(const Field& key1, const Value& value1, const Field& key2, const Value& value2);

/// Reads the first rows of all these keys in one statement, for the look-ups of them that follow: a document's lines
/// ask for their goods one after another. Inside a transaction, where nothing is cached, it does nothing.
void lookUpAhead(const TextField& key, const std::vector<QString>& values);

/// Lets the next look-ups see what other workstations have saved. Windows call it at every step of the user; this
/// workstation's own writes are seen at once.
void forgetLookUps();

} // namespace zf

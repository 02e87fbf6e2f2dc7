#pragma once

#include "services/numbering.h"

namespace zf::ledger::posting {

/// A batch's transfer number: the head letter and the serial after the counter's, passing over the numbers that a
/// batch already carries. Serials run round after 99999. A take stores it in a transaction of its own.
QString batchNumber(const TextField& counter, const QString& head, const TextField& batchKey, Draw draw);

/// The next two-digit template number, passing over the templates on file, so that the installed ones are never
/// issued again.
QString templateNumber(Draw draw);

} // namespace zf::ledger::posting

#pragma once

namespace zf {

/// Gives programs the globals, the parameter readers, messages, masks, dates, numbering, the log and the look-ups.
void registerBasicProcedures();

} // namespace zf

#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

/// Puts the goods back into stock. It leaves what the customer owes alone: receivables offset returns themselves.
const DocumentKind& salesReturns();

} // namespace zf

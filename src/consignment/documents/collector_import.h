#pragma once

#include "data/record.h"

namespace zf {

/// What a consignment sale hands its collector-file import: the lines to replace, and whom and in what currency they
/// are priced for.
struct SaleImport {
    Records* lines;
    QString customer;
    Decimal exchangeRate;
};

/// The lines that a collector file's readings make, each priced by the firm's rule for consignment sales.
Records importedSaleLines(const QString& path, const QString& customer, Decimal exchangeRate);

} // namespace zf

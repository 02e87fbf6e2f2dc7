#pragma once

#include "core/decimal.h"

#include <QString>

#include <functional>
#include <vector>

namespace zf {
class Settings;
}

namespace zf::cashier {

/// A receipt printer that takes the dispatch ticket: named, with at least one copy.
struct TicketPrinter {
    QString name;
    int copies = 0;
    QString layout;
};

/// Printers #1 to #4 in that order, leaving out those without a name or a copy.
std::vector<TicketPrinter> ticketPrinters(const Settings& settings);

struct TicketLine {
    QString goodsCode;
    QString remark;
    Decimal price;
    Decimal quantity;
};

struct TicketRow {
    int lineNo = 0;
    /// The first of the sale's lines that the row stands for; the row takes its other fields.
    int firstLine = 0;
    QString goodsCode;
    QString goodsName;
    QString remark;
    Decimal price;
    Decimal quantity;
};

/// One row for each goods, remark and price, in the order of those three as text, with the quantities summed.
/// `goodsName` is blank for a code that is not on file.
std::vector<TicketRow> ticketRows(const std::vector<TicketLine>& lines,
                                  const std::function<QString(const QString&)>& goodsName);

} // namespace zf::cashier

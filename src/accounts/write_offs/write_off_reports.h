#pragma once

#include "services/reports/report_runner.h"
#include "trade/rules/settlement.h"

namespace zf {

/// What the vouchers and checks of receipts and payments call things.
struct WriteOffPrintTexts {
    const WriteOffSide& side;
    QString layout;
    /// The names under which the layout finds the party's code and name.
    QString partyCodeName;
    QString partyNameName;
    QString settledTitle;
    QStringList settledHeadings;
    QStringList offsetHeadings;
    /// The return's field printed after the document it came back from: the order or the requisition.
    TextField offsetOrder;
};

const WriteOffPrintTexts& receiptPrint();
const WriteOffPrintTexts& paymentPrint();

/// The stored write-off as a voucher: a section of settled documents and one of returns, each with its title, headings
/// and total. No rows when there is no such write-off or it has no lines.
Report writeOffVoucher(const WriteOffPrintTexts& texts, const QString& number);

// What the checks rebuild from the stored lines of every write-off, in a range of documents or returns. Both leave
// `unpay` and `clsmark` alone. Inside a transaction, which sees the lines as the other workstations have just saved
// them.

/// The documents' `moneypay` and `discount`. `checking` hears each document's number.
void rebuildSettledAmounts(const WriteOffSide& side, const QString& first, const QString& last,
                           const std::function<void(const QString&)>& checking);
/// The returns' `paymark`. `checking` hears the number of each offset line.
void rebuildOffsetMarks(const WriteOffSide& side, const QString& first, const QString& last,
                        const std::function<void(const QString&)>& checking);

} // namespace zf

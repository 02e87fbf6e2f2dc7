#pragma once

#include "ledger/posting/posting.h"
#include "services/reports/report_runner.h"

namespace zf::ledger::posting {

/// The windows that find and print the batches of one member: a pick list, a query with its result list, a sortable
/// browse and the print of the batch's vouchers.
struct BatchFinders {
    const Member& member;
    const char* pickList;
    QString pickCaption;
    View seekView;
    QString resultList;
    QString resultCaption;
    /// The result list shows the party's name.
    bool resultNames;
    QString query;
    QString queryCaption;
    /// The query's buttons say "查詢" and "取消".
    bool captionedButtons;
    QString browse;
    QString browseCaption;
    std::pair<QString, QString> rangeHeadings;
    QString print;
    QString printCaption;
    /// The name its field-name and export programs go by.
    QString printScript;
};

const BatchFinders& salesFinders();
const BatchFinders& salesReturnFinders();
const BatchFinders& receiptFinders();
const BatchFinders& purchaseFinders();
const BatchFinders& purchaseReturnFinders();
const BatchFinders& paymentFinders();

/// The voucher lines of a stored batch, voucher by voucher in ascending number, with their account names.
std::vector<Records> batchVouchers(const Member& member, const QString& tranno);
/// One voucher of a batch as a report of its own, filled to whole pages of ten. False when the printing stopped.
bool printBatchVoucher(const Records& voucher, const Output& output);

} // namespace zf::ledger::posting

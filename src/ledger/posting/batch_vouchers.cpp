/*
 * Sorts a batch's rows and lines into vouchers: one key, shaped by the header's grouping, is
 * worked out alike for both, so a voucher gathered from lines is found again from its documents.
 */
#include "ledger/posting/batch_vouchers.h"

#include "schema/tables.h"

namespace zf::ledger::posting {

namespace line = outpacc2;
namespace head = outpacc;

Grouping groupingOf(const Batch& batch)
{
    const int chosen = batch.header[head::trantype];
    // Any value other than 2 or 3 falls back to one voucher per document.
    return chosen == 2 ? Grouping::All : chosen == 3 ? Grouping::PerParty : Grouping::PerDocument;
}

Dating datingOf(Grouping grouping, bool onDocumentDate)
{
    return grouping == Grouping::PerDocument && onDocumentDate ? Dating::DocumentDate : Dating::TransferDate;
}

QString monthOf(const Member& member, const Record& record)
{
    return member.month ? record[*member.month].trimmed() : QString();
}

QString voucherKey(const Member& member, Grouping grouping, const Record& record)
{
    switch (grouping) {
    case Grouping::PerDocument: return record[member.number].trimmed();
    case Grouping::All: return {};
    // The padding keeps party and month apart: without it, party A1 in month 1 and party A in
    // month 11 would share a key.
    case Grouping::PerParty: return big5::padRight(record[member.party], 10) + monthOf(member, record);
    }
    return {};
}

ByVoucher<std::vector<int>> vouchersOf(const Member& member, const Batch& batch)
{
    ByVoucher<std::vector<int>> vouchers;
    for (int index = 0; index < batch.lines.size(); ++index)
        vouchers[voucherKey(member, groupingOf(batch), batch.lines[index])].push_back(index);
    return vouchers;
}

bool hasAmount(const Record& voucherLine)
{
    // A negative amount counts too.
    return !voucherLine[line::pricea].isZero() || !voucherLine[line::priceb].isZero();
}

} // namespace zf::ledger::posting

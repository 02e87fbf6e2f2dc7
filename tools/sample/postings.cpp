/*
 * Posts a month of trade documents and write-offs to the ledger by running the posting steps in
 * code. postMonth() and addPostings() choose the kinds, and post() takes each through start, load,
 * tick, build and save, with the clock set to the morning after the month's end.
 */
#include "core/clock.h"
#include "ledger/posting/posting.h"
#include "sample/firm.h"
#include "sample/subjects.h"
#include "schema/posting_tables.h"
#include "services/session.h"

namespace zf::sample {
namespace {

using ledger::posting::Member;

/// A batch of each kind, a voucher for each party, on the month's last day.
void post(QDate month, const std::vector<const Member*>& kinds)
{
    using namespace ledger::posting;
    const QDate first(month.year(), month.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    // The clerk posts a month on the first day of the next.
    const QDateTime clock = clock::now();
    clock::fix(QDateTime(last.addDays(1), QTime(9, 0)));
    for (const Member* member : kinds) {
        // The batch refers to these locals and holds no copies: documents is tested below after
        // loadDocuments() was given only the batch.
        Record header(*member->header);
        Records documents(*member->documents);
        Records lines(*member->lines);
        Built built;
        const Batch batch{header, documents, lines, built};
        startBatch(*member, header);
        header.set(outpacc::bdate, first)
            .set(outpacc::edate, last)
            .set(outpacc::datadate, last)
            .set(outpacc::trantype, static_cast<int>(Grouping::PerParty));
        loadDocuments(*member, batch);
        // A kind without documents in the month is passed over, so no empty batch is saved.
        if (documents.empty())
            continue;
        tickAll(*member, batch);
        buildLines(*member, batch);
        saveBatch(*member, batch);
    }
    clock::fix(clock);
}

} // namespace

void postMonth(QDate month)
{
    using namespace ledger::posting;
    post(month, {&salesMember(), &salesReturnMember(), &receiptMember(), &purchaseMember(), &purchaseReturnMember(),
                 &paymentMember()});
}

void addPostings()
{
    using namespace ledger::posting;
    // Last month's sales are left out here, whereas postMonth() includes them.
    post(workingDate().addMonths(-1),
         {&salesReturnMember(), &receiptMember(), &purchaseMember(), &purchaseReturnMember(), &paymentMember()});
}

} // namespace zf::sample

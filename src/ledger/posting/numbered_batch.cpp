#include "data/database.h"
#include "ledger/posting/batch_vouchers.h"
#include "ledger/posting/numbering.h"
#include "ledger/vouchers/voucher.h"
#include "schema/tables.h"
#include "services/session.h"

#include <algorithm>
#include <optional>

namespace zf::ledger::posting {
namespace {

namespace row = outpacc1;
namespace line = outpacc2;
namespace head = outpacc;

void refuseUnbalanced(const Batch& batch, const ByVoucher<std::vector<int>>& vouchers)
{
    for (const auto& [key, indexes] : vouchers) {
        Decimal debit, credit;
        for (const int index : indexes) {
            debit += batch.lines[index][line::pricea];
            credit += batch.lines[index][line::priceb];
        }
        if (debit != credit)
            throw Refused(unbalanced, Refused::Mend::Lines);
    }
}

QString undatedDocument(const Member& member, const QString& number)
{
    return "W" + member.documentName + " " + number.trimmed() + " 的日期未輸入或不正確";
}

/// A voucher dated on no day belongs to no period: no ledger, trial balance or closing would count it, while its
/// documents would count as posted. A stored date that is no day (30 February) reads as the empty date. A voucher
/// takes the date of its first line that the save keeps, and that line took its date as the build said.
void refuseUndated(const Member& member, const Batch& batch, const ByVoucher<std::vector<int>>& vouchers)
{
    using Mend = Refused::Mend;
    for (const auto& [key, indexes] : vouchers) {
        const auto first =
            std::ranges::find_if(indexes, [&](const int index) { return hasAmount(batch.lines[index]); });
        if (first == indexes.end())
            continue;
        const Record& dating = batch.lines[*first];
        if (QDate(dating[line::accdate]).isValid())
            continue;
        if (batch.built.dating == Dating::TransferDate) {
            const bool transferDate = !QDate(batch.header[head::datadate]).isValid();
            throw Undated(undatedVoucher, transferDate ? Mend::TransferDate : Mend::LineDate, *first);
        }
        const QString number = dating[member.number];
        const bool documentUndated = std::ranges::any_of(batch.documents, [&](const Record& document) {
            return document[member.number] == number && !QDate(document[member.date]).isValid();
        });
        throw Undated(documentUndated ? undatedDocument(member, number) : undatedVoucher, Mend::LineDate, *first);
    }
}

} // namespace

NumberedBatch numberBatch(const Member& member, const Batch& batch)
{
    // Before anything is taken: the lines must be those of the documents ticked now, and each voucher balance and have
    // a day, as the batch must.
    if (!buildIsCurrent(member, batch))
        throw Error(staleBuild);
    const ByVoucher<std::vector<int>> vouchers = vouchersOf(member, batch);
    refuseUnbalanced(batch, vouchers);
    refuseUndated(member, batch, vouchers);
    // Or the query windows, which find a batch by its date, would never list it.
    if (!QDate(batch.header[head::datadate]).isValid())
        throw Refused(noTransferDate, Refused::Mend::TransferDate);
    if (!vouchers.empty() && typedVoucherNumbers())
        throw Error("W傳票編號設為自行輸入,轉帳無法編號");

    NumberedBatch numbered{.tranno = batchNumber(member.counter, member.head, member.batchKey, Draw::Take),
                           .vouchers = Records(acc::table),
                           .voucherLines = Records(acitem::table)};
    batch.header.set(head::tranno, numbered.tranno);
    // A row left blank holds no document, ticked or not.
    batch.documents.removeIf(
        [&](const Record& document) { return !document[row::tranmark] || isBlank(document[member.number]); });
    batch.documents.setAll(row::tranno, numbered.tranno);
    totalTicked(member, batch);
    const int built = batch.lines.size();
    batch.lines.removeIf([](const Record& voucherLine) { return !hasAmount(voucherLine); });
    batch.lines.setAll(line::tranno, numbered.tranno);

    // One number a voucher, in ascending key, each chosen by the date of the voucher's first line. They are taken
    // together, in a transaction of their own, so that a month of documents does not wait for a commit each, and
    // those of one period with one reading of its counter.
    // The vouchers as checked above, unless lines without an amount have gone since.
    std::optional<ByVoucher<std::vector<int>>> regrouped;
    if (batch.lines.size() != built)
        regrouped = vouchersOf(member, batch);
    const ByVoucher<std::vector<int>>& numberedLines = regrouped ? *regrouped : vouchers;
    std::vector<QDate> dates;
    dates.reserve(numberedLines.size());
    for (const auto& [key, indexes] : numberedLines)
        dates.push_back(batch.lines[indexes.front()][line::accdate]);
    ByVoucher<QString> numbers;
    db().transactionOn({&seqno::table}, [&] {
        const QStringList taken = voucherNumbers(dates);
        auto number = taken.begin();
        for (const auto& [key, indexes] : numberedLines)
            numbers[key] = *number++;
    });

    // Every line of a voucher takes its voucher's date.
    const QDate entered = workingDate();
    for (const auto& [key, indexes] : numberedLines) {
        const QString& number = numbers.at(key);
        const Record& first = batch.lines[indexes.front()];
        const QDate date = first[line::accdate];
        Decimal debit, credit;
        for (const int index : indexes) {
            Record& voucherLine = batch.lines[index];
            voucherLine.set(line::accno, number).set(line::accdate, date);
            debit += voucherLine[line::pricea];
            credit += voucherLine[line::priceb];
            numbered.voucherLines.append()
                .set(acitem::accno, number)
                .set(acitem::accdate, date)
                .set(acitem::indate, entered)
                .set(acitem::itemno, voucherLine[line::itemno])
                .set(acitem::pricea, voucherLine[line::pricea])
                .set(acitem::priceb, voucherLine[line::priceb])
                .set(acitem::memo, voucherLine[line::memo])
                .set(acitem::line_no, voucherLine[line::line_no])
                .set(acitem::deptno, voucherLine[line::deptno])
                .set(acitem::caseno, voucherLine[line::caseno])
                .set(member.parties->voucher, voucherLine[member.party])
                .set(acitem::tradeno, voucherLine[member.number]);
        }
        numbered.vouchers.append()
            .set(acc::accno, number)
            .set(acc::accdate, date)
            .set(acc::indate, entered)
            .set(acc::tpricea, debit)
            .set(acc::tpriceb, credit)
            .set(acc::memo, first[line::memo])
            .set(acc::tradeno, first[member.number])
            .set(member.parties->voucher, first[member.party])
            .set(acc::acsource, member.voucherSource)
            .set(acc::titleno, first[line::titleno]);
    }
    // A document whose voucher kept no line stays unposted.
    for (Record& document : batch.documents) {
        if (const auto found = numbers.find(voucherKey(member, groupingOf(batch), document)); found != numbers.end())
            document.set(row::accno, found->second);
    }
    return numbered;
}

} // namespace zf::ledger::posting

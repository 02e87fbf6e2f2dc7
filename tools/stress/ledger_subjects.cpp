// The books: vouchers entered by hand, cash vouchers with the voucher that carries each to the books, and batches
// that post the documents to vouchers.

#include "data/cursor.h"
#include "ledger/posting/posting.h"
#include "ledger/vouchers/voucher.h"
#include "parts.h"
#include "schema/tables.h"
#include "schema/views.h"

#include <set>

namespace zf::stress {
namespace {

// Goes into the header of each new cash voucher, and is kept out of accounts() so that no
// generated line is entered on it.
const QString cashAccount = "1101-000";

// Account numbers for the generated lines. They are read from the database on the first call and
// kept for the life of the process, so the installation must be open by then, and accounts added
// later are not seen.
const QStringList& accounts()
{
    static const QStringList read = [] {
        QStringList codes;
        for (const Record& account : db().select(items::table, items::itemno != cashAccount))
            codes.append(account[items::itemno]);
        return codes;
    }();
    return read;
}

/// How a window deletes a voucher: its lines, then its header.
void eraseVoucher(const Table& headers, const Table& lines, const QString& number)
{
    // The fields are those of acitem and acc, but the tables may also be cacitem and cashacc,
    // whose columns have the same names. No transaction is opened here: both callers wrap the call
    // in one, without which a kill between the two removals would leave a header without lines.
    db().remove(lines, lines[acitem::accno] == number);
    db().remove(headers, headers[acc::accno] == number);
}

/// Headers without lines, lines without a header, and totals that are not the lines'; of `acc` also a voucher that
/// does not balance.
QStringList partialVouchers(const Table& headers, const Table& lineTable, bool balances)
{
    std::map<QString, std::vector<Record>> linesOf = groupedBy(db().select(lineTable), acitem::accno);
    QStringList faults;
    for (const Record& header : db().select(headers)) {
        const QString number = header[acc::accno].trimmed();
        const auto found = linesOf.find(number);
        if (found == linesOf.end()) {
            faults.append(differs(number, "a voucher without lines"));
            continue;
        }
        const Records lines(lineTable, found->second);
        const Decimal debit = lines.sum(acitem::pricea);
        const Decimal credit = lines.sum(acitem::priceb);
        // Reports one fault at most for a header. With lines of 500 debit and 400 credit, a header
        // of 500 and 500 is reported for its totals; a header of 500 and 400 agrees with its lines
        // and is reported only when `balances` is set.
        if (header[acc::tpricea] != debit || header[acc::tpriceb] != credit)
            faults.append(differs(number, QString("totals %1 and %2, lines %3 and %4")
                                              .arg(header[acc::tpricea].toString(), header[acc::tpriceb].toString(),
                                                   debit.toString(), credit.toString())));
        else if (balances && debit != credit)
            faults.append(differs(number, "debit " + debit.toString() + ", credit " + credit.toString()));
        // Taking out the lines that found their header leaves only orphans for the loop below.
        linesOf.erase(found);
    }
    for (const auto& [number, orphans] : linesOf)
        faults.append(differs(number, QString("%1 voucher lines without a header").arg(orphans.size())));
    return faults;
}

// Used both for the rows a plan is about to store and for the rows read back, so it must give the
// same text for either. It covers the number, the date, and the account and amounts of the lines.
// Memo and header totals are not in it; the totals are compared with the lines in
// partialVouchers().
QString voucherDigest(const Record& header, const Records& lines)
{
    return digestOf({header[acc::accno].trimmed(), header[acc::accdate].toString(Qt::ISODate)}, lines, acitem::itemno,
                    {acitem::pricea, acitem::priceb});
}

// A multiple of ten and never zero: a draw of 37 gives 370. planEdit() relies on this, as it tells
// a line's side by which amount is not zero.
Decimal someAmount(Random& random)
{
    return Decimal(between(random, 1, 5000) * 10);
}

/// A stored voucher on the rows that the voucher window edits, with the cash voucher's voucher in the books renewed
/// with it, as the window saves them.
struct VoucherRows {
    // `mirrored` says whether saving must also renew a voucher in `acc` and `acitem`. It is set
    // for cash vouchers and not for transfer vouchers, which are in those tables themselves.
    VoucherRows(const View& headers, const View& lineRows, bool mirrored)
        : header(std::make_shared<Cursor>(headers, Cursor::Buffering::Row)),
          lines(std::make_shared<Cursor>(lineRows, *header)), mirrored(mirrored)
    {
    }

    // False when the number is not stored or has no lines; the callers then plan no edit. The
    // lines are queried again only after the seek, because they belong to the header row that is
    // current at that moment.
    bool read(const QString& number)
    {
        if (!header->seek(number))
            return false;
        lines->requery();
        return !lines->empty();
    }

    // Call it after the last change to the lines and before planned(). It prepares the lines first
    // and then sums them, so that the header carries the totals that partialVouchers() will
    // compare with the stored lines.
    void retotal()
    {
        ledger::prepareLines(header->current(), *lines);
        const ledger::Totals totals = ledger::totalsOf(*lines);
        header->set(acc::tpricea, totals.debit).set(acc::tpriceb, totals.credit);
    }

    // Number and digest are fixed now, from the rows as they stand, while the writing waits until
    // the plan's function runs. The rows must therefore not be changed after this call, or the
    // digest would no longer describe what is stored.
    Plan planned() const
    {
        // Copies the struct, but with it only the shared pointers: the function commits the very
        // cursors that were filled while planning, and keeps them alive after the local
        // VoucherRows is gone.
        return Plan{header->current()[acc::accno], voucherDigest(header->current(), *lines), [rows = *this](Plan&) {
                        // The transaction has to name the tables it will write. That is the
                        // voucher's own header and lines and, for a mirrored one, the two tables
                        // of the books as well.
                        std::vector<const Table*> written{rows.header->view().table, rows.lines->view().table};
                        if (rows.mirrored)
                            written.insert(written.end(), {&acc::table, &acitem::table});
                        // One transaction for all the steps, so that a kill between them leaves
                        // neither a header without its lines nor a cash voucher that differs from
                        // its voucher in the books.
                        db().transactionOn(written, [&] {
                            rows.header->commit();
                            rows.lines->replaceStored();
                            if (rows.mirrored)
                                ledger::replaceMirror(rows.header->current(), *rows.lines);
                        });
                    }};
    }

    // Declared before `lines`, and it must stay so: members are initialised in the order of their
    // declaration, and the cursor for the lines is built from this one.
    std::shared_ptr<Cursor> header;
    std::shared_ptr<Cursor> lines;
    bool mirrored;
};

/// Transfer vouchers, saved as a posting or an import saves them, and edited and deleted as the voucher window does.
class VoucherSubject final : public Subject {
public:
    QString name() const override { return "voucher"; }
    int share() const override { return 6; }

    // Makes one to three debit lines and a single credit line for their sum, so the voucher
    // balances by construction. Debits of 300 and 450 give a third line with a credit of 750.
    std::optional<Plan> planNew(Random& random) const override
    {
        const QDate day = someDay(random);
        Record header(acc::table);
        header.set(acc::accdate, day).set(acc::indate, day).set(acc::memo, "月底調整");
        Records lines(acitem::table);
        Decimal debit;
        for (int count = between(random, 1, 3); count > 0; --count) {
            const Decimal amount = someAmount(random);
            lines.append()
                .set(acitem::line_no, lines.size())
                .set(acitem::itemno, pick(random, accounts()))
                .set(acitem::pricea, amount);
            debit += amount;
        }
        lines.append()
            .set(acitem::line_no, lines.size())
            .set(acitem::itemno, pick(random, accounts()))
            .set(acitem::priceb, debit);
        // Taken while planning and not in the save, so that the plan can name the voucher and the
        // digest includes its number before anything is written.
        const QString number = ledger::voucherNumber(day, Draw::Take);
        header.set(acc::accno, number);
        return Plan{number, voucherDigest(header, lines),
                    [header, lines](Plan&) { ledger::saveVoucher(header, lines); }};
    }

    /// A debit raised, and the credit with it.
    std::optional<Plan> planEdit(const QString& number, Random& random) const override
    {
        VoucherRows rows(views::acc_v, views::accitem_v, false);
        if (!rows.read(number))
            return std::nullopt;
        const Decimal more = someAmount(random);
        // Raises the first line with an amount on each side by the same sum, which keeps the
        // voucher balanced. With debits of 300 and 450, a credit of 750 and 100 more, it becomes
        // 400, 450 and 850.
        for (const DecimalField& side : {acitem::pricea, acitem::priceb}) {
            Cursor& lines = *rows.lines;
            int index = 0;
            while (index < lines.size() && lines[index][side].isZero())
                ++index;
            // No line has an amount on this side, so there is nothing to raise and no edit is
            // planned.
            if (index == lines.size())
                return std::nullopt;
            lines[index].add(side, more);
        }
        rows.retotal();
        return rows.planned();
    }

    std::optional<Plan> planDelete(const QString& number) const override
    {
        // The digest stays empty, as storedDigest() returns an empty one once the header is gone.
        return Plan{number, {}, [number](Plan&) {
                        db().transactionOn({&acc::table, &acitem::table},
                                           [&] { eraseVoucher(acc::table, acitem::table, number); });
                    }};
    }

    QString storedDigest(const QString& number) const override
    {
        const Record header = db().find(acc::accno, number);
        return header.isStored() ? voucherDigest(header, db().select(acitem::table, acitem::accno == number))
                                 : QString();
    }

    /// Of every voucher in the books, whoever wrote it.
    QStringList partialDocuments() const override { return partialVouchers(acc::table, acitem::table, true); }
    QStringList repeatedNumbers() const override { return repeated(db().select(acc::table), acc::accno); }
};

/// Cash vouchers on the rows that their window edits, stored as it stores them with their voucher in the books.
class CashVoucherSubject final : public Subject {
public:
    QString name() const override { return "cash voucher"; }
    int share() const override { return 5; }

    // Unlike a transfer voucher this one is built directly on the cursors, because planned()
    // stores it from there and renews its voucher in the books from the same rows.
    std::optional<Plan> planNew(Random& random) const override
    {
        const QDate day = someDay(random);
        VoucherRows rows = cashRows();
        rows.header->startRow()
            .set(cashacc::accdate, day)
            .set(cashacc::indate, day)
            .set(cashacc::caitemno, cashAccount)
            .set(cashacc::memo, "零用金");
        // Each line falls on the credit side when the draw is 0 and on the debit side otherwise,
        // so the two sides need not be equal. That is why partialDocuments() checks cash vouchers
        // without asking for a balance.
        for (int count = between(random, 1, 3); count > 0; --count)
            rows.lines->append()
                .set(acitem::line_no, rows.lines->size())
                .set(acitem::itemno, pick(random, accounts()))
                .set(between(random, 0, 2) == 0 ? acitem::priceb : acitem::pricea, someAmount(random));
        // Must be set before retotal(), which passes the header on to prepareLines(), and before
        // planned(), which takes the plan's number and digest from it.
        rows.header->set(cashacc::accno, ledger::voucherNumber(day, Draw::Take));
        rows.retotal();
        return rows.planned();
    }

    /// One line's amount changed, on its own side.
    std::optional<Plan> planEdit(const QString& number, Random& random) const override
    {
        VoucherRows rows = cashRows();
        if (!rows.read(number))
            return std::nullopt;
        Record& line = pick(random, *rows.lines);
        // Replaces the amount rather than adding to it. A line with a credit of 200 and a draw of
        // 370 gets a credit of 370, and its debit stays zero, so a line keeps to one side however
        // often it is edited.
        line.set(line[acitem::pricea].isZero() ? acitem::priceb : acitem::pricea, someAmount(random));
        rows.retotal();
        return rows.planned();
    }

    std::optional<Plan> planDelete(const QString& number) const override
    {
        return Plan{number, {}, [number](Plan&) {
                        // The voucher in the books and the cash voucher's own rows go in one
                        // transaction. If they were removed separately, a kill in between could
                        // leave one without the other.
                        db().transactionOn(written(), [&] {
                            ledger::removeMirror(number);
                            eraseVoucher(cashacc::table, cacitem::table, number);
                        });
                    }};
    }

    QString storedDigest(const QString& number) const override
    {
        const Record header = db().find(cashacc::accno, number);
        return header.isStored() ? voucherDigest(header, db().select(cacitem::table, cacitem::accno == number))
                                 : QString();
    }

    /// Besides the cash voucher's own rows: its voucher in the books, with one line more than it has.
    QStringList partialDocuments() const override
    {
        QStringList faults = partialVouchers(cashacc::table, cacitem::table, false);
        const std::map<QString, std::vector<Record>> booked = groupedBy(db().select(acitem::table), acitem::accno);
        for (const auto& [number, lines] : groupedBy(db().select(cacitem::table), cacitem::accno)) {
            const auto found = booked.find(number);
            // A cash voucher with two lines must have three in the books. Numbers without lines of
            // their own do not come up in this loop; partialVouchers() above reports those that
            // have a header.
            if (found == booked.end() || found->second.size() != lines.size() + 1)
                faults.append(differs(number, "its voucher in the books is not whole"));
        }
        return faults;
    }

    QStringList repeatedNumbers() const override { return repeated(db().select(cashacc::table), cashacc::accno); }

private:
    static VoucherRows cashRows() { return VoucherRows(views::cashacc_v, views::cacitem_v, true); }
    // The tables a delete touches: the cash voucher's own two and the two of the books, where
    // removeMirror() does its part.
    static std::vector<const Table*> written()
    {
        return {&cashacc::table, &cacitem::table, &acc::table, &acitem::table};
    }
};

/// The batch as the posting window holds it, owned by the save that stores it.
struct HeldBatch {
    // Starts with an empty header, document list and line list, each laid out for the tables that
    // this kind of batch uses. startBatch() and the later steps fill them.
    explicit HeldBatch(const ledger::posting::Member& member)
        : header(*member.header), documents(*member.documents), lines(*member.lines)
    {
    }

    Record header;
    Records documents;
    Records lines;
    ledger::posting::Built built;
    // Works on the four members above, which is why documents loaded through it show up in
    // `documents`. It must be declared after them, and a HeldBatch is shared by pointer and not
    // copied, since the batch in a copy would still work on the rows of the first.
    ledger::posting::Batch batch{header, documents, lines, built};
};

/// Batches that post a week's documents of one kind, some of them ticked, through the posting window's steps. Their
/// save takes the batch's number and the vouchers' together; a batch is never edited or deleted.
class BatchSubject final : public Subject {
public:
    // Keeps a reference to the member, which must therefore live as long as the subject does.
    BatchSubject(QString name, const ledger::posting::Member& member) : name_(std::move(name)), member_(member) {}

    QString name() const override { return name_; }
    int share() const override { return 2; }

    // The steps depend on each other: the period must be set before the documents are loaded, the
    // documents ticked before they are totalled, and the type set before the lines are built. Only
    // the function in the plan saves the batch.
    std::optional<Plan> planNew(Random& random) const override
    {
        namespace posting = ledger::posting;
        const auto held = std::make_shared<HeldBatch>(member_);
        posting::startBatch(member_, held->header);
        const QDate from = someDay(random);
        // Both ends count, so six days more make a week: from the 3rd to the 9th is seven days.
        held->header.set(outpacc::bdate, from).set(outpacc::edate, from.addDays(6));
        posting::loadDocuments(member_, held->batch);
        // There is nothing to post in this week, and pick() below needs at least one document to
        // choose from.
        if (held->documents.empty())
            return std::nullopt;
        // The same document may be drawn more than once and simply stays ticked, so a count of
        // five ticks between one and five documents.
        for (int count = between(random, 1, 5); count > 0; --count)
            pick(random, held->documents).set(outpacc1::tranmark, true);
        posting::totalTicked(member_, held->batch);
        held->header.set(outpacc::trantype, between(random, 1, 3));
        posting::buildLines(member_, held->batch);
        // The plan starts without number and digest, because the batch gets its number only in
        // saveBatch(). The function fills both in afterwards, in the Plan passed to it; the digest
        // has to wait because it includes the batch number and the documents' voucher numbers.
        return Plan{{}, {}, [this, held](Plan& plan) {
                        plan.number = posting::saveBatch(member_, held->batch);
                        plan.digest = digestOf(held->header, held->documents, held->lines);
                    }};
    }

    std::optional<Plan> planEdit(const QString&, Random&) const override { return std::nullopt; }
    std::optional<Plan> planDelete(const QString&) const override { return std::nullopt; }

    // Reads the three tables back by batch number and digests them with the same digestOf() that
    // the save used, so the results can be compared.
    QString storedDigest(const QString& number) const override
    {
        const Record header = db().find(member_.batchKey, number);
        if (!header.isStored())
            return {};
        const Table& documents = *member_.documents;
        const Table& lines = *member_.lines;
        return digestOf(header, db().select(documents, documents[outpacc1::tranno] == number),
                        db().select(lines, lines[outpacc2::tranno] == number));
    }

    /// A batch without documents, documents or lines without their batch, and voucher numbers that the books do not
    /// hold.
    QStringList partialDocuments() const override
    {
        std::map<QString, std::vector<Record>> documentsOf =
            groupedBy(db().select(*member_.documents), outpacc1::tranno);
        std::map<QString, std::vector<Record>> linesOf = groupedBy(db().select(*member_.lines), outpacc2::tranno);
        // The numbers of the books are collected once, so that each posted document needs only a
        // lookup in the set and not a query of its own.
        std::set<QString> vouchers;
        for (const Record& voucher : db().select(acc::table))
            vouchers.insert(voucher[acc::accno].trimmed());

        QStringList faults;
        for (const Record& header : db().select(*member_.header)) {
            const QString number = header[member_.batchKey].trimmed();
            const auto found = documentsOf.find(number);
            if (found == documentsOf.end()) {
                faults.append(differs(number, "a batch without documents"));
                continue;
            }
            for (const Record& document : found->second) {
                // An empty number means that the document names no voucher, so there is nothing to
                // look for in the books.
                if (const QString voucher = document[outpacc1::accno].trimmed();
                    !voucher.isEmpty() && !vouchers.contains(voucher))
                    faults.append(differs(number, "voucher " + voucher + " is not in the books"));
            }
            documentsOf.erase(found);
            // Erased by key, which does nothing when the batch has no lines: a batch without lines
            // is not reported here.
            linesOf.erase(number);
        }
        for (const auto& [number, orphans] : documentsOf)
            faults.append(differs(number, QString("%1 posted documents without a batch").arg(orphans.size())));
        for (const auto& [number, orphans] : linesOf)
            faults.append(differs(number, QString("%1 batch lines without a batch").arg(orphans.size())));
        return faults;
    }

    QStringList repeatedNumbers() const override { return repeated(db().select(*member_.header), member_.batchKey); }

private:
    // Reduces a batch to its number, its type, each document with the voucher it was posted to,
    // and the lines' accounts and amounts.
    QString digestOf(const Record& header, const Records& documents, const Records& lines) const
    {
        QStringList texts{header[member_.batchKey].trimmed(), figure(header, outpacc::trantype)};
        QStringList posted;
        for (const Record& document : documents)
            posted.append(document[member_.number].trimmed() + "|" + document[outpacc1::accno].trimmed());
        // Documents read from the database may come in another order than the held ones, so they
        // are sorted to make the digest independent of it.
        posted.sort();
        // The qualifier is needed: within the class the member digestOf() hides the function of
        // the same name in the namespace.
        return stress::digestOf(texts + posted, lines, outpacc2::itemno, {outpacc2::pricea, outpacc2::priceb});
    }

    QString name_;
    const ledger::posting::Member& member_;
};

} // namespace

// The same four members for which ledgerSubjects() makes batches; a kind added to one belongs in
// the other too.
const std::vector<const ledger::posting::Member*>& postedKinds()
{
    using namespace ledger::posting;
    static const std::vector<const Member*> members{&salesMember(), &salesReturnMember(), &receiptMember(),
                                                    &purchaseMember()};
    return members;
}

// The subjects are made on the first call and last until the process ends. The caller gets plain
// pointers to them and must not delete them; further calls return the same subjects.
std::vector<const Subject*> ledgerSubjects()
{
    static const VoucherSubject vouchers;
    static const CashVoucherSubject cash;
    static const BatchSubject sales("sales batch", ledger::posting::salesMember());
    static const BatchSubject returns("return batch", ledger::posting::salesReturnMember());
    static const BatchSubject receipts("receipt batch", ledger::posting::receiptMember());
    static const BatchSubject purchases("purchase batch", ledger::posting::purchaseMember());
    return {&vouchers, &cash, &sales, &returns, &receipts, &purchases};
}

} // namespace zf::stress

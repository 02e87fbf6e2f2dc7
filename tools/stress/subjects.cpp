/*
 * Plans random new documents, edits and deletes for trade documents and receipts, and reads the
 * stored ones back to find what is incomplete. A plan carries the number, a digest of the expected
 * result and a commit that does the writing later. Planned and stored documents go through the
 * same digest method of their kind, which is what makes the two comparable. The list at the end
 * joins these kinds with the counter and ledger ones, and lookup by name goes through it.
 */
#include "subjects.h"

#include "kind_subject.h"
#include "parts.h"
#include "purchasing/purchase_documents.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sample/firm.h"
#include "services/settings/settings.h"
#include "trade/rules/settlement.h"

#include <set>

namespace zf::stress {
namespace {

/// Slips, returns and purchases, through the document kind that their windows save with.
class TradeSubject final : public KindSubject {
public:
    TradeSubject(QString name, const DocumentKind& kind, bool sells, int share)
        : KindSubject(std::move(name), kind, share), sells_(sells)
    {
    }

    std::optional<Plan> planNew(Random& random) const override
    {
        const QDate day = someDay(random);
        Document document = kind_.blank(day);
        document.header.set(kind_.is.party.code, pick(random, sells_ ? masters().customers : masters().suppliers))
            .set(head::stno, between(random, 1, 2) == 1 ? "01" : "02")
            .set(head::taxmark, static_cast<int>(TaxKind::Added));
        // Not each kind's header has this field, so it is set only where the shape holds it.
        if (document.header.has(outback::paymark))
            document.header.set(outback::paymark, 1);
        for (int count = between(random, 1, 4); count > 0; --count)
            addLine(document.lines, random);
        return saved(std::move(document));
    }

    std::optional<Plan> planEdit(const QString& number, Random& random) const override
    {
        std::optional<Document> document = readToEdit(number);
        if (!document)
            return std::nullopt;
        // A copy of the header as it was read, taken before the lines change; edited() gets both
        // this and the changed document.
        const Record read = document->header;
        Records& lines = document->lines;
        switch (between(random, 0, 2)) {
        case 0: addLine(lines, random); break;
        case 1:
            // The last line is never removed: a document with one line falls through to a change
            // of quantity instead.
            if (lines.size() > 1) {
                lines.remove(between(random, 0, lines.size() - 1));
                break;
            }
            [[fallthrough]];
        default: pick(random, lines).set(line::tradeqty, quantity(random));
        }
        return edited(read, std::move(*document));
    }

private:
    int quantity(Random& random) const { return between(random, 1, sells_ ? 10 : 30); }

    void addLine(Records& lines, Random& random) const
    {
        const Record& goods = pick(random, masters().goods);
        // Sales take the list price. Purchases take the cost, but goods with a cost of zero fall
        // back to the list price: cost 0 and list price 50 give 50.
        const Decimal price = sells_ || goods[goods::cost].isZero() ? goods[goods::listprice] : goods[goods::cost];
        lines.append()
            .set(line::goodno, goods[goods::goodno])
            .set(line::unit, goods[goods::unit])
            .set(line::line_no, lines.size() + 1)
            .set(line::tradeqty, quantity(random))
            .set(line::saleprice, price);
    }

    QString digestOf(const Document& document) const override
    {
        const Record& header = document.header;
        // The namespace must be spelled out, since this method hides the function of the same
        // name. Line numbers and units are not part of the digest, so a difference in them alone
        // does not change it.
        return stress::digestOf({header[kind_.key()].trimmed(), header[kind_.is.date].toString(Qt::ISODate),
                                 header[kind_.is.party.code].trimmed(), header[head::stno].trimmed(),
                                 figure(header, head::amount), figure(header, head::tax),
                                 figure(header, head::tamount)},
                                document.lines, line::goodno, {line::tradeqty, line::saleprice});
    }

    QString faultOf(const Record& header, const Records& lines) const override
    {
        // Both sides are rounded to the decimals that the header's amount keeps, so a subtotal of
        // 100.004 agrees with a stored 100.00 at two decimals. An empty result means that they
        // agree.
        const int places = header.shape().fields().at(header.shape().indexOf(head::amount)).type.decimals;
        const Decimal subtotal = kind_.subtotal(lines).rounded(places);
        if (header[head::amount].rounded(places) == subtotal)
            return {};
        return "amount " + header[head::amount].toString() + ", lines " + subtotal.toString();
    }

    /// To customers at list prices, or from suppliers at cost.
    bool sells_;
};

/// Receipts that settle open slips, through the write-off that the receipt window saves with.
class ReceiptSubject final : public Subject {
public:
    QString name() const override { return "receipt"; }
    int share() const override { return 10; }

    std::optional<Plan> planNew(Random& random) const override
    {
        const QString customer = pick(random, masters().customers);
        Records open = openItems(receipts(), customer, {}, homeCurrency()).documents;
        // Slips with nothing left to pay are dropped first, so that each line written below
        // settles a positive amount.
        open.removeIf([](const Record& slip) { return openAmount(slip) <= 0; });
        if (open.empty())
            return std::nullopt;

        const QDate day = someDay(random);
        WriteOff receipt = blankWriteOff(receipts());
        receipt.header.set(cashin::datadate, day)
            .set(cashin::ctmno, customer)
            .set(cashin::curtype, homeCurrency())
            .set(cashin::exrate, 1);
        // The count is of draws, not of lines: when the second draw hits a slip that is already on
        // the receipt, it is skipped and the receipt keeps one line. A slip thus appears at most
        // once.
        for (int count = std::min(open.size(), between(random, 1, 2)); count > 0; --count) {
            const Record& slip = pick(random, open);
            if (receipt.settled.find(cashtra::tradeno, slip[outp::tradeno]))
                continue;
            // Pays the slip in full or by half, so that some slips stay open for later receipts:
            // 100.10 owed gives 100.10 or 50.05.
            const Decimal owed = openAmount(slip);
            receipt.settled.append()
                .set(cashtra::tradeno, slip[outp::tradeno])
                .set(cashtra::tpay, between(random, 0, 1) == 0 ? owed : (owed / 2).rounded(2));
        }
        // Drawn only after the check for open slips, so that a plan that comes to nothing uses up
        // no number.
        const QString number = Numbering(receiptNumbering).next(day, Draw::Take);
        receipt.header.set(cashin::cashino, number);
        return planned(completed(std::move(receipt)));
    }

    std::optional<Plan> planEdit(const QString& number, Random& random) const override
    {
        WriteOff receipt = readWriteOff(receipts(), number);
        if (!receipt.header.isStored() || receipt.settled.empty())
            return std::nullopt;
        Record& line = pick(random, receipt.settled);
        // Below 0.02 a half could round to zero, so such a line is left as it is. At 0.02 the half
        // is still 0.01.
        if (line[cashtra::tpay] < Decimal(2) / 100)
            return std::nullopt;
        // An edit only ever lowers a payment, 80 to 40 for example, so it cannot settle more of
        // the slip than before.
        line.set(cashtra::tpay, (line[cashtra::tpay] / 2).rounded(2));
        return planned(completed(std::move(receipt)));
    }

    std::optional<Plan> planDelete(const QString& number) const override
    {
        // The number is captured by value because the commit runs after this method has returned.
        // The digest stays empty, as a deleted receipt leaves nothing to compare.
        return Plan{number, {}, [number](Plan&) {
                        db().transactionOn(receipts().written(), [&] { eraseWriteOff(receipts(), number); });
                    }};
    }

    QString storedDigest(const QString& number) const override
    {
        const WriteOff receipt = readWriteOff(receipts(), number);
        return receipt.header.isStored() ? digestOf(receipt) : QString();
    }

    QStringList partialDocuments() const override
    {
        // Payments are summed by receipt and offset lines noted by number. Each header then takes
        // its own entries out, so what remains at the end are lines that no header claims.
        std::map<QString, Decimal> paid;
        std::set<QString> offsetting;
        for (const Record& line : db().select(cashtra::table))
            paid[line[cashtra::cashino].trimmed()] += line[cashtra::tpay];
        for (const Record& line : db().select(cashtrb::table))
            offsetting.insert(line[cashtrb::cashino].trimmed());

        QStringList faults;
        for (const Record& header : db().select(cashin::table)) {
            const QString number = header[cashin::cashino].trimmed();
            const auto found = paid.find(number);
            if (found == paid.end() && !offsetting.contains(number))
                faults.append(differs(number, "a receipt without lines"));
            else if (found != paid.end() && !offsetting.contains(number) && found->second != header[cashin::totpay])
                faults.append(differs(number, "total " + header[cashin::totpay].toString() + ", lines " +
                                                  found->second.toString()));
            if (found != paid.end())
                paid.erase(found);
            offsetting.erase(number);
        }
        for (const auto& [number, amount] : paid)
            faults.append(differs(number, "receipt lines without a header"));
        for (const QString& number : offsetting)
            faults.append(differs(number, "offset lines without a header"));
        return faults;
    }

    QStringList repeatedNumbers() const override { return repeated(db().select(cashin::table), cashin::cashino); }

private:
    /// The header's cash is what the lines settle, as the receipt window totals it.
    static Plan planned(WriteOff receipt)
    {
        // The order matters: the total is worked out from the header, so the cash must be in it
        // first, and the digest covers both.
        receipt.header.set(cashin::cashpay, receipt.settled.sum(cashtra::tpay));
        receipt.header.set(cashin::totpay, writeOffTotal(receipt.header));
        const QString number = receipt.header[cashin::cashino];
        // The commit holds its own copy of the receipt, so it writes just what the digest was
        // taken of.
        return Plan{number, digestOf(receipt), [receipt](Plan&) {
                        db().transactionOn(receipts().written(), [&] { writeWriteOff(receipts(), receipt); });
                    }};
    }

    static QString digestOf(const WriteOff& receipt)
    {
        const Record& header = receipt.header;
        return stress::digestOf({header[cashin::cashino].trimmed(), header[cashin::datadate].toString(Qt::ISODate),
                                 header[cashin::ctmno].trimmed(), figure(header, cashin::cashpay),
                                 figure(header, cashin::totpay)},
                                receipt.settled, cashtra::tradeno, {cashtra::tpay, cashtra::tdis});
    }
};

} // namespace

const std::vector<const Subject*>& subjects()
{
    // The kinds are built on the first call and live until the program ends, so the pointers
    // handed out stay valid. The order counts too: a worker's weighted draw walks this list, so
    // moving a kind changes what a given seed produces.
    static const TradeSubject slips("slip", salesSlips(), true, 20);
    static const TradeSubject returns("return", salesReturns(), true, 7);
    static const TradeSubject bought("purchase", purchases(), false, 12);
    static const ReceiptSubject receipt;
    static const std::vector<const Subject*> all = [] {
        std::vector<const Subject*> kinds{&slips, &returns, &bought, &receipt};
        std::ranges::copy(counterSubjects(), std::back_inserter(kinds));
        std::ranges::copy(ledgerSubjects(), std::back_inserter(kinds));
        return kinds;
    }();
    return all;
}

const Subject* subjectNamed(const QString& name)
{
    // Journals refer to kinds by name, so a renamed kind is no longer found when a worker resumes
    // from an older journal; an unknown name gives null.
    for (const Subject* subject : subjects()) {
        if (subject->name() == name)
            return subject;
    }
    return nullptr;
}

} // namespace zf::stress

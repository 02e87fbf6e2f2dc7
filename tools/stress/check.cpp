#include "check.h"

#include "consignment/documents/consignment_kinds.h"
#include "journal.h"
#include "ledger/posting/posting.h"
#include "purchasing/purchase_documents.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "subjects.h"

#include <iostream>
#include <set>

namespace zf::stress {
namespace {

/// A digest, or none for a document that is not there.
using States = std::set<QString>;
using DocumentKey = std::pair<QString, QString>;

/// What the journals say.
struct Replay {
    int begun = 0;
    int acknowledged = 0;
    int refused = 0;
    int cutShort = 0;
    /// What each document may be now. One state when its last operation was acknowledged or refused; the state before
    /// and after when a kill came between the note and the acknowledgement.
    std::map<DocumentKey, States> expected;
    QStringList numbersGivenTwice;
};

Replay replay(const Run& run)
{
    Replay replay;
    std::map<DocumentKey, int> taken;
    const auto take = [&](const DocumentKey& key) {
        if (++taken[key] == 2)
            replay.numbersGivenTwice.append(key.first + " " + key.second);
    };
    for (int worker = 0; worker < run.workers; ++worker) {
        std::optional<Entry> open;
        States before;
        for (const Entry& entry : readJournal(journalPath(run.folder, worker))) {
            if (entry.type != Entry::Type::Begin) {
                if (!open || open->operation != entry.operation)
                    throw Error(
                        QString("Journal %1 ends operation %2 that it did not begin").arg(worker).arg(entry.operation));
                // A save that took its own number is known only once it is acknowledged.
                const bool numberedBySave = open->number.isEmpty();
                if (entry.type == Entry::Type::Done) {
                    if (numberedBySave)
                        take({entry.subject, entry.number});
                    replay.expected[{entry.subject, entry.number}] = {entry.digest};
                    ++replay.acknowledged;
                } else {
                    if (!numberedBySave)
                        replay.expected[{open->subject, open->number}] = before;
                    ++replay.refused;
                }
                open.reset();
                continue;
            }
            if (open)
                ++replay.cutShort;
            ++replay.begun;
            open = entry;
            if (entry.number.isEmpty())
                continue;
            const DocumentKey key{entry.subject, entry.number};
            if (entry.action == Action::New)
                take(key);
            States& states = replay.expected[key];
            if (states.empty())
                states.insert(QString());
            before = states;
            states.insert(entry.digest);
        }
        if (open)
            ++replay.cutShort;
    }
    return replay;
}

/// Counts the breaches of one kind and shows the first few.
class Breaches {
public:
    explicit Breaches(const char* title) : title_(title) {}

    void add(const QString& what)
    {
        if (++count_ <= 5)
            std::cerr << title_ << ": " << what.toStdString() << '\n';
    }
    void add(const QStringList& all)
    {
        for (const QString& what : all)
            add(what);
    }
    int count() const { return count_; }
    const char* title() const { return title_; }

private:
    const char* title_;
    int count_ = 0;
};

template <typename Key>
void compare(const std::map<Key, Decimal>& before, const std::map<Key, Decimal>& after, Breaches& breaches,
             const std::function<QString(const Key&)>& name)
{
    std::set<Key> keys;
    for (const auto& [key, amount] : before)
        keys.insert(key);
    for (const auto& [key, amount] : after)
        keys.insert(key);
    for (const Key& key : keys) {
        const auto valueIn = [&key](const std::map<Key, Decimal>& map) {
            const auto found = map.find(key);
            return found == map.end() ? Decimal() : found->second;
        };
        if (valueIn(before) != valueIn(after))
            breaches.add(QString("%1 is off by %2").arg(name(key), (valueIn(after) - valueIn(before)).toString()));
    }
}

/// The slips' paid amounts against the receipts that settle them.
QStringList unsettled()
{
    std::map<QString, std::pair<Decimal, Decimal>> settled;
    for (const Record& line : db().select(cashtra::table)) {
        auto& [paid, allowed] = settled[line[cashtra::tradeno].trimmed()];
        paid += line[cashtra::tpay];
        allowed += line[cashtra::tdis];
    }
    QStringList faults;
    for (const Record& slip : db().select(outp::table)) {
        const QString number = slip[outp::tradeno].trimmed();
        const auto [paid, allowed] = settled[number];
        if (slip[outp::moneypay] + slip[outp::discount] != paid || slip[outp::discount] != allowed)
            faults.append(QString("slip %1 has %2 paid and %3 allowed, its receipts %4 and %5")
                              .arg(number, slip[outp::moneypay].toString(), slip[outp::discount].toString(),
                                   (paid - allowed).toString(), allowed.toString()));
        const Decimal open = (slip[outp::tamount] - slip[outp::moneypay] - slip[outp::discount]).rounded(3);
        if (!slip[outp::clsmark].trimmed().isEmpty() && slip[outp::unpay] != open)
            faults.append(QString("slip %1 has %2 unpaid, but %3 open")
                              .arg(number, slip[outp::unpay].toString(), open.toString()));
    }
    return faults;
}

} // namespace

Unexplained unexplained()
{
    Unexplained left;
    db().snapshot([&] {
        for (const Record& row : db().select(dgoods::table))
            left.warehouses[{row[dgoods::stno].trimmed(), row[dgoods::goodno].trimmed()}] += row[dgoods::quantity];
        for (const Record& row : db().select(goods::table))
            left.goods[row[goods::goodno].trimmed()] += row[goods::quantity];
        for (const Record& row : db().select(cgoods::table))
            left.counters[{row[cgoods::ctmno].trimmed(), row[cgoods::goodno].trimmed()}] += row[cgoods::tradeqty];
        for (const Record& row : db().select(ctm::table))
            left.customers[row[ctm::ctmno].trimmed()] += row[ctm::usecredit];

        // The slip of a sale at a counter moves neither stock nor what the customer owes: the sale moved the goods
        // off the counter, and it is settled as any slip.
        std::set<QString> counterSlips;
        for (const Record& slip : db().select(outp::table, outp::upno != QString()))
            counterSlips.insert(slip[outp::tradeno].trimmed());

        // Told here, not asked of the kinds, so that the check does not take the code's word for it.
        struct Direction {
            const DocumentKind* kind;
            int own;
            int counter;
        };
        const Direction directions[] = {{&salesSlips(), -1, 0},        {&salesReturns(), 1, 0},
                                        {&purchases(), 1, 0},          {&purchaseReturns(), -1, 0},
                                        {&placements(), -1, 1},        {&consignmentSales(), 0, -1},
                                        {&consignmentReturns(), 1, -1}};
        for (const auto& [kind, own, counter] : directions) {
            std::map<QString, std::pair<QString, QString>> placeOf;
            for (const Record& header : db().select(kind->headerTable()))
                placeOf[header[kind->key()].trimmed()] = {header[head::stno].trimmed(),
                                                          header[kind->is.party.code].trimmed()};
            for (const Record& line : db().select(kind->lineTable())) {
                const QString number = line.value(kind->is.lines.key).toText().trimmed();
                if (counterSlips.contains(number) && kind == &salesSlips())
                    continue;
                const QString goodsCode = line[line::goodno].trimmed();
                const auto& [warehouse, customer] = placeOf[number];
                const Decimal quantity = line[line::tradeqty];
                left.warehouses[{warehouse, goodsCode}] -= quantity * own;
                left.goods[goodsCode] -= quantity * own;
                if (counter != 0)
                    left.counters[{customer, goodsCode}] -= quantity * counter;
            }
        }
        for (const Record& slip : db().select(outp::table)) {
            if (!counterSlips.contains(slip[outp::tradeno].trimmed()))
                left.customers[slip[outp::ctmno].trimmed()] -= slip[outp::tamount].rounded();
        }
        for (const Record& receipt : db().select(cashin::table))
            left.customers[receipt[cashin::ctmno].trimmed()] += receipt[cashin::totpay].rounded();
    });
    return left;
}

/// Each stored document that carries a voucher number sits in exactly one batch, which gave it that voucher; and
/// each document that a batch posted still carries the batch's voucher.
QStringList postedTwiceOrLost()
{
    using ledger::posting::Member;
    QStringList faults;
    for (const Member* member : postedKinds()) {
        std::map<QString, std::vector<Record>> batchesOf;
        for (const Record& row : db().select(*member->documents, (*member->documents)[outpacc1::accno] != QString()))
            batchesOf[row[member->number].trimmed()].push_back(row);
        for (const Record& document : db().select(*member->stored)) {
            const QString number = document[member->documentKey].trimmed();
            const QString voucher = document[member->documentVoucher].trimmed();
            const auto found = batchesOf.find(number);
            const int batches = found == batchesOf.end() ? 0 : static_cast<int>(found->second.size());
            if (voucher.isEmpty() && batches > 0)
                faults.append(QString("%1 was posted by %2 to %3, but carries no voucher")
                                  .arg(number, found->second[0][outpacc1::tranno].trimmed(),
                                       found->second[0][outpacc1::accno].trimmed()));
            else if (!voucher.isEmpty() && batches != 1)
                faults.append(
                    QString("%1 carries voucher %2 and sits in %3 batches").arg(number, voucher).arg(batches));
            else if (!voucher.isEmpty() && found->second[0][outpacc1::accno].trimmed() != voucher)
                faults.append(QString("%1 carries voucher %2, its batch gave it %3")
                                  .arg(number, voucher, found->second[0][outpacc1::accno].trimmed()));
        }
    }
    return faults;
}

bool check(const Run& run, const Unexplained& before)
{
    const Replay journals = replay(run);
    Breaches missing("not as acknowledged"), partial("stored in part"), twice("number given twice"), stock("stock"),
        owed("paid amounts and balances"), posted("posted documents"), damaged("integrity check");

    int stored = 0;
    for (const auto& [key, states] : journals.expected) {
        const auto& [subjectName, number] = key;
        const Subject* subject = subjectNamed(subjectName);
        if (!subject)
            throw Error("Unknown document in a journal: " + subjectName);
        const QString now = subject->storedDigest(number);
        stored += !now.isEmpty();
        if (!states.contains(now))
            missing.add(QString("%1 %2 is %3, expected %4")
                            .arg(subjectName, number, now.isEmpty() ? "not there" : now,
                                 QStringList(states.begin(), states.end())
                                     .replaceInStrings(QRegularExpression("^$"), "none")
                                     .join(" or ")));
    }
    twice.add(journals.numbersGivenTwice);
    for (const Subject* subject : subjects()) {
        partial.add(subject->partialDocuments().replaceInStrings(QRegularExpression("^"), subject->name() + " "));
        twice.add(
            subject->repeatedNumbers().replaceInStrings(QRegularExpression("^"), subject->name() + " stored twice: "));
    }

    const Unexplained after = unexplained();
    compare<std::pair<QString, QString>>(before.warehouses, after.warehouses, stock, [](const auto& key) {
        return "goods " + key.second + " in warehouse " + key.first;
    });
    compare<QString>(before.goods, after.goods, stock, [](const QString& key) { return "goods " + key + " in all"; });
    compare<std::pair<QString, QString>>(before.counters, after.counters, stock, [](const auto& key) {
        return "goods " + key.second + " at the counter of " + key.first;
    });
    compare<QString>(before.customers, after.customers, owed,
                     [](const QString& key) { return "the outstanding amount of " + key; });
    owed.add(unsettled());
    posted.add(postedTwiceOrLost());

    for (const QString& name : db().names()) {
        const QString result =
            db().scalar("PRAGMA" + Sql::name(name.toStdString()) + ".integrity_check", Value::Kind::Text).toText();
        if (result != "ok")
            damaged.add(name + ": " + result);
    }

    std::cout << "operations: " << journals.begun << " begun, " << journals.acknowledged << " acknowledged, "
              << journals.refused << " refused, " << journals.cutShort << " cut short\n"
              << "kills: " << run.kills << ", unexpected exits: " << run.unexpectedExits << '\n'
              << "documents: " << journals.expected.size() << " in the journals, " << stored << " of them stored\n";
    int breaches = run.unexpectedExits;
    for (const Breaches* kind : {&missing, &partial, &twice, &stock, &owed, &posted, &damaged}) {
        std::cout << "breaches, " << kind->title() << ": " << kind->count() << '\n';
        breaches += kind->count();
    }
    return breaches == 0;
}

} // namespace zf::stress

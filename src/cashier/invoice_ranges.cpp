/*
 * Registers bought ranges of invoice numbers and moves the counters of the range in use.
 * Registration checks the typed text, derives the two-month period from the working date, looks
 * for overlapping numbers, draws an id, then writes the range and its period rows in one
 * transaction. The setting that names the current range is changed last, and setting the counters
 * later finds its row through that setting.
 */
#include "cashier/invoice_ranges.h"

#include "core/dates.h"
#include "core/mask.h"
#include "data/database.h"
#include "schema/cashier_tables.h"
#include "schema/ledger_tables.h"
#include "services/numbering.h"
#include "services/session.h"
#include "services/settings/settings.h"

#include <QRegularExpression>

namespace zf::cashier {
namespace {

const QString incomplete = "S 輸入資料不完整,請檢查";
const QString badCounter = "S 新的購買序號未輸入或輸入長度不為8碼,請檢查";

// Bounding the text to eight ASCII digits also means that a later toLongLong cannot overflow or
// fail.
bool isNumber(const QString& text)
{
    static const QRegularExpression digits("^[0-9]{1,8}$");
    return digits.match(text).hasMatch();
}

// Blank or non-numeric text counts as 0, as toLongLong gives on failure.
qint64 numberIn(const Record& row, const Field& field)
{
    return row.value(field).toText().trimmed().toLongLong();
}

struct Track {
    const TextField& letters;
    const TextField& first;
    const TextField& last;
};

// One stored range holds two tracks, each with its own letters and bounds, so an overlap on either
// is enough to refuse.
const Track tracks[] = {{recpseq::rphead3, recpseq::init3, recpseq::final3},
                        {recpseq::rphead2, recpseq::init2, recpseq::final2}};

/// The stored range of the same period that already holds some of these numbers on a track with these letters, told
/// by its id and numbers; empty when there is none. A number of a period is issued once, whatever its range.
QString overlapping(const QString& letters, qint64 first, qint64 last, const QString& periodEnd)
{
    for (const Record& range : db().select(recpseq::table, comparison(recpseq::erecpmoth, "=", periodEnd))) {
        for (const Track& track : tracks) {
            const QString stored = range.value(track.letters).toText().trimmed();
            // Two ranges meet when each begins no later than the other ends. Against a stored
            // 100-199, a typed 150-250 overlaps (100 <= 250 and 199 >= 150), while 200-250 does
            // not, as 199 < 200.
            if (stored.compare(letters, Qt::CaseInsensitive) == 0 && numberIn(range, track.first) <= last &&
                numberIn(range, track.last) >= first)
                return QString("%1 (%2%3-%4)")
                    .arg(range.value(recpseq::tradeno).toText().trimmed(), stored,
                         zeroPadded(numberIn(range, track.first), 8), zeroPadded(numberIn(range, track.last), 8));
        }
    }
    return {};
}

QString overlapRefusal(const QString& stored)
{
    return "S 發票號碼與已登錄的購買序號 " + stored + " 重疊,請檢查";
}

// Writes the period's head row if there is none yet, then one item row for each of the kinds "2"
// and "3". Must run inside the caller's transaction, so that these rows and the range stand or
// fall together.
void recordPeriodLetters(const InvoicePeriod& computed, const QString& letters)
{
    const QString month = InvoicePeriod::month(computed.lastDay);
    InvoicePeriod period = computed;
    int nextLine = 1;
    if (const Record head = db().find(rphead::monthno, month); head.isStored()) {
        // The dates of a head already stored win over the computed ones, so new items agree with
        // their head.
        period = {head.value(rphead::rpbdate).toDate(), head.value(rphead::rpedate).toDate()};
        const Sql ofPeriod = comparison(rphitem::monthno, "=", month);
        // A row of kind "2" with these letters stands for the pair, since both are inserted
        // together below. A second range with the same letters in one period therefore adds no
        // rows.
        if (db().exists(rphitem::table, ofPeriod && comparison(rphitem::taxtype, "=", "2") &&
                                            comparison(rphitem::recphead, "=", letters)))
            return;
        for (const Record& item : db().select(rphitem::table, ofPeriod))
            nextLine = std::max(nextLine, int(item.value(rphitem::line_no).toDecimal().toInteger()) + 1);
    } else {
        db().insert(rphead::table,
                    {{rphead::monthno, month}, {rphead::rpbdate, period.firstDay}, {rphead::rpedate, period.lastDay}});
    }
    for (const auto& [kind, line] : {std::pair{"2", nextLine}, {"3", nextLine + 1}})
        db().insert(rphitem::table, {{rphitem::monthno, month},
                                     {rphitem::rpbdate, period.firstDay},
                                     {rphitem::rpedate, period.lastDay},
                                     {rphitem::line_no, line},
                                     {rphitem::taxtype, QString(kind)},
                                     {rphitem::recphead, letters}});
}

} // namespace

InvoicePeriod InvoicePeriod::of(QDate date)
{
    // An even month belongs to the period begun the month before: August gives 7, July stays 7.
    const int firstMonth = date.month() % 2 == 1 ? date.month() : date.month() - 1;
    const QDate first(date.year(), firstMonth, 1);
    // Stepping back a day from the first of the month after the period gives its true end,
    // whatever the month's length: 2024-01-01 leads to 2024-03-01, then 2024-02-29.
    return {first, first.addMonths(2).addDays(-1)};
}

QString InvoicePeriod::month(QDate date)
{
    return QString::number(date.year() - republicEraOffset) + date.toString("MM");
}

RangeRegistration registerInvoiceRange(const BoughtRange& typed, const QString& machine)
{
    // Raised to capitals before the pattern is tried, so letters typed in lower case are accepted
    // and stored as capitals.
    const QString letters = typed.letters.trimmed().toUpper();
    const QString first = typed.first.trimmed();
    const QString last = typed.last.trimmed();
    static const QRegularExpression trackLetters("^[A-Z]{1,2}$");
    if (!trackLetters.match(letters).hasMatch() || !isNumber(first) || !isNumber(last) ||
        first.toLongLong() > last.toLongLong())
        return {.message = incomplete};
    if (settings().flag(param::invoiceRangeNumbering) != '0')
        return {.message = "S 發票購買設定序號未設定流水號,請檢查"};
    const QString company =
        db().first(company::table, {}, Sql(company::titleno)).value(company::titleno).toText().trimmed();
    if (company.isEmpty())
        return {.message = "S 未設定公司代號,請檢查"};

    // Read once, so that the row's date and its period come from the same day.
    const QDate today = workingDate();
    const InvoicePeriod period = InvoicePeriod::of(today);
    const QString periodEnd = InvoicePeriod::month(period.lastDay);
    // Asked before an id is taken, so that a plain refusal uses none, and again in the transaction, where another
    // workstation's range registered meanwhile is seen.
    if (const QString stored = overlapping(letters, first.toLongLong(), last.toLongLong(), periodEnd);
        !stored.isEmpty())
        return {.message = overlapRefusal(stored)};

    const QString id =
        serialNumber(seqno::recpseqno, settings().text(param::invoiceRangeHead), recpseq::tradeno, Draw::Take);
    // The counter holds the number last used, so it starts one below the first: 00000050 gives
    // 00000049. A first number of 0 keeps it at 0 rather than negative.
    const QString counter = zeroPadded(std::max<qint64>(first.toLongLong() - 1, 0), 8);
    QString refusal;
    db().transactionOn({&recpseq::table, &rphead::table, &rphitem::table}, [&] {
        refusal = overlapping(letters, first.toLongLong(), last.toLongLong(), periodEnd);
        // Leaves the transaction with nothing written; the captured refusal tells the code after
        // it. The id already drawn stays used.
        if (!refusal.isEmpty())
            return;
        db().insert(recpseq::table, {{recpseq::tradeno, id},
                                     {recpseq::datadate, today},
                                     {recpseq::titleno, company},
                                     {recpseq::brecpmoth, InvoicePeriod::month(period.firstDay)},
                                     {recpseq::erecpmoth, InvoicePeriod::month(period.lastDay)},
                                     {recpseq::rphead3, letters},
                                     {recpseq::rphead2, letters},
                                     {recpseq::init3, zeroPadded(first.toLongLong(), 8)},
                                     {recpseq::init2, zeroPadded(first.toLongLong(), 8)},
                                     {recpseq::final3, zeroPadded(last.toLongLong(), 8)},
                                     {recpseq::final2, zeroPadded(last.toLongLong(), 8)},
                                     {recpseq::nowcount3, counter},
                                     {recpseq::nowcount2, counter},
                                     {recpseq::machno, machine}});
        recordPeriodLetters(period, letters);
    });
    if (!refusal.isEmpty())
        return {.message = overlapRefusal(refusal)};
    // Done after the rows are stored and past the refusal, so the setting never names a range that
    // was turned down.
    settings().update([&](Settings& changed) { changed.set(param::invoiceRangeInUse, id); });
    return {.id = id, .message = "S新增購買發票序號:" + id};
}

QString setInvoiceCounter(const QString& typed)
{
    const QString counter = typed.trimmed();
    // isNumber alone would let shorter numbers through; the counter is stored as typed, so it must
    // have its full eight digits.
    if (counter.size() != 8 || !isNumber(counter))
        return badCounter;
    QString refusal;
    db().transactionOn({&recpseq::table}, [&] {
        const Record range = db().find(recpseq::tradeno, settings().text(param::invoiceRangeInUse).trimmed());
        const qint64 number = counter.toLongLong();
        // The number must suit both kinds, as one value is written to both counters. For a range
        // 00000050-00000099, 49 means none used yet and 99 means all used.
        const bool inRange = range.isStored() && number >= numberIn(range, recpseq::init3) - 1 &&
                             number >= numberIn(range, recpseq::init2) - 1 &&
                             number <= numberIn(range, recpseq::final3) && number <= numberIn(range, recpseq::final2);
        if (!inRange) {
            refusal = badCounter;
            return;
        }
        Record changed = range;
        changed.set(recpseq::nowcount3, counter).set(recpseq::nowcount2, counter);
        db().update(recpseq::table, range, changed);
    });
    return refusal;
}

} // namespace zf::cashier

#include "cashier/invoice_numbers.h"

#include "core/decimal.h"
#include "core/mask.h"
#include "data/database.h"
#include "schema/cashier_tables.h"

#include <QRegularExpression>

#include <algorithm>

namespace zf::cashier {
namespace {

struct Fields {
    const TextField& letters;
    const TextField& last;
    const TextField& counter;
};

const Fields triplicate{recpseq::rphead3, recpseq::final3, recpseq::nowcount3};
const Fields duplicate{recpseq::rphead2, recpseq::final2, recpseq::nowcount2};

QString text(const Record& range, const Field& field)
{
    return range.value(field).toText();
}

qint64 numberIn(const Record& range, const Field& field)
{
    return Decimal::leading(text(range, field).trimmed()).toInteger();
}

/// A counter that is not the eight digits of the number last issued would start the range again or give a number
/// of no form; no number is taken from it until the clerk sets it.
void refuseDamagedCounter(const Record& range, const Fields& fields)
{
    static const QRegularExpression eightDigits("^[0-9]{8}$");
    const QString counter = text(range, fields.counter).trimmed();
    if (!eightDigits.match(counter).hasMatch())
        throw Error(QString("購買序號 %1 的發票號碼計數「%2」已損壞,請以調整發票重新設定")
                        .arg(text(range, recpseq::tradeno).trimmed(), counter));
}

/// The same letters and bounds for both kinds make them one run of numbers.
bool sharesOneRun(const Record& range)
{
    return text(range, recpseq::rphead3) == text(range, recpseq::rphead2) &&
           numberIn(range, recpseq::init3) == numberIn(range, recpseq::init2) &&
           numberIn(range, recpseq::final3) == numberIn(range, recpseq::final2);
}

/// The number last issued on `fields`' counter, or on the higher one when the kinds share their run.
qint64 lastIssued(const Record& range, const Fields& fields)
{
    const qint64 own = numberIn(range, fields.counter);
    if (!sharesOneRun(range))
        return own;
    return std::max(numberIn(range, recpseq::nowcount3), numberIn(range, recpseq::nowcount2));
}

const Fields& fieldsOf(InvoiceCounter counter)
{
    return counter == InvoiceCounter::Triplicate ? triplicate : duplicate;
}

/// Those that a take of `fields` reads: its own, or both where the kinds share their run.
void refuseDamagedCounters(const Record& range, const Fields& fields)
{
    for (const Fields* kind : {&triplicate, &duplicate}) {
        if (kind == &fields || sharesOneRun(range))
            refuseDamagedCounter(range, *kind);
    }
}

} // namespace

std::optional<QString> takeInvoiceNumber(const QString& rangeId, InvoiceCounter counter)
{
    const Fields& fields = fieldsOf(counter);
    std::optional<QString> taken;
    db().transactionOn({&recpseq::table}, [&] {
        const Record range = db().find(recpseq::tradeno, rangeId.trimmed());
        if (!range.isStored())
            return;
        refuseDamagedCounters(range, fields);
        const bool shared = sharesOneRun(range);
        const qint64 issued = lastIssued(range, fields);
        if (issued >= numberIn(range, fields.last))
            return;
        const QString digits = zeroPadded(issued + 1, 8);
        Record changed = range;
        for (const Fields* kind : {&triplicate, &duplicate}) {
            if (kind != &fields && !shared)
                continue;
            changed.set(kind->counter, digits);
            if (digits == text(range, kind->last))
                changed.set(recpseq::clsmark, 1);
        }
        db().update(recpseq::table, range, changed);
        taken = text(range, fields.letters).leftJustified(2, u' ', true) + digits;
    });
    return taken;
}

void checkInvoiceCounter(const QString& rangeId, InvoiceCounter counter)
{
    if (const Record range = db().find(recpseq::tradeno, rangeId.trimmed()); range.isStored())
        refuseDamagedCounters(range, fieldsOf(counter));
}

qint64 invoiceNumbersLeft(const QString& rangeId, InvoiceCounter counter)
{
    const Record range = db().find(recpseq::tradeno, rangeId.trimmed());
    if (!range.isStored())
        return 0;
    const Fields& fields = fieldsOf(counter);
    return std::max<qint64>(numberIn(range, fields.last) - lastIssued(range, fields), 0);
}

QString lastInvoiceNumber(const QString& rangeId, int taxKind)
{
    const Record range = db().find(recpseq::tradeno, rangeId.trimmed());
    if (!range.isStored())
        return {};
    const bool triplicateCounter = taxKind == 1 || range.value(recpseq::rfixmark).toInteger() == 1;
    const Fields& fields = triplicateCounter ? triplicate : duplicate;
    const qint64 issued = lastIssued(range, fields);
    return text(range, fields.letters).leftJustified(2, u' ', true) + zeroPadded(issued, 8);
}

} // namespace zf::cashier

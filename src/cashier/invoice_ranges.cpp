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

bool isNumber(const QString& text)
{
    static const QRegularExpression digits("^[0-9]{1,8}$");
    return digits.match(text).hasMatch();
}

qint64 numberIn(const Record& row, const Field& field)
{
    return row.value(field).toText().trimmed().toLongLong();
}

void recordPeriodLetters(const InvoicePeriod& computed, const QString& letters)
{
    const QString month = InvoicePeriod::month(computed.lastDay);
    InvoicePeriod period = computed;
    int nextLine = 1;
    if (const Record head = db().find(rphead::monthno, month); head.isStored()) {
        period = {head.value(rphead::rpbdate).toDate(), head.value(rphead::rpedate).toDate()};
        const Sql ofPeriod = comparison(rphitem::monthno, "=", month);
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
    const int firstMonth = date.month() % 2 == 1 ? date.month() : date.month() - 1;
    const QDate first(date.year(), firstMonth, 1);
    return {first, first.addMonths(2).addDays(-1)};
}

QString InvoicePeriod::month(QDate date)
{
    return QString::number(date.year() - republicEraOffset) + date.toString("MM");
}

RangeRegistration registerInvoiceRange(const BoughtRange& typed, const QString& machine)
{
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

    const QString id =
        serialNumber(seqno::recpseqno, settings().text(param::invoiceRangeHead), recpseq::tradeno, Draw::Take);
    const QDate today = workingDate();
    const InvoicePeriod period = InvoicePeriod::of(today);
    const QString counter = zeroPadded(std::max<qint64>(first.toLongLong() - 1, 0), 8);
    db().transactionOn({&recpseq::table, &rphead::table, &rphitem::table}, [&] {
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
    settings().update([&](Settings& changed) { changed.set(param::invoiceRangeInUse, id); });
    return {.id = id, .message = "S新增購買發票序號:" + id};
}

QString setInvoiceCounter(const QString& typed)
{
    const QString counter = typed.trimmed();
    if (counter.size() != 8 || !isNumber(counter))
        return badCounter;
    QString refusal;
    db().transactionOn({&recpseq::table}, [&] {
        const Record range = db().find(recpseq::tradeno, settings().text(param::invoiceRangeInUse).trimmed());
        const qint64 number = counter.toLongLong();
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

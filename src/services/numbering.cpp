#include "services/numbering.h"

#include "core/mask.h"
#include "data/database.h"
#include "services/settings/settings.h"

#include <set>

namespace zf {
namespace {

qint64 serialsOf(int digits)
{
    return QString(digits, u'9').toLongLong();
}

/// The rows of a period counter that belong to one period of one scheme: the length too, since after a change of
/// scheme "1101", January of 111, is also the beginning of the row "1101231001" of 31 December 110.
Sql periodRows(const TextField& counter, const QString& period, int serialDigits)
{
    return startsWith(counter, period) && "length(" + Sql(counter) + Sql(") = ?", period.size() + serialDigits);
}

/// Where a number's serial stands: after the head letter, the period or both.
struct NumberForm {
    QString prefix;
    /// The prefix as the period counter's rows begin, without the head letter.
    QString period;
    int digits = 0;
};

/// The highest serial stored in that form, or nothing. Numbers of one length order as their serials, so the search
/// reads down from the highest until one has digits where its serial stands.
std::optional<qint64> highestStored(const TextField& key, const NumberForm& form)
{
    const Table table{key.table};
    const Sql sameForm = where(startsWith(key, form.prefix) &&
                               "length(trim(" + Sql(key) + Sql(")) = ?", form.prefix.size() + form.digits));
    // The highest is nearly always the one, so the first reading asks for it alone.
    for (int offset = 0, batch = 1;; offset += batch, batch = 100) {
        const Records stored = db().query("SELECT" + Sql(key) + "FROM" + Sql(table) + sameForm + "ORDER BY" + Sql(key) +
                                          "DESC," + rowIdOf(table) + Sql("LIMIT ? OFFSET ?", batch, offset));
        for (const Record& row : stored) {
            const QString serial = row[key].trimmed().mid(form.prefix.size());
            if (std::ranges::all_of(serial, [](QChar character) { return character >= u'0' && character <= u'9'; }))
                return serial.toLongLong();
        }
        if (stored.size() < batch)
            return std::nullopt;
    }
}

/// `advance` makes the next number from the last, which the first row in that order holds.
QString draw(const TextField& counter, const Sql& which, const Sql& order, Draw how,
             const std::function<QString(const QString& last)>& advance)
{
    const Table table{counter.table};
    QString next;
    const auto step = [&] {
        const Record row = db().first(table, which, order);
        next = advance(row[counter]);
        if (how == Draw::Peek)
            return;
        const Sql field = Sql::name(counter.name);
        db().execute(row.isStored() ? "UPDATE" + Sql(table) + "SET" + field + Sql("= ?", next) + "WHERE" +
                                          rowIdOf(table) + Sql("= ?", row.id())
                                    : "INSERT INTO" + Sql(table) + "(" + field + Sql(") VALUES (?)", next));
    };
    if (how == Draw::Take)
        db().transactionOn({&table}, step);
    else
        step();
    return next;
}

} // namespace

QString serialNumber(const TextField& counter, const QString& head, const TextField& key, Draw how)
{
    constexpr int digits = 5;
    // A blank head keeps its place, since the serial is read from the second character on.
    const QString letter = head.leftJustified(1, u' ', true);
    return draw(counter, {}, {}, how, [&](const QString& last) {
        qint64 serial = std::max<qint64>(Decimal::leading(last.mid(1, digits)).toInteger(), 0);
        while (++serial <= serialsOf(digits)) {
            if (const QString number = letter + zeroPadded(serial, digits); !db().exists(key, number))
                return number;
        }
        throw Error("流水號 " + letter + "99999 已用完,請在參數設定更換起始字元並重設目前編號");
    });
}

QString periodNumber(const TextField& counter, const QString& head, const QString& period, int serialDigits, Draw how,
                     const TextField* used)
{
    if (how == Draw::Take)
        return periodNumbers(counter, head, period, serialDigits, 1, used).front();
    return head + draw(counter, periodRows(counter, period, serialDigits), Sql(counter) + "DESC", how,
                       [&](const QString& last) {
                           const qint64 serial = last.mid(period.size()).toLongLong() + 1;
                           if (serial > serialsOf(serialDigits))
                               throw Error(QString("期間 %1 的單號已用完,請改用其他日期或編號方式").arg(period));
                           return period + zeroPadded(serial, serialDigits);
                       });
}

QStringList periodNumbers(const TextField& counter, const QString& head, const QString& period, int serialDigits,
                          int count, const TextField* used)
{
    QStringList numbers;
    if (count < 1)
        return numbers;
    draw(counter, periodRows(counter, period, serialDigits), Sql(counter) + "DESC", Draw::Take,
         [&](const QString& last) {
             numbers.clear();
             qint64 serial = last.mid(period.size()).toLongLong();
             // The numbers in use above the counter, in one reading rather than one a number: between the next and
             // the last of the period, which are of one length and so in the order of their serials.
             std::set<QString> inUse;
             if (used) {
                 const Table table{used->table};
                 db().forEach("SELECT" + Sql(*used) + "FROM" + Sql(table) + "WHERE" +
                                  between(*used, head + period + zeroPadded(serial + 1, serialDigits),
                                          head + period + QString(serialDigits, u'9')),
                              [&](const Record& row) { inUse.insert(row[*used]); });
             }
             QString next;
             while (numbers.size() < count) {
                 if (++serial > serialsOf(serialDigits))
                     throw Error(QString("期間 %1 的單號已用完,請改用其他日期或編號方式").arg(period));
                 next = period + zeroPadded(serial, serialDigits);
                 if (!inUse.contains(head + next))
                     numbers << head + next;
             }
             return next;
         });
    return numbers;
}

Numbering::Numbering(const Kind& kind)
    : kind_(kind), flag_(settings().flag(kind.scheme)), head_(settings().text(kind.head))
{
    const int chosen = flag_ - '0';
    scheme_ = chosen < 0 ? Scheme::Typed : chosen > static_cast<int>(kind.lastScheme) ? kind.otherwise : Scheme{chosen};
}

QString Numbering::periodOf(Scheme scheme, QDate date)
{
    const int year = documentYear(date);
    if (scheme == Scheme::Monthly)
        return zeroPadded(year, 2) + date.toString("MM");
    return zeroPadded(year, scheme == Scheme::Daily ? 4 : 3) + date.toString("MMdd");
}

QString Numbering::next(QDate date, Draw how) const
{
    if (followsDate() && date.isNull())
        throw Error("日期未輸入,無法編號");
    const QString period = periodOf(scheme_, date);
    switch (scheme_) {
    case Scheme::Serial: return serialNumber(kind_.serialCounter, head_, kind_.key, how);
    case Scheme::Daily: return periodNumber(kind_.periodCounter, {}, period, 2, how);
    case Scheme::Monthly:
        return periodNumber(kind_.periodCounter, kind_.monthlyHead ? kind_.monthlyHead : head_, period, 4, how);
    case Scheme::DailyShort: return periodNumber(kind_.periodCounter, {}, period, 3, how);
    case Scheme::Typed: break;
    }
    return {};
}

std::optional<Numbering::CatchUp> Numbering::takeCaughtUp(QDate date) const
{
    if (isTyped())
        return std::nullopt;
    if (followsDate() && date.isNull())
        throw Error("日期未輸入,無法編號");
    const QString period = followsDate() ? periodOf(scheme_, date) : QString();
    const NumberForm form = [&]() -> NumberForm {
        switch (scheme_) {
        case Scheme::Serial: return {head_.leftJustified(1, u' ', true), {}, 5};
        case Scheme::Daily: return {period, period, 2};
        case Scheme::Monthly: return {(kind_.monthlyHead ? kind_.monthlyHead : head_) + period, period, 4};
        case Scheme::DailyShort: return {period, period, 3};
        case Scheme::Typed: break;
        }
        return {};
    }();
    const TextField& counter = scheme_ == Scheme::Serial ? kind_.serialCounter : kind_.periodCounter;
    const Table serialTable{kind_.serialCounter.table};
    const Table periodTable{kind_.periodCounter.table};
    CatchUp caught;
    db().transactionOn({&serialTable, &periodTable}, [&] {
        caught = {.taken = next(date, Draw::Take)};
        caught.takenSerial = caught.taken.mid(form.prefix.size(), form.digits);
        caught.serial = caught.takenSerial;
        const std::optional<qint64> highest = highestStored(kind_.key, form);
        if (highest)
            caught.highestStored = zeroPadded(*highest, form.digits);
        if (highest && caught.serial.toLongLong() <= *highest) {
            caught.serial = zeroPadded(*highest + 1, form.digits);
            const Sql set = "UPDATE" + Sql(Table{counter.table}) + "SET" + Sql::name(counter.name);
            if (scheme_ == Scheme::Serial)
                db().execute(set + Sql("= ?", form.prefix + caught.serial));
            else
                db().execute(set + Sql("= ?", form.period + caught.serial) +
                             where(periodRows(counter, form.period, form.digits)));
        }
        caught.number = form.prefix + caught.serial;
    });
    return caught;
}

QString accountMonth(int closingDay, QDate date)
{
    if (date.isNull())
        return {};
    const QDate month = statementMonth(closingDay, date);
    const bool republic = settings().on(param::republicAccountMonth);
    const int year = republic ? month.year() - republicEraOffset : documentYear(month);
    return zeroPadded(year, settings().on(param::longAccountMonth) ? 4 : 2) + month.toString("MM");
}

} // namespace zf

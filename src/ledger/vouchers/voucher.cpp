/*
 * Holds the rules that vouchers are numbered, cleaned, balanced and written by, for windows and
 * for code that saves without one. Numbering turns a date into a counter's head, period and serial
 * width, then draws from that counter. The line helpers work on records in memory; cleanLines()
 * comes before totals are judged, and prepareLines() after the number is known, since it copies
 * the header's number and date into the lines. A cash voucher is carried to `acc` and `acitem` by
 * a mirror, which mirrorOf() builds, replaceMirror() writes and holdsItsMirror() compares with the
 * stored rows. The firm's settings are read afresh at each call.
 */
#include "ledger/vouchers/voucher.h"

#include "core/big5.h"
#include "core/mask.h"
#include "data/database.h"
#include "schema/tables.h"
#include "services/settings/settings.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace zf::ledger {
namespace {

bool hasNoAccount(const Record& line)
{
    return line[acitem::itemno].trimmed().isEmpty();
}

// A sum, not a test of each side: a line with 100 in debit and -100 in credit counts as having no
// amount.
Decimal amountOf(const Record& line)
{
    return line[acitem::pricea] + line[acitem::priceb];
}

/// The cash account whose lines the marked lines must match.
QString cashAccount()
{
    if (!settings().on(param::useOwnCashAccount))
        return "1101-000";
    // The setting holds the account without its suffix, so "1102" gives "1102-000".
    return settings().text(param::cashAccount) + "-000";
}

} // namespace

int ledgerDecimals()
{
    // A setting outside the range is pulled to its nearest end, so 5 gives 2 decimals.
    return std::clamp(settings().digit(param::ledgerDecimals), 0, 2);
}

QString ledgerMask()
{
    return groupedMask(14, ledgerDecimals());
}

bool typedVoucherNumbers()
{
    // '0', '2' and '3' are the schemes that draw numbers; with any other flag the number is typed.
    // A new automatic scheme must be added here and in voucherPeriod().
    const char scheme = settings().flag(param::voucherNumbering);
    return scheme != '0' && scheme != '2' && scheme != '3';
}

namespace {

/// Where a voucher of that date takes its number, by the firm's scheme.
struct VoucherPeriod {
    QString head;
    QString period;
    int serialDigits;
    // Orders by all three parts, so that two dates share a map key in voucherNumbers() just when
    // they draw from the same counter with the same width.
    friend bool operator<(const VoucherPeriod& a, const VoucherPeriod& b)
    {
        return std::tie(a.head, a.period, a.serialDigits) < std::tie(b.head, b.period, b.serialDigits);
    }
};

VoucherPeriod voucherPeriod(QDate date)
{
    const char scheme = settings().flag(param::voucherNumbering);
    // A date left empty still numbers, from the year 0.
    const int year = date.isNull() ? 0 : documentYear(date);
    // With scheme '0' an undated voucher therefore gets the period "0000", two digits of year and
    // two of month.
    const QString monthDay = date.isNull() ? "0000" : date.toString("MMdd");
    // Monthly: 5 March of document year 113 gives the period "11303" and four serial digits, after
    // one head letter.
    if (scheme == '0') {
        const QString head =
            settings().on(param::useOwnVoucherHead) ? settings().text(param::voucherHead).left(1) : QString("A");
        return {head, zeroPadded(year, 2) + monthDay.left(2), 4};
    }
    // Daily, without a head: the same day gives "01130305" and two serial digits.
    if (scheme == '2')
        return {{}, zeroPadded(year, 4) + monthDay, 2};
    // Reached for scheme '3' alone, as both callers turn typed numbering away first: daily again,
    // "1130305" with four serial digits.
    return {{}, zeroPadded(year, 2) + monthDay, 4};
}

} // namespace

QString voucherNumber(QDate date, Draw draw)
{
    if (typedVoucherNumbers())
        return {};
    const VoucherPeriod where = voucherPeriod(date);
    // The last argument is the field whose stored numbers a take passes over.
    return periodNumber(seqno::seqno, where.head, where.period, where.serialDigits, draw, &acc::accno);
}

QStringList voucherNumbers(const std::vector<QDate>& dates)
{
    // Sized at once, so typed numbering still returns one empty string for each date and callers
    // can index it by date.
    QStringList numbers(static_cast<qsizetype>(dates.size()));
    if (typedVoucherNumbers())
        return numbers;
    // Each period's counter is its own, so the numbers of one period are taken together. The period of a day is
    // worked out once.
    std::map<QDate, std::vector<qsizetype>> days;
    for (qsizetype index = 0; index < numbers.size(); ++index)
        days[dates[static_cast<std::size_t>(index)]].push_back(index);
    std::map<VoucherPeriod, std::vector<qsizetype>> periods;
    for (const auto& [day, indexes] : days) {
        // Days of one month meet here under scheme '0'. For 5, 6 and 5 March the day map holds {0,
        // 2} and {1}, which join as 0, 2, 1 and need the sort below.
        std::vector<qsizetype>& ofPeriod = periods[voucherPeriod(day)];
        ofPeriod.insert(ofPeriod.end(), indexes.begin(), indexes.end());
    }
    for (auto& [where, indexes] : periods) {
        // In the order of the dates given, whatever their days.
        std::ranges::sort(indexes);
        const QStringList taken = periodNumbers(seqno::seqno, where.head, where.period, where.serialDigits,
                                                static_cast<int>(indexes.size()), &acc::accno);
        for (std::size_t at = 0; at < indexes.size(); ++at)
            numbers[indexes[at]] = taken[static_cast<qsizetype>(at)];
    }
    return numbers;
}

QString completedAccount(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    // Trimmed for the test, but anything else goes back exactly as typed, so a caller can tell a
    // completion by comparing the two texts.
    if (trimmed.size() == 5 && trimmed.endsWith(u'-'))
        return trimmed + "000";
    return typed;
}

QString defaultKind(const QString& account)
{
    return account.left(2);
}

Totals totalsOf(const Records& lines)
{
    return {lines.sum(acitem::pricea), lines.sum(acitem::priceb)};
}

std::optional<Decimal> balancingAmount(const Records& lines, const Record& line, const Field& side)
{
    // Either amount already there stops the filling, so a typed figure is not overwritten.
    if (!settings().on(param::balanceVoucherLines) || !line[acitem::pricea].isZero() || !line[acitem::priceb].isZero())
        return {};
    const Totals totals = totalsOf(lines);
    // With debits of 300 and credits of 500, the debit side is offered 200; the credit side comes
    // to -200 and gets nothing.
    const Decimal missing =
        side.name == acitem::pricea.name ? totals.credit - totals.debit : totals.debit - totals.credit;
    return missing > 0 ? std::optional(missing) : std::nullopt;
}

std::optional<QString> copiedSummary(const QString& typed, const Records& lines)
{
    const QString symbol = QString(QChar(settings().flag(param::summaryCopySymbol)));
    if (symbol.trimmed().isEmpty() || !typed.startsWith(symbol))
        return {};
    // Blanks between the symbol and the number are allowed here, while copiedRow() wants the digit
    // directly after the symbol.
    const QString rest = typed.mid(symbol.size()).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].isDigit())
        ++digits;
    if (digits == 0)
        return {};
    const Decimal number = Decimal::leading(rest.left(digits));
    for (const Record& line : lines) {
        // Compares the line's number, not its place: after deletions, number 3 may stand in the
        // second row. The first match wins.
        if (line[acitem::line_no] == number)
            return line[acitem::memo];
    }
    return {};
}

std::optional<int> copiedRow(const QString& typed)
{
    const QString symbol = QString(QChar(settings().flag(param::summaryCopySymbol)));
    if (symbol.trimmed().isEmpty() || !typed.startsWith(symbol) || typed.size() <= symbol.size() ||
        !typed[symbol.size()].isDigit())
        return {};
    qsizetype end = symbol.size();
    while (end < typed.size() && typed[end].isDigit())
        ++end;
    // Digits too many for an int give 0, which a caller must treat as no row, since rows count
    // from 1.
    return typed.mid(symbol.size(), end - symbol.size()).toInt();
}

void cleanLines(Records& lines)
{
    for (Record& line : lines) {
        if (line[acitem::itemno].trimmed() == "-")
            line.set(acitem::itemno, QString());
    }
    // '0' keeps only lines with both an account and an amount on some side. '2' drops only lines
    // that have neither. Any other flag but '1' drops nothing.
    const char rule = settings().flag(param::voucherLineDropRule);
    lines.removeIf([rule](const Record& line) {
        const bool noAccount = hasNoAccount(line);
        const bool noAmount = amountOf(line).isZero();
        switch (rule) {
        case '0': return (line[acitem::pricea].isZero() && line[acitem::priceb].isZero()) || noAccount;
        // Drops a line that has just one of the two: an account without an amount, or an amount
        // without an account. A line with neither stays, as it may carry only a summary.
        case '1': return noAccount ? !noAmount : noAmount;
        case '2': return noAccount && noAmount;
        default: return false;
        }
    });
}

QString cashLineMismatch(const Records& lines)
{
    const QString mark = QString(QChar(settings().flag(param::cashLineMark))).trimmed();
    if (mark.isEmpty() || mark == "0" || settings().on(param::skipCashLineCheck))
        return {};
    const QString cash = cashAccount();
    Decimal marked;
    Decimal onCash;
    for (const Record& line : lines) {
        // Debit less credit, so opposite entries within one group offset each other before the
        // groups are compared.
        const Decimal balance = line[acitem::pricea] - line[acitem::priceb];
        if (QStringView(line[acitem::memo]).trimmed().startsWith(mark))
            marked += balance;
        if (line[acitem::itemno].trimmed() == cash)
            onCash += balance;
    }
    // Signs are ignored because the two groups stand on opposite sides: 500 debited to cash gives
    // 500, its marked counterpart credited with 500 gives -500.
    if (marked.abs() == onCash.abs())
        return {};
    return "S現金傳票中，現金科目須等於對方科目(有作 [" + mark + "]號) 的合計";
}

void prepareLines(const Record& header, Records& lines)
{
    // Sorting must come before renumbering, which would otherwise fix the current order of the
    // rows.
    lines.sortBy({acitem::line_no});
    lines.renumber(acitem::line_no);
    lines.setAll(acitem::accno, header[acc::accno]);
    lines.setAll(acitem::accdate, header[acc::accdate]);
}

QString saveVoucher(Record header, Records lines)
{
    // Both refusals come before the number is taken, so a voucher that fails them spends none.
    const Totals totals = totalsOf(lines);
    if (totals.debit.isZero() && totals.credit.isZero())
        throw Error("W不可空白");
    if (!totals.balance())
        throw Error("W借貸金額不平衡");
    if (isBlank(header[acc::accno]))
        header.set(acc::accno, voucherNumber(header[acc::accdate], Draw::Take));
    header.set(acc::tpricea, totals.debit).set(acc::tpriceb, totals.credit);
    // Needs the number set above; the lines are tied to their header by it.
    prepareLines(header, lines);
    db().transactionOn({&acc::table, &acitem::table}, [&] {
        db().insert(acc::table, header);
        for (const Record& line : lines)
            db().insert(acitem::table, line);
    });
    return header[acc::accno];
}

Mirror mirrorOf(const Record& cashVoucher, const Records& cashLines)
{
    const QString number = cashVoucher[cashacc::accno];
    const Decimal expense = cashVoucher[cashacc::tpricea];
    const Decimal income = cashVoucher[cashacc::tpriceb];
    // With expense 300 and income 1000, the lines debit 300 and credit 1000. Cash is debited with
    // the missing 700, and both sides total 1000, the larger of the two.
    const Decimal larger = std::max(expense, income);
    Mirror mirror{.header = Record(acc::table), .lines = Records(acitem::table)};
    mirror.header.assign(cashVoucher, {acc::accno, acc::titleno, acc::accdate, acc::indate, acc::pno, acc::memo});
    mirror.header.set(acc::tpricea, larger).set(acc::tpriceb, larger);

    for (const Record& line : cashLines)
        mirror.lines.append(line);
    Record& cash = mirror.lines.append();
    // The cash line takes these fields from the first line; without lines there is nothing to take
    // them from.
    if (!cashLines.empty())
        cash.assign(cashLines[0], {acitem::accdate, acitem::indate, acitem::deptno, acitem::caseno, acitem::checkno,
                                   acitem::dbtno, acitem::rdbtno});
    // Numbered after the others, which relies on prepareLines() having numbered them 1 to n. When
    // income equals expense, the line is still written, with both amounts 0.
    cash.set(acitem::accno, number)
        .set(acitem::line_no, static_cast<int>(cashLines.size()) + 1)
        .set(acitem::itemno, cashVoucher[cashacc::caitemno])
        .set(acitem::memo, cashVoucher[cashacc::memo])
        .set(acitem::pricea, income > expense ? income - expense : Decimal())
        .set(acitem::priceb, income > expense ? Decimal() : expense - income);
    return mirror;
}

void replaceMirror(const Record& cashVoucher, const Records& cashLines)
{
    // Removal comes first, or it would delete the rows just written under the same number.
    removeMirror(cashVoucher[cashacc::accno]);
    const Mirror mirror = mirrorOf(cashVoucher, cashLines);
    db().insert(acc::table, mirror.header);
    for (const Record& line : mirror.lines)
        db().insert(acitem::table, line);
}

namespace {

/// The clerk gives a save its voucher date; everything else that it writes comes from the cash voucher.
bool sameButTheDate(const Record& stored, const Record& written)
{
    return std::ranges::all_of(stored.shape().fields(), [&](const Field& field) {
        return field.is(acc::accdate) || stored.value(field) == written.value(field);
    });
}

} // namespace

bool holdsItsMirror(const QString& number)
{
    const Records cashVouchers = db().select(cashacc::table, cashacc::accno == number, rowIdOf(cashacc::table));
    if (cashVouchers.empty())
        return false;
    // As the cash voucher window shows them, and its save numbers them.
    Records cashLines =
        db().select(cacitem::table, cacitem::accno == number, Sql(cacitem::line_no) + "," + rowIdOf(cacitem::table));
    // Changes only the records in memory. Without it, stored numbers with gaps would differ from
    // those that a save writes.
    prepareLines(cashVouchers[0], cashLines);
    const Mirror mirror = mirrorOf(cashVouchers[0], cashLines);

    const Records headers = db().select(acc::table, acc::accno == number);
    const Records lines =
        db().select(acitem::table, acitem::accno == number, Sql(acitem::line_no) + "," + rowIdOf(acitem::table));
    // The equal line count is also what lets the loop below index both sets by the same position.
    if (headers.size() != 1 || !sameButTheDate(headers[0], mirror.header) || lines.size() != mirror.lines.size())
        return false;
    for (int index = 0; index < lines.size(); ++index) {
        if (!sameButTheDate(lines[index], mirror.lines[index]))
            return false;
    }
    return true;
}

void removeMirror(const QString& number)
{
    // Opens no transaction of its own, so the caller's must keep the two removals together.
    db().remove(acc::table, acc::accno == number);
    db().remove(acitem::table, acitem::accno == number);
}

} // namespace zf::ledger

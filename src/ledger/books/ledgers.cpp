#include "ledger/books/ledgers.h"

#include "core/dates.h"
#include "data/database.h"
#include "ledger/books/undated_vouchers.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/settings/settings.h"

#include <span>
#include <string>

namespace zf::ledger {
namespace {

/// The tables of the current vouchers, or of those of closed periods, which have the same fields.
struct Book {
    const Table& headers;
    Field headerNumber;
    Field headerEntryDate;
    const Table& lines;
    Field accno;
    Field accdate;
    Field indate;
    Field itemno;
    Field memo;
    Field pricea;
    Field priceb;
    Field lineNumber;
};

const Book& bookOf(Books books)
{
    static const Book current{acc::table,    acc::accno,      acc::indate,    acitem::table,
                              acitem::accno, acitem::accdate, acitem::indate, acitem::itemno,
                              acitem::memo,  acitem::pricea,  acitem::priceb, acitem::line_no};
    static const Book history{hacc::table,    hacc::accno,      hacc::indate,    hacitem::table,
                              hacitem::accno, hacitem::accdate, hacitem::indate, hacitem::itemno,
                              hacitem::memo,  hacitem::pricea,  hacitem::priceb, hacitem::line_no};
    return books == Books::History ? history : current;
}

/// Of the lines that `chosen` takes, the period's by their own dates. With a first day, a current voucher whose header
/// or any line has no date is left out whole, as the balances leave it out; an empty first day takes every line once.
Sql inPeriod(Books books, QDate from, QDate to, const Sql& chosen = {})
{
    const Sql lines = chosen && between(bookOf(books).accdate, from, to);
    return books == Books::Current && from.isValid() ? outsideUndatedVouchers(lines) : lines;
}

Sql belongsTo(const Field& itemno, const LedgerQuery& query)
{
    if (query.grouping != Grouping::Summary)
        return itemno == query.account;
    // As a range, which the index of the lines by account and date serves.
    const QString group = query.account.left(4);
    return group.size() == 4 ? startsWith(itemno, group) : itemno == group;
}

/// A column of a long reading whose value often repeats the row before's, as a day's date does in lines in date order:
/// made again only when its text changes, and otherwise shared.
class Repeating {
public:
    const Value& of(const Database::Row& row, int column)
    {
        if (const std::string_view text = row.text(column); !read_ || text != text_) {
            text_ = text;
            value_ = row.value(column);
            read_ = true;
        }
        return value_;
    }

private:
    std::string text_;
    Value value_;
    bool read_ = false;
};

struct Listed {
    QDate date;
    QString accno;
    bool continues;
    Decimal lineNumber;
    Record row;
};

} // namespace

QString yearName(QDate day)
{
    const int year = settings().flag(param::dateStyle) == '0' ? day.year() - republicEraOffset : day.year();
    return QString::number(year).rightJustified(4, u'0');
}

namespace {

Ledger readLedger(const LedgerQuery& query)
{
    const Chart chart = Chart::read();
    const Book& book = bookOf(query.books);
    const bool current = query.books == Books::Current;
    const Account* chosen = chart.find(query.account);
    Ledger ledger{.rows = Records({acitem::accdate, acitem::accno, acitem::itemno, acitem::memo, acitem::pricea,
                                   acitem::priceb, work::presum, work::side}),
                  .name = chosen ? chosen->name : QString(),
                  .side = chosen ? chosen->side : QChar()};
    const Account sign{.side = ledger.side};

    if (current) {
        // Nothing is dated before an empty date, which is the date of an undated voucher: from there every line is
        // the period's, and the chart alone opens it.
        const bool anyEarlier = query.from.isValid();
        const Balances before = balances({.to = query.from.addDays(-1),
                                          .grouping = query.grouping,
                                          .withOpenings = true,
                                          .account = query.account,
                                          .chartedOnly = true},
                                         chart);
        for (const auto& [key, sums] : before)
            ledger.opening += anyEarlier ? sign.signedBalance(sums.totalDebit(), sums.totalCredit())
                                         : sign.signedBalance(sums.openingDebit, sums.openingCredit);
    } else {
        std::set<QString> seen;
        for (const Record& snapshot :
             db().select(hitems::table, hitems::itemyear == query.snapshotYear && belongsTo(hitems::itemno, query),
                         rowIdOf(hitems::table))) {
            // A year carried forward twice has two snapshots: the first is the year's opening.
            if (seen.insert(snapshot[hitems::itemno]).second)
                ledger.opening += sign.signedBalance(snapshot[hitems::remaina], snapshot[hitems::remainb]);
        }
        const Record brought = db().queryOne(
            "SELECT coalesce(sum(pricea), 0) AS [a:decimal], coalesce(sum(priceb), 0) AS [b:decimal] FROM hacitem" +
            where(belongsTo(hacitem::itemno, query) &&
                  between(hacitem::accdate, QDate(query.from.year(), 1, 1), query.from.addDays(-1))));
        ledger.opening += sign.signedBalance(brought.value("a").toDecimal(), brought.value("b").toDecimal());
    }

    const Sql charted = current ? Sql("itemno IN (SELECT itemno FROM items)") : Sql();
    const Sql ofAccount = inPeriod(query.books, query.from, query.to, belongsTo(book.itemno, query));
    const Sql period = ofAccount && charted;
    const Sql order = listOf({book.accdate, book.accno, book.lineNumber, rowIdOf(book.lines)});
    if (query.grouping == Grouping::Detail && !query.withContinuations) {
        // One account's lines in their order are the rows as they are, each with the balance after it: read as they
        // come, with nothing summed or compared in the reading. Whether the chart has the account is asked once, not
        // of every line, and its side is the same on every row.
        const Value side = current && chosen && !chosen->side.isNull() ? QString(chosen->side) : QString();
        const Shape& shape = ledger.rows.shape();
        std::vector<Record> rows{Record(shape)
                                     .set(acitem::accdate, query.from.addDays(-1))
                                     .set(acitem::memo, "上日結餘")
                                     .set(work::presum, ledger.opening)};
        if (!current || chosen) {
            Decimal balance = ledger.opening;
            // A year of a busy account is tens of thousands of lines, all of one account, some seventy to a day, and
            // runs of them share a memo.
            Repeating date, itemno, memo;
            db().forEachRow("SELECT" +
                                listOf({book.accdate, book.accno, book.itemno, book.memo, book.pricea, book.priceb}) +
                                "FROM" + Sql(book.lines) + where(ofAccount) + "ORDER BY" + order,
                            [&](const Database::Row& line) {
                                const Decimal debit = line.decimal(4);
                                const Decimal credit = line.decimal(5);
                                balance += sign.signedBalance(debit, credit);
                                ledger.debit += debit;
                                ledger.credit += credit;
                                QList<Value> values;
                                values.reserve(static_cast<qsizetype>(shape.fields().size()));
                                values << date.of(line, 0) << line.value(1) << itemno.of(line, 2) << memo.of(line, 3)
                                       << debit << credit << balance << side;
                                rows.push_back(Record(shape, std::move(values), 0));
                            });
        }
        ledger.rows = Records(shape, std::move(rows));
        return ledger;
    }

    const Sql columns =
        listOf({book.accdate, book.accno, book.itemno, book.memo, book.pricea, book.priceb, book.lineNumber});
    // The query's first six columns are the rows' first six, so a row takes them as they are.
    const Shape& shape = ledger.rows.shape();
    // A year of a busy account is tens of thousands of lines: each row is made once, with room for all its values.
    const auto rowOf = [&](const Record& line, const QString& side) {
        QList<Value> values;
        values.reserve(static_cast<qsizetype>(shape.fields().size()));
        for (int column = 0; column < 6; ++column)
            values << line.values()[column];
        values << Value(Decimal()) << Value(side);
        return Record(shape, std::move(values), 0);
    };
    std::vector<Record> rows{Record(shape)
                                 .set(acitem::accdate, query.from.addDays(-1))
                                 .set(acitem::memo, "上日結餘")
                                 .set(work::presum, ledger.opening)};
    // Without continuations the lines come in their order and go straight into the rows.
    std::vector<Listed> listed;
    std::set<std::pair<QString, Decimal>> lineNumbers;
    db().forEach("SELECT" + columns + "FROM" + Sql(book.lines) + where(period) + "ORDER BY" + order,
                 [&, itemno = QString(), side = QString()](const Record& line) mutable {
                     // Under one account, or a few, a side found once serves the rows that follow.
                     if (const QString lineItem = line[acitem::itemno]; lineItem != itemno || itemno.isNull()) {
                         const Account* account = current ? chart.find(lineItem) : nullptr;
                         side = account && !account->side.isNull() ? QString(account->side) : QString();
                         itemno = lineItem;
                     }
                     if (!query.withContinuations)
                         return rows.push_back(rowOf(line, side));
                     const Decimal number = line.value(book.lineNumber).toDecimal();
                     lineNumbers.insert({line[acitem::accno], number});
                     listed.push_back({line[acitem::accdate], line[acitem::accno], false, number, rowOf(line, side)});
                 });
    if (query.withContinuations && !listed.empty()) {
        const Sql summaryOnly = Sql(book.itemno) + "= '' AND" + Sql(book.memo) + "<> '' AND" + Sql(book.pricea) +
                                "= 0 AND" + Sql(book.priceb) + "= 0";
        db().forEach(
            "SELECT" + columns + "FROM" + Sql(book.lines) + "WHERE" + summaryOnly + "AND" + Sql(book.accno) +
                "IN (SELECT" + Sql(book.accno) + "FROM" + Sql(book.lines) + where(period) + ")",
            [&](const Record& line) {
                const Decimal number = line.value(book.lineNumber).toDecimal();
                if (lineNumbers.contains({line[acitem::accno], number - 1}))
                    listed.push_back({line[acitem::accdate], line[acitem::accno], true, number, rowOf(line, {})});
            });
        // Each under the line it follows: the account's lines of a voucher first, then these.
        std::ranges::stable_sort(listed, {},
                                 [](const Listed& l) { return std::tie(l.date, l.accno, l.continues, l.lineNumber); });
    }
    rows.reserve(rows.size() + listed.size());
    for (Listed& line : listed)
        rows.push_back(std::move(line.row));

    const int debitColumn = shape.indexOf(acitem::pricea);
    const int creditColumn = shape.indexOf(acitem::priceb);
    const int balanceColumn = shape.indexOf(work::presum);
    Decimal balance = ledger.opening;
    for (Record& line : std::span(rows).subspan(1)) {
        const Decimal debit = line.at(debitColumn).toDecimal();
        const Decimal credit = line.at(creditColumn).toDecimal();
        balance += sign.signedBalance(debit, credit);
        ledger.debit += debit;
        ledger.credit += credit;
        line.setAt(balanceColumn, balance);
    }
    ledger.rows = Records(shape, std::move(rows));
    return ledger;
}

Records readJournal(const JournalQuery& query)
{
    const Book& book = bookOf(query.books);
    const Sql byVoucherDate = inPeriod(query.books, query.from, query.to);
    const Sql byEntryDate = between(book.headerEntryDate, query.from, query.to);
    const bool byEntry = query.by == JournalDate::Entry;
    const Sql joined = "FROM" + Sql(book.lines) + (byEntry ? Sql("JOIN") : Sql("LEFT JOIN")) + Sql(book.headers) +
                       "ON" + Sql(book.headerNumber) + "=" + Sql(book.accno);

    Sql chosen = byEntry ? byEntryDate : byVoucherDate;
    if (const QString memo = query.memo.trimmed(); !memo.isEmpty()) {
        // Every line in the period of the vouchers that mention it.
        chosen = byVoucherDate && Sql(book.accno) + "IN (SELECT" + Sql(book.accno) + joined +
                                      where((byEntry ? byEntryDate : byVoucherDate) && contains(book.memo, memo)) + ")";
    }
    const Field& firstOrder = byEntry && query.sortsByEntryDate ? book.indate : book.accdate;
    return db().query("SELECT" + Sql(book.lines) + ". *," + Sql(book.headerEntryDate) + "AS [hindate:date]" + joined +
                      where(chosen) + "ORDER BY" + listOf({firstOrder, book.accno, rowIdOf(book.lines)}));
}

} // namespace

Ledger accountLedger(const LedgerQuery& query)
{
    Ledger ledger;
    // Its opening and its lines, and the vouchers of no date that both leave out, as of one moment.
    readingTheLedger([&] { ledger = readLedger(query); });
    return ledger;
}

Records journal(const JournalQuery& query)
{
    Records rows;
    readingTheLedger([&] { rows = readJournal(query); });
    return rows;
}

Records historyMemoSearch(const QString& text)
{
    return db().select(hacitem::table, contains(hacitem::memo, text.trimmed()),
                       listOf({hacitem::accdate, rowIdOf(hacitem::table)}));
}

} // namespace zf::ledger

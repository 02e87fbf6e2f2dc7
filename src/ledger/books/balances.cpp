#include "ledger/books/balances.h"

#include "core/big5.h"
#include "data/database.h"
#include "ledger/books/undated_vouchers.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/settings/settings.h"

namespace zf::ledger {

QString summaryAccount(const QString& itemno)
{
    return itemno.left(5) + "000";
}

QString groupedAccount(const QString& itemno, Grouping grouping)
{
    return grouping == Grouping::Summary ? summaryAccount(itemno) : itemno;
}

QString groupingCaption(Grouping grouping)
{
    return grouping == Grouping::Summary ? "總科目" : "細科目";
}

bool belongsTo(const QString& itemno, const QString& chosen, Grouping grouping)
{
    return grouping == Grouping::Summary ? itemno.left(4) == chosen.left(4) : itemno == chosen;
}

Chart Chart::read()
{
    Chart chart;
    db().forEach(Sql("SELECT * FROM items ORDER BY itemno,") + rowIdOf(items::table), [&](const Record& row) {
        const QString itemno = row[items::itemno];
        if (chart.accounts_.contains(itemno))
            return;
        chart.accounts_[itemno] = {.itemno = itemno,
                                   .name = row[items::itemname],
                                   .kind = row[items::kindno],
                                   .side = row[items::short_].isEmpty() ? QChar() : row[items::short_].front(),
                                   .openingDebit = row[items::remaina],
                                   .openingCredit = row[items::remainb]};
    });
    return chart;
}

const Account* Chart::find(const QString& itemno) const
{
    const auto found = accounts_.find(itemno);
    return found == accounts_.end() ? nullptr : &found->second;
}

QString Chart::name(const QString& itemno) const
{
    const Account* account = find(itemno);
    return account ? account->name : QString();
}

QString Chart::kind(const QString& itemno) const
{
    const Account* account = find(itemno);
    return account ? account->kind : QString();
}

void Chart::add(Account account)
{
    accounts_.try_emplace(account.itemno, std::move(account));
}

Sums& Sums::operator+=(const Sums& more)
{
    openingDebit += more.openingDebit;
    openingCredit += more.openingCredit;
    earlierDebit += more.earlierDebit;
    earlierCredit += more.earlierCredit;
    debit += more.debit;
    credit += more.credit;
    return *this;
}

namespace {

Sql ninesLeftOut(int through)
{
    if (through < 2)
        return {};
    return Sql("substr(accno, 2, ?) <> ?", through - 1, QString(through - 1, u'9'));
}

Sql chosenAccounts(const BalanceQuery& query)
{
    if (!query.account)
        return {};
    if (const QString group = query.account->left(4); query.grouping == Grouping::Summary && group.size() == 4)
        return startsWith(acitem::itemno, group); // a range, which the index by account serves
    return acitem::itemno == (query.grouping == Grouping::Summary ? query.account->left(4) : *query.account);
}

/// Which lines a query takes.
struct Chosen {
    /// By their dates, of whichever voucher.
    Sql days;
    /// Less those of the vouchers whose header or any line has no date, each whole.
    bool leavesOutUndated;
};

Chosen chosenLines(const BalanceQuery& query)
{
    // A period whose first day the clerk left empty asks for every line on file, those of no date too, once.
    if (query.withUndated && !query.from.isValid())
        return {acitem::accdate <= query.to, false};
    // Otherwise a voucher of no date belongs to no day, and the lines of the others count by their own dates.
    if (query.from.isValid() && !query.broughtForward)
        return {between(acitem::accdate, query.from, query.to), true};
    // Up to a day, from the opening of the books or with the lines before the period. The empty date sorts first, so
    // `<=` takes the lines of no date too; they go with their vouchers. A lower bound would turn the reading from the
    // covering index by account to the one by date.
    return {acitem::accdate <= query.to, true};
}

bool isLeftOut(const BalanceQuery& query, const QString& itemno)
{
    return std::ranges::find(query.leftOut, itemno) != query.leftOut.end();
}

/// Where the amounts of an account go; none when the query does not take it.
std::optional<BalanceKey> keyOf(const BalanceQuery& query, const Chart& chart, const QString& itemno)
{
    if (isLeftOut(query, itemno) || (query.account && !belongsTo(itemno, *query.account, query.grouping)))
        return std::nullopt;
    const Account* account = chart.find(itemno);
    if (query.chartedOnly && !account)
        return std::nullopt;
    if (!query.classes.isEmpty() && (!account || account->kind.isEmpty() || !query.classes.contains(account->kind[0])))
        return std::nullopt;
    return BalanceKey{query.byKind && account ? account->kind : QString(), groupedAccount(itemno, query.grouping)};
}

/// How a query reads the voucher lines: which it takes, and what it sums of each account's.
class LineReading {
public:
    explicit LineReading(const BalanceQuery& query) : query_(query), chosen_(chosenLines(query)) {}

    bool leavesOutUndated() const { return chosen_.leavesOutUndated; }

    /// Of the lines that `lines` chooses, those that the query takes.
    Sql taken(const Sql& lines) const
    {
        // A chosen account is never blank, so the summary-only lines cannot be among its lines.
        const Sql carried = query_.account && !query_.account->isEmpty()
                                ? Sql()
                                : Sql("NOT (itemno = '' AND pricea = 0 AND priceb = 0)");
        return chosen_.days && lines && ninesLeftOut(query_.ninesThrough) && carried;
    }

    /// Those of the accounts that it asks for.
    Sql asked() const { return taken(chosenAccounts(query_)); }

    /// Each account's number and sums, before the period and of it, of the lines that `lines` reads ("FROM … WHERE
    /// …").
    Sql sums(const Sql& lines) const
    {
        const bool splits = query_.from.isValid() && query_.broughtForward;
        const Sql earlier = splits ? Sql("accdate < ?", query_.from) : Sql("0");
        // Each line is read once, so its expressions cost on every one of hundreds of thousands: a period without an
        // earlier part sums the amounts as they are.
        const auto summed = [&](const Sql& before, const Sql& within, const Sql& name) {
            return "sum(CASE WHEN" + earlier + "THEN" + before + "ELSE" + within + "END) AS" + name;
        };
        const Sql amounts =
            splits ? listOf({summed("pricea", "0", "[a0:decimal]"), summed("priceb", "0", "[b0:decimal]"),
                             summed("0", "pricea", "[a1:decimal]"), summed("0", "priceb", "[b1:decimal]")})
                   : Sql("0 AS [a0:decimal], 0 AS [b0:decimal], sum(pricea) AS [a1:decimal], sum(priceb) AS "
                         "[b1:decimal]");
        // Lines of one account are one group already, and grouping would compare every line's account again. Its sum
        // is null when it has no line, which asks nothing more of each line, as a count would.
        if (query_.account && query_.grouping == Grouping::Detail)
            return Sql("SELECT ? AS itemno,", *query_.account) + amounts + lines + "HAVING sum(pricea) IS NOT NULL";
        return "SELECT itemno," + amounts + lines + "GROUP BY itemno";
    }

private:
    const BalanceQuery& query_;
    Chosen chosen_;
};

/// Each account's sums of the lines, by its number.
using AccountSums = std::map<QString, Sums>;

/// Adds the sums that the reading gives, with the sign 1, or takes them away again with -1. Returns the accounts that
/// it gives.
std::vector<QString> addSums(const Sql& reading, int sign, AccountSums& byAccount)
{
    std::vector<QString> given;
    db().forEachRow(reading, [&](const Database::Row& row) {
        given.push_back(QString::fromUtf8(row.text(0)));
        Sums& sums = byAccount[given.back()];
        sums.earlierDebit += row.decimal(1) * sign;
        sums.earlierCredit += row.decimal(2) * sign;
        sums.debit += row.decimal(3) * sign;
        sums.credit += row.decimal(4) * sign;
    });
    return given;
}

/// Takes the lines of the vouchers of no date away again, read by their numbers: a test of each line's voucher would
/// cost on every line.
void takeAwayUndatedVouchers(const LineReading& lines, AccountSums& byAccount)
{
    // An account that comes to nothing without them may have had no other line, and then the reading has none.
    for (const QString& itemno : addSums(lines.sums(linesOfUndatedVouchers(lines.asked())), -1, byAccount)) {
        if (const auto account = byAccount.find(itemno);
            account != byAccount.end() && account->second == Sums{} &&
            !db().exists(acitem::table, outsideUndatedVouchers(lines.taken(acitem::itemno == itemno))))
            byAccount.erase(account);
    }
}

/// The sums of the lines that the query takes, added to those of the openings.
void addLines(const BalanceQuery& query, const Chart& chart, Balances& sums)
{
    const LineReading lines(query);
    AccountSums byAccount;
    addSums(lines.sums("FROM acitem" + where(lines.asked())), 1, byAccount);
    if (lines.leavesOutUndated())
        takeAwayUndatedVouchers(lines, byAccount);
    for (const auto& [itemno, account] : byAccount) {
        if (const std::optional<BalanceKey> key = keyOf(query, chart, itemno))
            sums[*key] += account;
    }
}

} // namespace

Balances balances(const BalanceQuery& query, const Chart& chart)
{
    Balances sums;
    if (query.withOpenings) {
        for (const auto& [itemno, account] : chart.accounts()) {
            if (account.openingDebit.isZero() && account.openingCredit.isZero())
                continue;
            if (const std::optional<BalanceKey> key = keyOf(query, chart, itemno)) {
                Sums& row = sums[*key];
                row.openingDebit += account.openingDebit;
                row.openingCredit += account.openingCredit;
            }
        }
    }
    // The vouchers of no date and the lines that they leave out are read as of one moment.
    readingTheLedger([&] { addLines(query, chart, sums); });
    return sums;
}

void readingTheLedger(const std::function<void()>& reading)
{
    // Every table that a book reads is in the ledger's file.
    db().snapshotOn({&acc::table, &acitem::table, &items::table, &hacc::table, &hacitem::table, &hitems::table},
                    reading);
}

bool hasStockValues()
{
    return db().exists(totst::table);
}

Decimal earliestStockValue()
{
    return db().first(totst::table, {}, Sql("datadate,") + rowIdOf(totst::table))[totst::stvalue];
}

std::optional<Decimal> stockValueOn(QDate day)
{
    const Record found = db().first(totst::table, totst::datadate == day, rowIdOf(totst::table));
    if (!found.isStored())
        return std::nullopt;
    return found[totst::stvalue];
}

QString missingStockValue(QDate day, const QString& what)
{
    return "S" + formatDate(day) + what;
}

} // namespace zf::ledger

#include "ledger/books/balances.h"

#include "core/big5.h"
#include "data/database.h"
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

    const bool splits = query.from.isValid() && query.broughtForward;
    const Sql earlier = splits ? Sql("accdate < ?", query.from) : Sql("0");
    // The empty date sorts first, so `<=` alone takes the undated lines. They are left out by `<>`, not by a lower
    // bound, which would turn the reading from the covering index by account to the one by date; and only when the
    // file has one, as it seldom does, since the test would cost on every line.
    const Sql upTo = acitem::accdate <= query.to;
    const bool takesUndated = query.withUndated && !query.from.isValid();
    const Sql dated = query.from.isValid() && !query.broughtForward ? between(acitem::accdate, query.from, query.to)
                      : takesUndated || !db().exists(acitem::table, Sql("accdate = ''")) ? upTo
                                                                                         : upTo && Sql("accdate <> ''");
    // Each line is read once, so its expressions cost on every one of hundreds of thousands: a period without an
    // earlier part sums the amounts as they are.
    const auto summed = [&](const Sql& before, const Sql& within, const Sql& name) {
        return "sum(CASE WHEN" + earlier + "THEN" + before + "ELSE" + within + "END) AS" + name;
    };
    const Sql amounts = splits
                            ? listOf({summed("pricea", "0", "[a0:decimal]"), summed("priceb", "0", "[b0:decimal]"),
                                      summed("0", "pricea", "[a1:decimal]"), summed("0", "priceb", "[b1:decimal]")})
                            : Sql("0 AS [a0:decimal], 0 AS [b0:decimal], sum(pricea) AS [a1:decimal], sum(priceb) AS "
                                  "[b1:decimal]");
    // A chosen account is never blank, so the summary-only lines cannot be among its lines.
    const Sql carried =
        query.account && !query.account->isEmpty() ? Sql() : Sql("NOT (itemno = '' AND pricea = 0 AND priceb = 0)");
    // Lines of one account are one group already, and grouping would compare every line's account again. Its sum is
    // null when it has no line, which asks nothing more of each line, as a count would.
    const bool oneAccount = query.account && query.grouping == Grouping::Detail;
    const Sql sql = (oneAccount ? Sql("SELECT ? AS itemno,", *query.account) : Sql("SELECT itemno,")) + amounts +
                    "FROM acitem" +
                    where(dated && ninesLeftOut(query.ninesThrough) && chosenAccounts(query) && carried) +
                    (oneAccount ? Sql("HAVING sum(pricea) IS NOT NULL") : Sql("GROUP BY itemno"));
    db().forEachRow(sql, [&](const Database::Row& line) {
        const std::optional<BalanceKey> key = keyOf(query, chart, QString::fromUtf8(line.text(0)));
        if (!key)
            return;
        Sums& row = sums[*key];
        row.earlierDebit += line.decimal(1);
        row.earlierCredit += line.decimal(2);
        row.debit += line.decimal(3);
        row.credit += line.decimal(4);
    });
    return sums;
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

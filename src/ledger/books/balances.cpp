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

/// The sums of the lines that the query takes, added to those of the openings.
void addLines(const BalanceQuery& query, const Chart& chart, Balances& sums)
{
    const bool splits = query.from.isValid() && query.broughtForward;
    const Sql earlier = splits ? Sql("accdate < ?", query.from) : Sql("0");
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
    const Chosen chosen = chosenLines(query);
    const auto taken = [&](const Sql& lines) {
        return chosen.days && lines && ninesLeftOut(query.ninesThrough) && carried;
    };
    const auto reading = [&](const Sql& vouchers) {
        return (oneAccount ? Sql("SELECT ? AS itemno,", *query.account) : Sql("SELECT itemno,")) + amounts +
               "FROM acitem" + where(taken(vouchers && chosenAccounts(query))) +
               (oneAccount ? Sql("HAVING sum(pricea) IS NOT NULL") : Sql("GROUP BY itemno"));
    };
    struct Lines {
        Decimal earlierDebit, earlierCredit, debit, credit;
        bool takenAway = false;

        bool none() const
        {
            return earlierDebit.isZero() && earlierCredit.isZero() && debit.isZero() && credit.isZero();
        }
    };
    std::map<QString, Lines> byAccount;
    // Into each account's sums, with the sign 1, or out of them again with -1.
    const auto read = [&](const Sql& vouchers, int sign) {
        db().forEachRow(reading(vouchers), [&](const Database::Row& line) {
            Lines& lines = byAccount[QString::fromUtf8(line.text(0))];
            lines.earlierDebit += line.decimal(1) * sign;
            lines.earlierCredit += line.decimal(2) * sign;
            lines.debit += line.decimal(3) * sign;
            lines.credit += line.decimal(4) * sign;
            lines.takenAway = lines.takenAway || sign < 0;
        });
    };
    read({}, 1);
    // The lines of the vouchers of no date are taken away again, read by their numbers: a test of each line's voucher
    // would cost on every line.
    if (chosen.leavesOutUndated && anyUndatedVoucher()) {
        read(ofUndatedVouchers(acitem::accno), -1);
        // An account that comes to nothing without them may have had no other line, and then the reading has none.
        std::erase_if(byAccount, [&](const auto& account) {
            const auto& [itemno, lines] = account;
            return lines.takenAway && lines.none() &&
                   !db().exists(acitem::table,
                                taken(acitem::itemno == itemno && outsideUndatedVouchers(acitem::accno)));
        });
    }

    for (const auto& [itemno, lines] : byAccount) {
        if (const std::optional<BalanceKey> key = keyOf(query, chart, itemno)) {
            Sums& row = sums[*key];
            row.earlierDebit += lines.earlierDebit;
            row.earlierCredit += lines.earlierCredit;
            row.debit += lines.debit;
            row.credit += lines.credit;
        }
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

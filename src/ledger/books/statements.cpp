/*
 * Computes the trial balance, income statement and balance sheet from the sums that balances()
 * gathers, and lays them out as printable rows. Each computation reads the chart, asks for the
 * sums, puts stock values in where periodic inventory supplies them, and then signs and totals the
 * results. The income statement yields its print lines directly, while balanceSheet() yields a
 * structure that reportForm() or accountForm() walks with a SheetWalk. The printed sections depend
 * on accounts being ordered by kind, since a cursor passes over them once.
 */
#include "ledger/books/statements.h"

#include "core/big5.h"
#include "data/database.h"
#include "ledger/vouchers/voucher.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/settings/settings.h"

namespace zf::ledger {
namespace {

QString asSummary(const Parameter& digits)
{
    // Digits 1201 become the summary account 1201-000.
    return settings().text(digits).trimmed() + "-000";
}

/// By number; of a kind stored twice the first row counts.
std::map<QString, QString> kindNames()
{
    std::map<QString, QString> names;
    // Ordering by kindno and then row id makes the first of duplicate rows a stable choice;
    // try_emplace ignores the later ones.
    for (const Record& row : db().select(kind::table, {}, Sql("kindno,") + rowIdOf(kind::table)))
        names.try_emplace(row[kind::kindno], row[kind::kindname].trimmed());
    return names;
}

QString kindName(const std::map<QString, QString>& names, const QString& kind, const QString& unknown)
{
    const auto found = names.find(kind);
    return found == names.end() ? unknown : found->second;
}

/// Of `base`, in percent to two places; 0 without a base.
Decimal share(Decimal amount, Decimal base)
{
    return base.isZero() ? Decimal() : (amount * 100 / base).rounded(2);
}

} // namespace

StockAccounts StockAccounts::fromSettings()
{
    return {.stock = asSummary(param::stockAccount),
            .costOfSales = asSummary(param::costOfSalesAccount),
            .purchases = asSummary(param::purchasesAccount)};
}

TrialBalance trialBalance(const TrialBalanceQuery& query)
{
    const Chart chart = Chart::read();
    Balances sums = balances({.from = query.from,
                              .to = query.to,
                              .withUndated = true,
                              .grouping = query.grouping,
                              .broughtForward = true,
                              .withOpenings = true,
                              .ninesThrough = 8},
                             chart);
    // The kind in the key stays empty because this query does not ask byKind. An account without
    // movements gets a row here, so the adjustment still prints.
    const auto at = [&](const QString& itemno) -> Sums& { return sums[{{}, groupedAccount(itemno, query.grouping)}]; };

    if (query.stock) {
        const StockAccounts& accounts = query.accounts;
        // The value at the period's start less the earliest on file is the stock change of former
        // days. With earliest 100 and opening 130, stock gets 30 as earlier debit and cost of
        // sales 30 as earlier credit; a fall swaps the sides, so the amounts stay positive and
        // balanced.
        const Decimal before = query.stock->opening - query.earliest;
        Sums& stock = at(accounts.stock);
        Sums& cost = at(accounts.costOfSales);
        (before < 0 ? stock.earlierCredit : stock.earlierDebit) += before.abs();
        (before < 0 ? cost.earlierDebit : cost.earlierCredit) += before.abs();

        const auto purchases = sums.find({{}, accounts.purchases});
        const Decimal bought = purchases == sums.end() ? Decimal() : purchases->second.debit - purchases->second.credit;
        // Goods used are opening plus bought less closing: 130 + 50 - 120 = 60. Stock is then
        // debited 50 and credited 60, cost of sales the reverse, so the adjustment adds equally to
        // both sides of the trial balance.
        const Decimal used = query.stock->opening + bought - query.stock->closing;
        stock.debit += bought;
        stock.credit += used;
        cost.debit += used;
        cost.credit += bought;
    }

    TrialBalance result{.rows = Records({work::itemno, work::remaina, work::remainb, work::pricea, work::priceb,
                                         work::pricea1, work::priceb1, work::tpricea, work::tpriceb})};
    for (const auto& [key, row] : sums) {
        const Decimal debitBefore = row.openingDebit + row.earlierDebit;
        const Decimal creditBefore = row.openingCredit + row.earlierCredit;
        // Only one closing column is filled, by the sign of the net: 100 and 30 before, then 20
        // and 120 in the period, give -30, printed as 30 on the credit side.
        const Decimal net = debitBefore + row.debit - creditBefore - row.credit;
        const std::array<Decimal, 6> columns{
            debitBefore, creditBefore, row.debit, row.credit, net > 0 ? net : Decimal(), net < 0 ? -net : Decimal()};
        result.rows.append()
            .set(work::itemno, key.itemno)
            .set(work::remaina, row.openingDebit)
            .set(work::remainb, row.openingCredit)
            .set(work::pricea, columns[0])
            .set(work::priceb, columns[1])
            .set(work::pricea1, columns[2])
            .set(work::priceb1, columns[3])
            .set(work::tpricea, columns[4])
            .set(work::tpriceb, columns[5]);
        // remaina and remainb are left out of the totals, as pricea and priceb already contain
        // them.
        for (size_t column = 0; column < columns.size(); ++column)
            result.totals[column] += columns[column];
    }
    return result;
}

std::optional<Records> incomeStatement(const IncomeStatementQuery& query)
{
    Chart chart = Chart::read();
    BalanceQuery asked{.from = query.from,
                       .to = query.to,
                       .withUndated = true,
                       .grouping = query.grouping,
                       .ninesThrough = query.countsNines ? 0 : 9,
                       .classes = "45678",
                       .byKind = true};
    // The accounts' own postings are left out, since the stock values are entered in their place
    // below; with both, stock would count twice.
    if (query.stock)
        asked.leftOut = {query.openingStockAccount, query.closingStockAccount};
    Balances sums = balances(asked, chart);
    if (query.stock) {
        // A stock account that the chart lacks still belongs to the cost of goods sold.
        const auto stockLine = [&](const QString& itemno) -> Sums& {
            const QString kind = chart.find(itemno) ? chart.kind(itemno) : QString("51");
            return sums[{kind, groupedAccount(itemno, query.grouping)}];
        };
        // Opening stock is a cost and closing stock reduces it: under kind 51, values of 130 and
        // 120 raise the cost by 10.
        stockLine(query.openingStockAccount).debit += query.stock->opening;
        stockLine(query.closingStockAccount).credit += query.stock->closing;
    }
    if (sums.empty())
        return std::nullopt;

    struct Entry {
        QString kind;
        QString itemno;
        Decimal amount;
    };
    std::vector<Entry> entries;
    std::map<QString, Decimal> kindTotals;
    for (const auto& [key, row] : sums) {
        // Kinds 41 and 71 count credits as positive, the others debits, so costs and expenses also
        // show as positive amounts and the results below subtract them.
        const bool income = key.kind.startsWith("41") || key.kind.startsWith("71");
        const Decimal amount = income ? row.credit - row.debit : row.debit - row.credit;
        if (amount.isZero())
            continue;
        entries.push_back({key.kind, key.itemno, amount});
        kindTotals[key.kind.left(2)] += amount;
    }
    const auto total = [&](const QString& kind) { return kindTotals[kind]; };
    const Decimal revenue = total("41");
    const std::map<QString, QString> names = kindNames();

    Records lines({work::itemname, work::pricea, work::priceb, work::pricec});
    const auto result = [&](const QString& caption, Decimal amount) {
        lines.append().set(work::itemname, caption).set(work::priceb, amount).set(work::pricec, share(amount, revenue));
    };
    const auto blank = [&] { lines.append(); };
    auto next = entries.begin();
    // next is never moved back, so sections must be asked for in ascending kind order; a kind
    // asked for late would find its accounts already passed and print without them.
    const auto section = [&](const QString& kind) {
        // Accounts of kinds that no section asks for are stepped past, so that later sections still print.
        while (next != entries.end() && next->kind.left(2) < kind)
            ++next;
        const bool atKind = next != entries.end() && next->kind.left(2) == kind;
        // Kinds 57 to 73 vanish when they have no account, whereas 41, 51, 56 and 81 print their
        // heading even with 0.
        if (kind > "56" && kind < "80" && !atKind)
            return;
        result("〔" + kindName(names, kind, "*未 定 義 類 別*") + "〕", total(kind));
        for (; next != entries.end() && next->kind.left(2) == kind; ++next) {
            const Account* account = chart.find(next->itemno);
            lines.append()
                .set(work::itemname, big5::left(account ? account->name : QString("*** 未  定  義 ***"), 30))
                .set(work::pricea, next->amount)
                .set(work::pricec, share(next->amount, revenue));
        }
    };

    section("41");
    blank();
    section("51");
    blank();
    // With revenue 1000 and cost 600, gross is 400. Expenses of 150 leave 250 operating, 20 in
    // kind 71 and 10 in kind 73 make 260, and 52 in kind 81 leaves 208.
    const Decimal gross = revenue - total("51");
    result("◎  營 業 毛 利  ◎", gross);
    blank();
    for (const char* kind : {"56", "57", "59", "61", "62"})
        section(kind);
    blank();
    const Decimal operating = gross - total("56") - total("57") - total("59") - total("61") - total("62");
    result("◎  營  業  利  益  ◎", operating);
    blank();
    section("71");
    blank();
    section("73");
    blank();
    const Decimal profit = operating + total("71") - total("73");
    result("◎  本  期  損  益  ◎", profit);
    blank();
    section("81");
    blank();
    result("◎  稅  後  損  益  ◎", profit - total("81"));
    return lines;
}

std::optional<BalanceSheet> balanceSheet(const BalanceSheetQuery& query)
{
    const Chart chart = Chart::read();
    BalanceQuery asked{
        .to = query.to, .grouping = query.grouping, .withOpenings = true, .classes = "123", .byKind = true};
    if (query.stockValue)
        asked.leftOut = {query.stockAccount};
    Balances sums = balances(asked, chart);
    const auto kindOf = [&](const QString& itemno) {
        // A stock or profit account that the chart lacks, or holds without a kind, still needs one
        // to be placed in its class.
        const Account* account = chart.find(itemno);
        return account && !account->kind.isEmpty() ? account->kind : defaultKind(itemno);
    };
    if (query.stockValue)
        sums[{kindOf(query.stockAccount), query.stockAccount}].openingDebit += *query.stockValue;
    if (sums.empty())
        return std::nullopt;

    BalanceSheet sheet;
    for (const auto& [key, row] : sums) {
        const Decimal total =
            key.kind.startsWith(u'1') ? row.totalDebit() - row.totalCredit() : row.totalCredit() - row.totalDebit();
        if (total.isZero())
            continue;
        sheet.accounts.push_back({key.kind, key.itemno, total});
        (key.kind.startsWith(u'1')   ? sheet.assets
         : key.kind.startsWith(u'2') ? sheet.liabilities
                                     : sheet.equity) += total;
    }
    // The excess of assets over liabilities and equity is taken as the current profit. Assets
    // 1000, liabilities 300 and equity 600 give 100; equity becomes 700 and both sides come to
    // 1000. A loss makes it negative.
    sheet.margin = sheet.assets - sheet.liabilities - sheet.equity;
    sheet.equity += sheet.margin;

    // The profit line takes the same margin that equity took, so that the account lines add up to
    // the equity total.
    const auto profit = std::ranges::find(sheet.accounts, query.profitAccount, &BalanceSheet::Line::itemno);
    if (profit != sheet.accounts.end()) {
        profit->total += sheet.margin;
    } else {
        const BalanceSheet::Line line{kindOf(query.profitAccount), query.profitAccount, sheet.margin};
        // Inserted in order of kind, then account, because the grouping below and SheetWalk both
        // rely on equal kinds standing together. The line is added even when the margin is 0.
        const auto place =
            std::ranges::upper_bound(sheet.accounts, std::pair(line.kind, line.itemno), {},
                                     [](const BalanceSheet::Line& l) { return std::pair(l.kind, l.itemno); });
        sheet.accounts.insert(place, line);
    }
    // Runs after the profit is placed, so the kind holding it includes the margin. Accounts of
    // kinds 11, 11 and 12 yield two totals.
    for (const BalanceSheet::Line& line : sheet.accounts) {
        const QString kind = line.kind.left(2);
        if (sheet.kinds.empty() || sheet.kinds.back().first != kind)
            sheet.kinds.emplace_back(kind, Decimal());
        sheet.kinds.back().second += line.total;
    }
    return sheet;
}

namespace {

/// Walks the kinds of one class with the accounts of each, as both forms lay them out.
class SheetWalk {
public:
    // Keeps a reference to the sheet, which must outlive the walk.
    explicit SheetWalk(const BalanceSheet& sheet) : sheet_(sheet), chart_(Chart::read()), names_(kindNames()) {}

    void forClass(QChar group, const std::function<void(const QString& heading, Decimal total)>& kind,
                  const std::function<void(const QString& name, Decimal total)>& account)
    {
        // kind_ and account_ carry on from the previous call, so each form asks for classes 1, 2
        // and 3 in turn with one walk; a skipped class would block those after it.
        for (; kind_ < sheet_.kinds.size() && sheet_.kinds[kind_].first.startsWith(group); ++kind_) {
            const auto& [number, total] = sheet_.kinds[kind_];
            kind("【" + kindName(names_, number, "*未  定  義  類  別*") + "】", total);
            for (; account_ < sheet_.accounts.size() && sheet_.accounts[account_].kind.left(2) == number; ++account_) {
                const BalanceSheet::Line& line = sheet_.accounts[account_];
                const Account* charted = chart_.find(line.itemno);
                account(charted ? charted->name : QString("*未  定  義  科  目*"), line.total);
            }
        }
    }

private:
    const BalanceSheet& sheet_;
    Chart chart_;
    std::map<QString, QString> names_;
    size_t kind_ = 0;
    size_t account_ = 0;
};

} // namespace

Records reportForm(const BalanceSheet& sheet)
{
    Records lines({work::itemname, work::pricea, work::priceb, work::pricec});
    const auto text = [&](const QString& caption) { lines.append().set(work::itemname, caption); };
    const auto total = [&](const QString& caption, Decimal amount) {
        lines.append()
            .set(work::itemname, caption)
            .set(work::priceb, amount)
            .set(work::pricec, share(amount, sheet.assets));
    };
    SheetWalk walk(sheet);
    const auto section = [&](QChar group) {
        walk.forClass(
            group,
            [&](const QString& heading, Decimal amount) {
                lines.append();
                total(heading, amount);
            },
            [&](const QString& name, Decimal amount) {
                lines.append()
                    .set(work::itemname, big5::left(name, 30))
                    .set(work::pricea, amount)
                    .set(work::pricec, share(amount, sheet.assets));
            });
    };
    text("◎  資        產  ◎");
    section(u'1');
    total("【資產總額】", sheet.assets);
    lines.append();
    text("◎  負        債  ◎");
    section(u'2');
    total("【負債總額】", sheet.liabilities);
    lines.append();
    text("◎  業主權益  ◎");
    section(u'3');
    total("【業主權益總計】", sheet.equity);
    lines.append();
    // Equity contains the margin, so this equals the asset total.
    total("◎負債與業主權益總額◎", sheet.liabilities + sheet.equity);
    return lines;
}

Records accountForm(const BalanceSheet& sheet)
{
    Records rows({work::itemname, work::pricea, work::priceb, work::itemname1, work::pricea1, work::priceb1});
    SheetWalk walk(sheet);
    walk.forClass(
        u'1',
        [&](const QString& heading, Decimal total) {
            rows.append();
            rows.append().set(work::itemname, heading).set(work::priceb, total);
        },
        [&](const QString& name, Decimal total) {
            rows.append().set(work::itemname, big5::left(name, 24)).set(work::pricea, total);
        });

    // The right column starts one row down, level with the first asset heading; on an empty table at the top.
    int right = rows.empty() ? -1 : 0;
    const auto entry = [&](const QString& text, Decimal account, Decimal total) {
        // right advances by one, so at most one row is missing at a time. With asset rows 0 to 3,
        // the first entry goes to row 1 and the fourth appends row 4.
        if (++right >= rows.size())
            rows.append();
        rows[right].set(work::itemname1, big5::left(text, 24)).set(work::pricea1, account).set(work::priceb1, total);
    };
    const auto kind = [&](const QString& heading, Decimal total) { entry(heading, {}, total); };
    const auto account = [&](const QString& name, Decimal total) { entry(name, total, {}); };
    walk.forClass(u'2', kind, account);
    entry("負債合計：", {}, sheet.liabilities);
    walk.forClass(u'3', kind, account);
    entry("業主權益合計：", {}, sheet.equity);

    // Appended after both columns, so the totals share the last row. The asset total serves for
    // both, since equity includes the margin.
    rows.append()
        .set(work::itemname, "◎  資產總額  ◎")
        .set(work::priceb, sheet.assets)
        .set(work::itemname1, "◎負債與業主權益總額◎")
        .set(work::priceb1, sheet.assets);
    return rows;
}

} // namespace zf::ledger

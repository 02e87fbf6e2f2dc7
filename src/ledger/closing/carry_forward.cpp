#include "ledger/closing/carry_forward.h"

#include "core/big5.h"
#include "data/database.h"
#include "data/structure.h"
#include "ledger/books/undated_vouchers.h"
#include "ledger/vouchers/voucher.h"
#include "platform/paths.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "schema/ledger_tables.h"
#include "services/settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>

namespace zf::ledger {
namespace {

QString accountOrUsual(const Parameter& digits, const QString& usual)
{
    const QString typed = settings().text(digits).trimmed();
    return (typed.isEmpty() ? usual : typed) + "-000";
}

/// Accounts from '4' on are closed into the profit accounts; those before it are carried.
bool isIncomeAccount(const QString& itemno)
{
    return itemno >= "4";
}

Decimal balanceOf(const Record& account)
{
    const Decimal debit = account[items::remaina];
    const Decimal credit = account[items::remainb];
    return debit - credit;
}

/// Of an account stored twice, the first row counts, as in the books.
Record storedAccount(const QString& itemno)
{
    return db().first(items::table, items::itemno == itemno, rowIdOf(items::table));
}

void addAccount(const QString& itemno, const QString& name, const QString& kind)
{
    db().insert(items::table, {{items::itemno, itemno}, {items::itemname, name}, {items::kindno, kind}});
}

void addIfMissing(const QString& itemno, const QString& name, const QString& kind)
{
    if (!storedAccount(itemno).isStored())
        addAccount(itemno, name, kind);
}

/// Debit when 0 or more, otherwise credit.
void setBalance(const QString& itemno, Decimal balance)
{
    const Record stored = storedAccount(itemno);
    Record changed = stored;
    const bool credit = balance < Decimal();
    changed.set(items::remaina, credit ? Decimal() : balance);
    changed.set(items::remainb, credit ? -balance : Decimal());
    db().update(items::table, stored, changed);
}

/// The lines dated up to the period's end, debit minus credit per account.
std::map<QString, Decimal> movementsUntil(QDate to, const Chart& chart)
{
    std::map<QString, Decimal> moved;
    for (const auto& [key, sums] : balances({.to = to}, chart))
        moved[key.itemno] += sums.debit - sums.credit;
    return moved;
}

/// Debit positive: the period's income-statement lines with the opening balances of those accounts, which are zeroed
/// below, and the change in stock under periodic inventory.
Decimal yearsResult(const CarryPeriod& period, const Chart& chart, const std::map<QString, Decimal>& moved)
{
    Decimal result;
    for (const auto& [itemno, amount] : moved) {
        const bool stockAccount = itemno == period.accounts.openingStock || itemno == period.accounts.closingStock;
        if (isIncomeAccount(itemno) && !(period.stock && stockAccount))
            result += amount;
    }
    for (const auto& [itemno, account] : chart.accounts()) {
        if (isIncomeAccount(itemno))
            result += account.openingDebit - account.openingCredit;
    }
    if (period.stock)
        result += period.stock->opening - period.stock->closing;
    return result;
}

void snapshotChart(const QString& year)
{
    // A second carry-forward in a year would count that year's openings twice.
    if (db().exists(hitems::table, hitems::itemyear == year))
        return;
    for (const Record& account : db().select(items::table, {}, rowIdOf(items::table))) {
        Record kept(hitems::table);
        kept.assign(account);
        kept.set(hitems::itemyear, year);
        db().insert(hitems::table, kept);
    }
}

/// Appends the rows by field name and removes them from where they were.
void move(const Table& from, const Table& to, const Sql& condition)
{
    for (const Record& row : db().select(from, condition, rowIdOf(from))) {
        Record kept(to);
        kept.assign(row);
        db().insert(to, kept);
    }
    db().remove(from, condition);
}

void writeBalances(const CarryPeriod& period, const Chart& chart)
{
    const ClosingAccounts& accounts = period.accounts;
    std::map<QString, Decimal> moved = movementsUntil(period.to, chart);
    const Decimal result = yearsResult(period, chart, moved);

    const auto profitKind = [&](const QString& itemno) {
        return accounts.profitKind.isEmpty() ? defaultKind(itemno) : accounts.profitKind;
    };
    addIfMissing(accounts.currentProfit, "本期損益", profitKind(accounts.currentProfit));
    addIfMissing(accounts.priorProfit, "上期損益", profitKind(accounts.priorProfit));

    std::erase_if(moved, [](const auto& account) { return isIncomeAccount(account.first); });
    moved[accounts.currentProfit] += result;
    for (const auto& [itemno, amount] : moved) {
        addIfMissing(itemno, "** Unknown **", defaultKind(itemno));
        setBalance(itemno, balanceOf(storedAccount(itemno)) + amount);
    }

    const Decimal profit = balanceOf(storedAccount(accounts.currentProfit));
    setBalance(accounts.currentProfit, {});
    setBalance(accounts.priorProfit, balanceOf(storedAccount(accounts.priorProfit)) + profit);

    db().update(items::table, {{items::remaina, Decimal()}, {items::remainb, Decimal()}}, items::itemno >= "4");

    if (period.stock) {
        // Without the account the closing stock would count in the result but in no asset.
        addIfMissing(accounts.stock, "** Unknown **", defaultKind(accounts.stock));
        setBalance(accounts.stock, period.stock->closing);
    }
}

void backUp(const Table& table, const Schema& ledger, const QString& path)
{
    QFile::remove(path);
    Database copy(path, ledger.nameText(), Database::Open::Create);
    const auto entry = std::ranges::find(ledger.tables, &table, &Schema::Entry::table);
    buildStructure(copy, Schema{.name = ledger.name, .tables = {*entry}});
    const Records rows = db().select(table, {}, rowIdOf(table));
    copy.transaction([&] {
        for (const Record& row : rows)
            copy.insert(table, row);
    });
}

const Schema& ledgerSchema()
{
    return *std::ranges::find_if(schemas(), [](const Schema& schema) { return schema.name == "ga"; });
}

/// "acc20241231.db": the table, the period's last day and the database files' extension.
QString stamped(const Table& table, QDate to)
{
    return table.nameText() + to.toString("yyyyMMdd") + "." + QFileInfo(databaseFile({}, ledgerSchema())).suffix();
}

QString undatedRefusal()
{
    // Cash vouchers too, whatever their mirrors hold: the run deletes cash vouchers by their own dates, so one of no
    // date would stay, and its next save would bring its mirror back beside the copy in the history.
    std::set<QString, big5::Less> undated;
    for (const QStringList& numbers : {undatedVouchers(), undatedVouchers(cashacc::table, cacitem::table)})
        undated.insert(numbers.begin(), numbers.end());
    QStringList named;
    for (const DatedIn& each : byDatingWindow({undated.begin(), undated.end()}))
        named << "傳票 " + namingFirst(each.numbers) + " 沒有傳票日期,請先在" + each.window + "補上日期";
    return named.isEmpty() ? QString() : "S" + named.join(u';') + ",再執行結轉開帳";
}

} // namespace

ClosingAccounts ClosingAccounts::fromSettings()
{
    return {.stock = accountOrUsual(param::stockAccount, "1201"),
            .currentProfit = accountOrUsual(param::currentProfitAccount, "3219"),
            .priorProfit = accountOrUsual(param::priorProfitAccount, "3218"),
            .openingStock = accountOrUsual(param::openingStockAccount, "5110"),
            .closingStock = accountOrUsual(param::closingStockAccount, "5210"),
            .profitKind = settings().on(param::editableAccountDefaults) ? QString() : QString("32")};
}

QString carryRefusal(QDate from, QDate to)
{
    // Such a voucher belongs to no period, and carried on it would go into the history with no year.
    if (const QString undated = undatedRefusal(); !undated.isEmpty())
        return undated;
    if (from.year() != to.year())
        return "S不可跨年度結轉，請先結轉上一年度";
    if (from > to || !db().exists(acitem::table, between(acitem::accdate, from, to)))
        return "S結轉期間內無傳票資料,無法進行結轉開帳";
    return {};
}

QString carryForward(const CarryPeriod& period)
{
    // The empty date sorts first, yet a row of no date belongs to no period.
    const Sql closed = Sql("accdate <= ? AND accdate <> ''", period.to);
    QString refused;
    db().transaction([&] {
        // Of the state that the balances and the moves read, so that none of them meets a voucher of no date.
        refused = carryRefusal(period.from, period.to);
        if (!refused.isEmpty())
            return;
        snapshotChart(period.snapshotYear);
        for (const Record& value : db().select(totst::table, totst::datadate <= period.to, rowIdOf(totst::table)))
            db().insert(htotst::table, value);

        writeBalances(period, Chart::read());

        move(acitem::table, hacitem::table, closed);
        move(acc::table, hacc::table, closed);
        // Their mirrors in `acc` went into the history with the other vouchers.
        db().remove(cacitem::table, closed);
        db().remove(cashacc::table, closed);

        if (period.stock) {
            db().remove(totst::table, totst::datadate <= period.to);
            db().insert(totst::table, {{totst::datadate, period.to}, {totst::stvalue, period.stock->closing}});
        }
    });
    return refused;
}

void backUpBeforeCarrying(QDate to, bool periodic)
{
    const Schema& ledger = ledgerSchema();
    const QDir bak(resolvePath("bak"));
    if (!QFile::exists(databaseFile(bak.path(), ledger)))
        return;
    std::vector<const Table*> tables{&acc::table, &items::table, &acitem::table};
    if (periodic)
        tables.push_back(&totst::table);
    for (const Table* table : tables)
        backUp(*table, ledger, bak.filePath(stamped(*table, to)));
}

bool isCarryBackup(const QString& fileName)
{
    static const QRegularExpression named(R"(^(acc|items|acitem|totst)\d{8}\.db$)");
    return named.match(fileName).hasMatch();
}

} // namespace zf::ledger

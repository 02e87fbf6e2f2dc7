/*
 * Closes the books up to a date by deleting trade documents and, for a carry-forward, writing
 * opening documents that hold the remaining stock and balances. closeBooks() leads the user
 * through refusal, question, exclusive use and backup, then calls closeUpTo(). That gets from
 * changesOf() a list of tables with their date fields and new rows, and works through it inside
 * one transaction. The whole list is built before the first delete, because the opening figures
 * are computed from the very rows that are about to go.
 */
#include "admin/maintenance/closing.h"

#include "admin/maintenance/data_copies.h"
#include "data/database.h"
#include "inventory/stock/recount.h"
#include "purchasing/purchase_documents.h"
#include "sales/slips/sales_slip.h"
#include "schema/trade_tables.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/numbering.h"
#include "services/session.h"
#include "services/settings/settings.h"

#include <map>

namespace zf {
namespace {

using Assignments = Database::Assignments;

/// One table as the closing changes it: its rows up to the date go, by its own date field, and then these come.
struct Change {
    const Table* table;
    Field date;
    std::vector<Assignments> added = {};
};

std::vector<Change> salesTables()
{
    return {{&outp::table, outp::tradedate},
            {&opitem::table, opitem::tradedate},
            {&outback::table, outback::tradedate},
            {&obitem::table, obitem::tradedate}};
}

std::vector<Change> purchaseTables()
{
    return {{&inp::table, inp::tradedate},
            {&ipitem::table, ipitem::tradedate},
            {&inpback::table, inpback::tradedate},
            {&ibitem::table, ibitem::tradedate}};
}

/// In the order in which a carry-forward writes them.
std::vector<Change> allTables()
{
    return {{&inp::table, inp::tradedate},         {&ipitem::table, ipitem::tradedate},
            {&outp::table, outp::tradedate},       {&opitem::table, opitem::tradedate},
            {&outback::table, outback::tradedate}, {&obitem::table, obitem::tradedate},
            {&inpback::table, inpback::tradedate}, {&ibitem::table, ibitem::tradedate},
            {&prepo::table, prepo::datadate},      {&poitem::table, poitem::datadate},
            {&quot::table, quot::datadate},        {&qitem::table, qitem::datadate}};
}

// Tables are matched by address, and `table` must already stand in `changes`: the result of the
// search is used as it comes.
void appendTo(std::vector<Change>& changes, const Table& table, std::vector<Assignments> rows)
{
    auto& added = std::ranges::find(changes, &table, &Change::table)->added;
    std::ranges::move(rows, std::back_inserter(added));
}

/// What a slip's `line_no` can hold.
constexpr int mostLines = 999;

/// One opening-stock purchase per warehouse, blank first, its lines in the order of the goods codes; a warehouse of
/// more goods than one slip can number continues on another.
void addOpeningStock(std::vector<Change>& changes, QDate until)
{
    const Numbering numbering(purchases().is.numbering);
    const QString supplier = settings().text(param::openingStockSupplier);
    const QString currency = settings().text(param::homeCurrency);
    // Must come sorted by warehouse: a new slip starts whenever the warehouse differs from that of
    // the row before, so scattered rows of one warehouse would make several slips.
    const Records stock = stockByWarehouse(tradeStockMovements(), until);

    std::vector<Assignments> headers, lines;
    QString warehouse, number;
    int line = 0;
    for (const Record& row : stock) {
        // The test for no lines yet is needed because `warehouse` starts out blank: a first row of
        // the blank warehouse would otherwise look like a continuation and get no slip.
        const bool another = lines.empty() || row[dgoods::stno] != warehouse;
        if (another || line == mostLines) {
            warehouse = row[dgoods::stno];
            if (another)
                msgbox("C庫存結算處理中......." + warehouse);
            number = numbering.next(until, Draw::Take);
            line = 0;
            headers.push_back({{inp::tradeno, number},
                               {inp::stno, warehouse},
                               {inp::tradedate, workingDate()},
                               {inp::supno, supplier},
                               {inp::curtype, currency},
                               {inp::exrate, 1}});
        }
        lines.push_back({{ipitem::tradeno, number},
                         {ipitem::line_no, ++line},
                         {ipitem::goodno, row[dgoods::goodno]},
                         {ipitem::tradeqty, row[dgoods::quantity]},
                         {ipitem::tradedate, until},
                         {ipitem::supno, supplier},
                         {ipitem::curtype, currency},
                         {ipitem::exrate, 1}});
    }
    appendTo(changes, inp::table, std::move(headers));
    appendTo(changes, ipitem::table, std::move(lines));
}

/// The books of one side of trade: what its slips leave open, less the returns not written off.
struct Books {
    const Table& slips;
    const Table& lines;
    const Table& returns;
    /// The customer or the supplier, of the slips.
    Field party;
    const Numbering::Kind& numbering;
};

/// One opening-balance slip per party and currency, with a single line of the opening goods.
void addOpeningBalances(std::vector<Change>& changes, const Books& books, QDate until)
{
    struct Balance {
        Decimal open;
        Value rate;
    };
    // Keyed by party, then currency, so amounts in different currencies are never added together.
    // A map keeps its keys sorted, and the numbers below are drawn in that order.
    std::map<std::pair<QString, QString>, Balance> balances;
    // Adds the chosen rows of one table, dated up to `until`, to the balances. Rows are read by
    // position, so the order of the SELECT list matters: party, currency, rate, open amount. The
    // ordering by rowid settles which document counts as the first and so gives the rate.
    const auto gather = [&](const Table& table, const Sql& amount, const Sql& chosen, bool rounded) {
        const int places = amountDecimals();
        db().forEach("SELECT" + Sql(table[books.party]) + "AS party, curtype, exrate AS [exrate:decimal]," + amount +
                         "AS [open:decimal] FROM" + table +
                         where(Sql(table[outp::tradedate]) + Sql("<= ?", until) && chosen) + "ORDER BY rowid",
                     [&](const Record& row) {
                         const Decimal open = row.at(3).toDecimal();
                         // The first document of a party and currency gives the rate.
                         Balance& balance =
                             balances.try_emplace({row.at(0).toText(), row.at(1).toText()}, Balance{{}, row.at(2)})
                                 .first->second;
                         // Slip amounts are rounded one by one before adding: with no decimals,
                         // 10.4 and 10.4 add up to 20, where rounding their sum would give 21.
                         balance.open += rounded ? open.rounded(places) : open;
                     });
    };
    // A null in one of the three columns would make the whole difference null, and the test
    // against 0 would then drop the slip. A slip of 1000 with 300 paid and a discount of 50 leaves
    // 650.
    const Sql open("coalesce(tamount, 0) - coalesce(moneypay, 0) - coalesce(discount, 0)");
    // Slips are gathered before returns, so a slip's rate wins over a return's for the same party
    // and currency. Returns enter as negative amounts: 650 open and a return of 200 carry 450
    // forward.
    gather(books.slips, open, open + "<> 0", true);
    gather(books.returns, Sql("- coalesce(tamount, 0)"), Sql("coalesce(paymark, 0) <> 2"), false);

    const Numbering numbering(books.numbering);
    const QString goods = settings().text(param::openingBalanceGoods);
    const QString month = accountMonth(31, until);
    const Field& party = books.party;
    std::vector<Assignments> headers, lines;
    for (const auto& [key, balance] : balances) {
        const auto& [code, currency] = key;
        const QString number = numbering.next(until, Draw::Take);
        // The sales fields serve as keys into the tables of either side, so both sides must have
        // the columns named here. Nothing counts as paid yet: the open balance is the whole
        // amount.
        headers.push_back({{books.slips[outp::tradeno], number},
                           {books.slips[party], code},
                           {books.slips[outp::curtype], currency},
                           {books.slips[outp::exrate], balance.rate},
                           {books.slips[outp::amount], balance.open},
                           {books.slips[outp::tamount], balance.open},
                           {books.slips[outp::moneypay], 0},
                           {books.slips[outp::discount], 0},
                           {books.slips[outp::taxmark], 3},
                           {books.slips[outp::tradedate], until},
                           {books.slips[outp::monthsec], month}});
        // A quantity of one at the price of the balance, so that the line comes to the amount in
        // the header. The price is negative when the returns outweigh the slips.
        lines.push_back({{books.lines[opitem::tradeno], number},
                         {books.lines[party], code},
                         {books.lines[opitem::curtype], currency},
                         {books.lines[opitem::exrate], balance.rate},
                         {books.lines[opitem::line_no], 1},
                         {books.lines[opitem::goodno], goods},
                         {books.lines[opitem::tradeqty], 1},
                         {books.lines[opitem::saleprice], balance.open},
                         {books.lines[opitem::tradedate], until}});
    }
    appendTo(changes, books.slips, std::move(headers));
    appendTo(changes, books.lines, std::move(lines));
}

std::vector<Change> changesOf(Closing closing, QDate until)
{
    if (closing == Closing::SalesOnly)
        return salesTables();
    if (closing == Closing::PurchasesOnly)
        return purchaseTables();

    // The numbers are taken in this order: stock, receivables, payables.
    std::vector<Change> changes = allTables();
    addOpeningStock(changes, until);
    msgbox("C應收未收帳處理中.......");
    addOpeningBalances(changes, {outp::table, opitem::table, outback::table, outp::ctmno, salesSlips().is.numbering},
                       until);
    msgbox("C應付未付帳處理中.......");
    addOpeningBalances(changes, {inp::table, ipitem::table, inpback::table, inp::supno, purchases().is.numbering},
                       until);
    return changes;
}

/// The flags of the failure message, one for each table but the quotations.
QString writtenFlags(Closing closing, int written)
{
    // A carry-forward lists twelve tables with the two for quotations last, so a count above ten
    // still shows ten ones. A failure on the third table gives 1100000000, or 1100 for a deletion.
    const int flagged = closing == Closing::CarryForward ? 10 : 4;
    return QString(std::min(written, flagged), u'1').leftJustified(flagged, u'0');
}

/// Typed numbers cannot number the opening documents: they would all share one.
std::optional<QString> numberingRefusal()
{
    if (Numbering(salesSlips().is.numbering).isTyped())
        return "W銷貨單號為自行輸入,無法產生期初單號,請先改為自動編號再執行結轉";
    if (Numbering(purchases().is.numbering).isTyped())
        return "W進貨單號為自行輸入,無法產生期初單號,請先改為自動編號再執行結轉";
    return std::nullopt;
}

QString questionOf(Closing closing)
{
    switch (closing) {
    case Closing::CarryForward: return "Y是否做資料結轉處理(Y/N)?";
    case Closing::SalesOnly: return "Y是否做銷貨單資料刪除(Y/N)?";
    case Closing::PurchasesOnly: return "Y是否做進貨資料山除處理(Y/N)?";
    }
    return {};
}

} // namespace

void closeUpTo(Closing closing, QDate until)
{
    int written = 0;
    try {
        db().transaction([&] {
            for (const Change& change : changesOf(closing, until)) {
                // The delete must come before the inserts: opening rows can be dated `until`
                // itself and would fall to this same condition.
                db().remove(*change.table, Sql(change.date) + Sql("<= ?", until));
                for (const Assignments& row : change.added)
                    db().insert(*change.table, row);
                // Counted only after the delete and all inserts of a table have succeeded, so on a
                // failure it is the number of tables completed.
                ++written;
            }
            // A commit that fails has written none of them.
            written = 0;
        });
    } catch (const Error& failure) {
        throw ClosingError(failure.message(), written);
    }
}

Closed closeBooks(Closing closing, QDate until)
{
    // Only a carry-forward draws numbers, so the deletions need no such check.
    if (closing == Closing::CarryForward) {
        if (const auto refusal = numberingRefusal()) {
            msgbox(*refusal);
            return Closed::NotDone;
        }
    }
    if (!confirm(questionOf(closing)))
        return Closed::NotDone;

    msgbox("C資料庫離線檢查中,請稍後!");
    QString said;
    bool done = false;
    try {
        aloneIn(Installation::dataFolder(), [&] {
            msgbox("C資料備份中......,請稍後!");
            try {
                // Made while the folder is already held, so no other program changes the data
                // between the copy and the closing. If the copy fails, nothing is deleted.
                makeDatedBackup();
            } catch (const Error& failure) {
                said = "W資料備份不成功,資料未結轉!\n" + failure.message();
                return;
            }
            try {
                closeUpTo(closing, until);
                said = "S刪除完畢!請重新進入系統!";
                done = true;
            } catch (const ClosingError& failure) {
                const QString what = closing == Closing::CarryForward ? "S存檔不成功!請重存!(" : "S刪除不成功!請重存!(";
                said = what + writtenFlags(closing, failure.tablesWritten) + ")";
            }
        });
    } catch (const InUseError&) {
        msgbox("W資料庫:ST使用中,請離線後,確認無使用者正在使用");
        return Closed::InUse;
    }
    msgbox(said);
    return done ? Closed::Done : Closed::NotDone;
}

} // namespace zf

/*
 * Builds a small ledger: accounts, a closed earlier year, then the current books. linesOf turns
 * the short Line lists into records for both kinds of voucher; addVoucher saves a voucher of the
 * books, addCashVoucher a cash voucher with its mirror. The accounts are stored first because the
 * vouchers name them, and addLastYear closes its year before the current vouchers are added.
 */
#include "core/error.h"
#include "ledger/books/ledgers.h"
#include "ledger/closing/carry_forward.h"
#include "ledger/vouchers/voucher.h"
#include "sample/subjects.h"
#include "schema/tables.h"
#include "services/installation.h"
#include "services/session.h"

namespace zf::sample {
namespace {

// Each line fills one side and leaves the other 0, in whole amounts.
struct Line {
    const char* account;
    int debit;
    int credit;
    const char* summary;
};

// The acitem fields are set on rows of either table, so cacitem has to keep the same names for
// them.
Records linesOf(const Table& table, const std::vector<Line>& lines)
{
    Records records(table);
    for (const auto& [account, debit, credit, summary] : lines)
        records.append()
            .set(acitem::line_no, records.size())
            .set(acitem::itemno, account)
            .set(acitem::pricea, debit)
            .set(acitem::priceb, credit)
            .set(acitem::memo, summary);
    return records;
}

// lines must not be empty, since the first summary also serves as the header's memo. Debits and
// credits of each list balance, such as 62000 + 25000 against 87000.
void addVoucher(QDate date, const std::vector<Line>& lines)
{
    Record header(acc::table);
    header.set(acc::accdate, date).set(acc::indate, date).set(acc::pno, 1).set(acc::memo, lines.front().summary);
    ledger::saveVoucher(header, linesOf(acitem::table, lines));
}

void addVoucher(int daysAgo, const std::vector<Line>& lines)
{
    addVoucher(workingDate().addDays(-daysAgo), lines);
}

/// Expenses paid in cash, and the voucher of the books that carries them, as the window saves both.
void addCashVoucher(QDate date, const std::vector<Line>& lines)
{
    Record header(cashacc::table);
    header.set(cashacc::accno, ledger::voucherNumber(date, Draw::Take))
        .set(cashacc::accdate, date)
        .set(cashacc::indate, date)
        .set(cashacc::caitemno, "1101-000")
        .set(cashacc::pno, 2)
        .set(cashacc::memo, lines.front().summary);
    Records cashLines = linesOf(cacitem::table, lines);
    ledger::prepareLines(header, cashLines);
    const ledger::Totals totals = ledger::totalsOf(cashLines);
    header.set(cashacc::tpricea, totals.debit).set(cashacc::tpriceb, totals.credit);
    // One transaction covers the cash voucher and its mirror in acc and acitem, so that neither is
    // stored without the other.
    db().transactionOn({&cashacc::table, &cacitem::table, &acc::table, &acitem::table}, [&] {
        db().insert(cashacc::table, header);
        for (const Record& line : cashLines)
            db().insert(cacitem::table, line);
        ledger::replaceMirror(header, cashLines);
    });
}

/// The year before the two months, carried forward into the history: the capital paid into the bank and some of it
/// drawn in cash, which the current books open with.
void addLastYear()
{
    // Going three months back before taking the year keeps the voucher of 40 days ago out of the
    // closed year. On 20 January this gives October of last year, so the closed year is the one
    // before that, and last December stays open.
    const QDate paidIn(workingDate().addMonths(-3).year() - 1, 1, 5);
    addVoucher(paidIn, {{"1102-000", 500000, 0, "股東繳足股本"}, {"3101-000", 0, 500000, "股東繳足股本"}});
    addVoucher(paidIn.addMonths(2), {{"1101-000", 20000, 0, "提現備用"}, {"1102-000", 0, 20000, "提現備用"}});
    const QDate end(paidIn.year(), 12, 31);
    const QString refused = ledger::carryForward({.from = paidIn,
                                                  .to = end,
                                                  .accounts = ledger::ClosingAccounts::fromSettings(),
                                                  .snapshotYear = ledger::yearName(end)});
    // An empty text means that the year was carried forward; otherwise the message is thrown
    // without its first character.
    if (!refused.isEmpty())
        throw Error(refused.mid(1));
}

} // namespace

void addLedger()
{
    db().transaction([] {
        addRows(items::table, {items::itemno, items::itemname, items::short_, items::kindno},
                {{"1102-000", "銀行存款", "+", "11"},
                 {"3101-000", "股本", "-", "31"},
                 {"5601-000", "薪資支出", "+", "56"},
                 {"5602-000", "租金支出", "+", "56"},
                 {"5603-000", "文具用品", "+", "56"},
                 {"5604-000", "郵電費", "+", "56"}});
    });
    addLastYear();
    addVoucher(40, {{"5121-000", 120000, 0, "進貨 V001"}, {"2131-000", 0, 120000, "進貨 V001"}});
    addVoucher(30, {{"1101-000", 86000, 0, "門市現銷"}, {"4101-000", 0, 86000, "門市現銷"}});
    addVoucher(
        5,
        {{"5601-000", 62000, 0, "五月薪資"}, {"5602-000", 25000, 0, "五月店租"}, {"1102-000", 0, 87000, "銀行轉帳"}});
    // Today's: no posting numbers a voucher of this month.
    addCashVoucher(workingDate(), {{"5603-000", 1280, 0, "影印紙及碳粉"}, {"5604-000", 360, 0, "快遞運費"}});
}

} // namespace zf::sample

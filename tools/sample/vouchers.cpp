#include "ledger/vouchers/voucher.h"
#include "sample/subjects.h"
#include "schema/tables.h"
#include "services/installation.h"
#include "services/session.h"

namespace zf::sample {
namespace {

struct Line {
    const char* account;
    int debit;
    int credit;
    const char* summary;
};

void addVoucher(int daysAgo, const std::vector<Line>& lines)
{
    Record header(acc::table);
    header.set(acc::accdate, workingDate().addDays(-daysAgo)).set(acc::indate, workingDate().addDays(-daysAgo));
    header.set(acc::pno, 1).set(acc::memo, lines.front().summary);
    Records voucherLines(acitem::table);
    for (const auto& [account, debit, credit, summary] : lines)
        voucherLines.append()
            .set(acitem::line_no, voucherLines.size())
            .set(acitem::itemno, account)
            .set(acitem::pricea, debit)
            .set(acitem::priceb, credit)
            .set(acitem::memo, summary);
    ledger::saveVoucher(header, voucherLines);
}

} // namespace

void addLedger()
{
    db().transaction([] {
        addRows(items::table, {items::itemno, items::itemname, items::short_, items::kindno},
                {{"1102-000", "銀行存款", "+", "11"},
                 {"2101-000", "應付帳款", "-", "21"},
                 {"3101-000", "股本", "-", "31"},
                 {"4101-000", "銷貨收入", "-", "41"},
                 {"5601-000", "薪資支出", "+", "56"},
                 {"5602-000", "租金支出", "+", "56"}});
        db().update(items::table, {{items::remaina, 500000}}, items::itemno == "1102-000");
        db().update(items::table, {{items::remainb, 500000}}, items::itemno == "3101-000");
    });
    addVoucher(40, {{"5121-000", 120000, 0, "進貨 V001"}, {"2101-000", 0, 120000, "進貨 V001"}});
    addVoucher(30, {{"1101-000", 86000, 0, "門市現銷"}, {"4101-000", 0, 86000, "門市現銷"}});
    addVoucher(
        5,
        {{"5601-000", 62000, 0, "五月薪資"}, {"5602-000", 25000, 0, "五月店租"}, {"1102-000", 0, 87000, "銀行轉帳"}});
}

} // namespace zf::sample

/*
 * Turns part of a customer's earliest slip into a sales return. giveBack reads that slip with its
 * lines, copies some header fields and the chosen lines into a blank return dated some days back,
 * and saves it. The slips have to be stored first, so addSalesReturns runs after addSalesSlips.
 * Each return is dated after its slip: 45 days ago against 50 for C001, 8 against 33 for C003.
 */
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"

namespace zf::sample {
namespace {

/// Some of the goods of the customer's first slip come back, at the prices they were sold for.
void giveBack(int daysAgo, const QString& customerCode, const std::vector<std::pair<const char*, int>>& quantities)
{
    const Record slip = db().first(outp::table, outp::ctmno == customerCode, outp::tradedate);
    const Records sold = salesSlips().read(slip[outp::tradeno]).lines;
    const Record customer = lookUp(ctm::ctmno, customerCode);
    Document back = salesReturns().blank(workingDate().addDays(-daysAgo));
    back.header.assign(slip, {outp::ctmno, outp::addresss, outp::salesno, outp::stno})
        .set(outback::otradeno, slip[outp::tradeno])
        .set(outback::taxmark, static_cast<int>(TaxKind::Added))
        .set(outback::paymark, 1)
        .set(outback::remark, "瑕疵退回")
        .set(outback::monthsec, accountMonth(customer[ctm::debtday], back.header[outback::tradedate]));
    for (const auto& [code, quantity] : quantities) {
        for (const Record& line : sold) {
            // Stored codes are trimmed before comparing. A code the slip lacks adds no line, and
            // one on two of its lines would come back on both.
            if (line[line::goodno].trimmed() == code)
                back.lines.append(line).set(line::tradeqty, quantity).set(line::line_no, back.lines.size());
        }
    }
    salesReturns().save(std::move(back));
}

} // namespace

void addSalesReturns()
{
    giveBack(45, "C001", {{"TS101-WH-M", 2}, {"TS101-BK-M", 1}, {"AC001", 1}});
    giveBack(8, "C003", {{"AC001", 2}});
}

} // namespace zf::sample

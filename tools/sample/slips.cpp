/*
 * Writes six sales slips over the last fifty days and collects the cash for one of them. sell
 * fills a blank slip's header from the customer, adds a line for each code, saves the slip and
 * returns its number. Customers and goods must exist beforehand, and the collection must follow
 * the slip it pays.
 */
#include "sales/payment_terms.h"
#include "sales/slips/sales_slip.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"
#include "trade/rules/pricing.h"

namespace zf::sample {
namespace {

using Quantities = std::vector<std::pair<const char*, int>>;

QString sell(int daysAgo, const QString& customerCode, const Quantities& quantities)
{
    const Record customer = lookUp(ctm::ctmno, customerCode);
    Document slip = salesSlips().blank(workingDate().addDays(-daysAgo));
    slip.header.assign(customer, {ctm::ctmno, ctm::addresss, ctm::salesno})
        .set(outp::stno, "01")
        .set(outp::taxmark, static_cast<int>(TaxKind::Added))
        .set(outp::signo, "01")
        .set(outp::payment, paymentTerms(customer))
        .set(outp::monthsec, accountMonth(customer[ctm::debtday], slip.header[outp::tradedate]));
    for (const auto& [code, quantity] : quantities) {
        const Record goods = lookUp(goods::goodno, code);
        // append comes first in the chain, so size() already counts the new line and numbering
        // starts at 1. A list price of 500 sells at 400, 80 percent of it.
        slip.lines.append()
            .assign(goods, {goods::goodno, goods::unit, goods::cost})
            .set(line::line_no, slip.lines.size())
            .set(line::tradeqty, quantity)
            .set(line::saleprice2, goods[goods::listprice])
            .set(line::discrate, 80)
            .set(line::saleprice, percentOf(goods[goods::listprice], 80));
    }
    return salesSlips().save(std::move(slip));
}

} // namespace

void addSalesSlips()
{
    // addSalesReturns takes goods back from C001's earliest slip, so this one has to stay the
    // oldest and keep the codes returned.
    sell(50, "C001", {{"TS101-WH-S", 6}, {"TS101-WH-M", 12}, {"TS101-WH-L", 8}, {"TS101-BK-M", 10}, {"AC001", 5}});
    const QString paid = sell(41, "C002", {{"AC002", 10}, {"AC003", 4}});
    sell(33, "C003", {{"TS101-BK-L", 6}, {"AC001", 12}});
    sell(20, "C001", {{"TS101-WH-M", 6}, {"AC004", 3}});
    sell(9, "C004", {{"AC002", 20}, {"AC005", 6}, {"AC006", 2}});
    sell(1, "C002", {{"TS101-WH-L", 4}, {"TS101-BK-M", 4}});
    collectCash(paid, salesSlips().read(paid).header[outp::tamount], 0);
}

} // namespace zf::sample

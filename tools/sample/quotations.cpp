/*
 * Enters three quotations to customers, each built by quote() from the stored customer and goods
 * and then saved. Customers and goods must exist first, since address, salesman, terms, unit, cost
 * and list price are all copied from them.
 */
#include "sales/payment_terms.h"
#include "sales/quotations/quotation.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"
#include "trade/rules/pricing.h"

namespace zf::sample {
namespace {

void quote(int daysAgo, const QString& customerCode, int discount,
           const std::vector<std::pair<const char*, int>>& lines)
{
    const Record customer = lookUp(ctm::ctmno, customerCode);
    Document quotation = quotations().blank(workingDate().addDays(-daysAgo));
    quotation.header.assign(customer, {ctm::ctmno, ctm::addresss, ctm::salesno})
        .set(quot::taxmark, static_cast<int>(TaxKind::Added))
        .set(quot::payment, paymentTerms(customer))
        .set(quot::vaidity, "報價日起30天內有效");
    for (const auto& [code, quantity] : lines) {
        const Record goods = lookUp(goods::goodno, code);
        // saleprice2 keeps the full list price beside the discounted saleprice. The discount is
        // the percentage that remains to be paid, so 80 on a list price of 490 gives 392. Lines
        // are numbered from 1, as size() already counts the appended line.
        quotation.lines.append()
            .assign(goods, {goods::goodno, goods::unit, goods::cost})
            .set(line::line_no, quotation.lines.size())
            .set(line::tradeqty, quantity)
            .set(line::saleprice2, goods[goods::listprice])
            .set(line::discrate, discount)
            .set(line::saleprice, percentOf(goods[goods::listprice], discount));
    }
    quotations().save(std::move(quotation));
}

} // namespace

void addQuotations()
{
    quote(60, "C001", 80, {{"TS101-WH-M", 20}, {"TS101-BK-M", 20}, {"AC001", 50}});
    quote(12, "C005", 85, {{"AC002", 30}, {"AC003", 10}});
    quote(2, "C003", 78, {{"TS101-WH-S", 12}, {"TS101-WH-L", 12}, {"AC004", 6}});
}

} // namespace zf::sample

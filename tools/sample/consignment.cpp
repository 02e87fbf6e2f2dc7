#include "consignment/documents/consignment_kinds.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"

namespace zf::sample {
namespace {

using Quantities = std::vector<std::pair<const char*, int>>;

/// At the goods' list price less the customer's discount, from the first warehouse.
Document consignmentOf(const DocumentKind& kind, int daysAgo, const QString& customerCode, const Quantities& quantities)
{
    Document document = kind.blank(workingDate().addDays(-daysAgo));
    const Record customer = lookUp(ctm::ctmno, customerCode);
    document.header.set(kind.is.party.code, customerCode)
        .set(head::stno, db().first(stock::table, {}, stock::stno)[stock::stno])
        .set(head::salesno, customer[ctm::salesno]);
    for (const auto& [code, quantity] : quantities) {
        const Decimal list = lookUp(goods::goodno, code)[goods::listprice];
        const Decimal discount = customer[ctm::discrate].orElse(100);
        document.lines.append()
            .set(cabitem::goodno, code)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice, list)
            .set(cabitem::discrate, discount)
            .set(cabitem::saleprice2, (list * discount / 100).rounded(2));
    }
    return document;
}

} // namespace

void addConsignment()
{
    placements().save(consignmentOf(placements(), 30, "C002", {{"TS101-WH-S", 6}, {"TS101-WH-M", 6}, {"AC001", 4}}));
    Document sale = consignmentOf(consignmentSales(), 12, "C002", {{"TS101-WH-M", 2}, {"AC001", 1}});
    sale.header.set(upoi::tradeno,
                    Numbering(consignmentSlipNumbering()).next(sale.header[upoi::tradedate], Draw::Take));
    consignmentSales().save(std::move(sale));
    consignmentReturns().save(consignmentOf(consignmentReturns(), 5, "C002", {{"TS101-WH-S", 1}}));
}

} // namespace zf::sample

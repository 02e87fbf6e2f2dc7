/*
 * Enters the sample's requisitions, purchases and one purchase return. documentOf() builds a
 * document of whichever kind it is given from the supplier's and the goods' stored records, and
 * addPurchases() saves the results through that kind. Suppliers and goods must therefore exist
 * first, and the purchases must be saved before the return that refers to one of them.
 */
#include "purchasing/purchase_documents.h"
#include "purchasing/supplier_terms.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"

namespace zf::sample {
namespace {

using Quantities = std::vector<std::tuple<const char*, int, Decimal>>;

/// Of the supplier, into warehouse 01, with its address and terms.
Document documentOf(const DocumentKind& kind, int daysAgo, const QString& supplierCode, const Quantities& quantities)
{
    const Record supplier = lookUp(sup::supno, supplierCode);
    Document document = kind.blank(workingDate().addDays(-daysAgo));
    document.header.set(kind.is.party.code, supplierCode);
    // The kinds differ in their columns, so has() guards those that not every header holds, and
    // one function serves all three. The account month is worked out from the date that blank()
    // was given.
    if (document.header.has(inp::stno))
        document.header.set(inp::stno, "01")
            .set(inp::addresss, supplier[sup::addresss])
            .set(inp::monthsec, accountMonth(supplier[sup::debtday], document.header[kind.is.date]));
    document.header.set(inp::taxmark, static_cast<int>(TaxKind::Added));
    if (document.header.has(inp::payment))
        document.header.set(inp::payment, supplierTerms(supplier));
    for (const auto& [code, quantity, price] : quantities) {
        const Record goods = lookUp(goods::goodno, code);
        // Only the listed fields are copied from the goods; quantity and price come from the
        // caller. The local names line and goods do not hide the namespaces, because a name before
        // :: is looked up only among namespaces and types.
        Record& line = document.lines.append()
                           .assign(goods, {goods::goodno, goods::unit, goods::punit1, goods::pquan1})
                           .set(line::tradeqty, quantity)
                           .set(line::saleprice, price);
        if (line.has(line::line_no))
            line.set(line::line_no, document.lines.size());
    }
    return document;
}

} // namespace

void addPurchases()
{
    requisitions().save(documentOf(requisitions(), 70, "V001", {{"TS101-WH-S", 20, 180}, {"TS101-WH-M", 30, 180}}));
    requisitions().save(documentOf(requisitions(), 12, "V004", {{"AC001", 60, 32}, {"AC002", 48, 48}}));

    // The number that save() returns is kept for the return below, which sends back 2 of the 12
    // TS101-BK-L at the same price of 185, eight days later.
    const QString first = purchases().save(documentOf(purchases(), 58, "V001",
                                                      {{"TS101-WH-S", 20, 180},
                                                       {"TS101-WH-M", 30, 180},
                                                       {"TS101-WH-L", 20, 180},
                                                       {"TS101-BK-M", 20, 185},
                                                       {"TS101-BK-L", 12, 185}}));
    purchases().save(documentOf(purchases(), 55, "V004", {{"AC001", 36, 32}, {"AC002", 48, 48.5_d}}));
    purchases().save(documentOf(purchases(), 45, "V003", {{"AC003", 10, 280}, {"AC006", 6, 135}}));
    purchases().save(documentOf(purchases(), 30, "V002", {{"AC004", 8, 215}, {"AC005", 20, 160}}));

    Document back = documentOf(purchaseReturns(), 50, "V001", {{"TS101-BK-L", 2, 185}});
    back.header.set(inpback::otradeno, first).set(inpback::paymark, 1);
    purchaseReturns().save(back);
}

} // namespace zf::sample

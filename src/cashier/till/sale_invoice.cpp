/*
 * Turns a sale's header and lines into the values its invoices are printed from, and reads the
 * invoice range that the settings name. The range is looked up first, since both the choice of
 * counter and the company heading are taken from it. Nothing here writes to the database or
 * changes the sale.
 */
#include "cashier/till/sale_invoice.h"

#include "data/database.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

namespace zf::cashier {

Record currentInvoiceRange()
{
    const QString id = settings().text(param::invoiceRangeInUse).trimmed();
    // A blank setting skips the query and gives an unstored record of the same table, so callers
    // can still read its fields.
    return id.isEmpty() ? Record(recpseq::table) : db().find(recpseq::tradeno, id);
}

InvoiceCounter counterOf(const Record& range)
{
    return range[recpseq::rfixmark] == 1 ? InvoiceCounter::Triplicate : InvoiceCounter::Duplicate;
}

InvoiceSale invoiceSaleOf(const Record& sale, const Records& lines)
{
    InvoiceSale invoice{.date = sale[outp::tradedate],
                        .time = sale[outp::tradetime],
                        .machine = sale[outp::machno],
                        .taxNumber = sale[outp::idno],
                        .staff = sale[outp::salesno],
                        .slipNumber = sale[outp::tradeno],
                        .levy = sale[outp::staxamo],
                        .charged = sale[outp::muamt],
                        .cash = sale[outp::cashpay],
                        .change = sale[outp::retcash]};
    // Cash, change and `muamt` have fields of their own above, so they stay out of this sum. With
    // 300 in `crdpay` and 20 in `discount`, it comes to 320.
    for (const DecimalField& tender : {outp::discount, outp::crdpay, outp::billpay, outp::prepay, outp::ckpay,
                                       outp::pcardpay, outp::debtamt, outp::othpay1, outp::othpay2})
        invoice.otherPayments += sale[tender];
    for (const Record& line : lines) {
        invoice.lines.push_back({.lineNo = static_cast<int>(line[opitem::line_no].toInteger()),
                                 .goodsName = lookUp(goods::goodno, line[opitem::goodno])[goods::goodname],
                                 .kindMark = line[opitem::okind],
                                 .salePrice = line[opitem::saleprice],
                                 .levy = line[opitem::stax],
                                 .quantity = line[opitem::tradeqty]});
    }
    return invoice;
}

InvoiceTitle invoiceTitleOf(const Record& range, const Record& sale)
{
    InvoiceTitle title{.customerName = lookUp(ctm::ctmno, sale[outp::ctmno])[ctm::ctmname]};
    if (settings().on(param::companyOnTwoPartInvoice)) {
        // The company is found through the range, not the sale; with the setting off,
        // `title.company` keeps its initial value.
        const Record company = db().find(company::titleno, range[recpseq::titleno]);
        title.company = InvoiceTitle::Company{company[company::titlename], company[company::idno],
                                              company[company::addresss], company[company::tel1]};
    }
    return title;
}

int invoicePages(const Records& lines)
{
    // Integer division rounded up: at seven lines to an invoice, 7 lines give 13 / 7 = 1, 8 give
    // 14 / 7 = 2, and none give 0.
    return (lines.size() + linesPerInvoice - 1) / linesPerInvoice;
}

} // namespace zf::cashier

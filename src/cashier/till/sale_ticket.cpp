/*
 * Prints a sale's dispatch ticket through the report runner. The lines are first condensed into
 * ticket rows, which become report rows, while the header's fields become report variables. Both
 * are built once and shared by every printer and copy.
 */
#include "cashier/till/sale_ticket.h"

#include "cashier/dispatch_ticket.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/reports/report_runner.h"
#include "services/settings/settings.h"

namespace zf::cashier {

void printTickets(const Record& sale, const Records& lines)
{
    std::vector<TicketLine> sold;
    // One entry for each line, in the same order and with none skipped, because `firstLine` below
    // is used as an index into `lines`.
    for (const Record& line : lines)
        sold.push_back({line[opitem::goodno], line[opitem::rem], line[opitem::saleprice], line[opitem::tradeqty]});
    // The goods name is added as an extra column, since the rows otherwise have only the fields of
    // the line table.
    const Field goodname = Field::named("goodname", type::text(60));
    Records rows = Records(opitem::table).with({goodname});
    for (const TicketRow& row :
         ticketRows(sold, [](const QString& code) { return lookUp(goods::goodno, code)[goods::goodname]; })) {
        // Fields not set here, such as the price, come from the first line of the row; the sale's
        // own lines stay unchanged.
        rows.append(lines[row.firstLine])
            .set(opitem::line_no, row.lineNo)
            .set(opitem::tradeqty, row.quantity)
            .set(goodname, row.goodsName);
    }

    ReportVariables variables;
    const std::pair<const char*, Field> named[] = {
        {"cTradeno", outp::tradeno},   {"cMachno", outp::machno},       {"cStno", outp::stno},
        {"cRecpno", outp::recpno},     {"cSalesno", outp::salesno},     {"cSendtype", outp::sendtype},
        {"cIdno", outp::idno},         {"nAmount", outp::amount},       {"nRetcash", outp::retcash},
        {"nCashpay", outp::cashpay},   {"nDiscount", outp::discount},   {"nCrdpay", outp::crdpay},
        {"nPrepay", outp::prepay},     {"nCkpay", outp::ckpay},         {"nBillpay", outp::billpay},
        {"nPcardpay", outp::pcardpay}, {"nDebtamt", outp::debtamt},     {"nOthpay1", outp::othpay1},
        {"nOthpay2", outp::othpay2},   {"nTamount", outp::tamount},     {"nTax", outp::tax},
        {"cUseno", outp::useno},       {"dTradedate", outp::tradedate}, {"cTradetime", outp::tradetime}};
    for (const auto& [name, field] : named)
        variables[name] = sale.value(field);

    // Each copy is a separate report run, so a printer set to 2 copies gets two runs and one set
    // to 0 gets none.
    for (const TicketPrinter& printer : ticketPrinters(settings())) {
        for (int copy = 0; copy < printer.copies; ++copy)
            runReport({.layout = printer.layout, .rows = rows, .variables = variables, .printer = printer.name},
                      {.mode = OutputMode::Printer});
    }
}

} // namespace zf::cashier

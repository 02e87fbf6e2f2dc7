#include "layout_choices.h"

#include "data/database.h"
#include "schema/ledger_tables.h"
#include "services/settings/settings.h"

namespace zf::gallery {
namespace {

/// The till's print of its last stored sale, on the uniform invoice of the form that the range's company uses.
LayoutChoice tillInvoice(int form)
{
    return {.window = "outputm", .before = {"abortbtn"}, .button = "prnbtn", .prepare = [form] {
                db().update(company::table, {{company::recpform, form}}, {});
            }};
}

} // namespace

const std::vector<LayoutChoice>& layoutChoices()
{
    static const std::vector<LayoutChoice> all{
        // Master data, sales and purchasing

        // Stock and labels

        // Receivables and payables

        // The ledger
        {.window = "pacc", .switches = {{&param::ledgerPaper, '1'}}},

        // The front desk
        tillInvoice(2),
        tillInvoice(3),
        tillInvoice(4),
        tillInvoice(5),
        tillInvoice(6),
        tillInvoice(7),
        tillInvoice(10),
        // Last, so that the firm is left with the form it had.
        tillInvoice(1),
        {.window = "outputm",
         .before = {"abortbtn"},
         .button = "ticketbtn",
         .prepare =
             [] {
                 settings().set(param::receiptPrinterName1, "TICKET");
                 settings().set(param::receiptCopies1, "1");
             }},

        // Consignment
        {.window = "pcabinet", .values = {{"check1", true}}},
        {.window = "pctmqty", .values = {{"chkbox2", true}}},
        {.window = "pgctmio", .values = {{"chkbox1", true}}},
        {.window = "pgctmio", .values = {{"chkbox2", true}}},
        {.window = "pdaycb", .values = {{"chkbox1", true}}},
        {.window = "pdayub", .values = {{"chkbox1", true}}},
        {.window = "pdayupoi", .values = {{"chkbox1", true}}},

        // Customer service
    };
    return all;
}

} // namespace zf::gallery

#include "layout_choices.h"

namespace zf::gallery {

const std::vector<LayoutChoice>& layoutChoices()
{
    static const std::vector<LayoutChoice> all{
        // Master data, sales and purchasing

        // Stock and labels

        // Receivables and payables

        // The ledger
        {.window = "pacc", .switches = {{&param::ledgerPaper, '1'}}},
        {.window = "ptrial", .switches = {{&param::ledgerPaper, '1'}}},
        {.window = "pincome", .switches = {{&param::ledgerPaper, '1'}}},
        {.window = "pditem", .switches = {{&param::ledgerPaper, '1'}}},
        // The date until which a balance sheet adds up is filled in when the clerk comes to it.
        {.window = "passeta", .visited = {"getkey1"}},
        {.window = "passeta", .switches = {{&param::ledgerPaper, '1'}}, .visited = {"getkey1"}},
        {.window = "passetb", .visited = {"getkey1"}},
        {.window = "passetb", .switches = {{&param::ledgerPaper, '1'}}, .visited = {"getkey1"}},
        // Cash has lines in two months.
        {.window = "pditem1",
         .values = {{"pchoice_w1.xbeginno", "1101-000"}, {"pchoice_w1.xendno", "1101-000"}, {"check1", true}}},
        {.window = "pditemh", .values = {{"getkey1", "1102-000"}}},
        // A posting batch's vouchers know no A4 form.
        {.window = "pcashiacc", .switches = {{&param::voucherLayout, '1'}}},
        {.window = "poutbacc", .switches = {{&param::voucherLayout, '2'}}},
        {.window = "paccfmt", .switches = {{&param::voucherLayout, '1'}}},
        {.window = "paccfmt", .switches = {{&param::voucherLayout, '2'}}},
        {.window = "paccfmt", .switches = {{&param::voucherLayout, '3'}}},
        {.window = "pcashacc", .switches = {{&param::voucherLayout, '1'}}},
        {.window = "pcashacc", .switches = {{&param::voucherLayout, '2'}}},
        {.window = "pcashacc", .switches = {{&param::voucherLayout, '3'}}},

        // The front desk

        // Consignment

        // Customer service
    };
    return all;
}

} // namespace zf::gallery

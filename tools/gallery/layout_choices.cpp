#include "layout_choices.h"

#include "data/database.h"
#include "schema/views.h"

namespace zf::gallery {
namespace {

/// The party's first sales slip or purchase, whose lines carry sizes and colours. Read when the table is first asked
/// for, once the sample firm holds its documents.
Record firstDocument(const Table& documents, const TextField& party, const QString& code)
{
    return db().first(documents, documents[party] == code, documents[outp::tradedate]);
}

Record customersFirstSlip()
{
    return firstDocument(outp::table, outp::ctmno, "C001");
}

} // namespace

const std::vector<LayoutChoice>& layoutChoices()
{
    static const std::vector<LayoutChoice> all{
        // Master data, sales and purchasing

        // Stock and labels
        {.window = "plabelg", .confirm = "okbtn"},
        {.window = "plabelg2", .switches = {{&param::labelService, '0'}}, .button = "scmdbtn1", .confirm = "okbtn"},
        // From the first customer with an address: the walk-in one has none.
        {.window = "plabelc", .values = {{"pchoice_w1.xbeginno", "C001"}, {"opkey3", 1}}, .confirm = "okbtn"},
        {.window = "plabelc", .values = {{"pchoice_w1.xbeginno", "C001"}, {"opkey3", 2}}, .confirm = "okbtn"},
        {.window = "plabelc", .values = {{"pchoice_w1.xbeginno", "C001"}, {"opkey3", 3}}, .confirm = "okbtn"},
        {.window = "plabelc", .values = {{"pchoice_w1.xbeginno", "C001"}, {"opkey3", 4}}, .confirm = "okbtn"},
        {.window = "plabelc", .values = {{"pchoice_w1.xbeginno", "C001"}, {"opkey3", 5}}, .confirm = "okbtn"},
        {.window = "pchkstock", .values = {{"opkey1", 1}}},
        {.window = "pchkstock", .values = {{"opkey1", 1}, {"opkey2", 4}}},
        {.window = "pchkstock", .values = {{"opkey1", 2}, {"opkey2", 5}}},
        {.window = "pdgqty", .values = {{"check2", true}}},
        {.window = "pdgqty", .values = {{"check1", true}}},
        {.window = "pdgqty", .switches = {{&param::printWarehouseStockByColour, '1'}}},
        {.window = "pdgtot", .values = {{"opkey2", 2}}},

        // Receivables and payables
        {.window = "pctmde",
         .switches = {{&param::printStatementByColour, '1'}},
         .values = {{"getkey1", customersFirstSlip()[outp::monthsec]},
                    {"pchoice_w1.xbeginno", "C001"},
                    {"pchoice_w1.xendno", "C001"}}},
        {.window = "psupde",
         .switches = {{&param::printStatementByColour, '1'}},
         .values = {{"getkey1", firstDocument(inp::table, inp::supno, "V001")[inp::monthsec]},
                    {"pchoice_w1.xbeginno", "V001"},
                    {"pchoice_w1.xendno", "V001"}}},
        // The period starts as today alone, on which the sample firm sold nothing.
        {.window = "pctmded",
         .values = {{"pchoice_w1.xbeginno", "C001"},
                    {"pchoice_w1.xendno", "C001"},
                    {"pchoice_x1.xbeginno", customersFirstSlip()[outp::tradedate]},
                    {"opkey1", 1}}},
        {.window = "pctmded",
         .values = {{"pchoice_w1.xbeginno", "C001"},
                    {"pchoice_w1.xendno", "C001"},
                    {"pchoice_x1.xbeginno", customersFirstSlip()[outp::tradedate]},
                    {"opkey1", 2}}},
        {.window = "ptctmde1",
         .values = {{"getkey1", customersFirstSlip()[outp::monthsec]},
                    {"pchoice_w1.xbeginno", "C001"},
                    {"pchoice_w1.xendno", "C001"}}},
        {.window = "ptctmde2", .values = {{"opkey1", 3}, {"chkbox1", true}}},
        {.window = "pdayci", .values = {{"opkey1", 2}}},
        {.window = "pdaysis", .values = {{"opkey1", 2}}},
        {.window = "pdaysis", .values = {{"opkey1", 3}}},
        {.window = "pdaysis", .values = {{"opkey1", 4}}},
        // Its plain print too: the editor of recipients must be confirmed.
        {.window = "penvelop", .values = {{"pchoice_w1.xbeginno", "C001"}}, .confirm = "okbtn"},

        // The ledger
        {.window = "pacc", .switches = {{&param::ledgerPaper, '1'}}},

        // The front desk

        // Consignment

        // Customer service
    };
    return all;
}

} // namespace zf::gallery

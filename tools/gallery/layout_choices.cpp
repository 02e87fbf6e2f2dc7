/*
 * Builds the fixed list of set-ups in which the program's print windows are shown in a layout of
 * their own. An entry names a window and gives whatever that layout needs: parameter switches,
 * field values, fields to visit, buttons to press, or a callback that prepares data. Most entries
 * are plain constants, but the statement entries take a month or a date from the sample firm's
 * documents, so building the list queries the database. The callbacks, by contrast, only do their
 * work when they are called, and what they write to the company table or the settings is shared by
 * the entries that follow. The order of the list therefore matters as well as its contents.
 */
#include "layout_choices.h"

#include "data/database.h"
#include "sample/firm.h"
#include "schema/ledger_tables.h"
#include "schema/views.h"
#include "services/settings/settings.h"

namespace zf::gallery {
namespace {

/// The till's print of its last stored sale, on the uniform invoice of the form that the range's company uses.
LayoutChoice tillInvoice(int form)
{
    // The form number is captured by value because the callback is stored in the list and outlives
    // this call, while a reference to the parameter would dangle. Building the entry writes
    // nothing; the company table changes when prepare is called. For example, tillInvoice(10) sets
    // recpform to 10, and it stays 10 until the callback of tillInvoice(1) sets it to 1.
    return {.window = "outputm", .before = {"abortbtn"}, .button = "prnbtn", .prepare = [form] {
                db().update(company::table, {{company::recpform, form}}, {});
            }};
}

/// The party's first sales slip or purchase, whose lines carry sizes and colours. Read when the table is first asked
/// for, once the sample firm holds its documents.
Record firstDocument(const Table& documents, const TextField& party, const QString& code)
{
    // Picks the party's row by the sort on trade date, so the result does not depend on the order
    // in which documents were stored. The date is looked up through outp's field whichever table
    // is passed, so inp::table must carry that column too. Callers read fields straight from the
    // returned record, which means the party needs at least one document.
    return db().first(documents, documents[party] == code, documents[outp::tradedate]);
}

// Keeps no copy of the record: each call runs the query again. The statement entries call it
// separately for the month or the trade date, which agree as long as the documents do not change
// while the list is being built.
Record customersFirstSlip()
{
    // The same code bounds the customer range in the entries that use this record. Change it here
    // and there together, or a statement would be asked for one customer in a period taken from
    // another's slip.
    return firstDocument(outp::table, outp::ctmno, "C001");
}

} // namespace

// Returns the one shared list, building it on the first call. The database must be open and the
// sample firm must already hold documents for C001 and V001 by then, since the months and dates
// read at that moment are kept for the rest of the run. Later changes to the documents do not
// reach the list.
const std::vector<LayoutChoice>& layoutChoices()
{
    // A function-local static delays the queries until the first call, where a namespace-level one
    // would run them at program start. Entries of one window differ only in what they name:
    // pdcgpro appears with chkbox2, with chkbox3 and with both. Designated initializers must
    // follow the declaration order of the LayoutChoice fields, so a new entry keeps the sequence
    // seen here, such as switches before values and button before confirm.
    static const std::vector<LayoutChoice> all{
        // Master data, sales and purchasing
        {.window = "pctm", .values = {{"opkey1", 2}}},
        {.window = "psup", .values = {{"opkey1", 2}}},
        {.window = "psup", .values = {{"opkey1", 3}}},
        {.window = "pgoods", .values = {{"opkey1", 2}}},
        {.window = "pgoods", .values = {{"opkey1", 3}}},
        {.window = "pgoods", .values = {{"opkey1", 4}}, .prepare = sample::addGoodsPhotos},
        {.window = "pgoods", .values = {{"opkey1", 5}}},
        {.window = "pgoods", .values = {{"opkey1", 6}}},
        {.window = "pgoods", .values = {{"opkey1", 7}}, .prepare = sample::addGoodsPhotos},
        {.window = "poutput", .switches = {{&param::formStyle, '2'}}},
        {.window = "poutput", .switches = {{&param::slipLayout, '2'}}},
        {.window = "poutput", .switches = {{&param::slipLayout, '3'}}},
        {.window = "poutput", .switches = {{&param::slipLayout, '4'}}},
        {.window = "poutpback", .switches = {{&param::salesReturnLayout, '1'}}},
        {.window = "poutpback", .switches = {{&param::salesReturnLayout, '2'}}},
        {.window = "pquot", .values = {{"opkey1", 2}}, .prepare = sample::addGoodsPhotos},
        {.window = "pdsender", .values = {{"chkbox1", true}}},
        {.window = "psaltot1", .values = {{"opkey2", 2}}},
        {.window = "pdcgpro", .values = {{"chkbox2", true}}},
        {.window = "pdcgpro", .values = {{"chkbox3", true}}},
        {.window = "pdcgpro", .values = {{"chkbox2", true}, {"chkbox3", true}}},
        {.window = "pinpback", .switches = {{&param::purchaseReturnLayout, '1'}}},
        {.window = "pinpback", .switches = {{&param::purchaseReturnLayout, '2'}}},
        {.window = "pinput", .switches = {{&param::purchaseLayout, '1'}}},
        {.window = "pinput", .switches = {{&param::purchaseLayout, '2'}}},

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
                 // Set in the callback, so that building the list leaves the settings alone. The
                 // callback does not restore the former name, so an entry added after this one
                 // should not count on it.
                 settings().set(param::receiptPrinterName1, "TICKET");
                 // The number of copies is passed as text, not as an integer.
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
    // The reference stays valid until the program exits, so callers can keep it or pointers to its
    // entries.
    return all;
}

} // namespace zf::gallery

/*
 * Fills a new installation in two stages: makeFirm() enters the master data, then addDocuments()
 * the business that refers to it by code. addRows() is the shared helper that turns tables of
 * literals into records.
 */
#include "sample/firm.h"

#include "data/database.h"
#include "sample/subjects.h"

namespace zf::sample {

void addRows(const Table& table, const std::vector<Field>& fields, const std::vector<std::vector<Value>>& rows)
{
    for (const std::vector<Value>& values : rows) {
        Record row(table);
        // Values pair with fields by position. A short row leaves its last fields unset; a row
        // longer than the field list makes at() throw.
        for (size_t column = 0; column < values.size(); ++column)
            row.set(fields.at(column), values[column]);
        db().insert(table, row);
    }
}

void makeFirm()
{
    addCompany();
    db().transaction([] {
        addCodes();
        addAddresses();
        addParties();
        addGoods();
        addUsers();
    });
}

void addDocuments()
{
    // The order matters: addReceipts(), for one, pays purchases that addPurchases() has saved.
    addQuotations();
    addStockCounts();
    addPurchases();
    addSalesSlips();
    addSalesReturns();
    addReceipts();
    addLedger();
    addCashBook();
    addConsignment();
    addTillSales();
    addService();
    addPostings();
}

} // namespace zf::sample

#pragma once

#include "data/table.h"

namespace zf::sample {

// One file for each subject. makeFirm() and addDocuments() call them in this order.

void addCompany();
/// Representatives S01 to S03, warehouses 01 to 03, currencies, kinds, units, phrases and footers 01 and 02.
void addCodes();
void addAddresses();
/// Customers C001 to C007 beside the walk-in customer of every installation, and suppliers V001 to V004.
void addParties();
/// The groups TS101, SH201, JN301, DR401 and JK501 ("TS101-WH-M"), and the single goods AC001 to AC006. No stock.
/// Every goods, the discount goods of every installation too, gets a barcode.
void addGoods();
/// ADMIN with every right, and the clerk AMY, who may not delete. Neither has a password, and the login is off.
void addUsers();
/// Three quotations at discounts of the list prices.
void addQuotations();
/// Opening counts of warehouses 01 and 02, before any slip.
void addStockCounts();
/// Requisitions, purchases into warehouse 01 after the counts and before the sales, and a return of some of the first
/// purchase.
void addPurchases();
/// Six slips of the last two months out of warehouse 01, the second of them paid in cash.
void addSalesSlips();
/// Two returns against the first slips of C001 and C003, back into their warehouse.
void addSalesReturns();
/// A receipt of C001 over its first slip, in cash, by cheque and with an allowance; a payment of the first purchase.
void addReceipts();
/// Accounts of a bank, the capital and four expenses beside the installation's; the year before, carried forward with
/// the capital paid in; three vouchers of the last two months and a cash voucher of today.
void addLedger();
/// Four lines of petty cash over the last three weeks, in and out.
void addCashBook();
/// A placement at C002's counter from warehouse 01, a sale there, a return of part of what is left and a distribution
/// of some of the rest to C005.
void addConsignment();
/// Six sales at the shop's till over the last three days, paid in cash or by card, with their invoices.
void addTillSales();
/// Three phone messages of the last week, two of them answered and closed, and three to-do items, two of them
/// entered on the working date.
void addService();
/// The documents of the month before the working date's posted, but for its sales slips: one kind is left to try the
/// posting on, and for the benchmark to post.
void addPostings();

/// Stores a row for each list of values.
void addRows(const Table& table, const std::vector<Field>& fields, const std::vector<std::vector<Value>>& rows);

} // namespace zf::sample

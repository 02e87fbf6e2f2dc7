/*
 * Declares the one call that registers the master windows, and the parts that it is made of. A new
 * part is declared here, defined beside its windows and called from registerWindows().
 */
#pragma once

namespace zf::master {

void registerWindows();

// Its parts, each in the file of its windows.

void registerCustomerWindows();
void registerSupplierWindow();
void registerPartyFinders();
void registerPartyPrints();
void registerGoodsWindow();
void registerGoodsPages();
void registerNewGoods();
void registerGoodsFinders();
void registerGoodsPrints();
void registerSizesAndColours();
void registerGroupWindow();
void registerGroupFinders();
void registerGroupMatrix();
void registerQuantityMatrix();
void registerCodeTables();
void registerFooters();
void registerAddressDialog();
void registerAddressUpkeep();
void registerImports();

} // namespace zf::master

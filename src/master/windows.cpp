/*
 * Gathers the registrations of the master windows in one call. A new group of windows needs its
 * line here, or it stays unregistered unless something else calls it.
 */
#include "master/windows.h"

namespace zf::master {

void registerWindows()
{
    registerCustomerWindows();
    registerSupplierWindow();
    registerPartyFinders();
    registerPartyPrints();
    registerGoodsWindow();
    registerGoodsPages();
    registerNewGoods();
    registerGoodsFinders();
    registerGoodsPrints();
    registerSizesAndColours();
    registerGroupWindow();
    registerGroupFinders();
    registerGroupMatrix();
    registerQuantityMatrix();
    registerCodeTables();
    registerFooters();
    registerAddressDialog();
    registerAddressUpkeep();
    registerImports();
}

} // namespace zf::master

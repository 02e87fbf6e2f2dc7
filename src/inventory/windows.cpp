/*
 * Registers the inventory windows by calling the register function of each group in turn, and adds
 * a BatchPicker directly, whose behaviour is set entirely by the options given here.
 */
#include "inventory/windows.h"

#include "trade/dialogs/batch_picker.h"

namespace zf::inventory {

void registerWindows()
{
    registerCountWindow();
    registerCountImport();
    registerCountFinders();
    registerRecount();
    registerStockReports();
    registerLabelWindows();
    registerLabelPrints();
    registerWindow(BatchPicker{.name = "ogoodadd",
                               .quantityCaption = "本次數量",
                               .filtersByDetails = true,
                               .clearsApart = true,
                               .filtersByUserFields = true});
}

} // namespace zf::inventory

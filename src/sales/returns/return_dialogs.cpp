/*
 * Registers the small entry dialogs of the return window, which opens them by these names from its
 * columns, tax fields and batch tool, so a name must change in both places.
 */
#include "sales/windows.h"
#include "schema/trade_tables.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/dialogs/dialogs.h"

namespace zf {

void selling::registerReturnDialogs()
{
    registerPackCalculator("getobqty", "退貨數量計算");
    registerWindow(RateDialog{.name = "getobtax"});
    registerWindow(RateDialog{.name = "getobtaxrate", .inPlace = true});
    registerRemarkDialog("outbrem", "備註", RemarkClose::Confirm);
    registerWindow(BatchPicker{.name = "opgoodaddo",
                               .quantityCaption = "本次出貨數",
                               .histories = {{"銷貨資料檔", &opitem::table}, {"銷退資料檔", &obitem::table}}});
}

} // namespace zf

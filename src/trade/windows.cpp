/*
 * Registers the goods query, two small dialogs, the list of past selling prices and the
 * unpaid-balance procedure, each to be opened or called by name.
 */
#include "trade/windows.h"

#include "framework/finders/finders.h"
#include "trade/dialogs/dialogs.h"
#include "trade/dialogs/goods_query.h"
#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"
#include "trade/rules/settlement.h"
#include "trade/window/document_finders.h"

namespace zf::trade {

void registerWindows()
{
    registerGoodsQuery();
    registerWindow(PercentDialog{"getcost", "成        本", "單位成本"});
    registerWindow(RateDialog{.name = "getotax"});

    registerPriceHistoryList({.name = "lookprice",
                              .caption = "最近銷貨售價",
                              .history = salesHistory,
                              .lines = opitem::table,
                              .number = opitem::tradeno,
                              .captions = {"銷貨日期", "銷貨單號", "客戶代號", "客戶名稱", "售    價"}});

    // The first argument is read without a look at their number, so a caller has to pass one.
    registerProcedure("getunpay", [](const Arguments& given) { return unpaidBalance(given[0].toText()); });
}

} // namespace zf::trade

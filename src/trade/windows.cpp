#include "trade/windows.h"

#include "framework/finders/finders.h"
#include "trade/dialogs/dialogs.h"
#include "trade/dialogs/goods_query.h"
#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"
#include "trade/rules/settlement.h"

namespace zf::trade {

void registerWindows()
{
    registerGoodsQuery();
    registerWindow(PercentDialog{"getcost", "成        本", "單位成本"});
    registerWindow(RateDialog{.name = "getotax"});

    const auto samplePrices = [] {
        const Record sold = db().first(opitem::table);
        const Sql earlier = salesHistory.selection(sold[opitem::ctmno], sold[opitem::goodno]);
        return Opening{.argument = Listing(earlier, salesHistory.newestFirst())};
    };
    registerWindow(ResultList{.name = "lookprice",
                              .caption = "最近銷貨售價",
                              .columns = {{"銷貨日期", opitem::tradedate},
                                          {"銷貨單號", opitem::tradeno},
                                          {"客戶代號", opitem::ctmno},
                                          {"客戶名稱", ctm::ctmname},
                                          {"售    價", opitem::saleprice, priceMask}},
                              .result = opitem::tradeno},
                   {.sample = samplePrices});

    registerProcedure("getunpay", [](const Arguments& given) { return unpaidBalance(given[0].toText()); });
}

} // namespace zf::trade

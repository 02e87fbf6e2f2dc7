/*
 * Adds a goods item from a short form, opened with what the user typed elsewhere. The constructor
 * puts that text into the barcode and binds the inputs to `row`, while the base class carries the
 * rest of the work. A prompt for a new goods code is registered beside it.
 */
#include "master/choices.h"
#include "master/goods/goods_controls.h"
#include "master/lookups.h"
#include "master/quick_add.h"
#include "master/shapes/code_prompt.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

class NewGoodsWindow : public QuickAddWindow {
public:
    explicit NewGoodsWindow(const Opening& opening)
        : QuickAddWindow(opening, "貨品資料線上新增", views::goods_uv, "S 貨品代號無法為空白,故不可存檔")
    {
        // What was typed may well have come from a scanner.
        row.set(goods::gbarcode, opening.key);
        // Two rows share the caption of their factor but not the field: `pquan1` belongs to
        // `punit1`, and `pquan2` to `punit2`. Swapping them would store a wrong number of stock
        // units without any visible sign.
        setBody(Group{
            Form{{field.key("貨品代號", lookups::goods), field.combo("類別", goods::kindno, choices::goodsKinds())},
                 {Span{field("貨品名稱", goods::goodname), 2}},
                 {Span{field("貨品規格", goods::spec), 2}},
                 {field("計量單位", goods::unit), field("單位重量", goods::gw)},
                 {field("大  單  位", goods::punit1), field("換  算  值", goods::pquan1).mask(factorMask)},
                 {field("中  單  位", goods::punit2), field("換  算  值", goods::pquan2).mask(factorMask)},
                 {field("安全庫存", goods::safeqty).mask(quantityMask), field("存放位置", goods::stocks)},
                 {asCost(field("平均成本", goods::cost)), asCost(field("標準成本", goods::scost))},
                 {field("條碼編號", goods::gbarcode), field("折        數", goods::discrate)},
                 {Span{field("原廠貨號", goods::sgoodno), 2}},
                 {Span{field.memo("產品描述", goods::desc2), 2}}}});
    }
};

} // namespace

void master::registerNewGoods()
{
    registerWindow<NewGoodsWindow>("newgoods");
    registerWindow(CodePrompt{"goodadd", "貨品基本資料新增輸入", "貨品代號", lookups::goods, true});
}

} // namespace zf

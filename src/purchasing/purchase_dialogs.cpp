/*
 * Registers the small windows that purchasing opens beside its documents. Most are shared kinds of
 * window that get a name, captions and a few switches here; the supplier's goods list alone has a
 * class of its own. Nothing is shown or read from the database until a window is opened.
 */
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "purchasing/purchasing_windows.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/dialogs/dialogs.h"
#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

/// The goods of the supplier whose code is the opening's key, by their main supplier; all goods without a supplier.
class SupplierGoodsList : public ListWindow {
public:
    // The columns come from a static function because they are needed while the base class is
    // still being built.
    explicit SupplierGoodsList(const Opening& opening)
        : ListWindow(opening, "廠商貨品選擇", columns(), goods::goodno, Outcome::Kind::Blank)
    {
        const QString supplier = opening.key.trimmed();
        // A blank key adds no condition, which lists all goods. The row id settles ties between
        // equal codes, so the order stays the same from one opening to the next.
        list.show(Listing(Sql("SELECT * FROM goods") + (supplier.isEmpty() ? Sql() : where(goods::supno == supplier)),
                          listOf({goods::goodno, rowIdOf(goods::table)})));
        setBody();
    }

private:
    static ListColumns columns()
    {
        return {{"貨品代號", goods::goodno},
                {"貨品名稱", goods::goodname},
                {"單位", goods::unit},
                {"目前庫存", goods::quantity, quantityMask},
                {"平均成本", goods::cost, priceMask}};
    }
};

} // namespace

void purchasing::registerPurchaseDialogs()
{
    registerPackCalculator("getiqty", "進貨數量計算");
    registerPackCalculator("getibqty", "退貨數量計算");
    registerPackCalculator("getpoqty", "採購數量計算");
    registerRemarkDialog("preitemrem", "請購明細備註欄位輸入視窗");
    registerRemarkDialog("inprem", "備註");
    registerRemarkDialog("inpbrem", "備註");
    registerWindow(RateDialog{.name = "getotax2", .inPlace = true});
    // The purchase windows' tax boxes open no rate dialog, but the firm's programs may.
    registerWindow(RateDialog{.name = "getitax"});
    registerWindow(RateDialog{.name = "getpotax"});
    registerWindow(RateDialog{.name = "getibtax"});
    registerWindow(BatchPicker{.name = "ipgoodadd", .quantityCaption = "本次進貨數"});
    registerWindow(BatchPicker{.name = "pogoodadd", .quantityCaption = "本次請購數", .filtersByName = false});
    // The sample opening carries a supplier's code, so that it takes the path with the condition.
    registerWindow<SupplierGoodsList>("getgoods1", {.sample = [] { return Opening{.key = "V001"}; }});

    // The lines and the number must name the same table, here ipitem.
    registerPriceHistoryList({.name = "lookiprice",
                              .caption = "最近進貨進價",
                              .history = purchaseHistory,
                              .lines = ipitem::table,
                              .number = ipitem::tradeno,
                              .captions = {"進貨日期", "進貨單號", "廠商代號", "廠商名稱", "進    價"}});
}

} // namespace zf

/*
 * Registers the windows in which an account or an account kind is chosen. Three are pick lists,
 * each over its own view, and the two for accounts share their columns. The fourth, `lookitems`,
 * browses accounts and hands back the chosen number. Other windows open them by these names.
 */
#include "framework/finders/finders.h"
#include "ledger/windows.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"

namespace zf {

void ledger::registerAccountFinders()
{
    const ListColumns accountColumns{{"科目代號", items::itemno}, {"科  目  名  稱", items::itemname}};
    registerWindow(PickList{
        .name = "seekitem", .caption = "明細科目選擇視窗", .view = views::items_sv, .columns = accountColumns});
    registerWindow(PickList{
        .name = "seekitem1", .caption = "總科目選擇視窗", .view = views::items1_sv, .columns = accountColumns});
    registerWindow(PickList{.name = "seekkind",
                            .caption = "科目類別選擇視窗",
                            .view = views::kind_sv,
                            .columns = {{"類別代號", kind::kindno}, {"類  別  名  稱", kind::kindname}}});
    // AccountQuery opens this one with its own listing of the matching accounts and reads the
    // number from the result's key.
    registerWindow(ResultList{.name = "lookitems",
                              .caption = "會計科目資料瀏覽視窗",
                              .columns = {{"科目代號", items::itemno}, {"科目名稱", items::itemname}},
                              .result = items::itemno},
                   sampleListing(items::table));
}

} // namespace zf

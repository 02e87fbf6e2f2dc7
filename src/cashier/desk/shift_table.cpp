/*
 * Registers two windows over the shift records: an editable code table whose rows must carry a
 * shift code, and a pick list that shows code and name through a view of its own. Neither can be
 * opened by its name until registerShiftTable has run.
 */
#include "cashier/desk/desk.h"

#include "framework/finders/finders.h"
#include "framework/table_editor.h"
#include "schema/views.h"

namespace zf::cashier {

void registerShiftTable()
{
    registerWindow(CodeTable{
        .name = "possch",
        .caption = "班別資料建立系統",
        .view = views::possch_v,
        .columns =
            [](Grid& grid) {
                grid.lineNumberColumn("項次", possch::line_no);
                grid.column("班別代號", possch::schno);
                grid.column("名稱", possch::schname);
                grid.column("起始時間", possch::scbdate);
                grid.column("終止時間", possch::scedate);
                grid.column("備註", possch::rem);
            },
        .required = {possch::schno},
        .adjustButton = true,
        .helpTopic = "",
    });
    registerWindow(PickList{
        .name = "seekpossch",
        .caption = "班別選擇視窗",
        .view = views::possch_sv,
        .columns = {{"班別代號", possch::schno}, {"班別名稱", possch::schname}},
    });
}

} // namespace zf::cashier

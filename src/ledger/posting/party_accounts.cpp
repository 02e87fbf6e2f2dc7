#include "framework/controls/grid.h"
#include "framework/table_editor.h"
#include "ledger/lookups.h"
#include "ledger/posting/windows.h"
#include "master/lookups.h"
#include "schema/views.h"
#include "services/look_up.h"

namespace zf::ledger::posting {

void registerPartyAccounts()
{
    registerWindow(CodeTable{
        .name = "ctmitem",
        .caption = "客戶科目設定",
        .view = views::ctmitem_v,
        .columns =
            [](Grid& grid) {
                grid.column("客戶代號", ctmitem::ctmno).lookUp(lookups::customer);
                grid.column("客戶名稱",
                            [](const Record& row) { return lookUp(ctm::ctmno, row[ctmitem::ctmno])[ctm::ctmname]; })
                    .width(16);
                grid.column("應收帳款科目", ctmitem::itemno1).mask("9999-XXX").lookUp(lookups::account);
                grid.column("應收票據科目", ctmitem::itemno2).mask("9999-XXX").lookUp(lookups::account);
            },
        .required = {ctmitem::ctmno},
        .helpTopic = "CH30",
    });
}

} // namespace zf::ledger::posting

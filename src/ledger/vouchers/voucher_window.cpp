#include "ledger/vouchers/voucher_editor.h"
#include "ledger/windows.h"
#include "schema/views.h"

namespace zf {

void ledger::registerVoucherWindow()
{
    registerDescribed<VoucherEditor>("acc", VoucherKind{.caption = "傳票資料管理系統",
                                                        .header = views::acc_v,
                                                        .lines = views::accitem_v,
                                                        .helpTopic = "CH23",
                                                        .query = "accsfmt",
                                                        .browse = "lookaccbrs",
                                                        .print = "paccfmt"});
}

} // namespace zf

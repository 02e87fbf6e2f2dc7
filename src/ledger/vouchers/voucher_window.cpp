/*
 * Registers the one `VoucherEditor` under three names, each with a `VoucherKind` that makes it a
 * different window: `acc` for transfer vouchers, `cashacc` for cash vouchers with their mirror in
 * `acc`, and `hacc` for looking at past ones. The query, browse and print windows are given by
 * name only, so these strings must match the names used where those windows are registered.
 */
#include "ledger/vouchers/voucher_editor.h"
#include "ledger/windows.h"
#include "schema/views.h"

namespace zf {

void ledger::registerVoucherWindow()
{
    // The fields must stand in the order of their declaration in `VoucherKind`, or the code does
    // not compile. Those left out keep the defaults there: this kind takes its numbers from
    // `lookups::voucher`, copies samples and follows the setting for its main summary.
    registerDescribed<VoucherEditor>("acc", VoucherKind{.caption = "傳票資料管理系統",
                                                        .header = views::acc_v,
                                                        .lines = views::accitem_v,
                                                        .helpTopic = "CH23",
                                                        .query = "accsfmt",
                                                        .browse = "lookaccbrs",
                                                        .print = "paccfmt"});
    // A line summary of 34 Big5 bytes holds 17 Chinese characters, at two bytes each. The debit
    // column serves as money paid out and the credit column as money taken in. With
    // `copiesSamples` off, the query only finds vouchers.
    registerDescribed<VoucherEditor>("cashacc", VoucherKind{.caption = "現金收支傳票資料管理系統",
                                                            .header = views::cashacc_v,
                                                            .lines = views::cacitem_v,
                                                            .helpTopic = "CH24",
                                                            .summaryCaption = "摘要",
                                                            .lineSummaryWidth = 34,
                                                            .debitCaption = "支 出 金 額",
                                                            .creditCaption = "收 入 金 額",
                                                            .number = lookups::cashVoucher,
                                                            .query = "cashaccsfmt",
                                                            .browse = "lookcaccbrs",
                                                            .print = "pcashacc",
                                                            .mirrored = true,
                                                            .copiesSamples = false,
                                                            .copiesSummaryByPlace = true,
                                                            .mainSummary = '1'});
    // Being read-only does not take away the query, the browse or the print. The number's list is
    // `lookups::pastVoucher`, so it must change together with the header and line views.
    registerDescribed<VoucherEditor>("hacc", VoucherKind{.caption = "歷史傳票資料查詢處理",
                                                         .header = views::hacc_v,
                                                         .lines = views::hacitem_v,
                                                         .helpTopic = "CH25",
                                                         .totalCaption = "總　　計：",
                                                         .lineSummaryCaption = "摘   要   說   明",
                                                         .number = lookups::pastVoucher,
                                                         .query = "haccsfmt",
                                                         .browse = "lookhaccbrs",
                                                         .print = "phacc",
                                                         .readOnly = true,
                                                         .mainSummary = '2'});
}

} // namespace zf

#include "framework/table_editor.h"
#include "ledger/vouchers/voucher.h"
#include "ledger/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

constexpr auto repeatedDate = "W此日期已建立存貨";

/// Whether another row than `row` holds the date of `row`.
bool isRepeated(const Cursor& rows, int row)
{
    const QDate date = rows[row][totst::datadate];
    for (int other = 0; other < rows.size(); ++other) {
        if (other != row && rows[other][totst::datadate] == date)
            return true;
    }
    return false;
}

} // namespace

void ledger::registerStockValues()
{
    registerWindow(CodeTable{
        .name = "totst",
        .caption = "庫存總值建立處理",
        .view = views::totst_v,
        .columns =
            [](Grid& grid) {
                Cursor& rows = grid.cursor();
                grid.column("庫存日期", totst::datadate).onCheck([&rows] {
                    if (rows.current()[totst::datadate].isNull() || !isRepeated(rows, rows.position()))
                        return true;
                    msgbox(repeatedDate);
                    return false;
                });
                grid.column("庫 存 總 值", totst::stvalue).mask(ledgerMask());
            },
        .required = {totst::datadate},
        // A copied row reaches the save with its source's date when its date cell was never visited.
        .beforeSave =
            [](Cursor& rows) {
                for (int row = 0; row < rows.size(); ++row) {
                    if (isRepeated(rows, row))
                        throw Error(repeatedDate);
                }
            },
        .helpTopic = "",
    });
}

} // namespace zf

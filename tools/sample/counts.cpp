/*
 * Enters the opening stock of warehouse 01 and of the shop, 02, as one stock count each. The codes
 * and quantities listed in addStockCounts() go to countWarehouse(), which builds a header and its
 * lines in memory and hands the finished document to saveCount(). The codes are variants of TS101
 * and accessories, so the goods have to be made first.
 */
#include "inventory/counts/stock_count.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"

namespace zf::sample {
namespace {

using Counted = std::vector<std::pair<const char*, int>>;

void countWarehouse(int daysAgo, const QString& warehouse, const Counted& counted, const QString& remark)
{
    Document count{Record(sgoods::table), Records(sgitem::table)};
    count.header.set(sgoods::stno, warehouse)
        .set(sgoods::datadate, workingDate().addDays(-daysAgo))
        .set(sgoods::salesno, "S01")
        .set(sgoods::remark, remark);
    for (const auto& [code, quantity] : counted) {
        // The book quantity is passed in beside the counted one, which factqty takes. The object
        // of a chained call is evaluated before its arguments, so size() is read after
        // addCountLine() has run and already includes the new line.
        addCountLine(count.lines, code, warehouse, bookQuantity(warehouse, code, {}))
            .set(sgitem::factqty, quantity)
            .set(sgitem::cost, countedCost(code))
            .set(sgitem::pkno, count.lines.size());
    }
    saveCount(std::move(count));
}

} // namespace

void addStockCounts()
{
    countWarehouse(60, "01",
                   {{"TS101-WH-S", 40},
                    {"TS101-WH-M", 60},
                    {"TS101-WH-L", 40},
                    {"TS101-BK-M", 50},
                    {"TS101-BK-L", 30},
                    {"AC001", 100},
                    {"AC002", 80},
                    {"AC003", 60},
                    {"AC004", 50},
                    {"AC005", 40},
                    {"AC006", 30}},
                   "開帳盤點");
    // The shop holds some of everything that its till sells.
    countWarehouse(61, "02",
                   {{"TS101-WH-S", 12},
                    {"TS101-WH-M", 20},
                    {"TS101-WH-L", 10},
                    {"TS101-BK-M", 10},
                    {"AC001", 24},
                    {"AC002", 20},
                    {"AC003", 12},
                    {"AC004", 10},
                    {"AC005", 10},
                    {"AC006", 8}},
                   "門市開帳盤點");
}

} // namespace zf::sample

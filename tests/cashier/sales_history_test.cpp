/*
 * Opens a customer's sales history from the counter window and compares the rows it lists with
 * stored sale lines, joined with the slip's invoice and the goods name where these exist.
 */
#include "cashier/desk/desk.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "schema/trade_tables.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;

class SalesHistory : public WindowTest {
protected:
    SalesHistory()
    {
        db().insert(goods::table, {{goods::goodno, "G1"}, {goods::goodname, "襯衫"}});
        db().insert(outp::table, {{outp::tradeno, "S2"}, {outp::recpno, "AB00000001"}, {outp::idno, "12345675"}});
        // The rows are stored out of order to prove the sorting. Goods G9 is not on file and only
        // S2 has a header, so other slips show no invoice number and G9 shows no name.
        for (const auto& [slip, line, customer, goods, date, quantity] :
             {std::tuple{"S2", 2, "C1", "G9", today(), 1},
              {"S2", 1, "C1", "G1", today(), 2},
              {"S1", 1, "C1", "G1", today().addDays(-3), -1},
              {"S3", 1, "C2", "G1", today(), 5},
              {"S4", 1, "", "G1", today(), 7}})
            db().insert(opitem::table, {{opitem::tradeno, slip},
                                        {opitem::line_no, line},
                                        {opitem::ctmno, customer},
                                        {opitem::goodno, goods},
                                        {opitem::tradedate, date},
                                        {opitem::tradeqty, Decimal(quantity)},
                                        {opitem::saleprice, *Decimal::parse(u"150.5")}});
    }

    // Returns the listed rows, or the messages if the history window did not open. On the way it
    // checks that a double click on the subtotal leaves the window open and one on the remark
    // closes it.
    QStringList historyOf(const QString& customer)
    {
        open("possch");
        run([&] { showSalesHistory(front(), customer); });
        if (frontName() != "lookoutph")
            return messages();
        QStringList shown = rows({"銷貨單號", "銷貨日期", "發票號碼", "統一編號", "貨品名稱", "數量", "小計"});
        doubleClickCell(0, "小計");
        EXPECT_EQ(frontName(), "lookoutph");
        doubleClickCell(0, "備註");
        EXPECT_EQ(frontName(), "possch");
        return shown;
    }
};

TEST_F(SalesHistory, TheCustomersStoredLinesAreListedBySlipAndLine)
{
    // Subtotals are rounded to whole units, halves away from zero: -150.5 becomes -151.
    EXPECT_THAT(historyOf("C1"),
                ElementsAre("S1|2024.05.21|||襯衫|-1|-151", "S2|2024.05.24|AB00000001|12345675|襯衫|2|301",
                            "S2|2024.05.24|AB00000001|12345675||1|151"));
    // An empty customer lists the lines stored without one, not everybody's.
    EXPECT_THAT(historyOf(""), ElementsAre("S4|2024.05.24|||襯衫|7|1054"));

    settings().set(param::cashierHistoryTodayOnly, true);
    settings().set(param::cashierHistoryShowsCode, true);
    // S1 is three days old and drops out. The code appears only with a name: the line of G9 stays
    // blank.
    EXPECT_THAT(historyOf("C1"), ElementsAre("S2|2024.05.24|AB00000001|12345675|G1 襯衫|2|301",
                                             "S2|2024.05.24|AB00000001|12345675||1|151"));
    db().remove(opitem::table, opitem::tradeno == "S2");
    // Only the old S1 is left for C1, so the list is empty and a message replaces the window.
    EXPECT_THAT(historyOf("C1"), ElementsAre("目前尚無歷史資料"));
}

} // namespace
} // namespace zf::cashier

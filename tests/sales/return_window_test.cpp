#include "sales/returns/sales_return.h"
#include "sales/slip_test.h"
#include "services/operation_log.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class ReturnWindow : public SlipTest {
protected:
    /// Leaves the focus in the first line's goods code.
    void startReturn(const QString& customer = "C1")
    {
        open("outpback");
        alt('A');
        fill("ctmno", customer);
        fill("stno", "W1");
        lineGrid();
    }

    void lineGrid()
    {
        press(Qt::Key_F6);
        enter("");
    }

    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }

    static QStringList returnLines()
    {
        return stored(obitem::table, {obitem::tradeno, obitem::line_no, obitem::goodno, obitem::tradeqty,
                                      obitem::saleprice, obitem::taxamt});
    }
};

const QStringList priced{"貨品代號", "退貨數量", "標準售價", "折數%", "單價"};

TEST_F(ReturnWindow, AReturnPutsGoodsBackMovesToAnotherWarehouseAndIsDeleted)
{
    settings().set(param::operationLog, '1');
    settings().set(param::salesReturnMonthByClosingDay, '1');
    open("outpback");
    alt('A');
    EXPECT_EQ(text("tradeno"), "R00001");
    EXPECT_EQ(text("paymark"), "未沖");
    fill("ctmno", "C1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("addresss"), "台北市中山路1號");
    EXPECT_EQ(text("monthsec"), "1305");
    fill("stno", "W1");
    lineGrid();
    enter("A", "3", "", "", "90", "");
    enter("", "B", "2");
    saveNew();

    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::ctmno, outback::paymark, outback::amount,
                                        outback::tax, outback::tamount}),
                ElementsAre("R00001|C1|1|770|39|809"));
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|3|90|14", "R00001|2|B|2|250|25"));
    EXPECT_THAT(totalStock(), ElementsAre("A|103", "B|12"));
    EXPECT_THAT(outstanding(), ElementsAre("C1|0", "C2|0"));

    alt('E');
    fill("stno", "W2");
    fillCell(0, "退貨數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|5", "W2|B|2"));
    EXPECT_THAT(totalStock(), ElementsAre("A|105", "B|12"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0", "W2|B|0"));
    EXPECT_FALSE(db().exists(outback::table) || db().exists(obitem::table));
    EXPECT_THAT(textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname != ""),
                        {sysapplog::cmdname, sysapplog::okmark}),
                testing::IsSupersetOf({"存檔|START", "存檔|COMMIT", "刪除|START", "刪除|COMMIT"}));
}

} // namespace
} // namespace zf::test

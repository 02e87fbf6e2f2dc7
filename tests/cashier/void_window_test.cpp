/*
 * Tests the window that voids invoice numbers against a database seeded with three slips. A void
 * stores a record of its own and sets a mark on a slip carrying the number, so the tests compare
 * the window's fields, both tables and the operation log after each save, query or delete. Steps
 * within a test build on each other, as later expectations count records and log rows left by
 * earlier ones.
 */
#include "data/database.h"
#include "schema/cashier_tables.h"
#include "schema/trade_tables.h"
#include "services/operation_log.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

class VoidWindow : public WindowTest {
protected:
    // Invoice AB00000001 sits on two slips, S00001 with 1050 and S00003 with 70, which lets a test
    // tell marking the first slip from marking both.
    VoidWindow()
    {
        settings().set(param::operationLog, true);
        for (const auto& [slip, invoice, total] :
             {std::tuple{"S00001", "AB00000001", 1050}, {"S00002", "AB00000002", 200}, {"S00003", "AB00000001", 70}})
            db().insert(outp::table, {{outp::tradeno, slip},
                                      {outp::recpno, invoice},
                                      {outp::tamount, Decimal(total)},
                                      {outp::idno, "12345675"}});
    }

    static QStringList marks() { return stored(outp::table, {outp::tradeno, outp::outmark}); }
    static QStringList logged(const QString& command)
    {
        return textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname == command),
                       {sysapplog::tradeno, sysapplog::okmark});
    }

    void voidInvoice(const QString& number)
    {
        alt('A');
        enter(number);
        EXPECT_EQ(text("作廢日期"), "2024.05.24");
        // The answer must be queued before F3, because the save itself raises the question whether
        // to continue.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
    }
};

TEST_F(VoidWindow, AVoidMarksTheFirstSlipOfItsNumberAndIsTakenBack)
{
    open("badrecp");
    voidInvoice("AB00000001");
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("帳單單號"), "S00001");
    EXPECT_EQ(text("應收總計"), "1050");
    EXPECT_EQ(text("統一編號"), "12345675");
    // S00003 carries the same number yet stays at 0, and the total shown above is 1050, not 1120.
    EXPECT_THAT(marks(), ElementsAre("S00001|1", "S00002|0", "S00003|0"));
    EXPECT_THAT(logged("存檔"), ElementsAre("AB00000001|START", "AB00000001|COMMIT"));

    // A number that no slip carries can still be voided; its slip field just stays blank.
    voidInvoice("XY00000009");
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("帳單單號"), "");
    alt('A');
    enter("AB00000001");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    press(Qt::Key_F4);

    alt('R');
    enter("AB00000001");
    press(Qt::Key_Return);
    EXPECT_EQ(text("帳單單號"), "S00001");
    willAnswer(Answer::No);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // With AB00000001 deleted, the window moves to the remaining void.
    EXPECT_EQ(text("發票號碼"), "XY00000009");
    EXPECT_THAT(marks(), ElementsAre("S00001|0", "S00002|0", "S00003|0"));
    EXPECT_THAT(stored(badrecp::table, {badrecp::recpno}), ElementsAre("XY00000009"));
    // The declined delete logs START and ABORT, the confirmed one START and COMMIT.
    EXPECT_THAT(logged("刪除"),
                ElementsAre("AB00000001|START", "AB00000001|ABORT", "AB00000001|START", "AB00000001|COMMIT"));
}

TEST_F(VoidWindow, TheQueryRefusesANumberNotVoidedAndDeletingTheOnlyVoidLeavesAnEmptyTable)
{
    open("badrecp");
    voidInvoice("AB00000002");
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    alt('R');
    ASSERT_EQ(frontName(), "badrecpsfmt");
    enter("AB00000001");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    // A refused number keeps the query open with focus in its field; Escape then returns to the
    // record shown before.
    EXPECT_EQ(focused(), "fgetkey1");
    press(Qt::Key_Escape);
    ASSERT_EQ(frontName(), "badrecp");
    EXPECT_EQ(text("發票號碼"), "AB00000002");
    EXPECT_EQ(text("帳單單號"), "S00002");

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(stored(badrecp::table, {badrecp::recpno}), IsEmpty());
    EXPECT_THAT(marks(), ElementsAre("S00001|0", "S00002|0", "S00003|0"));
    EXPECT_EQ(text("發票號碼"), "");
    EXPECT_EQ(text("帳單單號"), "");
    EXPECT_EQ(text("應收總計"), "0");
    // No print; the adjust button opens the window's own adjust window.
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("newbtn", "seabtn", "editbtn", "delbtn", "showbtn", "closebtn"));
    click("cmdmenu1.showbtn");
    EXPECT_EQ(frontName(), "scr_badrecp");
}

TEST_F(VoidWindow, AFailedSaveLeavesNeitherTheRecordNorTheMark)
{
    open("badrecp");
    // Only the slip table fails, so an empty void table below proves that the record is rolled
    // back together with the mark.
    breakWritesTo(outp::table);
    alt('A');
    enter("AB00000002");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(stored(badrecp::table, {badrecp::recpno}), IsEmpty());
    EXPECT_THAT(marks(), ElementsAre("S00001|0", "S00002|0", "S00003|0"));
    EXPECT_THAT(logged("存檔"), ElementsAre("AB00000002|START", "AB00000002|REVERT"));
}

} // namespace
} // namespace zf::cashier

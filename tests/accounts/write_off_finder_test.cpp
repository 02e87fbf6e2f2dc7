/*
 * Works the receipt window cashin and its lookup windows by key and button, as a user would. The
 * three stored receipts differ in date and customer, so that date order departs from number order.
 * The tests go from cashin into a query, pick list or browse, leave it, and read fgetkey1 to see
 * which receipt came back. The last one only checks which windows cashout and chkall open.
 */
#include "accounts/write_off_test.h"

namespace zf::test {
namespace {

class WriteOffFinders : public WriteOffTest {
protected:
    WriteOffFinders()
    {
        store(receipt("C00001", 300, {{"S00001", 300}}));
        store(receipt("C00002", 500, {{"S00002", 500}}));
        // receipt() dates its receipts today, so C00002 is moved back in the table: by date it
        // comes before C00001, by number after it.
        db().update(cashin::table, {{cashin::datadate, QDate(2024, 5, 20)}}, cashin::cashino == "C00002");
        store(receipt("C00003", 100, {{"S00003", 100}}));
        // C9 is not among the customers, so C00003 has a blank name in the browse and the pick
        // list, and drops out of the query's list.
        db().update(cashin::table, {{cashin::ctmno, "C9"}}, cashin::cashino == "C00003");
    }
};

TEST_F(WriteOffFinders, TheQueryHandsBackATypedNumberOrOneChosenFromTheList)
{
    open("cashin");
    alt('L');
    alt('R');
    EXPECT_EQ(frontName(), "cashinsfmt");
    enter("C00002");
    EXPECT_EQ(text("fgetkey2"), "C1");
    click("okbtn");
    EXPECT_EQ(text("fgetkey1"), "C00002");

    // Of known customers only, in date order.
    alt('R');
    fill("pchoice_x1.xbeginno", "2024.05.01");
    click("okbtn");
    EXPECT_EQ(frontName(), "lookcashin");
    EXPECT_THAT(rows({"收款單號", "客戶代號", "客戶名稱", "沖帳金額"}),
                ElementsAre("C00002|C1|永豐行|500", "C00001|C1|永豐行|300"));
    // The list opens on its first row, C00002, so one step down lands on C00001.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("fgetkey1"), "C00001");

    alt('R');
    click("quitbtn");
    EXPECT_EQ(text("fgetkey1"), "C00001");
}

TEST_F(WriteOffFinders, AnUnknownNumberOrAListLeftWithoutAChoiceBringsTheFirstReceipt)
{
    open("cashin");
    alt('L');
    // Starting from the last receipt makes the fallback visible: landing on C00001 later can't be
    // mistaken for staying put.
    EXPECT_EQ(text("fgetkey1"), "C00003");
    alt('R');
    enter("C00002");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "2024.05.20");
    EXPECT_FALSE(isEnabled("fgetkey2"));
    fill("fgetkey1", "C00099");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    // The failed lookup also wipes the customer and date that C00002 had filled in.
    EXPECT_EQ(text("fgetkey2"), "");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "");
    click("okbtn");
    EXPECT_EQ(frontName(), "cashin");
    EXPECT_EQ(text("fgetkey1"), "C00001");

    // An empty range opens an empty list.
    alt('L');
    alt('R');
    // The latest receipts are dated 2024.05.24, so a start one day later matches nothing.
    fill("pchoice_x1.xbeginno", "2024.05.25");
    click("okbtn");
    EXPECT_EQ(frontName(), "lookcashin");
    EXPECT_THAT(rows({"收款單號"}), IsEmpty());
    click("command1");
    EXPECT_EQ(frontName(), "cashin");
    EXPECT_EQ(text("fgetkey1"), "C00001");
}

TEST_F(WriteOffFinders, OKWithNoRowToChooseHandsBackBlanks)
{
    open("cashin");
    alt('L');
    alt('M');
    fill("速查", "ZZZ");
    press(Qt::Key_Tab);
    alt('O');
    EXPECT_EQ(frontName(), "cashin");
    EXPECT_EQ(text("fgetkey1"), "C00003");
    alt('M');
    click("command2");
    EXPECT_EQ(text("fgetkey1"), "C00003");

    // The pick list's field takes the blanks.
    alt('R');
    // The pick list starts at the typed value, and C9 sorts after C00003, so nothing is left to
    // list.
    fill("fgetkey1", "C9");
    press(Qt::Key_F2);
    EXPECT_EQ(frontName(), "seekcashin");
    EXPECT_THAT(rows({"沖款單號"}), IsEmpty());
    alt('O');
    EXPECT_EQ(frontName(), "cashinsfmt");
    EXPECT_EQ(text("fgetkey1"), "");
    click("quitbtn");
    EXPECT_EQ(text("fgetkey1"), "C00003");
}

TEST_F(WriteOffFinders, ThePickListAndTheBrowseStartWhereTheyAreAsked)
{
    db().update(cashin::table, {{cashin::outplace, true}}, cashin::cashino == "C00002");
    open("cashin");
    alt('M');
    EXPECT_EQ(frontName(), "lookcashibrs");
    // The out-of-town flag is a column of boxes.
    EXPECT_THAT(rows({"沖帳單號", "客戶名稱", "沖帳總計", "外地"}),
                ElementsAre("C00001|永豐行|300|0", "C00002|永豐行|500|1", "C00003||100|0"));
    choose("排序欄位", "沖帳日期");
    // C00001 and C00003 share a date and stay in number order.
    EXPECT_THAT(rows({"沖帳單號"}), ElementsAre("C00002", "C00001", "C00003"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("fgetkey1"), "C00001");

    alt('R');
    fill("fgetkey1", "C00002");
    press(Qt::Key_F2);
    EXPECT_EQ(frontName(), "seekcashin");
    EXPECT_THAT(rows({"沖款單號", "客  戶  名  稱"}), ElementsAre("C00002|永豐行", "C00003|"));
    press(Qt::Key_Return);
    click("okbtn");
    EXPECT_EQ(text("fgetkey1"), "C00002");
}

TEST_F(WriteOffFinders, ThePaymentSideAndTheChecksOpenFromTheirButtons)
{
    open("cashout");
    // Escape has to bring cashout back each time, as the next shortcut is meant for that window.
    for (const auto& [keys, window] : {std::pair{'R', "cashoutsfmt"}, {'M', "lookcashobrs"}}) {
        alt(keys);
        EXPECT_EQ(frontName(), window);
        press(Qt::Key_Escape);
        EXPECT_EQ(frontName(), "cashout");
    }
    alt('Q');
    EXPECT_EQ(frontName(), "cashckot");
    EXPECT_FALSE(isEditable("checkpay"));
    click("closebtn");
    alt('P');
    EXPECT_EQ(frontName(), "pcashout");
    press(Qt::Key_Escape);

    open("chkall");
    for (const auto& [button, window] : {std::pair{"scmdbtn1", "chkcashin"}, {"scmdbtn2", "chkcashout"}}) {
        click(button);
        EXPECT_EQ(frontName(), window);
        click("quitbtn");
        EXPECT_EQ(frontName(), "chkall");
    }
}

} // namespace
} // namespace zf::test

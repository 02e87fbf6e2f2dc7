#include "accounts/write_off_test.h"

namespace zf::test {
namespace {

using ReceiptWindow = WriteOffTest;

const QStringList lineColumns{"銷貨單號", "目前未收額", "本筆折讓金額", "沖帳總額(含折讓)"};

TEST_F(ReceiptWindow, AReceiptIsLoadedAllocatedSavedEditedAndDeleted)
{
    addReturn(outback::table, "R1", "C1", 100);
    open("cashin");
    alt('A');
    EXPECT_EQ(text("fgetkey1"), "C00001");
    fill("fgetkey2", "C1");
    click("scmdbtn3");
    enter("700", "", "50");
    EXPECT_EQ(text("getkey10"), "750");
    click("scmdbtn4");
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00001|300|50|300", "S00002|500|0|450", "S00003|400|0|0"));
    EXPECT_THAT(rows({"退貨單號", "退貨金額", "是否沖帳"}, "xbrowse2"), ElementsAre("R1|100|0"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(slips(), ElementsAre("S00001|250|50|0|Y", "S00002|450|0|50|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("C1|450", "C2|0"));
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00001|0|50|300", "S00002|50|0|450"));

    // The grid shows the balances as stored, which already include this receipt.
    alt('E');
    fillCell(1, "沖帳總額(含折讓)", "0");
    fill("getkey5", "250");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(slips(), ElementsAre("S00001|250|50|0|Y", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("C1|900", "C2|0"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("C1|1200", "C2|0"));
    EXPECT_FALSE(db().exists(cashin::table) || db().exists(cashtra::table));
}

} // namespace
} // namespace zf::test

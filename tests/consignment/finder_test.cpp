#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using ConsignmentFinders = ConsignmentTest;

TEST_F(ConsignmentFinders, AQueryFindsACustomersPlacementsOfThePeriodAndTheBrowseSortsAndSearches)
{
    for (const auto& [customer, day] : {std::pair{"C1", today().addDays(-23)}, {"C1", today()}, {"C9", today()}}) {
        Document placement = placements().blank(day);
        placement.header.set(cabinet::ctmno, customer);
        placements().save(placement);
    }
    open("cabinet");
    alt('R');
    EXPECT_EQ(frontName(), "cabsfmt");
    fill("fgetkey2", "C1");
    click("okbtn");
    EXPECT_EQ(frontName(), "lookcab");
    EXPECT_THAT(rows({"上櫃單號", "客戶代號", "客戶名稱"}), ElementsAre("G00002|C1|永豐行"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("cabino"), "G00002");

    alt('R');
    fill("fgetkey1", "G00003");
    click("okbtn");
    EXPECT_EQ(text("cabino"), "G00003");

    alt('M');
    EXPECT_EQ(frontName(), "lookcabbrs");
    choose("排序欄位", "客戶名稱");
    EXPECT_THAT(rows({"寄櫃單號", "客戶名稱"}), ElementsAre("G00003|", "G00001|永豐行", "G00002|永豐行"));
    choose("排序欄位", "寄櫃單號");
    fill("速查", "G00002");
    alt('O');
    EXPECT_EQ(text("cabino"), "G00002");
}

TEST_F(ConsignmentFinders, TheReturnQueryListsOnlyReturnsOfKnownCustomersAndTheSaleBrowseShowsTheSlip)
{
    for (const char* customer : {"C9", "C1"}) {
        Document sent = consignmentReturns().blank(today());
        sent.header.set(upob::ctmno, customer);
        consignmentReturns().save(sent);
    }
    open("upob");
    alt('R');
    click("okbtn");
    EXPECT_THAT(rows({"上櫃銷退單號", "客戶代號", "客戶名稱"}), ElementsAre("H00002|C1|永豐行"));
    press(Qt::Key_Escape);

    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    saveNew();
    alt('M');
    EXPECT_THAT(rows({"寄售銷貨單號", "客戶名稱", "銷貨總計", "銷貨單號", "加值稅"}),
                ElementsAre("J00001|永豐行|95|S00001|三聯"));
}

} // namespace
} // namespace zf::test

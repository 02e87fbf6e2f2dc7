/*
 * Tests windows that take in data from files: postal addresses from DBF tables, and customers and
 * goods from CSV files whose columns the user assigns to fields by name. The address tests convert
 * and import a table, correct it by hand and then pick an address from it. The import tests choose
 * the CSV format, type the layout and run importCsv, which hands back the messages to compare; the
 * stored rows then show what was taken over.
 */
#include "core/big5.h"
#include "core/files.h"
#include "master/master_test.h"
#include "support/files.h"

namespace zf::test {
namespace {

class FileWindows : public MasterTest {
protected:
    void pickPlace(const QString& field, int row)
    {
        doubleClick(field);
        doubleClickCell(row, "縣市名稱");
    }

    QStringList importCsv(const QString& lines)
    {
        writeFile(path("in.csv"), big5::encode("標題\n" + lines));
        fill("匯入檔案名稱", "IN.CSV");
        click("匯入");
        return messages();
    }
};

TEST_F(FileWindows, APostalTableIsConvertedImportedCorrectedAndUsed)
{
    open("addredit");
    click("地址轉檔");
    alt('O');
    fill("全省地址資料檔", fixturePath("master/files/rall1.dbf"));
    alt('O');
    click("匯入地址");
    fill("全省地址資料檔", fixturePath("master/files/rall1.dbf"));
    alt('O');
    // The import refuses the postal table as supplied and accepts oaddr.dbf, which the conversion
    // made from it.
    fill("全省地址資料檔", "oaddr.dbf");
    alt('O');
    EXPECT_THAT(messages(),
                ElementsAre("找不到檔案", "地址轉檔處理完成。", "所選擇的匯入檔格式不正確，請確認", "匯入資料成功。"));
    EXPECT_EQ(frontName(), "");

    open("addredit");
    pickPlace("縣市", 0);
    pickPlace("鄉鎮市區", 1);
    click("代入資料");
    fillCell(0, "名稱", "永康路");
    clickCell(0, "更新");
    // This line's 更新 is not clicked, so its new name must not be saved; the address window below
    // still lists 和平東路２段.
    fillCell(1, "名稱", "未勾選");
    willAnswer(Answer::No);
    click("存檔");
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));

    open("getaddr");
    for (const auto& [level, row] : {std::pair{'1', 0}, {'2', 1}}) {
        alt(level);
        doubleClickCell(row, "縣市名稱");
    }
    alt('3');
    EXPECT_THAT(rows({"縣市名稱"}), ElementsAre("永康路", "和平東路２段"));
    press(Qt::Key_Return);
    alt('O');
    EXPECT_EQ(outcome().key, "10650台北市大安區永康路");
}

// The district belongs to the county picked before. With another county, loading must list that
// county's districts, not the roads of the old district, and with none it lists the counties.
TEST_F(FileWindows, APlaceThatIsNoLongerShownIsForgotten)
{
    const auto loaded = [this] {
        click("代入資料");
        return rows({"名稱"});
    };
    open("addredit");
    pickPlace("縣市", 0);
    pickPlace("鄉鎮市區", 1);
    pickPlace("縣市", 1);
    EXPECT_THAT(loaded(), ElementsAre("西區"));
    fill("縣市", " ");
    EXPECT_THAT(loaded(), ElementsAre("台北市", "台中市"));
}

TEST_F(FileWindows, CustomersAreImportedByTheLayoutTyped)
{
    open("ctmin");
    EXPECT_THAT(importCsv(""), ElementsAre(HasText("與選擇的標準型態不一致")));
    click("標準型態/CSV");
    fill("name3", "goodname");
    // The field name is recognised despite the leading blank and other case, and its type and
    // length are filled in: C250 for rem, I4 for stopmk. The second REM is accepted here and
    // refused by the import.
    enter("", " Rem", "stopmk", "REM");
    EXPECT_THAT(messages(), ElementsAre("客戶基本資料無此欄位，請重新輸入"));
    EXPECT_EQ(text("type3") + text("length3") + text("type4") + text("length4"), "C250I4");
    EXPECT_THAT(importCsv(""), ElementsAre("欄位建立已有重複，請檢查REM"));

    fill("name5", " ");
    click("重新更新方式/忽略");
    EXPECT_THAT(importCsv("N1,新客,1\nN2,壞,x\n"), ElementsAre(HasText("第 3 列")));
    EXPECT_EQ(db().count(ctm::table), 8);
    // With existing customers ignored, C001 does not get the stopmk of 1 and is missing from the
    // rows below.
    EXPECT_THAT(importCsv("N1,新客,1\nC001,略,1\n"), ElementsAre("更新完成"));
    EXPECT_THAT(stored(ctm::table, ctm::stopmk == 1, {ctm::ctmno, ctm::rem}), ElementsAre("N1|新客"));
}

TEST_F(FileWindows, TheGroupOptionDecidesAboutTheGoodsLayout)
{
    open("goodsin");
    click("標準型態/CSV");
    click("是否更新貨組/否");
    fill("name2", "gitemno");
    EXPECT_THAT(importCsv("A1,A\n"), ElementsAre("更新完成"));

    click("是否更新貨組/是");
    EXPECT_THAT(importCsv("B1,B,M,橙色,OR\n"), ElementsAre("更新完成"));
    // A1 was imported without updating groups, so its group A was not created; B1 with the option
    // on creates both its group and its colour.
    EXPECT_FALSE(db().exists(gitem::gitemno, "A"));
    EXPECT_TRUE(db().exists(gitem::gitemno, "B"));
    EXPECT_EQ(db().find(scolor::colorno, "OR")[scolor::cspec], "橙色");

    breakWritesTo(gitem::table);
    EXPECT_THAT(importCsv("C1,C,M,橙色,OR\n"), ElementsAre("存檔不成功,請重存!"));
}

TEST_F(FileWindows, ACustomerImportReplacesOnlyTheNamedFieldsAndSkipsBlankCodes)
{
    open("ctmin");
    click("標準型態/CSV");
    fill("name2", "ctmname");
    fill("name3", "usecredit");
    fill("name4", "credit");
    // N9 comes twice: when existing customers are updated the later row wins, so 乙 is stored. When
    // they are ignored, as with N8 below, the first row stays.
    EXPECT_THAT(importCsv("C001,新晴川,1200,5000\n,無代號,1,1\nN9,甲,0,0\nN9,乙,0,0\n"), ElementsAre("更新完成"));
    click("重新更新方式/忽略");
    EXPECT_THAT(importCsv("N8,先,0,0\nN8,後,0,0\nC002,略,0,0\n"), ElementsAre("更新完成"));

    using namespace ctm;
    // The short name and telephone of C001 are not in the layout and keep their values.
    EXPECT_THAT(stored(table, ctmno == "C001" || ctmno >= "N", {ctmno, ctmname, shortname, usecredit, credit, tel1}),
                ElementsAre("C001|新晴川|晴川服飾|1200|5000|02-2391-0101", "N9|乙||0|0|", "N8|先||0|0|"));
    EXPECT_EQ(db().find(ctmno, "C002")[ctmname], "小滿衣舖有限公司");
    EXPECT_FALSE(db().exists(ctmno, ""));
}

} // namespace
} // namespace zf::test

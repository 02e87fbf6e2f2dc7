/*
 * Tests edit code tables line by line in their windows, as a user would with clicks and typed
 * cells, and compare what is shown or stored after the save. A test enters edit mode through edit,
 * changes lines and ends with saveTable, which also demands the success message. Where a save is
 * meant to fail, the test calls save itself and reads the message. The line buttons work from the
 * current line, so a test usually clicks a cell first.
 */
#include "master/master_test.h"

namespace zf::test {
namespace {

class CodeTables : public MasterTest {
protected:
    void edit(const QString& table)
    {
        open(table);
        alt('E');
    }

    // Reading the messages also uses them up, so a test that expects other messages must read
    // those before it calls this.
    void saveTable()
    {
        save();
        EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    }

    void insertLine() { click("xbrowse1.scmdbtn1"); }
    void deleteLine() { click("xbrowse1.scmdbtn2"); }
    void copyLine() { click("xbrowse1.scmdbtn3"); }
};

// The rows are stored in the order shown, not by code, and S02 may stand twice. The line typed
// with an empty code is not stored, although the line deleted is another one.
TEST_F(CodeTables, TheTableEndsWithTheRowsShown)
{
    edit("sales");
    fillCell(0, "業務代號", "S02");
    copyLine();
    fillCell(1, "業務代號", "S01");
    insertLine();
    enter("", "無代號");
    clickCell(3, "業務代號");
    deleteLine();
    saveTable();
    EXPECT_THAT(test::stored(sales::table, {sales::salesno, sales::salesname}),
                ElementsAre("S02|林映彤", "S01|周柏安", "S02|林映彤"));
}

// The new line goes in below the current one and gets its number from the save. The line whose
// stock unit is blanked is dropped, so five lines become 1.0 to 4.0.
TEST_F(CodeTables, AConversionNeedsBothUnits)
{
    edit("unitchg");
    insertLine();
    enter("", "2", "包", "5", "個");
    fillCell(4, "庫存單位", " ");
    saveTable();
    EXPECT_THAT(rows({"項次", "銷貨單位", "庫存單位"}),
                ElementsAre("1.0|打|雙", "2.0|包|個", "3.0|箱|雙", "4.0|打|件"));
}

TEST_F(CodeTables, ANewPhraseIsNumberedAndCanBePicked)
{
    edit("phrase");
    clickCell(3, "項次");
    // Down on the last line adds a new one; its number is left empty for the save to fill with
    // 00005.
    press(Qt::Key_Down);
    enter("", "ASAP");
    saveTable();
    EXPECT_THAT(stored(phrase::table, phrase::phraseno >= "00005", {phrase::phraseno, phrase::phrasename}),
                ElementsAre("00005|ASAP"));

    open("sig");
    alt('A');
    enter("03");
    type("Ship ");
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    save();
    // The blank typed after Ship is gone once the phrase is put in behind it.
    EXPECT_EQ(db().find(sig::signo, "03")[sig::line_1], "ShipASAP");
}

// The pair is typed once and stored with every group. In the new group's list the empty size is
// skipped and the blank before 110 trimmed, which gives 90,110.
TEST_F(CodeTables, EverySizeGroupGetsItsListAndThePairsShown)
{
    edit("sizegroup");
    fill("rsize2", "M");
    fill("msize2", "02");
    clickCell(0, "尺寸組別");
    insertLine();
    enter("KID", "90", "", " 110");
    saveTable();
    EXPECT_THAT(test::stored(sizegroup::table, {sizegroup::sizelist, sizegroup::rsize2, sizegroup::msize2}),
                ElementsAre("S,M,L,XL|M|02", "28,30,32,34|M|02", "S,M,L|M|02", "90,110|M|02"));
}

TEST_F(CodeTables, ColoursAreNumberedAndLaidOutForThePickerTogether)
{
    const auto copyFirstAsAqua = [this] {
        clickCell(0, "代號");
        copyLine();
        enter("AQ", "水藍");
    };
    const auto picker = [] {
        return test::stored(capcr10::table, {capcr10::pkno, capcr10::capno1, capcr10::capname2, capcr10::capno10});
    };

    edit("scolor");
    copyFirstAsAqua();
    breakWritesTo(capcr10::table);
    save();
    EXPECT_THAT(messages(), ElementsAre("存檔不成功請重存!"));
    // The colour itself could be written, but it must not stay without its place in the picker's
    // table.
    EXPECT_FALSE(db().exists(scolor::colorno, "AQ"));

    mendWritesTo(capcr10::table);
    alt('E');
    copyFirstAsAqua();
    saveTable();
    EXPECT_THAT(rows({"代號", "序"}).first(2), ElementsAre("AQ|12", "BE|10"));
    // The picker's table holds ten colours to a row in order of code: AQ takes the first place, RD
    // the tenth and WH begins the second row. The number 12 given to AQ plays no part in this.
    EXPECT_THAT(picker(), ElementsAre("1|AQ|米色|RD", "2|WH|芥黃|"));
}

TEST_F(CodeTables, UnitsAreRenumberedWhereGoodsKindsKeepTheLinesTyped)
{
    edit("gunit");
    clickCell(1, "單 位 名 稱");
    insertLine();
    enter("", "包");
    saveTable();
    EXPECT_THAT(rows({"項次", "單 位 名 稱"}),
                ElementsAre("1.0|件", "2.0|條", "3.0|包", "4.0|雙", "5.0|個", "6.0|打", "7.0|箱"));
    alt('E');
    clickCell(0, "單 位 名 稱");
    deleteLine();
    // The first deletion renumbers, so 條 becomes 1.0 and 包 2.0. With this setting on, deleting 條
    // leaves the rest as they are and the list begins at 2.0.
    settings().set(param::keepLineNumbersOnDelete, true);
    clickCell(0, "單 位 名 稱");
    deleteLine();
    saveTable();
    EXPECT_THAT(rows({"項次", "單 位 名 稱"}), ElementsAre("2.0|包", "3.0|雙", "4.0|個", "5.0|打", "6.0|箱"));

    edit("gkind");
    clickCell(1, "類 別 名 稱");
    insertLine();
    enter("", "針織");
    fillCell(4, "類 別 名 稱", " ");
    saveTable();
    // Unlike a unit, a kind typed without a number keeps it empty and so sorts first. 04 is gone
    // because its name was blanked.
    EXPECT_THAT(rows({"項次", "類 別 名 稱"}), ElementsAre("|針織", "01|上衣", "02|褲裝", "03|洋裝", "05|配件"));
}

TEST_F(CodeTables, ACurrencyNeedsItsCodeButNotItsName)
{
    edit("curtype");
    fillCell(0, "幣別代號", " ");
    clickCell(2, "幣別代號");
    press(Qt::Key_Down);
    enter("EUR", "35.1");
    // Down stays in the column reached, here the name, so the next line gets a name and a rate but
    // no code and is dropped. EUR, with no name, is stored.
    press(Qt::Key_Down);
    enter("無代號");
    fillCell(4, "匯        率", "1.5");
    saveTable();
    EXPECT_THAT(test::stored(currency::table, {currency::curtype, currency::exrate, currency::curname}),
                ElementsAre("NTD|1|新台幣", "USD|32.25|美元", "EUR|35.1|"));
}

TEST_F(CodeTables, AFailedSaveShowsTheTableAsStored)
{
    edit("stock");
    fillCell(0, "庫   別   名   稱", "南西旗艦店");
    clickCell(1, "庫別代號");
    deleteLine();
    breakWritesTo(stock::table);
    save();
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請重存!"));
    // The window leaves edit mode and reads the table again, so neither the new name nor the
    // deletion remains on screen.
    EXPECT_THAT(rows({"庫別代號", "庫   別   名   稱"}), ElementsAre("01|總倉", "02|南西門市", "03|五股倉"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_THAT(test::stored(stock::table, {stock::stno, stock::stname}),
                ElementsAre("01|總倉", "02|南西門市", "03|五股倉"));
}

} // namespace
} // namespace zf::test

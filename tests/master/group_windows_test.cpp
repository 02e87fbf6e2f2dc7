/*
 * Works the goods group window and the quantity matrix through keys and clicks, then compares the
 * stored goods, the messages and the rows on screen. A group's header and its goods lines are
 * saved together, so many tests change one and look for the effect on the other. Both fixtures
 * start from the sample firm, and the matrix tests read what was picked from the outcome of the
 * closed window. An answer has to be queued with willAnswer before the key that raises the
 * question.
 */
#include "master/groups/quantity_matrix.h"
#include "master/master_test.h"

namespace zf::test {
namespace {

// Raised when an edited group is saved with goods codes other than the stored ones, for instance
// after a line was added or the separator changed.
constexpr auto codeQuestion = "發現貨品代號有變更,是否繼續存檔?";

/// The first group is DR401: the colours BE and GN in S, M and L.
class GroupWindow : public MasterTest {
protected:
    GroupWindow()
    {
        // A stock of 7 makes a careless save visible: goods that were kept must still show 7, and
        // goods made by the save show 0.
        db().update(goods::table, {{goods::quantity, 7}}, goods::gitemno == "DR401");
        open("gitem");
    }

    // Reads the table and not the window, in the order of line_no, so the expected lists also
    // check the order of the lines.
    static QStringList members(const QString& group, const std::vector<Field>& fields)
    {
        return textsOf(db().select(goods::table, goods::gitemno == group, goods::line_no), fields);
    }
};

TEST_F(GroupWindow, AGroupIsBuiltByMatrixAndByHand)
{
    alt('A');
    enter("A01", "背心");
    fill("尺寸組別", "LADY");
    // The 80 reaches the line entered by hand; the lines from the matrix are stored with 100.
    fill("discrate", "80");
    click("尺寸色盤");
    fill("標準售價", "350");
    click("帶入顏色");
    EXPECT_THAT((QStringList{cell(0, "9"), cell(1, "1"), cell(1, "5")}), ElementsAre("RD.紅色", "YL.芥黃", ""));
    // Picking RD twice puts it into the list twice, yet the matrix gets a single RD row from it.
    doubleClickCell(0, "9");
    doubleClickCell(0, "9");
    doubleClickCell(1, "5");
    EXPECT_EQ(text("getkey2"), "RD,RD,") << "an empty slot picks nothing";
    alt('O');
    EXPECT_THAT(rows({"顏色代號", "顏色名稱"}), ElementsAre("RD|紅色"));
    clickCell(0, "L");
    clickCell(0, "S");
    alt('O');

    clickCell(1, "顏色代號");
    press(Qt::Key_Down);
    // ZZ comes without a colour name, so the code itself is stored as the name.
    enter("ZZ", "F");
    // This leaves an empty line at the end, which the save drops: three goods are stored.
    press(Qt::Key_Down);
    save();
    using namespace goods;
    EXPECT_THAT(members("A01", {line_no, goodno, goodname, color, listprice, discrate}),
                ElementsAre("1|A01-RD-S|背心|紅色|350|100", "2|A01-RD-L|背心|紅色|350|100", "3|A01-ZZ-F|背心|ZZ|0|80"));
}

TEST_F(GroupWindow, ACopyOfAGroupStartsWithoutStock)
{
    alt('A');
    enter("A01");
    alt('Q');
    // With no group entered the copy window complains and stays open, so DR401 can still be typed
    // into it.
    alt('O');
    EXPECT_THAT(messages(), ElementsAre("貨組代號不可為空白"));
    enter("DR401");
    alt('O');
    save();
    const QStringList copied = members("A01", {goods::goodno, goods::goodname, goods::cost, goods::quantity});
    EXPECT_EQ(copied.size(), 6);
    // The copy takes name and cost from DR401-GN-L but gets a code under A01 and a quantity of 0
    // instead of 7.
    EXPECT_EQ(copied.value(5), "A01-GN-L|亞麻綁帶洋裝|760|0");
    EXPECT_EQ(members("DR401", {goods::goodno}).size(), 6);
}

TEST_F(GroupWindow, TheLineButtonsLeaveTheStockAlone)
{
    alt('E');
    // The stored result shows what the three buttons did: BE-M is gone, and the line changed to XL
    // carries the colour BE, stands last and has no stock.
    clickCell(0, "尺寸");
    click("xbrowse1.scmdbtn1");
    clickCell(2, "尺寸");
    click("xbrowse1.scmdbtn2");
    clickCell(0, "尺寸");
    click("xbrowse1.scmdbtn3");
    fillCell(6, "尺寸", "XL");
    // The stock changes while the window still holds the older 7. The save must leave the 2 in
    // place, so it may not write back the quantity it has loaded.
    otherWorkstation()->update(goods::table, {{goods::quantity, 2}}, goods::goodno == "DR401-GN-S");
    willAnswer(Answer::Yes);
    save();

    EXPECT_THAT(messages(), ElementsAre(codeQuestion));
    EXPECT_THAT(
        members("DR401", {goods::goodno, goods::quantity}),
        ElementsAre("DR401-BE-S|7", "DR401-BE-L|7", "DR401-GN-S|2", "DR401-GN-M|7", "DR401-GN-L|7", "DR401-BE-XL|0"));
}

TEST_F(GroupWindow, StoredGoodsWithoutColourAndSizeStopTheSave)
{
    db().insert(goods::table,
                {{goods::goodno, "X"}, {goods::gitemno, "DR401"}, {goods::line_no, 9}, {goods::color, "花"}});
    alt('E');
    fillCell(0, "顏色代號", " ");
    fillCell(0, "尺寸", " ");
    clickCell(6, "顏色代號");
    // Yes lets the first save go on until it meets the fault. No abandons the second one, and the
    // window returns to browsing with the seven stored lines.
    willAnswer({Answer::Yes, Answer::No});
    save();
    EXPECT_THAT(messages(), ElementsAre(codeQuestion, "項次「6」顏色代號不可為空白"));

    save();
    EXPECT_THAT(messages(), ElementsAre(codeQuestion, "放棄存檔"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(rows({"尺寸"}).size(), 7);
}

TEST_F(GroupWindow, ALinesPictureIsSavedWithTheGroup)
{
    alt('E');
    clickCell(1, "圖片");
    type("m.jpg");
    alt('O');
    // The group's picture goes to the lines around the second one, which keeps its own m.jpg
    // although the group's was filled in later.
    fill("photopath", "all.jpg");
    save();
    EXPECT_THAT(members("DR401", {goods::photopath}).first(3), ElementsAre("all.jpg", "m.jpg", "all.jpg"));
}

TEST_F(GroupWindow, GroupsAreFoundByKindAndByDate)
{
    db().update(gitem::table, {{gitem::datadate, QDate(2024, 4, 2)}}, gitem::gitemno == "JN301");
    alt('R');
    fill("combo1", "上衣");
    EXPECT_FALSE(isEnabled("貨組代號"));
    alt('O');
    EXPECT_THAT(rows({"貨組代號", "供應商名稱"}), ElementsAre("SH201|雲裳製衣有限公司", "TS101|和緯針織股份有限公司"));
    doubleClickCell(1, "貨組代號");
    EXPECT_EQ(rows({"尺寸"}).size(), 12);

    alt('M');
    choose("排序欄位", "建檔日期");
    // The text marks a place in the order of dates and needs no exact match: 202403 lands on
    // JN301, dated 2 April 2024.
    fill("速查", "202403");
    alt('O');
    EXPECT_EQ(text("gitemno"), "JN301");
}

TEST_F(GroupWindow, TheHeaderIsCutToTheGoodsFieldsAndADeleteMayKeepTheGoods)
{
    // The name has 24 characters, 48 bytes in Big5. The group stores it whole, the goods take 20
    // characters or 40 bytes; size1 is cut to five characters and model to ten letters.
    const QString name = "春夏新款亞麻混紡寬鬆休閒七分袖開襟針織外套加長版";
    alt('A');
    enter("A02", name);
    fill("size1", "針織圓領短袖上衣");
    fill("model", "ABCDEFGHIJKL");
    press(Qt::Key_F6);
    fillCell(0, "顏色代號", "RD");
    fillCell(0, "尺寸", "M");
    save();
    using namespace goods;
    EXPECT_THAT(members("A02", {goodno, goodname, size1, goods::model, discrate}),
                ElementsAre("A02-RD-M|" + name.left(20) + "|針織圓領短|ABCDEFGHIJ|0"));
    EXPECT_EQ(db().find(gitem::gitemno, "A02")[gitem::gname], name);

    // With the parameter on, the delete takes the header of A02 and leaves its goods. It is
    // switched off while the window stays open, and the group shown next is then deleted together
    // with its goods.
    settings().set(param::deleteHeaderOnly, true);
    willAnswer(Answer::Yes);
    alt('D');
    settings().set(param::deleteHeaderOnly, false);
    const QString next = text("gitemno");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?", "是否確定刪除?"));
    EXPECT_FALSE(db().exists(gitem::gitemno, "A02"));
    EXPECT_EQ(members("A02", {goodno}).size(), 1);
    EXPECT_FALSE(db().exists(gitem::gitemno, next));
    EXPECT_THAT(members(next, {goodno}), IsEmpty());
}

TEST_F(GroupWindow, TheMatrixAddsOnlyTheCellsTheGroupLacks)
{
    alt('E');
    click("尺寸色盤");
    fill("標準售價", "500");
    fill("標準成本", "210");
    press(Qt::Key_F6);
    // BE in M exists already, so marking it adds no line and its price stays 1880. RD in L is new
    // and takes the 500 and 210 entered above.
    fillCell(0, "顏色代號", "BE");
    clickCell(0, "M");
    clickCell(0, "顏色代號");
    press(Qt::Key_Down);
    enter("RD");
    clickCell(1, "L");
    alt('O');
    // The first five of the six old lines are skipped, so this shows the last old line and the
    // single new one.
    EXPECT_THAT(rows({"項次", "顏色代號", "顏色名稱", "尺寸", "標準售價", "折數"}).mid(5),
                ElementsAre("6.0|GN|墨綠|L|1880.00|100", "7.0|RD|紅色|L|500.00|100"));
    willAnswer(Answer::Yes);
    save();
    EXPECT_THAT(messages(), ElementsAre(codeQuestion));
    using namespace goods;
    EXPECT_THAT(members("DR401", {goodno, listprice, scost, discrate, quantity}).mid(1, 1),
                ElementsAre("DR401-BE-M|1880|760|100|7"));
    EXPECT_THAT(members("DR401", {goodno, listprice, scost, discrate, quantity}).mid(6),
                ElementsAre("DR401-RD-L|500|210|100|0"));
}

TEST_F(GroupWindow, AQueryRunsFromNoDateToTheWorkingDay)
{
    // Returns the group on screen after the query. The last call below ignores it, because a query
    // without a hit is judged by its message.
    const auto query = [this](const QString& to, const QString& kind, const QString& name) {
        alt('R');
        fill("pchoice_x1.xendno", to);
        fill("combo1", kind);
        fill("getkey1", name);
        alt('O');
        return text("gitemno");
    };
    // A group without a date falls into a range that starts from no date, while TS101, dated one
    // day ahead, is found only when the range ends a day later.
    db().update(gitem::table, {{gitem::datadate, Value()}}, gitem::gitemno == "SH201");
    db().update(gitem::table, {{gitem::datadate, workingDate().addDays(1)}}, gitem::gitemno == "TS101");
    EXPECT_EQ(query(workingDate().toString("yyyy.MM.dd"), "上衣", ""), "SH201");
    EXPECT_EQ(query(workingDate().addDays(1).toString("yyyy.MM.dd"), "上衣", "T恤"), "TS101");
    query(workingDate().toString("yyyy.MM.dd"), "上衣", "T恤");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
}

TEST_F(GroupWindow, TheSupplierQueryFillsTheGroupsSupplier)
{
    // In browse mode the button opens nothing; the query comes up once the group is being edited.
    click("supbtn");
    EXPECT_EQ(frontName(), "gitem");
    alt('E');
    click("supbtn");
    fill("統一編號", "82345404");
    alt('O');
    EXPECT_EQ(focused(), "supno");
    EXPECT_EQ(text("supno") + text("supname"), "V004足下織襪企業社");
    save();
    EXPECT_EQ(db().find(gitem::gitemno, "DR401")[gitem::supno], "V004");
    // The supplier is chosen in the header, and the save passes it on to the goods of the group.
    EXPECT_THAT(members("DR401", {goods::supno}), testing::Each(testing::Eq("V004")));
}

TEST_F(GroupWindow, AnotherSeparatorCarriesTheGoodsToTheirNewCodes)
{
    // The goods are carried over and not made anew: the stock of 7 moves to the code with the
    // underscore, the old code disappears and the count stays at six.
    settings().set(param::codeSeparator, QString("_"));
    alt('E');
    fill("貨組名稱", "亞麻洋裝");
    willAnswer(Answer::Yes);
    save();
    EXPECT_THAT(messages(), ElementsAre(codeQuestion));
    EXPECT_THAT(members("DR401", {goods::goodno, goods::goodname, goods::quantity}).first(2),
                ElementsAre("DR401_BE_S|亞麻洋裝|7", "DR401_BE_M|亞麻洋裝|7"));
    EXPECT_EQ(members("DR401", {goods::goodno}).size(), 6);
    EXPECT_FALSE(db().exists(goods::goodno, "DR401-BE-S"));
}

class QuantityMatrix : public MasterTest {
protected:
    QStringList picked() const
    {
        QStringList lines;
        const MatrixPick pick = outcome().as<MatrixPick>().value();
        for (const auto& [code, quantity] : pick.lines)
            lines << code + u'|' + quantity.toString();
        return lines;
    }

    // The sample group has no red goods, so whatever this returns was created by the matrix.
    static QStringList created()
    {
        return stored(goods::table, goods::gitemno == "DR401" && goods::colorno == "RD",
                      {goods::goodno, goods::goodname, goods::color, goods::listprice, goods::line_no});
    }

    void startWithRed()
    {
        settings().set(param::matrixColourSource, '1');
        // RD is named twice but gives one row.
        settings().set(param::defaultColours, QString("RD,BE,RD"));
        open("addsizecolor2");
        enter("DR401", "", "99.5");
        EXPECT_THAT(rows({"顏色代號"}), ElementsAre("RD", "BE"));
        // The entries run along the cells, and an empty one passes a cell by: RD gets 2 in M and
        // -1 in L, then BE gets 3 in S.
        enter("", "", "2", "-1", "", "3");
    }
};

TEST_F(QuantityMatrix, TheGroupsColoursAreReplacedOnlyForAnotherGroup)
{
    open("addsizecolor2");
    alt('O');
    EXPECT_THAT(messages(), ElementsAre("請輸入貨組代號"));
    enter("DR401");
    EXPECT_THAT(headings(), ElementsAre("顏色代號", "顏色名稱", "S", "M", "L"));
    fillCell(1, "M", "4");
    press(Qt::Key_F5);
    // Leaving the group field without a new code keeps the 4 for GN. JN301 below brings its own
    // rows, and the 4 is no longer among the picks.
    enter("");
    EXPECT_THAT(rows({"顏色代號", "M"}), ElementsAre("BE|0", "GN|4"));

    press(Qt::Key_F5);
    enter("JN301");
    fillCell(0, "34", "5");
    alt('O');
    EXPECT_THAT(picked(), ElementsAre("JN301-BK-34|5"));
    EXPECT_FALSE(outcome().as<MatrixPick>()->replacesLines);
}

TEST_F(QuantityMatrix, MissingGoodsAreCreatedBeforeItCloses)
{
    startWithRed();
    // A failed insert keeps the window open with its entries, so the same key succeeds once
    // writing works again.
    breakWritesTo(goods::table);
    alt('O');
    EXPECT_THAT(messages(), ElementsAre("新增失敗"));
    ASSERT_EQ(frontName(), "addsizecolor2");

    mendWritesTo(goods::table);
    alt('O');
    EXPECT_THAT(picked(), ElementsAre("DR401-RD-M|2", "DR401-RD-L|-1", "DR401-BE-S|3"));
    EXPECT_THAT(created(), ElementsAre("DR401-RD-M|亞麻綁帶洋裝-RD-M|紅色|99.5|7"));
    EXPECT_EQ(db().find(goods::goodno, "DR401-BE-S")[goods::listprice], 1880);
}

TEST_F(QuantityMatrix, TheFirmCanForbidNewGoodsAndHaveLinesReplaced)
{
    settings().set(param::matrixAddsNoGoods, true);
    settings().set(param::matrixKeepsLines, false);
    startWithRed();
    alt('O');
    // Codes without goods are still handed back; the parameter only stops them from being created.
    EXPECT_EQ(picked().size(), 3);
    EXPECT_EQ(outcome().as<MatrixPick>()->price, 99.5_d);
    EXPECT_TRUE(outcome().as<MatrixPick>()->replacesLines);
    EXPECT_THAT(created(), IsEmpty());
}

TEST_F(QuantityMatrix, ACreatedGoodsNameIsCutToItsField)
{
    // 36 bytes, so that the name ends in the colour and the separator.
    const QString name = "春夏新款亞麻混紡寬鬆休閒七分袖開襟洋";
    db().update(gitem::table, {{gitem::gname, name}}, gitem::gitemno == "DR401");
    startWithRed();
    alt('O');
    // The separator, RD and the second separator fill bytes 37 to 40, so the M is lost from the
    // name but stays in the code.
    EXPECT_THAT(created(), ElementsAre("DR401-RD-M|" + name + "-RD-|紅色|99.5|7"));
}

} // namespace
} // namespace zf::test

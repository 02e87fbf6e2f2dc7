/*
 * Plays a user's work in the sales return window: typing, importing from a slip, saving, changing,
 * deleting, searching and printing. Keys and clicks go to the open window, and the results are
 * read back from its controls, its messages and the stored tables. Prepared answers must be queued
 * before the key that raises the question. Settings, too, are made before the window is opened or
 * the document is previewed. The printing tests save their return directly and look only at the
 * pages.
 */
#include "sales/returns/sales_return.h"
#include "sales/slip_test.h"
#include "services/operation_log.h"
#include "support/print_previews.h"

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

    // F6 goes to the lines, and the empty entry then passes over one cell without changing it, so
    // that typing starts at the goods code.
    void lineGrid()
    {
        press(Qt::Key_F6);
        enter("");
    }

    // Saving a new return asks whether to go on with another. The No has to be waiting before F3
    // is pressed. Saving a changed return asks nothing, so this helper doesn't suit that case.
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

// The columns that show how a line got its price: goods, quantity, standard price, percentage and
// price. Expected rows list their values in this order.
const QStringList priced{"貨品代號", "退貨數量", "標準售價", "折數%", "單價"};

TEST_F(ReturnWindow, AReturnPutsGoodsBackMovesToAnotherWarehouseAndIsDeleted)
{
    settings().set(param::operationLog, true);
    settings().set(param::salesReturnMonthByClosingDay, true);
    open("outpback");
    alt('A');
    EXPECT_EQ(text("tradeno"), "R00001");
    EXPECT_EQ(text("paymark"), "未沖");
    EXPECT_EQ(text("scmdbtn2"), "...");
    fill("ctmno", "C1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("addresss"), "台北市中山路1號");
    EXPECT_EQ(text("monthsec"), "1305");
    fill("stno", "W1");
    lineGrid();
    // Entries follow the column order, and an empty one accepts what the cell proposes. A
    // therefore takes 90 in place of its standard price, while B keeps the proposed 250: 3 x 90 +
    // 2 x 250 = 770, and the tax of 38.5 becomes 39.
    enter("A", "3", "", "", "90");
    enter("", "B", "2");
    saveNew();

    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::ctmno, outback::paymark, outback::amount,
                                        outback::tax, outback::tamount}),
                ElementsAre("R00001|C1|1|770|39|809"));
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|3|90|14", "R00001|2|B|2|250|25"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|103", "B|12"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));

    alt('E');
    fill("stno", "W2");
    fillCell(0, "退貨數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // The change of warehouse moves B's 2 along with A, though only A's quantity was edited. What
    // the first save put into W1 is taken out again.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|5", "W2|B|2"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|105", "B|12"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0", "W2|B|0"));
    EXPECT_FALSE(db().exists(outback::table) || db().exists(obitem::table));
    // A superset is enough, because the change in between and other actions may add entries of
    // their own.
    EXPECT_THAT(textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname != ""),
                        {sysapplog::cmdname, sysapplog::okmark}),
                testing::IsSupersetOf({"存檔|START", "存檔|COMMIT", "刪除|START", "刪除|COMMIT"}));
}

TEST_F(ReturnWindow, AFailedSaveLeavesNoStockMovedAndLogsItsRevert)
{
    settings().set(param::operationLog, true);
    startReturn();
    enter("A", "3");
    // Breaking the writes to warehouse stock only now lets the return be filled in normally and
    // fail during the save.
    breakWritesTo(dgoods::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    // Header and lines must vanish together with the stock movement, which shows that the save is
    // one transaction.
    EXPECT_FALSE(db().exists(outback::table) || db().exists(obitem::table));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    // The entry made at the start outlives the rollback, and a second one records the revert.
    EXPECT_THAT(textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname == "存檔"),
                        {sysapplog::tradeno, sysapplog::okmark}),
                ElementsAre("R00001|START", "R00001|REVERT"));
}

TEST_F(ReturnWindow, EachNumberingSchemePreviewsAndTakesItsNumber)
{
    // With today at 24 May 2024, year 113 of the ROC calendar, 0113052401 is 0, 113, 05, 24 and
    // the counter 01. R13050001 uses the last two digits of the year, the month and a counter of
    // four digits. Each scheme starts at 1 although returns numbered by the earlier ones exist.
    for (const auto& [scheme, number] :
         {std::pair{'0', "R00001"}, {'2', "0113052401"}, {'3', "R13050001"}, {'4', "1130524001"}}) {
        settings().set(param::salesReturnNumbering, scheme);
        startReturn();
        EXPECT_EQ(text("tradeno"), number);
        EXPECT_FALSE(isEditable("tradeno"));
        enter("A", "1");
        saveNew();
        EXPECT_TRUE(db().exists(outback::tradeno, number));
        alt('C');
    }
    // Under this scheme no number is filled in, so a save without typing one is refused.
    settings().set(param::salesReturnNumbering, '1');
    open("outpback");
    alt('A');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("銷退單號無法為空白,故不可存檔"));
}

TEST_F(ReturnWindow, ATypedLineIsPricedByTheFirmsRuleAndKeepsItsStandardPrice)
{
    // Gives C1 a last price of 77 for A, which rule '1' picks up. It has to be sold before the
    // return is typed.
    sell("C1", {{"A", 1, 77}});
    for (const auto& [rule, line] : {std::pair{'0', "A|2|100.00|100|100.00"},
                                     {'1', "A|2|100.00|77|77.00"},
                                     {'2', "A|2|100.00|90|90.00"},
                                     {'3', "A|2|100.00|80|80.00"}}) {
        settings().set(param::salesReturnPriceRule, rule);
        startReturn();
        enter("A", "2", "", "");
        // The standard price stays 100 whichever rule applies, and the percentage expresses the
        // price against it, as 77 of 100 is 77.
        EXPECT_THAT(rows(priced), ElementsAre(line)) << rule;
        alt('C');
    }
}

TEST_F(ReturnWindow, ASlipIsImportedByCustomerOrByNumberAndTypedLinesAreNotLostUnasked)
{
    settings().set(param::salesReturnPriceRule, '1');
    settings().set(param::batchSpareLines, "02");
    const QString slip = sell("C1", {{"A", 2, 0}, {"B", 1, 240}});
    startReturn();
    // Leaves the first line empty and types B into the second, so the grid holds something the
    // import could overwrite.
    press(Qt::Key_Down);
    enter("B");
    // The answers are used in order, one for each pass of the loop. No keeps the typed lines; Yes
    // replaces them with those of the slip, followed by the two spare lines set above.
    willAnswer({Answer::No, Answer::Yes});
    for (const QStringList& expected :
         {QStringList{"|0|0.00|0|0.00", "B|0|250.00|96|240.00"},
          QStringList{"A|2|0.00|0|100.00", "B|1|0.00|0|240.00", "|0|0.00|0|0.00", "|0|0.00|0|0.00"}}) {
        click("scmdbtn3");
        press(Qt::Key_Return);
        EXPECT_THAT(messages(), ElementsAre("目前退貨明細中有資料,是否刪除"));
        EXPECT_EQ(rows(priced), expected);
    }
    // The import also fills in the slip's number and totals its lines: 2 x 100 + 240 = 440.
    EXPECT_EQ(text("otradeno") + text("amount"), slip + "440");
    saveNew();
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|2|100|10", "R00001|2|B|1|240|12"));

    alt('A');
    fill("otradeno", "S9");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    // Alters the address on the stored slip only, so that finding it in the return proves it came
    // from the slip and not from the customer.
    db().update(outp::table, {{outp::addresss, "倉庫後門"}}, outp::tradeno == slip);
    fill("otradeno", slip);
    click("scmdbtn3");
    EXPECT_EQ(text("ctmno") + text("addresss") + text("amount"), "C1倉庫後門440");

    alt('A');
    // Neither a customer nor a slip number is given here, and the button stays silent instead of
    // asking or complaining.
    click("scmdbtn3");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ReturnWindow, TheSaveDropsEmptyLinesAndKeepsTheOthersNumbers)
{
    const QString slip = sell("C2", {{"A", 1, 100}, {"B", 1, 250}, {"A", 2, 90}});
    startReturn("C2");
    click("scmdbtn3");
    press(Qt::Key_Return);
    // A quantity of 0 counts as empty, so the middle line is dropped. The third keeps number 3,
    // leaving a gap, unlike a quotation, whose lines close up.
    fillCell(1, "退貨數量", "0");
    saveNew();
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|1|100|5", "R00001|3|A|2|90|9"));
}

TEST_F(ReturnWindow, TheCellsAndTheTaxOpenTheirDialogs)
{
    sell("C1", {{"A", 1, 77}});
    settings().set(param::typedTax, true);
    startReturn();
    enter("A");
    rightClickCell(0, "退貨數量");
    // The quantity dialog adds up packs: 2 x 12 + 1 x 6 + 3 = 33. The number of the first pack is
    // stored too, as pqty1.
    enter("2", "12", "1", "6", "3");
    click("okbtn");
    // Clearing the price first makes sure that the 77 stored later comes from the price dialog,
    // which offers the earlier sale.
    fillCell(0, "單價", "0");
    doubleClickCell(0, "單價");
    press(Qt::Key_Return);
    rightClickCell(0, "貨品名稱");
    enter("破損");
    click("okbtn");
    rightClick("tax");
    // The 10 is a rate: 33 x 77 = 2541, of which 10% is 254.1, kept as 254.
    enter("10");
    click("okbtn");
    EXPECT_EQ(text("amount") + "|" + text("tax") + "|" + text("tamount"), "2541|254|2795");
    saveNew();
    EXPECT_THAT(stored(obitem::table, {obitem::tradeqty, obitem::pqty1, obitem::saleprice, obitem::rem}),
                ElementsAre("33|2|77|破損"));
}

TEST_F(ReturnWindow, TheBatchPickerOffersWhatTheCustomerHasReturned)
{
    // B is returned on two lines, yet the picker lists it once.
    salesReturns().save(documentOf(salesReturns(), "C1", {{"B", 1, 240}, {"B", 2, 240}}));
    settings().set(param::costRule, false);
    startReturn();
    click("xbrowse1.scmdbtn5");
    click("opkey1/銷退資料檔");
    click("loadbtn");
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("B"));
    clickCell(0, "選擇");
    fillCell(0, "本次出貨數", "3");
    click("okbtn");
    // The picked line takes the standard price of 250 and not the 240 of the earlier return, so 3
    // of them make 750.
    EXPECT_THAT(rows({"貨品代號", "退貨數量", "單價", "單位成本"}), ElementsAre("B|3|250.00|180.00"));
    EXPECT_EQ(text("amount"), "750");
}

// The return hides each of the goods' group, colour and size columns by its own switch; the slip and the quotation
// show all three once a switch holds something other than '0' or '1'.
TEST_F(ReturnWindow, EachAttributeColumnFollowsItsOwnSwitchWhereTheSlipShowsAllThree)
{
    settings().set(param::showGroupColumn, '0');
    settings().set(param::showColourColumn, '?');
    settings().set(param::showSizeColumn, '1');
    for (const auto& [window, groupShown] : {std::pair{"outpback", false}, {"output", true}, {"quot", true}}) {
        open(window);
        EXPECT_EQ(headings().contains("貨組代號"), groupShown) << window;
        EXPECT_TRUE(headings().contains("顏色") && headings().contains("尺寸")) << window;
        alt('C');
    }
}

TEST_F(ReturnWindow, TheQueryAndTheBrowseFindReturns)
{
    settings().set(param::operationLog, true);
    // The order fixes the numbers: C2 owns R00001, and C1 owns R00002 and R00003.
    for (const char* customer : {"C2", "C1", "C1"})
        salesReturns().save(documentOf(salesReturns(), customer, {{"A", 1, 1}}));
    open("outpback");
    alt('R');
    fill("客戶代號", "C1");
    click("okbtn");
    EXPECT_THAT(rows({"退貨單號", "客戶名稱"}), ElementsAre("R00002|永豐行", "R00003|永豐行"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "R00003");
    // The log names the return that the query found, not the one shown before it.
    EXPECT_THAT(
        textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname == "查詢"), {sysapplog::tradeno}),
        ElementsAre("R00003"));

    // Leaving the query without a choice must keep the return that was on show.
    alt('R');
    click("quitbtn");
    EXPECT_EQ(text("tradeno"), "R00003");

    alt('M');
    choose("排序欄位", "客戶代號");
    fill("速查", "C2");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // R00001 is C2's only return, so arriving there from R00003 shows that the search followed the
    // chosen column.
    EXPECT_EQ(text("tradeno"), "R00001");
}

// A line the save drops adds nothing to the total, though it has a quantity and a price.
TEST_F(ReturnWindow, ALineWithoutGoodsWeighsNothing)
{
    settings().set(param::skipBelowCostWarning, true);
    startReturn();
    enter("A", "1");
    press(Qt::Key_Down);
    fillCell(1, "退貨數量", "2");
    fillCell(1, "單價", "50");
    clickCell(0, "退貨數量");
    EXPECT_THAT(rows(priced), ElementsAre("A|1|100.00|100|100.00", "|2|0.00|0|50.00"));
    saveNew();
    // Counting the line without goods would add 2 x 50 and make the amount 200.
    EXPECT_THAT(stored(outback::table, {outback::amount, outback::tax, outback::tamount}), ElementsAre("100|5|105"));
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|1|100|5"));
}

TEST_F(ReturnWindow, PartOfASlipComesBackByItsNumber)
{
    Document sale = documentOf(salesSlips(), "C1", {{"A", 5, 90}, {"B", 2, 240}});
    // The currency, the rate and the tax kind are set on the slip to see which of them the return
    // takes over. The balance of 930 is 5 x 90 + 2 x 240, with no tax on top and no conversion by
    // the rate.
    sale.header.set(outp::curtype, "USD").set(outp::exrate, 30).set(outp::taxmark, 2);
    const QString slip = salesSlips().save(sale);
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|930", "C2|0"));
    open("outpback");
    alt('A');
    fill("otradeno", slip);
    click("scmdbtn3");
    EXPECT_EQ(text("ctmno") + text("curtype"), "C1USD");
    fill("stno", "W2");
    fillCell(0, "退貨數量", "2");
    // Setting B to 0 leaves it out of the return, so its stock stays at 8 after the sale.
    fillCell(1, "退貨數量", "0");
    saveNew();
    // The tax kind is the return's own (added): 2 at 90 is 180 and 9 of tax.
    EXPECT_THAT(stored(outback::table, {outback::ctmno, outback::stno, outback::curtype, outback::exrate,
                                        outback::taxmark, outback::amount, outback::tax, outback::tamount}),
                ElementsAre("C1|W2|USD|30|1|180|9|189"));
    EXPECT_THAT(returnLines(), ElementsAre("R00001|1|A|2|90|9"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|95", "W1|B|8", "W2|A|2"));
    // The customer still owes the full 930: a return moves goods but doesn't lower the balance.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|930", "C2|0"));
}

using ReturnPrint = PrintPreviews<ReturnWindow>;

TEST_F(ReturnPrint, TheParameterChoosesTheLayoutAndThePagesAreFilled)
{
    const QString number = salesReturns().save(documentOf(salesReturns(), "C1", {{"A", 3, 100}, {"B", 1, 250}}));
    for (const auto& [layout, name] :
         {std::pair{'0', "rpoutbackfmt"}, {'1', "rpoutbackfmta5"}, {'2', "rpoutbackfmt300"}}) {
        settings().set(param::salesReturnLayout, layout);
        const Printed& back = preview("poutpback", number);
        EXPECT_EQ(back.layout, name);
        // The two lines are padded to the ten rows of a page.
        EXPECT_EQ(back.rows.size(), 10);
        EXPECT_THAT(back.text(), HasText("578"));
    }
    settings().set(param::salesReturnLayout, '0');
    // The last argument leaves the prices out. The line amount, the total and the total in words
    // must all be gone, since one left over would reveal the price.
    const QString text = preview("poutpback", number, true).text();
    EXPECT_FALSE(text.contains("300") || text.contains("578") || text.contains("伍佰")) << text.toStdString();
}

TEST_F(ReturnPrint, TheSizeLayoutsMergeByGroupAndPriceWithoutFillerRows)
{
    // These are character positions in the goods code: in AB12-WH-S, characters 1 to 4 give the
    // group AB12 and character 9 the size S.
    settings().set(param::groupCodeFrom, "01");
    settings().set(param::groupCodeTo, "04");
    settings().set(param::sizeCodeFrom, "09");
    settings().set(param::sizeCodeTo, "09");
    const QString number = salesReturns().save(
        documentOf(salesReturns(), "C1", {{"AB12-WH-S", 2, 100}, {"AB12-WH-M", 3, 100}, {"AB12-WH-L", 1, 120}}));

    settings().set(param::salesReturnLayout, '3');
    const Printed& bySize = preview("poutpback", number, true);
    // S and M share the price 100 and merge into 5 pieces, listed as M/3,S/2, while L at 120 stays
    // apart. The grouping still goes by price although the printed price is 0. The third row marks
    // the end, and blank rows follow up to ten.
    EXPECT_THAT(textsOf(bySize.rows, {obitem::line_no, obitem::goodno, Field("ctmgno", type::memo), obitem::rem,
                                      obitem::tradeqty, obitem::saleprice})
                    .mid(0, 3),
                ElementsAre("1|AB12|AB12|M/3,S/2|5|0", "2|AB12|AB12|L/1|1|0", "3|***以下空白***|||0|0"));
    EXPECT_EQ(bySize.rows.size(), 10);

    const Printed& grid = preview("poutbcolor", number);
    EXPECT_EQ(grid.layout, "rpoutb");
    // Here exactly two rows come out, with neither an end mark nor padding. 5 x 100 + 120 = 620,
    // and 31 of tax makes 651.
    EXPECT_THAT(textsOf(grid.rows, {obitem::tradeqty, obitem::saleprice}), ElementsAre("5|100", "1|120"));
    EXPECT_EQ(grid.variable("nTotm1"), Value(620));
    EXPECT_THAT(grid.lines(), testing::Contains(HasText("營 業 稅|31")));
    EXPECT_THAT(grid.lines(), testing::Contains(HasText("退貨總計|651")));
}

TEST_F(ReturnPrint, ColoursOfLongGroupCodesStayApart)
{
    // The codes differ only at the seventeenth character and the price is the same, so comparing a
    // shortened code would merge the two colours into one row of 3.
    const QString number = salesReturns().save(
        documentOf(salesReturns(), "C1", {{"ABCDEFGHIJKL-RED1-S", 1, 10}, {"ABCDEFGHIJKL-RED2-S", 2, 10}}));
    EXPECT_THAT(textsOf(preview("poutbcolor", number).rows, {obitem::tradeqty}), ElementsAre("1", "2"));
}

} // namespace
} // namespace zf::test

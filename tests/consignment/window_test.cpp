/*
 * Drives the placement, return and sale windows as a user would, with keys, cells, buttons and
 * answers, and compares what they show with what is stored. The tests follow a document through
 * numbering, stock checks, fetching from a placement, links between placements and sales, tax and
 * logging. Stock on the customers' counters and in the warehouses ties the documents together: a
 * placement moves goods to a customer, and a sale or return takes them off again. An answer has to
 * be set before the click that raises its question, and reading the messages empties their list.
 * Several tests save documents directly, bypassing the windows, to set up what a window then
 * meets.
 */
#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using ConsignmentWindows = ConsignmentTest;

TEST_F(ConsignmentWindows, EachKindNumbersOnItsOwnCounterAndTheSaleItsSlipInTheSlipsSequence)
{
    // The working day is 2024-05-24, year 113 of the ROC calendar. Style '2' shows it as 1130524
    // with a two-digit count behind, while '3' and '5' show 1305 for the month and a four-digit
    // count.
    settings().set(param::placementNumbering, '2');
    settings().set(param::consignmentReturnNumbering, '3');
    settings().set(param::consignmentSaleNumbering, '5');
    // An ordinary sales slip takes S00001 first, so the consignment sale's own slip has to come
    // out as S00002.
    salesSlips().save(documentOf(salesSlips(), "C2", {{"B", 1, 250}}));
    for (const auto& [window, number] : {std::pair{"cabinet", "0113052401"},
                                         {"upob", "H13050001"},
                                         {"upoi", "J13050001"},
                                         {"cabinet", "0113052402"}}) {
        start(window);
        // The placement keeps its number in another field. The comparison goes through a string
        // view because two plain character pointers would compare addresses.
        EXPECT_EQ(text(window == std::string_view("cabinet") ? "cabino" : "upno"), number);
        fillCell(0, "貨品代號", "A");
        saveNew();
        alt('C');
    }
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::tradeno}), ElementsAre("J13050001|S00002"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::upno}), ElementsAre("S00001|", "S00002|J13050001"));
}

TEST_F(ConsignmentWindows, ATypedNumberMustBeNewAndNotBlank)
{
    // At '1' the user types the number, so the window starts with it blank and the save has to
    // refuse that.
    settings().set(param::consignmentReturnNumbering, '1');
    start("upob");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("退回單號無法為空白,故不可存檔"));
    fill("upno", "R1");
    saveNew();

    alt('A');
    fill("upno", "R1");
    // Leaving the field already checks the number, before there is anything to save.
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_THAT(stored(upob::table, {upob::upno}), ElementsAre("R1"));
}

TEST_F(ConsignmentWindows, ATypedSaleNumberStoredMeanwhileIsRefusedBeforeItsSlipTakesANumber)
{
    settings().set(param::consignmentSaleNumbering, '1');
    start("upoi");
    fill("upno", "U1");
    // U1 is still free at this point, so the check on entry lets it pass; the save has to look
    // again.
    press(Qt::Key_Return);
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");

    // Another sale stores U1 while the window is open, under a slip number given outright.
    Document other = consignmentSales().blank(today());
    other.header.set(upoi::upno, "U1").set(upoi::ctmno, "C2").set(upoi::tradeno, "S00009");
    consignmentSales().save(other);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    // Still blank: the refusal came before a slip number was drawn. This is why U2 gets S00001
    // further down.
    EXPECT_EQ(text("tradeno"), "");

    // Given up, it has used no number of the slips.
    press(Qt::Key_F4);
    start("upoi");
    fill("upno", "U2");
    press(Qt::Key_Return);
    fillCell(0, "貨品代號", "A");
    saveNew();
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::ctmno, upoi::tradeno}),
                ElementsAre("U1|C2|S00009", "U2|C1|S00001"));
}

TEST_F(ConsignmentWindows, TheSalesTaxToolsRecomputeItsTotalsAndItsSlipTakesThem)
{
    settings().set(param::typedTax, true);
    settings().set(param::useCustomTaxRate, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    press(Qt::Key_Tab);
    // 2 × 90, C1's 90 % of 100, and 5 % added.
    EXPECT_EQ(totals(), "180|9|189");

    // What is typed here is a rate, not an amount: 3 % of 180 is 5.4, rounded to 5.
    rightClick("tax");
    enter("3");
    click("okbtn");
    EXPECT_EQ(totals(), "180|5|185");

    // The second tool sets the rate for the sale, and the 10 % is taken up when its panel is quit.
    click("scmdbtn17");
    enter("10");
    click("quitbtn");
    EXPECT_EQ(totals(), "180|18|198");

    // 90 / 1.1 is 81.82, and 2 × 81.82 rounds to 164 at the sale's whole units.
    click("form1.scmdbtn4");
    EXPECT_THAT(rows({"單價", "小計"}), ElementsAre("81.82|164"));
    EXPECT_EQ(totals(), "164|16|180");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount, outp::taxrate, outp::taxmark}),
                ElementsAre("164|16|180|10|1"));
    // The slip's lines hold the two prices the other way round from the sale's: here saleprice is
    // the net price and saleprice2 the list price.
    EXPECT_THAT(stored(opitem::table, {opitem::saleprice, opitem::saleprice2, opitem::taxamt, opitem::taxrate}),
                ElementsAre("81.82|100|16|10"));
}

TEST_F(ConsignmentWindows, ASaleAndAReturnTakeThePlacementsLinesAtItsPricesAfterAskingWhenTheyHaveGoods)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1").set(cabinet::salesno, "R1");
    placement.lines.append()
        .set(cabitem::goodno, "A")
        .set(cabitem::tradeqty, 10)
        .set(cabitem::saleprice, 100)
        .set(cabitem::discrate, 80);
    placement.lines.append()
        .set(cabitem::goodno, "B")
        .set(cabitem::tradeqty, 5)
        .set(cabitem::saleprice, 250)
        .set(cabitem::discrate, 90);
    // The net prices agree with the discounts: 80 % of 100 is 80, and 90 % of 250 is 225.
    placement.lines[0].set(cabitem::saleprice2, 80);
    placement.lines[1].set(cabitem::saleprice2, 225);
    placements().save(placement);
    const QStringList placed{"A|10|100.00|80|80.00|800", "B|5|250.00|90|225.00|1125"};

    start("upoi");
    fillCell(0, "貨品代號", "B");
    press(Qt::Key_Down);
    // Declining leaves the typed line and the empty one below it as they were, and no list opens.
    willAnswer(Answer::No);
    click("scmdbtn3");
    EXPECT_THAT(messages(), ElementsAre("此寄售銷貨單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("B", ""));
    // Agreeing opens the list of placements; the typed B goes when one is chosen from it.
    willAnswer(Answer::Yes);
    click("scmdbtn3");
    EXPECT_THAT(messages(), ElementsAre("此寄售銷貨單已有資料,是否刪除重新抓入"));
    ASSERT_EQ(frontName(), "lookcab");
    press(Qt::Key_Return);
    EXPECT_THAT(rows({"貨品代號", "數量", "售價", "折數%", "單價", "小計"}), ElementsAre(placed[0], placed[1]));
    EXPECT_EQ(text("cabino"), "G00001");
    // 10 × 80 + 5 × 225.
    EXPECT_EQ(text("amount"), "1925");
    saveNew();
    // The lines are numbered afresh from 1, and take the warehouse from the placement's header.
    EXPECT_THAT(stored(upoitem::table, {upoitem::goodno, upoitem::pkno, upoitem::stno}),
                ElementsAre("A|1|W1", "B|2|W1"));
    // The placement had put 10 and 5 on C1's counter, and the sale of the same quantities leaves
    // nothing.
    EXPECT_THAT(counters(), ElementsAre("C1|A|0", "C1|B|0"));
    alt('C');

    // Started without a customer, the return gets both customer and representative from the
    // placement. It has no lines with goods yet, so nothing is asked.
    start("upob", "");
    fill("cabino", "G00001");
    click("scmdbtn3");
    EXPECT_THAT(rows({"貨品代號", "數量", "標準售價", "折數%", "單價", "小計"}), ElementsAre(placed[0], placed[1]));
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("salesno"), "R1");
}

TEST_F(ConsignmentWindows, AStockCheckSumsEachGoodsOverItsLinesAndRefusesBeforeANumberIsTaken)
{
    // This switch governs the placement's check against the warehouse; the consignment sale has a
    // switch of its own, set further down.
    settings().set(param::checkStockOnSale, true);
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "60");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "A");
    fillCell(1, "寄櫃數量", "50");
    // Neither 60 nor 50 is over the 100 in stock, but their sum of 110 is, so the lines have to be
    // added up by goods.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數為100不足"));
    EXPECT_EQ(front().mode(), Mode::New);
    // 60 + 40 is exactly what is there, which is enough.
    fillCell(1, "寄櫃數量", "40");
    saveNew();
    // The first number, so the refused save had not used one up.
    EXPECT_EQ(text("cabino"), "G00001");
    alt('C');

    // The 100 just placed are now C1's, and B was not placed at all. The message names the
    // quantity for A and leaves it out for B.
    settings().set(param::checkStockOnConsignmentSale, true);
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "60");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "A");
    fillCell(1, "數量", "50");
    press(Qt::Key_Down);
    fillCell(2, "貨品代號", "B");
    fillCell(2, "數量", "1");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數為100不足", "目前B的庫存數不足"));
    // The sale writes a sales slip as well, and a refused one must not leave it behind.
    EXPECT_FALSE(db().exists(outp::table));

    // What the stored sale took counts as there when it is edited.
    fillCell(1, "數量", "40");
    // With a quantity of zero B no longer counts as short, though C1 holds none.
    fillCell(2, "數量", "0");
    saveNew();
    EXPECT_EQ(text("upno"), "J00001");
    alt('E');
    // The counter is at 0 after the sale. Its own 100 are added back before the 99 now wanted are
    // compared.
    fillCell(0, "數量", "59");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre());
    EXPECT_THAT(counters(), ElementsAre("C1|A|1"));

    // A sale needs a running number for its slip, so the setting for typed slip numbers stops the
    // save, even of a sale that already has its slip.
    settings().set(param::slipNumbering, '1');
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("銷貨單號請設定為流水號"));
}

// The stored placement gives back what it took only at the warehouse that it took it from.
TEST_F(ConsignmentWindows, AnEditedPlacementsOwnQuantityIsThereOnlyAtItsStoredWarehouse)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    // This takes the whole stock of A at W1, so a later save can pass only if its own 100 are
    // counted as there again.
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 100);
    placements().save(placement);
    ASSERT_THAT(warehouseStock(), ElementsAre("W1|A|0", "W1|B|10"));

    settings().set(param::checkStockOnSale, true);
    open("cabinet");
    // Saved unchanged, it needs 100 with 0 in stock and passes.
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre());
    EXPECT_EQ(front().mode(), Mode::Browse);

    alt('E');
    // W2 has no A. The 100 would return to W1, which is no help to a placement from W2.
    fill("stno", "W2");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數不足"));
    EXPECT_EQ(front().mode(), Mode::Edit);
    // The refused edit has moved nothing between the warehouses.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|0", "W1|B|10"));
}

TEST_F(ConsignmentWindows, APlacementLineIsLinkedToASaleLineOfItsGoodsAndKeepsADetailedRemark)
{
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::tradeno, "S00009");
    sale.lines.append().set(upoitem::goodno, "B").set(upoitem::tradeqty, 1);
    sale.lines.append().set(upoitem::goodno, "A").set(upoitem::tradeqty, 2);
    consignmentSales().save(sale);

    start("cabinet");
    // Without goods on the line there is nothing to look for, so the window asks for the code
    // instead of opening the list.
    doubleClickCell(0, "寄銷單號");
    EXPECT_THAT(messages(), ElementsAre("請輸入貨品代號"));
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "2");
    doubleClickCell(0, "寄銷單號");
    EXPECT_EQ(frontName(), "seekupoi2");
    EXPECT_THAT(rows({"寄售銷貨單號", "客戶名稱", "寄銷序", "寄銷數"}), ElementsAre("J00001|永豐行|2|2"));
    press(Qt::Key_Return);
    EXPECT_THAT(rows({"寄銷單號", "寄銷序"}), ElementsAre("J00001|2"));

    click("scmdbtn9");
    EXPECT_EQ(frontName(), "editrem");
    type("三樓專櫃");
    click("quitbtn");
    saveNew();
    EXPECT_THAT(stored(cabinet::table, {cabinet::rem2}), ElementsAre("三樓專櫃"));
    // Saving the placement adds its 2 to the linked sale line's refilled quantity and leaves the
    // other line alone.
    EXPECT_THAT(stored(upoitem::table, {upoitem::pkno, upoitem::shipqty}), ElementsAre("1|0", "2|2"));
}

// The refill moves with the link, and a sale number must be on file.
TEST_F(ConsignmentWindows, APlacementsEditedLinkMovesItsRefillToTheOtherSaleLine)
{
    // Two sales with the same goods give the link somewhere to move to.
    for (const char* slip : {"S00008", "S00009"}) {
        Document sale = consignmentSales().blank(today());
        sale.header.set(upoi::ctmno, "C1").set(upoi::tradeno, slip);
        sale.lines.append().set(upoitem::goodno, "A").set(upoitem::tradeqty, 5);
        consignmentSales().save(sale);
    }
    const auto refilled = [] { return stored(upoitem::table, {upoitem::upno, upoitem::pkno, upoitem::shipqty}); };
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "2");
    doubleClickCell(0, "寄銷單號");
    ASSERT_EQ(frontName(), "seekupoi2");
    // Takes the first line offered, which is J00001's.
    press(Qt::Key_Return);
    saveNew();
    EXPECT_THAT(refilled(), ElementsAre("J00001|1|2", "J00002|1|0"));

    alt('E');
    // A number that is not on file is refused and the focus stays in the cell; it must be put
    // right before going on.
    fillCell(0, "寄銷單號", "X9");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "upno");
    fillCell(0, "寄銷單號", "J00002");
    fillCell(0, "寄銷序", "1");
    press(Qt::Key_F3);
    // The stored line's 2 are taken back from J00001 and put on J00002. Adding without taking back
    // would leave 2 on both.
    EXPECT_THAT(refilled(), ElementsAre("J00001|1|0", "J00002|1|2"));
    EXPECT_THAT(stored(cabitem::table, {cabitem::upno, cabitem::upkno}), ElementsAre("J00002|1"));

    // Quitting the list leaves the link; OK where no line is left to choose clears it.
    alt('E');
    doubleClickCell(0, "寄銷單號");
    press(Qt::Key_Escape);
    EXPECT_THAT(rows({"寄銷單號", "寄銷序"}), ElementsAre("J00002|1"));
    // The sale lines are removed directly in the database so that the list opens empty while the
    // placement still holds its link.
    db().remove(upoitem::table, upoitem::goodno == "A");
    doubleClickCell(0, "寄銷單號");
    ASSERT_EQ(frontName(), "seekupoi2");
    EXPECT_TRUE(rows({"寄售銷貨單號"}).empty());
    alt('O');
    EXPECT_THAT(rows({"寄銷單號", "寄銷序"}), ElementsAre("|0"));
}

// The placement only warns of a customer that is not on file, and stores it; the others refuse it.
TEST_F(ConsignmentWindows, ACustomerNotOnFileIsWarnedOfByThePlacementAndRefusedByTheOthers)
{
    for (const auto& [window, stays] : {std::pair{"cabinet", true}, {"upob", false}, {"upoi", false}}) {
        SCOPED_TRACE(window);
        open(window);
        alt('A');
        fill("ctmno", "C9");
        press(Qt::Key_Tab);
        EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
        // In spite of its name, a true value means that the focus has moved on: the placement lets
        // the field go, the other two hold it.
        EXPECT_EQ(focused() != "ctmno", stays);
        EXPECT_EQ(text("ctmno"), "C9");
        press(Qt::Key_F4);
        alt('C');
    }
    // The warning comes once more in a new placement, and the save then puts the goods on C9's
    // counter all the same.
    start("cabinet", "C9");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "1");
    saveNew();
    EXPECT_THAT(counters(), ElementsAre("C9|A|1"));
}

// What the sale's fetch and the return's load do when there is nothing to take.
TEST_F(ConsignmentWindows, FetchingAPlacementWithoutLinesOrForACustomerWithoutPlacements)
{
    Document placement = placements().blank(today());
    // A placement with a header but no lines, which can be chosen and yet gives nothing.
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W2");
    placements().save(placement);

    start("upoi", "C2");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    willAnswer(Answer::Yes);
    click("scmdbtn3");
    // The question comes before the search, so agreeing to it does not yet mean that there is
    // something to fetch.
    EXPECT_THAT(messages(), ElementsAre("此寄售銷貨單已有資料,是否刪除重新抓入", "此客戶無寄售出貨單資料"));
    fill("ctmno", "C1");
    press(Qt::Key_Tab);
    willAnswer(Answer::Yes);
    click("scmdbtn3");
    // The list does open for C1, and its one placement is chosen.
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此寄售銷貨單已有資料,是否刪除重新抓入", "此寄售出貨單無資料"));
    // In both cases the typed line survives the answer, and the sale does not take the number of
    // the empty placement.
    EXPECT_THAT(rows({"貨品代號", "數量"}), ElementsAre("A|1"));
    EXPECT_EQ(text("cabino"), "");
    press(Qt::Key_F4);
    alt('C');

    // The return takes the placement's customer and warehouse and is left without lines.
    start("upob", "C2");
    fillCell(0, "貨品代號", "A");
    fill("cabino", "G00001");
    press(Qt::Key_Tab);
    willAnswer(Answer::Yes);
    click("scmdbtn3");
    EXPECT_THAT(messages(), ElementsAre("此退回單已有資料,是否刪除重新抓入"));
    EXPECT_TRUE(rows({"貨品代號"}).empty());
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("stno"), "W2");
}

TEST_F(ConsignmentWindows, TheReturnsBarcodePanelTakesATypedQuantityForTheGoodsScannedLast)
{
    // C1 holds B at 240 with 80 %, while A is left without such a row to show what a return does
    // then.
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate, cgoods::price},
                    {{"C1", "B", 80, 240}});
    start("upob");
    click("readbarcode");
    // The barcodes are of B and then A, so A is the goods scanned last.
    enter("4710002", "4710001");
    EXPECT_EQ(text("getkey19"), "A");
    // Moves the entry from the barcode to the quantity, and locks the barcode field until a
    // quantity is entered.
    click("scmdbtn11");
    EXPECT_EQ(text("getkey20"), "1");
    EXPECT_FALSE(isEditable("getkey18"));
    // The 3 replaces A's scanned 1 and is not added to it; the focus then goes back for the next
    // barcode.
    enter("3");
    EXPECT_EQ(focused(), "getkey18");
    EXPECT_FALSE(isEditable("getkey20"));
    // A second scan of B raises its line to 2 and starts no new one.
    enter("4710002");
    // B at what C1 holds it at, 240 less 20 %; A not held, so at nothing.
    EXPECT_THAT(rows({"貨品代號", "數量", "標準售價", "折數%", "單價", "小計"}),
                ElementsAre("B|2|240.00|80|192.00|384", "A|3|0.00|90|0.00|0"));
    // 2 + 3 pieces; the amount is 2 × 192 for B alone.
    EXPECT_EQ(text("totqty"), "5");
    EXPECT_EQ(text("tamount"), "384");
    saveNew();
    EXPECT_THAT(stored(upob::table, {upob::totqty, upob::tamount}), ElementsAre("5|384"));
    EXPECT_FALSE(isShown("getkey18"));
}

// A copied line is a line of its own: a new serial, and nothing yet refilled against it.
TEST_F(ConsignmentWindows, ACopiedLineHasItsOwnSerialAndNothingRefilled)
{
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "2");
    // The copy takes goods and quantity, but both its item number and its serial go on to 2.
    click("xbrowse1.scmdbtn3");
    EXPECT_EQ(focused(), "goodno");
    EXPECT_THAT(rows({"貨品代號", "寄櫃數量", "項次", "上櫃序"}), ElementsAre("A|2|1.0|1", "A|2|2.0|2"));
    saveNew();

    // Serials handed out and then undone are handed out again.
    for (int time = 0; time < 2; ++time) {
        alt('E');
        // Pressing Down on the last line adds a third, which would get serial 4 the second time
        // round if giving up did not free the 3.
        clickCell(1, "寄櫃數量");
        press(Qt::Key_Down);
        fillCell(2, "貨品代號", "B");
        EXPECT_EQ(cell(2, "上櫃序"), "3");
        press(Qt::Key_F4);
    }
    alt('C');

    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::tradeno, "S00009");
    sale.lines.append().set(upoitem::goodno, "A").set(upoitem::tradeqty, 3);
    consignmentSales().save(sale);
    Document refill = placements().blank(today());
    refill.header.set(cabinet::ctmno, "C1");
    // Goods, sale number and line serial make the link, and saving puts 1 on the sale line's
    // refilled quantity.
    refill.lines.append()
        .set(cabitem::goodno, "A")
        .set(cabitem::tradeqty, 1)
        .set(cabitem::upno, "J00001")
        .set(cabitem::upkno, 1);
    placements().save(refill);

    open("upoi");
    alt('E');
    clickCell(0, "數量");
    // The copied sale line keeps the quantity of 3 but starts with 0 refilled, as the placement is
    // linked to serial 1.
    click("xbrowse1.scmdbtn3");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(upoitem::table, {upoitem::line_no, upoitem::pkno, upoitem::tradeqty, upoitem::shipqty}),
                ElementsAre("1|1|3|1", "2|2|3|0"));
    // The header remembers the highest serial given out.
    EXPECT_THAT(stored(upoi::table, {upoi::imaxno}), ElementsAre("2"));
}

// What the customer holds, less what the stored return took back; each goods summed over its lines.
TEST_F(ConsignmentWindows, AReturnsStockCheckLooksAtWhatItsCustomerHolds)
{
    settings().set(param::checkStockOnConsignmentReturn, true);
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    // C1 gets 10 of A and nothing of B, which are the two sorts of shortage tested below.
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 10);
    placements().save(placement);

    start("upob");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "6");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "A");
    fillCell(1, "數量", "5");
    press(Qt::Key_Down);
    fillCell(2, "貨品代號", "B");
    fillCell(2, "數量", "1");
    press(Qt::Key_F3);
    // 6 + 5 is 11, over the 10 held, although neither line is over it alone.
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數為10不足", "目前B的庫存數不足"));
    EXPECT_EQ(front().mode(), Mode::New);
    // The number is already in the window, but no return has been stored under it.
    EXPECT_EQ(text("upno"), "H00001");
    EXPECT_EQ(db().count(upob::table), 0);

    // 6 + 4 uses up exactly what is held, and a zero of B asks for nothing.
    fillCell(1, "數量", "4");
    fillCell(2, "數量", "0");
    saveNew();
    EXPECT_THAT(counters(), ElementsAre("C1|A|0"));

    // Its own ten count as there again; C2 holds none.
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre());
    alt('E');
    // The ten taken back belong to C1, so they do not help a return from C2.
    fill("ctmno", "C2");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數不足"));
    EXPECT_EQ(front().mode(), Mode::Edit);
    // C1's counter keeps the state of the stored return, as the refused edit changes nothing.
    EXPECT_THAT(counters(), ElementsAre("C1|A|0"));
}

TEST_F(ConsignmentWindows, ANewPlacementWarnsOfStockBelowItsSafetyLevel)
{
    // Of the 100 in stock, placing 5 leaves 95, which is not below the level; placing 6 leaves 94,
    // and that warns.
    db().update(goods::table, {{goods::safeqty, 95}}, goods::goodno == "A");
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "5");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre());
    fillCell(0, "寄櫃數量", "6");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("注意!銷貨後,庫存量將小於安全庫存"));
    // It is a warning and no refusal: the quantity stays and the placement can be saved.
    EXPECT_THAT(rows({"貨品代號", "寄櫃數量"}), ElementsAre("A|6"));
    saveNew();

    alt('E');
    // The same shortfall in an edit goes without a warning, as this check is for new placements.
    fillCell(0, "寄櫃數量", "7");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre());
}

TEST_F(ConsignmentWindows, FunctionKeysMoveToTheCustomerTheLinesAndTheDate)
{
    // The date field has a different name in each window, while the keys are the same.
    for (const auto& [window, date] : {std::pair{"cabinet", "datadate"}, {"upob", "tradedate"}}) {
        SCOPED_TRACE(window);
        open(window);
        alt('A');
        press(Qt::Key_F5);
        EXPECT_EQ(focused(), "ctmno");
        press(Qt::Key_F6);
        EXPECT_EQ(focused(), "goodno");
        press(Qt::Key_F7);
        EXPECT_EQ(focused(), date);
        // The way to the representative is tried in the placement alone.
        if (window == std::string_view("cabinet")) {
            press(Qt::Key_F8);
            EXPECT_EQ(focused(), "salesno");
        }
        press(Qt::Key_F4);
        alt('C');
    }
}

// C1 closes on the 25th, so a sale of the 26th falls in the next month; a month that is there stays.
TEST_F(ConsignmentWindows, ASalesAccountMonthFollowsTheCustomersClosingDayWhenItIsBlank)
{
    open("upoi");
    alt('A');
    fill("getkey1", "2024.05.26");
    fill("ctmno", "C1");
    press(Qt::Key_Tab);
    // The month is written as the last two digits of ROC year 113 and the month, here June.
    EXPECT_EQ(text("monthsec"), "1306");
    EXPECT_EQ(text("salesno"), "R1");
    // Changing the customer leaves the month, since it is no longer blank, but the representative
    // follows each time.
    fill("ctmno", "C2");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("monthsec"), "1306");
    // C2 has no representative of its own.
    EXPECT_EQ(text("salesno"), "");
    // Blanked, the month is worked out afresh when the customer is entered.
    fill("monthsec", "");
    fill("ctmno", "C1");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("monthsec"), "1306");
    fill("getkey1", "2024.05.25");
    fill("monthsec", "");
    fill("ctmno", "C2");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("monthsec"), "1305");
}

// The dates of payment take the working day when they are entered empty; the slip keeps the cashing day as text in
// the firm's style.
TEST_F(ConsignmentWindows, ASalesSlipTakesItsCashingDayAsTextInTheFirmsStyle)
{
    // Style '1' shows month, day and year. The setting comes before the window so that its fields
    // are in that style.
    settings().set(param::dateStyle, '1');
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    // Entering the empty field is enough to fill in the working day.
    click("getkey13");
    EXPECT_EQ(text("getkey13"), "05/24/2024");
    fill("getkey14", "06/30/2024");
    saveNew();
    // The first is stored just as it was shown, the second as a real date, which reads year first
    // in spite of the style.
    EXPECT_THAT(stored(outp::table, {outp::pcashdate, outp::paymdate}), ElementsAre("05/24/2024|2024-06-30"));
}

// The sale logs each step with its mark, a refused save only its start; the placement logs none of its own.
TEST_F(ConsignmentWindows, TheSaleLogsItsStepsAndThePlacementOnlyTheToolbars)
{
    settings().set(param::operationLog, true);
    const auto logged = [] {
        // The log is in a database of its own. Entries marked Form1 are filtered out, which leaves
        // those of the windows' own steps and closing.
        QStringList entries = textsOf(installation().log.database().select(sysapplog::table),
                                      {sysapplog::sysname, sysapplog::tradeno, sysapplog::cmdname, sysapplog::okmark});
        entries.removeIf([](const QString& entry) { return entry.contains("|Form1|"); });
        return entries;
    };

    start("upoi");
    fillCell(0, "貨品代號", "A");
    saveNew();
    // Makes the next save fail after it has begun, so that a start without a commit can be seen.
    settings().set(param::slipNumbering, '1');
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("銷貨單號請設定為流水號"));
    press(Qt::Key_F4);
    settings().set(param::slipNumbering, '0');
    // The first deletion is declined and logged as aborted, the second goes through.
    willAnswer(Answer::No);
    alt('D');
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料", "確定刪除本筆資料"));
    const QString sale = "寄售銷貨管理系統|J00001|";
    // The start without a commit in the second row is the refused save, and the single F4 after it
    // is logged twice.
    const QStringList ofSale{sale + "新增|",      sale + "存檔|START", sale + "存檔|COMMIT", sale + "修改|",
                             sale + "存檔|START", sale + "放棄|",      sale + "放棄|",       sale + "刪除|START",
                             sale + "刪除|ABORT", sale + "刪除|START", sale + "刪除|COMMIT"};
    EXPECT_EQ(logged(), ofSale);
    alt('C');

    start("cabinet");
    fillCell(0, "貨品代號", "A");
    saveNew();
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    alt('C');
    // Each closed on no document, its only one deleted.
    const QStringList closed{"寄售銷貨管理系統||closebtn|", "寄售上櫃管理系統||closebtn|"};
    // The placement was added, saved and deleted too, yet only its closing joins the sale's
    // entries.
    EXPECT_EQ(logged(), ofSale + closed);
}

TEST_F(ConsignmentWindows, TheWarehousesNameShowsBesideItsCode)
{
    for (const char* window : {"cabinet", "upob"}) {
        SCOPED_TRACE(window);
        start(window);
        // A new document starts at W1 with its name already shown; the name must then follow the
        // code when the field is left.
        EXPECT_EQ(text("getkey16"), "一倉");
        fill("stno", "W2");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("getkey16"), "二倉");
        press(Qt::Key_F4);
        alt('C');
    }
}

// Totals have to follow a line that is removed or copied by key, without a cell being typed in.
// For the sale the tax is worked out again too: 405 gives 20.25, shown as 20, and after the
// deletion 180 gives 9.
TEST_F(ConsignmentWindows, DeletingOrCopyingALineRefreshesTheTotals)
{
    struct Case {
        const char* window;
        const char* quantity;
        QStringList totals;
        QString entered, deleted, copied;
    };
    // C1 takes A at 90 and B at 225; the sale adds 5 % tax in whole units.
    for (const auto& [window, quantity, totals, entered, deleted, copied] :
         {Case{"cabinet", "寄櫃數量", {"totqty", "tamount"}, "3|405", "2|180", "4|360"},
          {"upoi", "數量", {"amount", "tax", "tamount"}, "405|20|425", "180|9|189", "360|18|378"}}) {
        SCOPED_TRACE(window);
        const auto shown = [&] {
            QStringList figures;
            for (const QString& name : totals)
                figures << text(name);
            return figures.join(u'|');
        };
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "2");
        press(Qt::Key_Down);
        fillCell(1, "貨品代號", "B");
        fillCell(1, quantity, "1");
        press(Qt::Key_Tab);
        ASSERT_EQ(shown(), entered);

        clickCell(1, quantity);
        // Removes B's line; the A line is then the current one, which the next key copies.
        press(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(shown(), deleted);
        press(Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(shown(), copied);
        press(Qt::Key_F4);
        alt('C');
    }
}

// The placement line's remark comes back as the return line's, beside the goods' name.
TEST_F(ConsignmentWindows, AReturnLoadsThePlacementsLinesWithTheirRemarks)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    // The remark is the line's own and not the goods', so it can come from nowhere but the
    // placement.
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 3).set(cabitem::rem, "樣品");
    placements().save(placement);
    start("upob", "");
    fill("cabino", "G00001");
    click("scmdbtn3");
    // The name shown is the goods' name, two spaces and the remark, while the remark also has its
    // own column.
    EXPECT_THAT(rows({"貨品代號", "貨品名稱", "數量", "備註"}), ElementsAre("A|棉襪  樣品|3|樣品"));
    saveNew();
    // Stored as rem1, beside the customer and warehouse that each line takes from the header.
    EXPECT_THAT(stored(upitem::table, {upitem::goodno, upitem::rem1, upitem::ctmno, upitem::stno}),
                ElementsAre("A|樣品|C1|W1"));
}

// Without a customer the sale may fetch any placement, and takes its customer, address, warehouse and representative.
TEST_F(ConsignmentWindows, AFetchedPlacementGivesTheSaleItsHeader)
{
    // Two customers with different addresses, so that a header filled from the wrong placement
    // would show.
    for (const auto& [customer, address] : {std::pair{"C2", "台中市"}, {"C1", "百貨三樓"}}) {
        Document placement = placements().blank(today());
        placement.header.set(cabinet::ctmno, customer)
            .set(cabinet::stno, "W2")
            .set(cabinet::salesno, "R1")
            .set(cabinet::addresss, address);
        placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 2);
        placements().save(placement);
    }
    open("upoi");
    alt('A');
    click("scmdbtn3");
    ASSERT_EQ(frontName(), "lookcab");
    EXPECT_THAT(rows({"上櫃單號", "客戶名稱"}), ElementsAre("G00001|大同商號", "G00002|永豐行"));
    // Goes past the first placement to C1's.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The address is the placement's own. The month is worked out for the customer just taken
    // over: the 24th is before C1's closing day, so it stays in May.
    for (const auto& [field, value] : {std::pair{"cabino", "G00002"},
                                       {"ctmno", "C1"},
                                       {"getkey12", "永豐行"},
                                       {"getkey4", "百貨三樓"},
                                       {"stno", "W2"},
                                       {"salesno", "R1"},
                                       {"monthsec", "1305"}})
        EXPECT_EQ(text(field), value) << field;
    saveNew();
    // Warehouse and customer reach the stored line as well as the header.
    EXPECT_THAT(stored(upoitem::table, {upoitem::goodno, upoitem::tradeqty, upoitem::stno, upoitem::ctmno}),
                ElementsAre("A|2|W2|C1"));
}

} // namespace
} // namespace zf::test

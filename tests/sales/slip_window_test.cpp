/*
 * Drives the slip windows as a clerk would, by keys, clicks and typed cells, and compares the
 * screen, the messages and the tables afterwards. A test usually sets parameters, opens a window,
 * starts or edits a slip, saves it with F3, and then checks lines, totals, stock and customer
 * balances together, because one save moves all of them. Answers to questions are queued before
 * the key that raises them. Each look at the messages covers those since the previous look, so a
 * test has to take them in step with its actions. An empty string given to enter passes a field
 * without changing it.
 */
#include "master/parties/hand_over.h"
#include "sales/slip_test.h"
#include "services/menus/positions.h"
#include "services/operation_log.h"

#include <QGroupBox>

namespace zf::test {
namespace {

using SlipWindow = SlipTest;

// The columns most line checks compare: goods code, quantity, standard price, discount per cent
// and unit price, in this order.
const QStringList priced{"貨品代號", "銷貨數量", "標準售價", "折數%", "單價"};

// Follows one slip through its whole life. Each stage must undo what the previous one did to stock
// and balances, so that the end equals the start.
TEST_F(SlipWindow, ASlipIsTypedMovedToAnotherCustomerAndWarehouseAndDeleted)
{
    open("output");
    alt('A');
    EXPECT_EQ(text("tradeno"), "S00001");
    // The fields run from the date, passed over, to the warehouse. The shortcut #2 is replaced by
    // the customer's second address, as the stored row shows.
    enter("", "AB12345678", "C1", "#2", "急件", "W1");
    press(Qt::Key_F6);
    // 90 goes into the discount cell: 3 × 90 = 270. With 2 B at 250 the amount is 770, the tax
    // 38.5 becomes 39, and the cost is 3 × 60 + 2 × 200 = 580.
    enter("", "A", "3", "", "90", "", "");
    enter("", "B", "2");
    saveNew();

    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::addresss, outp::payment, outp::salesno, outp::amount,
                                     outp::tax, outp::tamount, outp::costamt}),
                ElementsAre("S00001|新北市文化路2號|月結 30天期票,結帳日:25|R1|770|39|809|580"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|97", "B|8"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|809", "C2|0"));
    EXPECT_EQ(db().find(goods::goodno, "A")[goods::lastout], today());

    alt('E');
    fill("ctmno", "C2");
    fill("stno", "W2");
    fillCell(0, "銷貨數量", "5");
    press(Qt::Key_F3);
    // The edit returns everything to W1 and takes all of it from W2. W2 held no stock before, so
    // its figures go negative instead of stopping the save.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|-5", "W2|B|-2"));
    // 5 × 90 + 500 = 950 and a tax of 47.5, rounded to 48, make 998. The whole total moves to C2
    // and C1 drops back to 0.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|998"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    // The rows of W2 that the edit created stay behind with a quantity of 0.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0", "W2|B|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
    EXPECT_FALSE(db().exists(outp::table) || db().exists(opitem::table));
}

// Schemes '0', '2', '3' and '4' number by themselves and lock the field; scheme '1' leaves the
// number to the clerk.
TEST_F(SlipWindow, EachNumberingSchemePreviewsAndTakesItsNumber)
{
    // 2024 is year 113 of the Republic of China calendar. Scheme '2' puts 0 before 1130524 and
    // ends in two running digits, scheme '4' ends in three, and scheme '3' takes 1305 for the
    // month and four running digits after its S.
    for (const auto& [scheme, number] :
         {std::pair{'0', "S00001"}, {'2', "0113052401"}, {'3', "S13050001"}, {'4', "1130524001"}}) {
        settings().set(param::slipNumbering, scheme);
        startSlip();
        EXPECT_EQ(text("tradeno"), number);
        EXPECT_FALSE(isEditable("tradeno"));
        saveNew();
        EXPECT_TRUE(db().exists(outp::tradeno, number));
        alt('C');
    }

    settings().set(param::slipNumbering, '1');
    open("output");
    alt('A');
    // Nothing was typed, so the save is refused and the clerk is sent to the number. S00001 is
    // then refused at once, because the loop above stored it.
    press(Qt::Key_F3);
    enter("S00001");
    EXPECT_THAT(messages(), ElementsAre("銷貨單號無法為空白,故不可存檔", "此編號已存在檔內"));
    enter("X1");
    saveNew();
    EXPECT_EQ(text("tradeno"), "X1");
}

// All three windows report an empty date. The standard slip keeps the cursor there, while in the
// other two the answer Cancel lets it move on.
TEST_F(SlipWindow, AnEmptyDateHoldsTheSlipButMayBePassedInTheUnitSlipAndTheReturn)
{
    settings().set(param::slipNumbering, '2');
    settings().set(param::salesReturnNumbering, '2');
    for (const auto& [window, message, passed] : {std::tuple{"output", "銷貨日期未輸入", false},
                                                  {"output1", "銷貨日期未輸入", true},
                                                  {"outpback", "進貨日期未輸入", true}}) {
        SCOPED_TRACE(window);
        open(window);
        alt('A');
        ASSERT_EQ(focused(), "tradedate");
        fill("getkey1", "");
        // An answer is queued only where the window asks; in the standard slip the message is a
        // plain notice.
        if (passed)
            willAnswer(Answer::Cancel);
        press(Qt::Key_Return);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(focused() == "tradedate", !passed);
        alt('C');
    }
}

TEST_F(SlipWindow, ATypedLineIsPricedByTheFirmsRule)
{
    // Gives rule '1' a latest price to find; the other rules ignore it.
    sell("C1", {{"A", 1, 77}});
    // The standard price stays 100 under every rule. Rules '0' to '3' set a discount and the price
    // that follows from it, 77 being 77 % of 100, while rule '4' leaves the price at 0 for the
    // clerk to type.
    for (const auto& [rule, line] : {std::pair{'0', "A|0|100.00|100|100.00"},
                                     {'1', "A|0|100.00|77|77.00"},
                                     {'2', "A|0|100.00|90|90.00"},
                                     {'3', "A|0|100.00|80|80.00"},
                                     {'4', "A|0|100.00|100|0.00"}}) {
        settings().set(param::salesPriceRule, rule);
        startSlip();
        enter("A");
        EXPECT_THAT(rows(priced), ElementsAre(line)) << rule;
    }
    // Under rule '4' the line still has no price, so the header's discount supplies one: 65 % of
    // 100.
    fill("getkey14", "65");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, "單價"), "65.00");
}

// B is given the barcode A, which is also the code of other goods. Typing A therefore finds B,
// while picking A from the list must give A itself.
TEST_F(SlipWindow, ACodeTypedIsReadAsABarcodeFirstButOneChosenFromTheListIsNot)
{
    settings().set(param::barcodeInGoodsCell, true);
    db().update(goods::table, {{goods::gbarcode, "A"}}, goods::goodno == "B");
    startSlip();
    enter("A", "1", "", "", "", "", "");
    // The code is typed without leaving the cell, so F2 opens the list on it. The first Return
    // takes the entry and the second leaves the cell.
    type("A");
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_THAT(rows({"貨品代號", "單價"}), ElementsAre("B|250.00", "A|100.00"));
}

// Notices about safety stock and cost do not hold the line back, but the stock check at the save
// does, and the slip stays open for correction.
TEST_F(SlipWindow, WarningsLetTheLineStandAndAShortStockStopsTheSave)
{
    settings().set(param::checkStockOnSale, true);
    startSlip();
    enter("Z");
    // 11 is more than the 10 in stock, and 150 is below the cost of 200. The discount follows the
    // typed price: 150 / 250 = 60 %.
    enter("B", "11", "", "", "150");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("資料不存在,請重新輸入", "注意!銷貨後,庫存量將小於安全庫存",
                                        "銷貨價低於標準成本", "目前B的庫存數為10不足"));
    // The window must still be in entry with its line intact, so that nothing has to be typed
    // again.
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_THAT(rows(priced), ElementsAre("B|11|250.00|60|150.00"));
    EXPECT_FALSE(db().exists(outp::table));
}

// A save that breaks midway must be undone as a whole: header, lines and stock. The log and the
// number taken are the exceptions.
TEST_F(SlipWindow, AFailedSaveLeavesNothingBehindButItsLogAndAUsedNumber)
{
    settings().set(param::operationLog, true);
    startSlip();
    enter("A", "3");
    // Updating the customer's balance is part of the save, so a failing customer table is enough
    // to make all of it fail.
    breakWritesTo(ctm::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_FALSE(db().exists(outp::table) || db().exists(opitem::table));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));

    alt('A');
    // S00001 is not handed out a second time although no slip carries it.
    EXPECT_EQ(text("tradeno"), "S00002");
    // The log is read from its own database, which is why its rows survive the rollback. The
    // entries for entering a window are filtered out. The attempt leaves a START and a REVERT.
    EXPECT_THAT(textsOf(OperationLog().database().select(sysapplog::table, sysapplog::tradeno != "進入處理"),
                        {sysapplog::tradeno, sysapplog::cmdname, sysapplog::okmark}),
                ElementsAre("S00001|新增|", "S00001|存檔|START", "S00001|存檔|REVERT", "S00002|新增|"));
}

// The slip is changed and partly paid by others while this window is already editing it. The save
// has to work from the row as it stands now and not from what the window once read.
TEST_F(SlipWindow, AnEditWorksFromWhatAnotherWorkstationHasStoredMeanwhile)
{
    const QString number = sell("C1", {{"A", 10, 100}});
    open("output");
    alt('E');
    Document elsewhere = salesSlips().read(number);
    elsewhere.lines[0].set(line::tradeqty, 20);
    elsewhere.header.set(outp::accno, "V9");
    salesSlips().save(elsewhere);
    collectCash(number, 400, 0);

    fillCell(0, "銷貨數量", "12");
    press(Qt::Key_F3);
    // 12 × 100 with 5 % of tax is 1260. The 400 collected and the V9 entered meanwhile are both
    // kept, since this window changed neither.
    EXPECT_THAT(stored(outp::table, {outp::tamount, outp::moneypay, outp::accno}), ElementsAre("1260|400|V9"));
    // The stored version had taken 20, so 20 go back and 12 go out: 100 − 12 = 88. Counting from
    // the 10 first read would give another figure.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|88", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|860", "C2|0"));
}

// A slip with a number in upno belongs to a consignment document. Edit and delete both answer with
// that document's number, in the standard window and in the unit window.
TEST_F(SlipWindow, AConsignmentSalesSlipIsChangedInNeitherWindow)
{
    sample::addRows(outp::table, {outp::tradeno, outp::upno}, {{"S00001", "U7"}});
    for (const char* window : {"output", "output1"}) {
        open(window);
        alt('E');
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("若要修改此單據,請將寄櫃銷貨單號:U7 修改即可",
                                            "若要刪除此單據,請將寄櫃銷貨單號:U7 刪除即可"));
        alt('C');
    }
}

// Opened with a customer as its argument, the window starts a new slip at once, with that
// customer's payment terms filled in and the cursor on the date.
TEST_F(SlipWindow, TheCustomerCardStartsASlipAndCostsAreHiddenByParameter)
{
    settings().set(param::showCosts, false);
    open("output", {.argument = NewSlipFor{"C2"}});
    EXPECT_EQ(focused(), "tradedate");
    EXPECT_EQ(text("payment"), "貨到  0天期票,結帳日:31");
    // Both places that show costs have to go: the total in the footer and the column in the lines.
    EXPECT_FALSE(isShown("costamt") || headings().contains("單位成本"));
}

TEST_F(SlipWindow, TheCellsDialogsFillTheLine)
{
    sell("C1", {{"A", 1, 77}});
    // With no price set by rule, the price in the line can only come from the dialogs.
    settings().set(param::salesPriceRule, '4');
    settings().set(param::skipBelowCostWarning, true);
    startSlip();
    rightClickCell(0, "貨品代號");
    fill("貨品名稱", "棉");
    click("okbtn");
    EXPECT_EQ(fillFirstLineThroughItsDialogs("銷貨數量"), "77.00");
    rightClickCell(0, "單位成本");
    enter("", "50");
    click("okbtn");
    // 2 × 12 + 6 + 3 = 33 pieces. The cost dialog takes 50 % of 60, which is 30, and 33 × 30 =
    // 990.
    EXPECT_EQ(text("costamt"), "990");
    saveNew();
    // Only the number of packs, 2, is stored in pqty1; the loose pieces are in the 33. The price
    // of 85 is 85 % of the standard price of 100.
    EXPECT_THAT(textsOf(salesSlips().read("S00002").lines, {line::goodno, line::tradeqty, line::pqty1, line::saleprice,
                                                            line::discrate, line::cost, line::rem}),
                ElementsAre("A|33|2|85|85|30|加厚"));
}

TEST_F(SlipWindow, TheTaxToolsRecomputeTheTotals)
{
    settings().set(param::typedTax, true);
    settings().set(param::useCustomTaxRate, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    startSlip();
    enter("A", "2", "", "", "105");
    click("form1.scmdbtn4");
    // The price of 105 is treated as gross: 105 / 1.05 = 100, so two make 200 net and 10 of tax,
    // and the total stays at 210.
    EXPECT_EQ(totals(), "200|10|210");

    rightClick("tax");
    enter("3");
    click("okbtn");
    // 3 % of 200 is 6. This dialog and the next set a rate and recompute the tax, leaving the
    // prices as they are.
    EXPECT_EQ(totals(), "200|6|206");

    click("scmdbtn17");
    enter("10");
    click("quitbtn");
    EXPECT_EQ(totals(), "200|20|220");

    click("xbrowse1.scmdbtn4");
    enter("50");
    click("okbtn");
    EXPECT_EQ(totals(), "100|20|120"); // A typed tax stays.
}

// The batch discount changes prices and leaves the discount column at 100. Passing a line's goods
// code afterwards turns the price into a discount again, which the second slip shows.
TEST_F(SlipWindow, TheBatchDiscountIsStoredAsShownAndGoesBackToTheFirstLine)
{
    startSlip("C2");
    enter("A", "3", "", "", "", "", "", "B", "2");
    // The check pins where the cursor stands before the dialog, so that its return to the first
    // line is a real move.
    EXPECT_EQ(focused(), "saleprice2");
    click("xbrowse1.scmdbtn4");
    enter("87.5");
    click("okbtn");
    // 3 × 87.50 = 262.5 and 2 × 218.75 = 437.5 each round up; the tax is 5 % of 701.
    EXPECT_THAT(rows(priced), ElementsAre("A|3|100.00|100|87.50", "B|2|250.00|100|218.75"));
    // 263 + 438 = 701, and its tax of 35.05 is rounded to 35. Rounding the sum of 700 instead
    // would lose the 1.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "701|35|736");
    EXPECT_EQ(focused(), "line_no");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("701|35|736"));
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::saleprice, opitem::discrate}),
                ElementsAre("A|87.5|100", "B|218.75|100"));

    // The cursor stands in the first line: its quantity is the second stop after the number. Passing the goods code
    // takes the discount from the price.
    alt('A');
    fill("ctmno", "C2");
    press(Qt::Key_F6);
    enter("", "A", "3", "", "", "", "", "", "B", "2");
    click("xbrowse1.scmdbtn4");
    enter("90");
    click("okbtn");
    enter("", "", "4");
    // 4 × 90 + 2 × 225 = 360 + 450 = 810. The 4 typed blindly after the dialog must land in the
    // first line's quantity.
    EXPECT_EQ(text("amount"), "810");
    saveNew();
    // In the second slip A was passed through again and has a discount of 90, while B was not
    // touched after the batch and keeps 100.
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::discrate}),
                ElementsAre("A|3|87.5|100", "B|2|218.75|100", "A|4|90|90", "B|2|225|100"));
}

// The picker can load from two sources, and a second load adds to the list instead of replacing
// it.
TEST_F(SlipWindow, TheBatchPickerOffersTheGoodsOrWhatTheCustomerHasBought)
{
    sell("C1", {{"B", 1, 240}});
    // C2's purchase of A must not be offered to C1 when the list is loaded from past sales.
    sell("C2", {{"A", 1, 1}});
    settings().set(param::salesPriceRule, '1');
    settings().set(param::batchSpareLines, "01");
    startSlip();
    // Leaving the picker without a choice gives a notice, which has to be taken here so that it
    // does not mix with later messages.
    alt('N');
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));

    click("xbrowse1.scmdbtn5");
    click("opkey1/銷貨資料檔");
    click("loadbtn");
    click("opkey1/貨品基本檔");
    click("loadbtn");
    // The first B comes from C1's sales, the other three rows from the goods file.
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("B", "A", "B", "DISC"));
    clickCell(0, "選擇");
    fillCell(0, "本次出貨數", "2");
    clickCell(1, "選擇");
    fillCell(1, "本次出貨數", "3");
    click("okbtn");
    // The latest price applies to B: 240 of 250 is 96 %. A was never sold to C1 and gets 100. One
    // blank line follows, as the parameter 01 asks.
    EXPECT_THAT(rows(priced), ElementsAre("B|2|250.00|96|240.00", "A|3|100.00|100|100.00", "|0|0.00|100|0.00"));
    EXPECT_EQ(text("amount"), "780");
}

// The matrix enters a colour and its sizes at once and comes back after each OK until it is quit.
// A quantity joins an existing line only if goods and price both agree.
TEST_F(SlipWindow, TheMatrixReturnsUntilQuitAndAddsToLinesOfTheSamePrice)
{
    // The matrix needs the whole chain: a size group, a goods group that uses it, a colour, and
    // goods that carry all three.
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice},
                    {{"T-WH-S", "T", "WH", "S", 300}, {"T-WH-M", "T", "WH", "M", 320}});
    startSlip();
    click("xbrowse1.scmdbtn6");
    // A price of 0 means each item's own list price, 300 and 320. The second round sets 300 for
    // both sizes.
    for (const char* price : {"0", "300"}) {
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", "2");
        fillCell(0, "M", "1");
        fill("單價", price);
        click("okbtn");
    }
    click("quitbtn");
    // S costs 300 both times and grows to 2 + 2 = 4. M was 320 and is now 300, so it gets a second
    // line, at 300 / 320 = 93.75 %, shown as 94.
    EXPECT_THAT(rows(priced),
                ElementsAre("T-WH-S|4|300.00|100|300.00", "T-WH-M|1|320.00|100|320.00", "T-WH-M|1|320.00|94|300.00"));
    // 1200 + 320 + 300 = 1820, and 91 of tax.
    EXPECT_EQ(text("tamount"), "1911");
}

// Starts from within the lines, where a letter could be caught by a cell; each must still reach
// its own field, and G must lead back into the lines.
TEST_F(SlipWindow, TheLettersBesideTheLinesEachReachTheirOwnPlace)
{
    startSlip();
    press(Qt::Key_Down);
    // The matrix has no letter here: T is the customer's.
    for (const auto& [letter, field] :
         {std::pair{'H', "tradedate"}, {'T', "ctmno"}, {'V', "monthsec"}, {'G', "line_no"}}) {
        alt(letter);
        EXPECT_EQ(focused(), field) << letter;
    }
    const auto& batch = static_cast<const Button&>(control("xbrowse1.scmdbtn5"));
    // A button whose caption has no room for the letter tells it in its tip; one that shows the
    // letter gives no tip.
    EXPECT_EQ(batch.shownKeyTip(), "整批代入資料做代入 (Alt+N)");
    EXPECT_EQ(static_cast<const Button&>(control("paybtn")).shownKeyTip(), "") << "its caption shows the letter";
    alt('N');
    EXPECT_EQ(frontName(), "opgoodadd");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));
}

// Guards the layout: the filter field stretches, and the load button keeps its natural width
// directly beside it.
TEST_F(SlipWindow, TheBatchPickersNameFilterReachesItsLoadButton)
{
    startSlip();
    press(Qt::Key_Down);
    alt('N');
    ASSERT_EQ(frontName(), "opgoodadd");
    const QWidget& name = *control("getkey1").widget();
    const QWidget& load = *control("loadbtn").widget();
    EXPECT_GT(name.width(), name.sizeHint().width());
    // The distance is measured from the field's right edge to the button's left; up to 8 pixels
    // pass as normal spacing.
    EXPECT_LE(load.x() - name.geometry().right(), 8) << "no gap before the button";
    EXPECT_EQ(load.width(), load.sizeHint().width());
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));
}

// While entering a slip, each scan adds a line, even for goods already on it. While browsing, the
// same field just looks up a price.
TEST_F(SlipWindow, ScanningAddsALineEachTimeAndChecksPricesWhileBrowsing)
{
    startSlip();
    alt('B');
    // 4710002 is B's barcode, 999 is unknown and is reported without ending the scan, and the
    // goods code A works too. The empty entry ends it.
    enter("4710002", "999", "A", "4710002", "");
    EXPECT_THAT(messages(), ElementsAre("無此貨品條碼"));
    EXPECT_THAT(rows({"項次", "貨品代號", "單價"}), ElementsAre("1.0|B|250.00", "2.0|A|100.00", "3.0|B|250.00"));
    // 250 + 100 + 250 = 600, and 30 of tax.
    EXPECT_EQ(text("tamount"), "630");
    EXPECT_EQ(text("costamt"), "460") << "at the average costs of 200, 60 and 200";
    EXPECT_EQ(focused(), "ctmno");

    // F4 gives up the unsaved slip, which puts the window back into browsing for the second half.
    press(Qt::Key_F4);
    alt('B');
    enter("4710002");
    EXPECT_EQ(text("getkey19") + text("getkey21"), "B#圍巾250.00");
    enter("");
    EXPECT_FALSE(isShown("getkey18"));
    EXPECT_EQ(focused(), "line_no") << "the next control that takes the focus while browsing";
}

// A slip can be filled from a quotation or from another slip. Lines typed before are replaced only
// after a question, and naming both sources is refused.
TEST_F(SlipWindow, AQuotationOrSlipIsCopiedAndTypedLinesAreNotLostUnasked)
{
    sample::addRows(quot::table, {quot::quotno, quot::ctmno, quot::addresss}, {{"Q1", "C1", "工地"}});
    sample::addRows(qitem::table, {qitem::quotno, qitem::goodno, qitem::tradeqty, qitem::saleprice, qitem::gnote15},
                    {{"Q1", "B", 2, 230, "繡名"}});
    startSlip();
    press(Qt::Key_Down);
    enter("A");
    // The first answer keeps the lines and the second lets them go; the loop's expected rows
    // follow the same order.
    willAnswer({Answer::No, Answer::Yes});
    // After No, the blank first line and the typed A are both still there. After Yes, the
    // quotation's B has replaced them, its name extended by the note.
    for (const QStringList& expected : {QStringList{"", "棉襪"}, QStringList{"圍巾  繡名"}}) {
        alt('Q');
        press(Qt::Key_Return);
        EXPECT_THAT(messages(), ElementsAre("目前銷貨明細中有資料,是否刪除"));
        EXPECT_EQ(rows({"貨品名稱"}), expected);
    }
    EXPECT_EQ(text("addresss") + text("amount"), "工地460");
    saveNew();

    alt('A');
    alt('Q');
    enter("Q1", "S00001");
    click("okbtn");
    // The copy is refused while both numbers are filled in; clearing the quotation leaves S00001
    // as the single source.
    EXPECT_THAT(messages(), ElementsAre("報價單與銷貨單只能選擇一個,不可都有資料"));
    fill("報價單號", "");
    click("okbtn");
    saveNew();
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::ctmno, opitem::rem}),
                ElementsAre("S00001|C1|繡名", "S00002|C1|繡名"));
    // Each of the two slips takes 2 B: 10 − 2 − 2 = 6. The A that was typed and replaced never
    // left the stock.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|6"));
}

// The slip comes to 1050. 400 leaves 650 open, the 1000 handed over next pays that off, and the
// third attempt is refused because nothing is owed.
TEST_F(SlipWindow, CashIsCollectedInStepsEachWithItsReceipt)
{
    sell("C1", {{"A", 10, 100}});
    open("output");
    for (const char* cash : {"400", "1000"}) {
        alt('F');
        enter(cash);
        alt('Y');
        EXPECT_EQ(focused(), "paybtn");
    }
    alt('F');
    EXPECT_THAT(messages(), ElementsAre("此筆應收帳未沖完!", "此筆收帳沖完!", "此筆應收帳款已沖完!!"));
    // The slip counts 1050 as paid, not the 1400 handed over; the difference of 350 is noted in
    // the remark as change.
    EXPECT_THAT(stored(outp::table, {outp::moneypay, outp::unpay, outp::clsmark, outp::remark}),
                ElementsAre("1050|0|Y| 找零:350"));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::ctmno, cashin::totpay, cashin::cashpay}),
                ElementsAre("C00001|C1|400|400", "C00002|C1|650|650"));
    // The receipts carry the amounts applied, 400 and 650, one receipt for each step and each tied
    // to the slip.
    EXPECT_THAT(stored(cashtra::table, {cashtra::tradeno, cashtra::tpay}), ElementsAre("S00001|400", "S00001|650"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

// Labels need a slip that is stored, so the command is refused during an edit, and after that it
// depends on the user's right to goods labels.
TEST_F(SlipWindow, LabelsArePrintedForASavedSlipByTheLabelRight)
{
    const QString slip = sell("C1", {{"A", 3, 100}});
    open("output");
    alt('E');
    alt('Y');
    EXPECT_THAT(messages(), ElementsAre("此功能在查詢狀態下才可以使用"));
    press(Qt::Key_F4);

    settings().set(param::loginRequired, true);
    // The first digit decides. Here it alone is 0 and the window stays shut; below it alone is 1
    // and that is enough.
    session().rights[position::goodsBarcodes] = Rights("0111111111");
    alt('Y');
    EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能"));

    session().rights[position::goodsBarcodes] = Rights("1000000000");
    alt('Y');
    EXPECT_EQ(frontName(), "plabelg2");
    EXPECT_EQ(text("銷貨單號"), slip);
    click("scmdbtn4");
    EXPECT_EQ(frontName(), "output");
}

TEST_F(SlipWindow, TheQueryAndTheBrowseFindSlips)
{
    // Slips without lines are enough for searching. They become S00001 for C2, S00002 for C1 with
    // a remark, and S00003 for C1.
    sell("C2", {});
    Document urgent = documentOf(salesSlips(), "C1", {});
    urgent.header.set(outp::remark, "週五急件");
    salesSlips().save(urgent);
    sell("C1", {});
    open("output");

    alt('R');
    fill("客戶代號", "C1");
    fill("備註", "急");
    click("okbtn");
    // Both conditions have to hold: S00003 has the customer but no remark. 急 is found although it
    // stands inside the text.
    EXPECT_THAT(rows({"銷貨單號", "客戶名稱"}), ElementsAre("S00002|永豐行"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "S00002");

    alt('R');
    fill("送貨地址", "無");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("查無此銷貨資料"));
    // A query without a hit leaves the slip shown before in place.
    EXPECT_EQ(text("tradeno"), "S00002");

    alt('M');
    choose("排序欄位", "客戶代號");
    fill("速查", "C2");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "S00001");
}

// Quantity and price are typed in the sales unit, while stock is kept in the goods' own: a dozen
// is 12 pairs.
TEST_F(SlipWindow, TheUnitWindowSellsByTheBox)
{
    sample::addRows(gunit::table, {gunit::unit}, {{"雙"}, {"打"}});
    sample::addRows(unitchg::table, {unitchg::unit, unitchg::punit1, unitchg::pquan1, unitchg::pquan2},
                    {{"雙", "打", 12, 1}});
    startSlip("C1", "output1");
    enter("A", "3", "桶");
    // 桶 is not in the unit file, so the cursor stays in the cell and 打 can be typed straight
    // after.
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    enter("打", "1080");
    saveNew();
    // 3 dozen are 36 pairs, and 1080 a dozen is 90 a pair. Both views are stored, the amount being
    // 3240 in either.
    EXPECT_THAT(stored(opitem::table, {opitem::pqty1, opitem::saleprice2, opitem::tradeqty, opitem::saleprice}),
                ElementsAre("3|1080|36|90"));
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("3240|162|3402"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|64", "B|10"));
}

// A slip from the standard window has no sales unit of its own. The unit window shows its lines in
// the stock unit, and saving them unchanged writes that down without moving any stock.
TEST_F(SlipWindow, TheUnitWindowKeepsTheLinesOfAStandardSlip)
{
    sell("C1", {{"A", 7, 95}});
    open("output1");
    EXPECT_THAT(rows({"銷貨數量", "銷貨單位", "單     價", "總     價"}), ElementsAre("7|雙|95.00|665"));
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(stored(opitem::table, {opitem::pqty1, opitem::punit1, opitem::tradeqty, opitem::saleprice}),
                ElementsAre("7|雙|7|95"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|93", "B|10"));
}

TEST_F(SlipWindow, TheFactorCalculatorMultipliesOnlyTheNamedFactors)
{
    settings().set(param::multiplyQuantities, true);
    // With one factor named, the dialog offers one field and the product is what is typed there,
    // 4.
    settings().set(param::factorName3, "箱數");
    startSlip();
    enter("A");
    rightClickCell(0, "銷貨數量");
    EXPECT_EQ(frontName(), "getoqtyw");
    enter("4");
    click("okbtn");
    EXPECT_EQ(cell(0, "銷貨數量"), "4");

    settings().set(param::factorName3, "");
    rightClickCell(0, "銷貨數量");
    EXPECT_EQ(front().findChild<QGroupBox*>(), nullptr) << "no frame around no factor";
    click("okbtn");
    // With no factor named, the product of nothing is 1, and OK writes it over the 4 that stood in
    // the cell.
    EXPECT_EQ(cell(0, "銷貨數量"), "1");
}

// The currency file supplies the rate, and costs kept in the home currency are divided by it,
// while the goods prices are used as they stand.
TEST_F(SlipWindow, DealerPricesAndAForeignCurrencyPriceAndCostTheLines)
{
    settings().set(param::dealerPrices, true);
    settings().set(param::foreignCurrencies, true);
    sample::addRows(currency::table, {currency::curtype, currency::exrate}, {{"USD", 30}});
    open("output");
    alt('A');
    fill("ctmno", "C1");
    fill("stno", "W1");
    // A rate of 0 counts as not yet set, so choosing the currency fills in 30 from the file.
    fill("getkey15", "0");
    choose("combo4", "USD");
    EXPECT_EQ(text("getkey15"), "30.0000");
    fill("getkey15", "32");
    choose("combo4", "USD");
    EXPECT_EQ(text("getkey15"), "32.0000") << "a rate that is not 0 stays";
    fill("getkey15", "30");
    press(Qt::Key_F6);
    // C1 is of level 3: A's standard price is 90 while the rule sells at the list price, 111 %, and passing the
    // discount cell prices it again at 90 × 111 % = 99.90. B has no level-3 price. The average costs 60 and 200 are
    // in dollars at 30.
    enter("", "A", "3");
    enter("", "", "", "", "", "B", "1");
    EXPECT_THAT(rows({"貨品代號", "銷貨數量", "標準售價", "折數%", "單價", "單位成本"}),
                ElementsAre("A|3|90.00|111|99.90|2.00", "B|1|250.00|100|250.00|6.67"));
    saveNew();
    // 299.70 rounds to 300, with 250 that is 550, and the tax of 27.5 becomes 28. The costs are 3
    // × 2 + 6.67, rounded to 13.
    EXPECT_THAT(
        stored(outp::table, {outp::curtype, outp::exrate, outp::amount, outp::tax, outp::tamount, outp::costamt}),
        ElementsAre("USD|30|550|28|578|13"));
    // The line taxes are 15 for 300 and 12.5 rounded to 13 for 250, which meet the header's 28
    // without a correction.
    EXPECT_THAT(stored(opitem::table, {opitem::curtype, opitem::exrate, opitem::cost, opitem::taxamt}),
                ElementsAre("USD|30|2|15", "USD|30|6.67|13"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|578", "C2|0"));
}

// Takes one slip through the three kinds of tax: 2 for included, 1 for added and 3 for exempt. The
// customer's balance follows the total each time.
TEST_F(SlipWindow, TheTaxKindIsChosenOnTheSlipAndChangedByAnEdit)
{
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    const std::vector<Field> taxes{outp::amount, outp::tax, outp::tamount, outp::tax2, outp::taxmark};
    // 52 is below A's cost of 60; without this, notices would mix into the messages that saveNew
    // compares.
    settings().set(param::skipBelowCostWarning, true);
    settings().set(param::typedTax, true); // A tax of 0 in the field leaves the computed one.
    startSlip("C2");
    for (int line = 0; line < 3; ++line)
        enter("A", "1", "", "", "52", "", "");
    click("opkey1/內含");
    EXPECT_EQ(totals(), "156|0|156");
    saveNew();
    // 156 holds 156 − 156 / 1.05 = 7 of tax; each line 52 − 49.52 = 2, and the first takes the 1 left over.
    EXPECT_THAT(stored(outp::table, taxes), ElementsAre("156|0|156|7|2"));
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt, opitem::taxrate}), ElementsAre("3|5", "2|5", "2|5"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|156"));

    alt('E');
    click("opkey1/外加");
    EXPECT_EQ(totals(), "156|8|164");
    press(Qt::Key_F3);
    // 5 % of 156 is 7.8; each line's 2.6 rounds to 3, and the first gives back the 1 too many.
    EXPECT_THAT(stored(outp::table, taxes), ElementsAre("156|8|164|0|1"));
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt}), ElementsAre("2", "3", "3"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|164"));

    alt('E');
    click("opkey1/免稅");
    // A tax typed on an exempt slip is added to the total, 156 + 4 = 160, but the lines stay at 0.
    fill("tax", "4");
    press(Qt::Key_Return);
    EXPECT_EQ(totals(), "156|4|160");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(outp::table, taxes), ElementsAre("156|4|160|0|3"));
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt}), ElementsAre("0", "0", "0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|160"));
}

// One edit removes a line, inserts another, changes a quantity and switches the customer. Stock
// and balances have to end where a fresh entry would have left them.
TEST_F(SlipWindow, AnEditThatDropsInsertsAndChangesLinesMovesOnlyTheDifference)
{
    // 800 with 40 of tax is 840, and the next slip's 250 with 13 is 263, together the 1103 owed at
    // first.
    sell("C1", {{"A", 3, 100}, {"B", 2, 250}});
    sell("C1", {{"B", 1, 250}});
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1103", "C2|0"));
    open("output");
    // Two slips are stored, and the one to edit is the first, so the window is moved there and the
    // number asserted before anything changes.
    click("topbtn");
    ASSERT_EQ(text("tradeno"), "S00001");
    alt('E');
    fill("ctmno", "C2");
    // The button works on the line that was clicked, so the second line is selected for deleting
    // and then the first for inserting after it.
    clickCell(1, "貨品代號");
    click("xbrowse1.scmdbtn2");
    clickCell(0, "貨品代號");
    click("xbrowse1.scmdbtn1");
    enter("", "B", "1", "", "", "200");
    fillCell(0, "銷貨數量", "5");
    press(Qt::Key_F3);
    // A 5 at 100 and, inserted after it, B 1 at 200: 700, 35 of tax.
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::line_no, opitem::goodno, opitem::tradeqty,
                                       opitem::ctmno, opitem::taxamt}),
                ElementsAre("S00002|1|B|1|C1|13", "S00001|1|A|5|C2|25", "S00001|2|B|1|C2|10"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("S00001|C2|700|35|735", "S00002|C1|250|13|263"));
    // A goes from 3 to 5 sold. B has 1 on each slip: 10 − 1 − 1 = 8.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|95", "B|8"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|263", "C2|735"));
}

// Copying a slip brings the header along, down to date, tax kind and payment terms, into a new
// slip that has no customer yet.
TEST_F(SlipWindow, ASlipOfAnyCustomerIsCopiedWithItsHeader)
{
    Document source = documentOf(salesSlips(), "C2", {{"A", 2, 95}, {"B", 1, 240}});
    source.header.set(outp::tradedate, QDate(2024, 5, 20))
        .set(outp::recpno, "AB12345678")
        .set(outp::stno, "W2")
        .set(outp::taxmark, 2)
        .set(outp::remark, "週五送")
        .set(outp::salesno, "R1")
        .set(outp::monthsec, "1306")
        .set(outp::payment, "舊條件");
    salesSlips().save(source);

    open("output");
    alt('A');
    alt('Q');
    enter("", "S00001");
    click("okbtn");
    // The new slip has no lines to lose, so the copy asks nothing.
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(text("ctmno") + text("payment"), "C2舊條件") << "the customer's terms are not filled in again";
    EXPECT_EQ(text("amount"), "430");
    saveNew();
    // 430 with the tax in it holds 430 − 409.52 = 20: 190 − 180.95 and 240 − 228.57 give 9 and 11.
    EXPECT_THAT(
        stored(outp::table, {outp::tradeno, outp::ctmno, outp::tradedate, outp::recpno, outp::stno, outp::taxmark,
                             outp::remark, outp::salesno, outp::monthsec, outp::tamount, outp::tax2}),
        ElementsAre("S00001|C2|2024-05-20|AB12345678|W2|2|週五送|R1|1306|430|20",
                    "S00002|C2|2024-05-20|AB12345678|W2|2|週五送|R1|1306|430|20"));
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::goodno, opitem::saleprice, opitem::taxamt}),
                ElementsAre("S00001|A|95|9", "S00001|B|240|11", "S00002|A|95|9", "S00002|B|240|11"));
    // Original and copy both take from W2: 2 × 2 A and 2 × 1 B. The balance likewise holds 430
    // twice.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|-4", "W2|B|-2"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|860"));
}

TEST_F(SlipWindow, TheUnitWindowSellsInSixteenthsAndChargesWhatItMoves)
{
    settings().set(param::sixteenths, true);
    settings().set(param::sixteenthsUnit, "斤");
    settings().set(param::quantityDecimals, '2');
    // Keeps the safety stock notice from adding messages to those that saveNew compares.
    settings().set(param::skipSafetyStockWarning, true);
    sample::addRows(gunit::table, {gunit::unit}, {{"雙"}, {"斤"}});
    sample::addRows(unitchg::table, {unitchg::unit, unitchg::punit1, unitchg::pquan1, unitchg::pquan2},
                    {{"雙", "斤", 1, 1}});
    startSlip("C1", "output1");
    // 1.08 斤 is one and eight sixteenths, 1.5; 2.15 is 2 + 15/16 = 2.9375, so 293.75 rounds to 294.
    enter("A", "1.08", "斤", "100", "", "");
    enter("A", "2.15", "斤", "100");
    EXPECT_THAT(rows({"銷貨數量", "總     價"}), ElementsAre("1.08|150", "2.15|294"));
    EXPECT_EQ(text("amount"), "444");
    saveNew();
    // The quantity is stored to three decimals, 2.9375 as 2.938. Stock moves by the stored
    // figures: 100 − 1.5 − 2.938 = 95.562.
    EXPECT_THAT(stored(opitem::table, {opitem::pqty1, opitem::tradeqty, opitem::saleprice}),
                ElementsAre("1.08|1.5|100", "2.15|2.938|100"));
    // 5 % of 444 is 22.2.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("444|22|466"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|95.562", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|466", "C2|0"));
}

// Whether cash is accepted depends on what total, payments and discount leave open, not on the
// closing mark, which is still blank on the first slip.
TEST_F(SlipWindow, CashIsRefusedWhereNothingIsLeftAndZeroCashOnlySettlesTheMarks)
{
    const QString slip = sell("C1", {{"A", 10, 100}});
    // Written straight into the table, so the customer's balance does not move and still shows
    // 1050 at the end.
    db().update(outp::table, {{outp::moneypay, 1000}, {outp::discount, 50}}, outp::tradeno == slip);
    const QString other = sell("C2", {{"B", 1, 100}});
    open("output");
    click("topbtn");
    alt('F');
    EXPECT_THAT(messages(), ElementsAre("此筆應收帳款已沖完!!"));

    click("endbtn");
    ASSERT_EQ(text("tradeno"), other);
    alt('E');
    alt('F');
    EXPECT_THAT(messages(), ElementsAre("此功能在查詢狀態下才可以使用"));
    press(Qt::Key_F4);

    alt('F');
    // Cash of 0 still makes a receipt. It pays nothing, but the slip now has its open amount of
    // 105 and the mark N.
    enter("0");
    alt('Y');
    EXPECT_THAT(messages(), ElementsAre("此筆應收帳未沖完!"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::moneypay, outp::unpay, outp::clsmark}),
                ElementsAre(slip + "|1000|0|", other + "|0|105|N"));
    EXPECT_THAT(stored(cashin::table, {cashin::ctmno, cashin::datadate, cashin::totpay}),
                ElementsAre("C2|" + today().toString(Qt::ISODate) + "|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1050", "C2|105"));

    // Collecting cash creates the receipt by itself, so it is refused when receipts are not
    // numbered automatically.
    settings().set(param::receiptNumbering, '2');
    alt('F');
    EXPECT_THAT(messages(), ElementsAre("此功能收款單單號需選擇自動流水號"));
}

// The header's discount fills in missing prices and leaves typed ones alone: A stays at 90, and B,
// still at 0, gets its price from the standard 250.
TEST_F(SlipWindow, TheHeaderDiscountPricesOnlyTheLinesWithoutAPriceToFourDecimals)
{
    settings().set(param::salesPriceRule, '4');
    settings().set(param::discountDecimals, '2');
    settings().set(param::skipBelowCostWarning, true);
    startSlip();
    enter("A", "3", "", "", "90", "", "");
    enter("B");
    fillCell(1, "銷貨數量", "2");
    fill("getkey14", "33.33");
    press(Qt::Key_Return);
    // The cell shows two decimals, 83.33, while the stored price has 83.325. The discount is kept
    // in the header and the line's own stays at 100.
    EXPECT_THAT(rows(priced), ElementsAre("A|3|100.00|90.00|90.00", "B|2|250.00|100.00|83.33"));
    saveNew();
    // B is 250 × 33.33 % = 83.325, and 2 of it 166.65.
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::saleprice, opitem::taxamt}),
                ElementsAre("A|90|14", "B|83.325|8"));
    // 270 + 166.65 makes 437, and its tax is 21.85, rounded to 22. The line taxes of 13.5 and 8.35
    // round to 14 and 8, which meet it.
    EXPECT_THAT(stored(outp::table, {outp::discrate, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("33.33|437|22|459"));
}

// What the stored slip holds counts as available only in the warehouse it was taken from, so a
// change of warehouse changes the outcome.
TEST_F(SlipWindow, AnEditedSlipIsCheckedAgainstTheStockOfItsNewWarehouse)
{
    settings().set(param::checkStockOnSale, true);
    sample::addRows(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity}, {{"W2", "A", 5}});
    sell("C1", {{"B", 8, 250}, {"A", 4, 100}});
    open("output");
    alt('E');
    fill("stno", "W2");
    press(Qt::Key_F3);
    // W2 has no B at all and 5 of A; the 4 taken from W1 do not count there.
    EXPECT_THAT(messages(), ElementsAre("目前B的庫存數不足"));
    EXPECT_EQ(front().mode(), Mode::Edit);

    fill("stno", "W1");
    fillCell(0, "銷貨數量", "10");
    fillCell(1, "銷貨數量", "101");
    press(Qt::Key_F3);
    // Back in W1 the slip's own goods count again: B has 2 + 8 = 10, which is enough, and A has 96
    // + 4 = 100, one short of 101.
    EXPECT_THAT(messages(), ElementsAre("目前A的庫存數為100不足"));
    fillCell(1, "銷貨數量", "100");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|0", "W1|B|0", "W2|A|5"));
}

// The number contains the date, so it must be redrawn when the date changes, whether the clerk
// leaves the date field or saves straight away.
TEST_F(SlipWindow, ADateNumberFollowsTheDateTheSlipIsSavedWith)
{
    settings().set(param::slipNumbering, '2');
    sell("C1", {{"A", 1, 100}});
    open("output");
    alt('A');
    press(Qt::Key_Return);
    // sell has already used 01 for this day. On the 25th nothing is stored yet, so the count
    // starts again at 01.
    EXPECT_EQ(text("tradeno"), "0113052402");
    fill("getkey1", "2024.05.25");
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "0113052501");
    fill("ctmno", "C2");
    fill("stno", "W1");
    press(Qt::Key_F6);
    enter("", "B", "1");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tradedate, outp::monthsec}),
                ElementsAre("0113052401|2024-05-24|", "0113052501|2024-05-25|1305"));

    alt('A');
    press(Qt::Key_Return);
    // 02 was shown for the first slip as well, but that one was saved under the 25th, so the
    // number is free again.
    EXPECT_EQ(text("tradeno"), "0113052402");
    fill("ctmno", "C2");
    // The date field is not left with Return before saving, so the save itself has to bring the
    // number in line.
    fill("getkey1", "2024.05.26");
    saveNew();
    EXPECT_TRUE(db().exists(outp::tradeno, "0113052601"));
}

// With several lines the tax is taken out of each unit price, rounded to cents, and the totals are
// built up again from the new prices.
TEST_F(SlipWindow, GrossPricesOfSeveralLinesAreTakenOutOfTheirTax)
{
    settings().set(param::typedTax, true);
    settings().set(param::skipBelowCostWarning, true);
    startSlip();
    enter("A", "3", "", "", "100", "", "");
    enter("B", "1", "", "", "250");
    click("form1.scmdbtn4");
    // 550 gross; 100 / 1.05 = 95.24 and 250 / 1.05 = 238.10 give 286 + 238 = 524 net.
    EXPECT_THAT(rows({"貨品代號", "單價"}), ElementsAre("A|95.24", "B|238.10"));
    // 5 % of 524 is 26.2, rounded to 26, and the total lands on the 550 typed as gross.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "524|26|550");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("1|524|26|550"));
    EXPECT_THAT(stored(opitem::table, {opitem::saleprice, opitem::taxamt}), ElementsAre("95.24|14", "238.1|12"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|550", "C2|0"));
}

// The unit window must undo and redo stock and balances as the standard window does, in stock
// units although the clerk types dozens.
TEST_F(SlipWindow, AUnitSlipIsMovedToAnotherCustomerAndWarehouseAndDeleted)
{
    sample::addRows(gunit::table, {gunit::unit}, {{"雙"}, {"打"}});
    sample::addRows(unitchg::table, {unitchg::unit, unitchg::punit1, unitchg::pquan1, unitchg::pquan2},
                    {{"雙", "打", 12, 1}});
    startSlip("C1", "output1");
    enter("A", "3", "打", "1080");
    saveNew();
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|3402", "C2|0"));

    alt('E');
    fill("ctmno", "C2");
    fill("stno", "W2");
    fillCell(0, "銷貨數量", "2");
    press(Qt::Key_F3);
    // 2 dozen at 1080: 2160 and 108 of tax, 24 pairs out of W2.
    EXPECT_THAT(stored(opitem::table, {opitem::ctmno, opitem::pqty1, opitem::tradeqty, opitem::saleprice}),
                ElementsAre("C2|2|24|90"));
    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::stno, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("C2|W2|2160|108|2268"));
    // The 36 pairs go back to W1, which holds 100 again, and 2 × 12 = 24 leave W2.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|-24"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|2268"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
    EXPECT_FALSE(db().exists(outp::table) || db().exists(opitem::table));
}

// Amounts may have two decimals, but customer balances are kept whole: 21.21 is owed as 21.
TEST_F(SlipWindow, WithCentsTheTaxKeepsItsCentsAndTheBalanceIsWhole)
{
    settings().set(param::amountDecimals, '2');
    settings().set(param::skipBelowCostWarning, true);
    startSlip();
    enter("A", "1", "", "", "10.10", "", "");
    enter("B", "1", "", "", "10.10");
    click("opkey1/外加");
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "20.20|1.01|21.21");
    saveNew();
    // Each line's 0.505 rounds up to 0.51; the first gives back the cent the header does not have.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("20.2|1.01|21.21"));
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt}), ElementsAre("0.5", "0.51"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|21", "C2|0"));
}

// The notice compares what a sale leaves with the safety stock. Just reaching 95 is fine, going
// below it is not.
TEST_F(SlipWindow, TheSafetyStockNoticeIsForNewSlipsOnly)
{
    db().update(goods::table, {{goods::safeqty, 95}}, goods::goodno == "A");
    startSlip();
    enter("A", "5", "", "", "", "", "");
    EXPECT_THAT(messages(), IsEmpty()) << "95 are left";
    // Taking 6 would leave no more than 94, so the notice appears, but the line stands.
    enter("A", "6");
    EXPECT_THAT(messages(), ElementsAre("注意!銷貨後,庫存量將小於安全庫存"));
    saveNew();

    alt('E');
    fillCell(0, "銷貨數量", "20");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // The edit raises the first line from 5 to 20 without a notice: 100 − 20 − 6 = 74, well below
    // 95.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|74", "B|10"));
}

// The first customer fills the address, representative, accounting month and terms. A second one
// replaces the terms and leaves the others, which may have been edited by then.
TEST_F(SlipWindow, AnotherCustomerTypedOverRewritesOnlyThePaymentTerms)
{
    open("output");
    alt('A');
    fill("ctmno", "C1");
    press(Qt::Key_Return);
    fill("ctmno", "C2");
    press(Qt::Key_Return);
    EXPECT_EQ(text("payment"), "貨到  0天期票,結帳日:31");
    fill("stno", "W1");
    press(Qt::Key_F6);
    enter("", "A", "1");
    saveNew();
    // The address, R1 and 1305 still come from C1, while the customer and the amount owed are
    // C2's.
    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::addresss, outp::salesno, outp::monthsec, outp::payment}),
                ElementsAre("C2|台北市中山路1號|R1|1305|貨到  0天期票,結帳日:31"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|105"));
}

// A slip may carry a customer code that is not on file; its total then belongs to no balance, and
// moving the slip to C1 must not fail on taking it off Z9.
TEST_F(SlipWindow, ACustomerNotOnFileIsSkippedByTheBalances)
{
    sell("Z9", {{"A", 1, 100}});
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
    open("output");
    alt('E');
    fill("ctmno", "C1");
    press(Qt::Key_F3);
    // Nothing was ever added for Z9, so nothing is taken off, and C1 gets the full 105.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|105", "C2|0"));

    alt('E');
    fill("ctmno", "Z8");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("資料不存在,請重新輸入"));
    EXPECT_EQ(focused(), "ctmno");
    // With this parameter the window offers to create the customer. Declining has the same effect
    // as the plain refusal: the cursor stays on the code.
    settings().set(param::addCustomersOnline, true);
    willAnswer(Answer::No);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("資料不在檔內,是否新增?"));
    EXPECT_EQ(focused(), "ctmno");
}

TEST_F(SlipWindow, ADeleteShowsTheFollowingSlipOrTheNewLastOne)
{
    for (const char* customer : {"C1", "C2", "C1"})
        sell(customer, {{"A", 1, 100}});
    // Lists the navigation buttons that can be used, in their order on the screen.
    const auto moves = [] {
        QStringList usable;
        for (const char* name : {"topbtn", "backbtn", "nextbtn", "endbtn"})
            if (isEnabled(name))
                usable << name;
        return usable;
    };
    open("output");
    click("topbtn");
    click("nextbtn");
    // One answer for each of the two deletes, each of which asks once.
    willAnswer({Answer::Yes, Answer::Yes});
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_EQ(text("tradeno") + text("ctmno"), "S00003C1");
    // After S00002 is gone the window shows S00003, the slip that follows, and all four buttons
    // stay usable although it is the last.
    EXPECT_THAT(moves(), ElementsAre("topbtn", "backbtn", "nextbtn", "endbtn"));
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // Nothing follows S00003, so the window falls back to the slip that is now the last, S00001.
    EXPECT_EQ(text("tradeno"), "S00001");
    // Deleting the last slip leaves first and previous usable, though the one shown is also the first.
    EXPECT_THAT(moves(), ElementsAre("topbtn", "backbtn"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|105", "C2|0"));
}

// A negative quantity on a sales slip returns goods: it lowers the amount, raises the stock and
// passes the stock check.
TEST_F(SlipWindow, ALineTakenBackOnTheSlipRaisesTheStockAndSharesTheTax)
{
    settings().set(param::checkStockOnSale, true);
    startSlip();
    enter("A", "3", "", "", "", "", "");
    enter("B", "-1");
    EXPECT_EQ(text("amount"), "50");
    saveNew();
    // 5 % of 50 is 2.5, so 3; the lines' 15 and −12.5 round to 15 and −13, and the first takes the 1 missing.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("50|3|53"));
    EXPECT_THAT(stored(opitem::table, {opitem::tradeqty, opitem::taxamt}), ElementsAre("3|16", "-1|-13"));
    // B rises from 10 to 11 although the slip is a sale.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|97", "B|11"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|53", "C2|0"));
}

// Hiding the costs removes a stop from the way through the line, so one Return fewer leads to the
// next line.
TEST_F(SlipWindow, WithoutCostsEnterGoesFromTheAmountToTheNextLine)
{
    settings().set(param::showCosts, false);
    startSlip();
    enter("A", "3", "", "", "", "", "B", "2");
    EXPECT_THAT(rows({"貨品代號", "銷貨數量"}), ElementsAre("A|3", "B|2"));
    saveNew();
    // The costs are hidden but still worked out and stored: 3 × 60 + 2 × 200 = 580.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::costamt}), ElementsAre("800|580"));
}

// The tax is shared out before the lines are sorted, so the line that takes the difference need
// not be number 1 afterwards.
TEST_F(SlipWindow, TheTaxLeftOverGoesToTheFirstLineTypedBeforeTheLinesAreSorted)
{
    settings().set(param::skipBelowCostWarning, true);
    startSlip("C2");
    enter("A", "1", "", "", "10", "", "");
    enter("B", "1", "", "", "10", "", "");
    // 0.5 sorts B in front of A at the save, where both are numbered again as 1 and 2.
    fillCell(1, "項次", "0.5");
    saveNew();
    // 5 % of 20 is 1 where each line's 0.5 rounds up: A, typed first, gives back the 1 and then follows B.
    EXPECT_THAT(stored(opitem::table, {opitem::line_no, opitem::goodno, opitem::taxamt}),
                ElementsAre("1|B|1", "2|A|0"));
}

// # and a digit stand for an address in the customer's record. A known number with no address
// empties the field, an unknown one stays as typed, and text after the number is dropped.
TEST_F(SlipWindow, TheAddressShortcutsTakeTheCustomersAddressesEvenWhenBlank)
{
    open("output");
    alt('A');
    fill("ctmno", "C2");
    press(Qt::Key_Return);
    for (const auto& [typed, address] : {std::pair{"#1", "台中市"}, {"#2", ""}, {"#9", "#9"}, {"#1 後門", "台中市"}}) {
        fill("addresss", typed);
        press(Qt::Key_Return);
        EXPECT_EQ(text("addresss"), address) << typed;
    }
}

// The unit window ignores the firm's own tax rate and the decimals for the tax, though its amount
// keeps the cents.
TEST_F(SlipWindow, TheUnitWindowTaxesAtFivePerCentInWholeUnits)
{
    settings().set(param::amountDecimals, '2');
    settings().set(param::useCustomTaxRate, true);
    settings().set(param::customTaxRate, "10");
    sample::addRows(gunit::table, {gunit::unit}, {{"雙"}, {"打"}});
    sample::addRows(unitchg::table, {unitchg::unit, unitchg::punit1, unitchg::pquan1, unitchg::pquan2},
                    {{"雙", "打", 12, 1}});
    startSlip("C1", "output1");
    enter("A", "1", "打", "1010.10");
    click("opkey1/三聯");
    // 5 % of 1010.10 is 50.505, taken whole; the firm's 10 % is not for this window.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "1010.10|51.00|1061.10");
    saveNew();
    // The custom rate is not recorded on the slip either, and the balance takes 1061.10 as 1061.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount, outp::taxrate}),
                ElementsAre("1010.1|51|1061.1|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1061", "C2|0"));
}

// Copying into a slip that is being edited replaces its lines and header but keeps its number, so
// it is still the old slip that gets saved.
TEST_F(SlipWindow, AnEditedSlipTakesAnotherSlipsLinesInPlaceOfItsOwn)
{
    const QString edited = sell("C1", {{"A", 3, 100}});
    Document other = documentOf(salesSlips(), "C2", {{"B", 2, 240}});
    other.header.set(outp::stno, "W2");
    const QString source = salesSlips().save(other);
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|315", "C2|504"));

    open("output");
    click("topbtn");
    alt('E');
    // With the customer emptied, the one on the slip afterwards can only have come from the
    // source.
    fill("ctmno", "");
    alt('Q');
    enter("", source);
    willAnswer(Answer::Yes);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("目前銷貨明細中有資料,是否刪除"));
    press(Qt::Key_F3);
    // The copy brings C2 and W2 along: the edited slip gives back A to W1 and takes B from W2.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::stno, outp::tamount}),
                ElementsAre(edited + "|C2|W2|504", source + "|C2|W2|504"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|B|-4"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|6"));
    // Both slips now come to 504 for C2, and C1's 315 is taken off.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|1008"));
}

// A number can be free when typed and taken by the time of the save. The save must then refuse it,
// keep the entry and put the cursor back on the number, in each of the three windows.
TEST_F(SlipWindow, ATypedNumberSavedElsewhereMeanwhileSendsTheClerkBackToIt)
{
    struct Case {
        const char* window;
        // The parameter and the table are held by reference, so they have to outlive the cases.
        const Switch& numbering;
        Field number;
        const Table& table;
        const char* saved;
    };
    const Case cases[] = {
        {"output", param::slipNumbering, outp::tradeno, outp::table, "存檔完成,是否繼續"},
        {"outpback", param::salesReturnNumbering, outback::tradeno, outback::table, "存檔完成,是否繼續"},
        {"quot", param::quotationNumbering, quot::quotno, quot::table, "存檔完畢!是否繼續"}};
    for (const Case& given : cases) {
        SCOPED_TRACE(given.window);
        settings().set(given.numbering, '1');
        open(given.window);
        alt('A');
        enter("X1");
        fill("ctmno", "C2");
        // Inserted straight into the table after the window has accepted X1, as another
        // workstation would do it.
        db().insert(given.table, {{given.number, "X1"}});

        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
        EXPECT_EQ(front().mode(), Mode::New);
        EXPECT_EQ(focused(), given.number.nameText());
        enter("X2");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre(given.saved));
        // The customer typed before the refused save is still there, so the new number was all the
        // clerk had to enter.
        EXPECT_EQ(text("ctmno"), "C2");
        alt('C');
    }
}

} // namespace
} // namespace zf::test

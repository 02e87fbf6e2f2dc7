/*
 * Drives the purchase window and its dialogs by keys, clicks and typed cells, then checks what the
 * save wrote: header and line rows, stock in total and by warehouse, and the average cost of the
 * goods. Parameters are set before the window opens; slips are then typed in or prepared with
 * buy(). Unless a case replaces it, the expected numbers build on a starting stock of 100 A at 60
 * and 10 B at 200. A purchase moves the cost to (old stock × old cost + value bought without tax)
 * / new stock.
 */
#include "purchasing/purchase_test.h"

namespace zf::test {
namespace {

class PurchaseWindow : public PurchaseTest {
protected:
    /// Leaves the focus in the first line's goods code.
    void startPurchase(const QString& supplier = "V1", const QString& window = "input")
    {
        open(window);
        alt('A');
        fill("supno", supplier);
        fill("stno", "W1");
        // F6 goes from the header to the lines, and the blank entry passes one field before the
        // goods code.
        press(Qt::Key_F6);
        enter("");
    }

    void saveNew()
    {
        // The answer is set before F3, which raises the question. After a No the saved slip stays
        // in the window, so a case can go on with alt('E') or alt('D').
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

// Follows one slip from typing to deletion. 10 A at 72 and 1 B at its offered 200 make 920; the
// tax of 5 % is 46, of which the lines carry 36 and 10.
TEST_F(PurchaseWindow, APurchaseIsTypedMovedToAnotherWarehouseAndDeleted)
{
    settings().set(setting::companyAddress, "台北市民生路3號");
    startPurchase();
    EXPECT_EQ(text("tradeno"), "B00001");
    EXPECT_EQ(text("payment"), "月結 30 天內期票");
    EXPECT_EQ(text("addresss"), "台北市民生路3號");
    enter("A", "10");
    EXPECT_EQ(cell(0, "單價"), "60.0000");
    enter("72");
    // The first blank passes the cell after the price; the last one accepts the price offered for
    // B.
    enter("", "B", "1", "");
    saveNew();

    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::supno, inp::amount, inp::tax, inp::tamount}),
                ElementsAre("B00001|V1|920|46|966"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::line_no, ipitem::goodno, ipitem::saleprice, ipitem::taxamt}),
                ElementsAre("1|A|72|36", "2|B|200|10"));
    // (100 × 60 + 720) / 110
    EXPECT_EQ(costOf("A"), "61.0909");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|110", "B|11"));

    // The edit takes the slip's goods out of W1 and puts the new quantities into W2, so W1 falls
    // from 110 A to 100 while W2 gets 5. Unlike a new slip, an edited purchase is saved without an
    // answer being set.
    alt('E');
    fill("stno", "W2");
    fillCell(0, "進貨數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|5", "W2|B|1"));
    // This case does not set restoreAverageCost, and the cost stays where the first save left it
    // although the quantity fell from 10 to 5.
    EXPECT_EQ(costOf("A"), "61.0909");

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // The delete takes back the 5 of the edit and not the 10 first saved: 105 less 5 is 100.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_FALSE(db().exists(inp::table) || db().exists(ipitem::table));
}

// buy() uses up B00001, so the new slip shows B00002. After F4 the window is back on B00001, and
// the next new slip is offered B00002 again: showing a number on a new slip does not use it up.
TEST_F(PurchaseWindow, AnUndoneSlipTakesNoNumberAndMovesNothing)
{
    buy({{"A", 1, 60}});
    startPurchase();
    EXPECT_EQ(text("tradeno"), "B00002");
    EXPECT_TRUE(isEnabled("scmdbtn2"));
    enter("A", "10", "72");
    press(Qt::Key_F4);
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(text("tradeno"), "B00001");
    EXPECT_FALSE(isEnabled("scmdbtn2"));
    // 101 is the starting 100 and the 1 from buy(); the 10 typed and undone are not in it.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|10"));
    alt('A');
    EXPECT_EQ(text("tradeno"), "B00002");
}

// The remark holds ten characters of Chinese; a slip being browsed shows it and takes no typing.
TEST_F(PurchaseWindow, ALineRemarkIsCutToItsWidthShownBesideTheNameAndOnlyShownWhileBrowsing)
{
    startPurchase();
    enter("A", "1", "72");
    rightClickCell(0, "貨品名稱");
    // Twelve characters are typed. The last two, 門口, are already gone from the cell when the
    // dialog closes, before the slip is saved.
    enter("請於週五前送達倉庫後門口");
    click("quitbtn");
    EXPECT_EQ(cell(0, "貨品名稱"), "棉襪  請於週五前送達倉庫後");
    saveNew();
    EXPECT_THAT(stored(ipitem::table, {ipitem::rem}), ElementsAre("請於週五前送達倉庫後"));

    rightClickCell(0, "貨品名稱");
    EXPECT_EQ(frontName(), "inprem");
    EXPECT_EQ(text("stextbox1"), "請於週五前送達倉庫後");
    EXPECT_FALSE(isEditable("stextbox1"));
    click("quitbtn");
    EXPECT_THAT(stored(ipitem::table, {ipitem::rem}), ElementsAre("請於週五前送達倉庫後"));
}

TEST_F(PurchaseWindow, TheRemarkEditorsShowAStoredDocumentsRemarkWithoutTakingTyping)
{
    // The element type of the list is deduced from the first entry alone, which is why only that
    // one names std::tuple; the braced entry after it is converted to the same type.
    for (const auto& [window, kind, nameColumn, dialog] :
         {std::tuple{"inpback", &purchaseReturns, "貨   品   名   稱", "inpbrem"},
          {"prepo", &requisitions, "貨品名稱", "preitemrem"}}) {
        // kind points to a function that returns the document kind, so it is dereferenced and
        // called. The shared line::rem lets one loop body serve both kinds of document.
        Document document = documentOf((*kind)(), "V1", {{"A", 1, 10}});
        document.lines[0].set(line::rem, "破損");
        (*kind)().save(document);
        open(window);
        rightClickCell(0, nameColumn);
        EXPECT_EQ(frontName(), dialog);
        EXPECT_EQ(text("stextbox1"), "破損");
        EXPECT_FALSE(isEditable("stextbox1"));
        press(Qt::Key_Escape);
        alt('C');
    }
}

// Under price rule '1' a line starts at the price of the latest purchase from the same supplier.
// V1 has one at 55; V2 has none, so its line starts at 0 and not at the average cost, and its
// price history is empty.
TEST_F(PurchaseWindow, ALineStartsAtTheSuppliersLatestPriceOrNothing)
{
    buy({{"A", 1, 55}});
    settings().set(param::purchasePriceRule, '1');
    startPurchase();
    enter("A", "2");
    EXPECT_EQ(cell(0, "單價"), "55.0000");
    // Two blanks pass the price and the cell after it, so Z lands in the goods code of the next
    // line, where the unknown code is refused.
    enter("", "", "Z");
    EXPECT_THAT(messages(), ElementsAre("資料不存在,請重新輸入"));
    alt('C');

    startPurchase("V2");
    enter("A", "2");
    EXPECT_EQ(cell(0, "單價"), "0.0000");
    doubleClickCell(0, "單價");
    EXPECT_THAT(rows({"進貨單號"}, "showgrid1"), IsEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(text("payment"), "貨到  0 天內期票");
}

// B00002 has the higher number but is a month older, so the latest price of V1 is the 55 of
// B00001. The 99 of V2 has the latest date of the three, yet it counts neither for the price nor
// in the history.
TEST_F(PurchaseWindow, TheLatestPriceIsOfTheLatestDateAndTheHistoryListsTheNewestFirst)
{
    for (const auto& [supplier, day, price] :
         {std::tuple{"V1", today(), 55}, {"V1", today().addMonths(-1), 40}, {"V2", today().addDays(1), 99}}) {
        Document purchase = documentOf(purchases(), supplier, {{"A", 1, price}});
        purchase.header.set(inp::tradedate, day);
        purchases().save(purchase);
    }
    settings().set(param::purchasePriceRule, '1');
    startPurchase();
    enter("A", "2");
    EXPECT_EQ(cell(0, "單價"), "55.0000");
    doubleClickCell(0, "單價");
    EXPECT_THAT(rows({"進貨單號", "廠商代號"}, "showgrid1"), ElementsAre("B00001|V1", "B00002|V1"));
    // This picks B00002, whose 40 would show in the cell if the choice replaced the price.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // A line with a price keeps it.
    EXPECT_EQ(cell(0, "單價"), "55.0000");
}

// B was not bought from V1 before: the batch gives it its cost of 200, a scan gives it 0. A has an
// earlier purchase at 55 and gets that price both ways.
TEST_F(PurchaseWindow, BatchLinesWithoutAnEarlierPurchaseTakeTheCostAndScannedOnesNothing)
{
    buy({{"A", 1, 55}});
    settings().set(param::purchasePriceRule, '1');
    settings().set(param::batchSpareLines, "01");
    startPurchase();
    click("xbrowse1.scmdbtn5");
    click("loadbtn");
    clickCell(0, "選擇");
    fillCell(0, "本次進貨數", "2");
    clickCell(1, "選擇");
    fillCell(1, "本次進貨數", "3");
    click("okbtn");
    alt('B');
    enter("4710002");
    // Tab leaves the field as Enter does: it scans, and an empty field ends the scanning.
    type("A");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "getkey18");
    press(Qt::Key_Tab);
    EXPECT_FALSE(isShown("getkey18"));
    EXPECT_THAT(rows({"項次", "貨品代號", "進貨數量", "單價"}),
                ElementsAre("1.0|A|2|55.0000", "2.0|B|3|200.0000", "3.0|B|1|0.0000", "4.0|A|1|55.0000"));
    // 2 × 55 + 3 × 200 + 0 + 55 is 765; 5 % of it is 38.25, rounded to 38, which makes 803.
    EXPECT_EQ(text("amount") + "|" + text("tamount"), "765|803");
}

TEST_F(PurchaseWindow, TheBatchTakesTheGoodsOfANamePartAtTheirCostInTheSlipsCurrency)
{
    settings().set(param::foreignCurrencies, true);
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::cost}, {{"C", "棉帽", 90}});
    startPurchase();
    // Leaving the dialog with nothing loaded brings a message and no lines.
    click("xbrowse1.scmdbtn5");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));

    // The rate goes in before the batch is loaded, because the prices it hands over are the costs
    // divided by the rate of the header.
    fill("exrate", "4");
    click("xbrowse1.scmdbtn5");
    fill("getkey1", "棉");
    click("loadbtn");
    EXPECT_THAT(rows({"貨品代號", "貨品名稱"}), ElementsAre("A|棉襪", "C|棉帽"));
    clickCell(0, "選擇");
    fillCell(0, "本次進貨數", "2");
    clickCell(1, "選擇");
    click("okbtn");
    // 60 / 4 and 90 / 4; the line left at 0 goes at the save.
    EXPECT_THAT(rows({"項次", "貨品代號", "進貨數量", "單價"}), ElementsAre("1.0|A|2|15.0000", "2.0|C|0|22.5000"));
    saveNew();
    EXPECT_THAT(stored(ipitem::table, {ipitem::goodno, ipitem::tradeqty, ipitem::exrate}), ElementsAre("A|2|4"));
    // (100 × 60 + 2 × 15 × 4) / 102
    EXPECT_EQ(costOf("A"), "60");
}

TEST_F(PurchaseWindow, AQuantityWithDecimalsIsAveragedInAndItsAmountRoundedHalfUp)
{
    settings().set(param::quantityDecimals, '2');
    startPurchase();
    enter("A", "1.25", "10");
    EXPECT_EQ(cell(0, "總價"), "13");
    saveNew();
    // 12.5 rounds to 13, and 5 % of it to 1.
    EXPECT_THAT(stored(inp::table, {inp::amount, inp::tax, inp::tamount}), ElementsAre("13|1|14"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|101.25", "W1|B|10"));
    // (100 × 60 + 12.5) / 101.25
    EXPECT_EQ(costOf("A"), "59.3827");
}

// The goods' packs fill a line's blank ones, and the calculator counts in them.
TEST_F(PurchaseWindow, ALineTakesTheGoodsPacksForTheCalculatorAndKeepsThem)
{
    db().update(goods::table, {{goods::punit1, "箱"}, {goods::pquan1, 12}, {goods::punit2, "包"}, {goods::pquan2, 6}},
                goods::goodno == "A");
    startPurchase();
    enter("A");
    rightClickCell(0, "進貨數量");
    EXPECT_EQ(text("pquan1") + "|" + text("punit1") + "|" + text("pquan2") + "|" + text("punit2"),
              "12.0000|箱|6.0000|包");
    // Two boxes of 12, one pack of 6 and 3 loose pieces: 24 + 6 + 3 = 33.
    fill("pqty1", "2");
    fill("pqty2", "1");
    fill("pqty4", "3");
    click("okbtn");
    EXPECT_EQ(cell(0, "進貨數量"), "33");
    saveNew();
    // The counts typed in the calculator are stored next to the quantity they gave, together with
    // the names and sizes of the packs.
    EXPECT_THAT(stored(ipitem::table, {ipitem::tradeqty, ipitem::punit1, ipitem::pquan1, ipitem::pqty1, ipitem::punit2,
                                       ipitem::pqty2, ipitem::pqty4, ipitem::unit}),
                ElementsAre("33|箱|12|2|包|1|3|雙"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|133", "W1|B|10"));
}

TEST_F(PurchaseWindow, TheQuantityCalculatorAndTheTaxToolsFillTheSlip)
{
    settings().set(param::typedTax, true);
    settings().set(param::useCustomTaxRate, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    startPurchase();
    enter("A");
    rightClickCell(0, "進貨數量");
    // No packs are set on the goods in this case, so the sizes are typed along with the counts: 2
    // × 12 + 0 × 0 + 5 = 29.
    enter("2", "12", "0", "0", "5");
    click("okbtn");
    EXPECT_EQ(cell(0, "進貨數量"), "29");
    fillCell(0, "單價", "105");
    // This button reads the typed 105 as a price with the tax in it: 105 / 1.05 is 100, 29 of them
    // are 2900, and 145 of tax brings the total back to 29 × 105 = 3045.
    click("scmdbtn4");
    EXPECT_EQ(totals(), "2900|145|3045");

    // The new rate is applied to the converted amount, which stays: 10 % of 2900 is 290.
    click("scmdbtn17");
    enter("10");
    click("quitbtn");
    EXPECT_EQ(totals(), "2900|290|3190");
    saveNew();
    EXPECT_THAT(stored(inp::table, {inp::taxrate, inp::tax, inp::tamount}), ElementsAre("10|290|3190"));
}

TEST_F(PurchaseWindow, TheConversionTakesOutTheRateOfTheHeaderAlsoWhenAnEditChangesIt)
{
    settings().set(param::typedTax, true);
    settings().set(param::useCustomTaxRate, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    startPurchase();
    // The rate has to be there before the conversion, which divides by it: 108 / 1.08 is 100 and
    // 54 / 1.08 is 50, so the amount is 100 + 2 × 50 = 200 and the tax 16.
    click("scmdbtn17");
    enter("8");
    click("quitbtn");
    // Brings the focus back from the rate dialog to the first goods code, where the entries below
    // have to start.
    clickCell(0, "貨品代號");
    enter("A", "1", "108", "", "B", "2", "54");
    click("scmdbtn4");
    EXPECT_EQ(totals(), "200|16|216");
    saveNew();
    EXPECT_THAT(stored(ipitem::table, {ipitem::saleprice, ipitem::taxamt, ipitem::taxrate}),
                ElementsAre("100|8|8", "50|8|8"));
    // (100 × 60 + 100) / 101 and (10 × 200 + 100) / 12
    EXPECT_EQ(costOf("A") + "|" + costOf("B"), "60.396|175");

    alt('E');
    click("scmdbtn17");
    enter("10");
    click("quitbtn");
    // 110 / 1.1 and 55 / 1.1 give the same net prices as before. Dividing by the 8 % the slip was
    // stored with would leave 101.85 and 50.93.
    fillCell(0, "單價", "110");
    fillCell(1, "單價", "55");
    click("scmdbtn4");
    EXPECT_THAT(rows({"單價"}), ElementsAre("100.0000", "50.0000"));
    EXPECT_EQ(totals(), "200|20|220");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(inp::table, {inp::taxmark, inp::taxrate, inp::amount, inp::tax, inp::tamount}),
                ElementsAre("1|10|200|20|220"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::taxamt, ipitem::taxrate}), ElementsAre("10|10", "10|10"));
    // Only the tax has changed, not the net value of the lines, so both costs stay as they were.
    EXPECT_EQ(costOf("A") + "|" + costOf("B"), "60.396|175");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|12"));
}

// A typed tax stands through a change of the tax kind; only a tax-added slip's 0 is worked out.
TEST_F(PurchaseWindow, ATypedTaxIsKeptThroughAChangeOfTheTaxKind)
{
    settings().set(param::typedTax, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    startPurchase();
    enter("A", "10", "72");
    // With the kind at 外加, a 0 does not stand as a typed tax: 5 % of 720 puts 36 in its place.
    fill("tax", "0");
    click("taxmark/外加");
    EXPECT_EQ(totals(), "720|36|756");
    fill("tax", "40");
    press(Qt::Key_Tab);
    EXPECT_EQ(totals(), "720|40|760");
    // Neither the amount nor the typed 40 is worked out again when the kind turns to 內含.
    click("taxmark/內含");
    EXPECT_EQ(totals(), "720|40|760");
    saveNew();
    // 760 less 760 / 1.05 rounded is 36 of tax inside; the line's 34.29 rounds to 34 and takes the 2 over.
    EXPECT_THAT(stored(inp::table, {inp::taxmark, inp::tax, inp::tamount, inp::tax2}), ElementsAre("2|40|760|36"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::taxamt}), ElementsAre("36"));
    // (100 × 60 + 720 / 1.05) / 110
    EXPECT_EQ(costOf("A"), "60.7792");
}

// The window begins its edit at a quantity of 10, then a save from elsewhere raises the stored
// slip to 20 and the stock to 30. The window's save must take back the stored 20: 30 − 20 + 5 is
// 15, where the 10 it had read would leave 25.
TEST_F(PurchaseWindow, AnEditTakesBackWhatIsStoredAndKeepsAnotherWorkstationsPayment)
{
    settings().set(param::restoreAverageCost, true);
    holdA(10, 10);
    const QString number = buy({{"A", 10, 12}});
    open("input");
    alt('E');
    Document elsewhere = purchases().read(number);
    elsewhere.lines[0].set(line::tradeqty, 20);
    purchases().save(elsewhere);
    // The payment is written while the window still holds the header it read before. The save must
    // bring the new amount, 5 × 12 = 60, without putting the old payment fields back.
    db().update(inp::table, {{inp::moneypay, 100}, {inp::accno, "V9"}}, inp::tradeno == number);

    fillCell(0, "進貨數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(inp::table, {inp::amount, inp::moneypay, inp::accno}), ElementsAre("60|100|V9"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|15", "B|10"));
    // 10 at 10 and 5 at 12 would be 10.6667; each rounded average in between shaves a little off.
    EXPECT_EQ(costOf("A"), "10.6666");
}

TEST_F(PurchaseWindow, AForeignTaxIncludedPurchaseEditedToAnotherSupplierAndWarehouseAndDeletedKeepsTheCost)
{
    settings().set(param::foreignCurrencies, true);
    settings().set(param::restoreAverageCost, true);
    sample::addRows(currency::table, {currency::curtype, currency::exrate}, {{"USD", 30}});
    open("input");
    alt('A');
    fill("supno", "V1");
    fill("stno", "W1");
    // Choosing a currency leaves a rate that is already there, here 1. Only after the rate is set
    // to 0 does the same choice bring in the 30 of the currency table.
    choose("combo1", "USD");
    EXPECT_EQ(text("exrate"), "1.0000");
    fill("exrate", "0");
    choose("combo1", "USD");
    EXPECT_EQ(text("exrate"), "30.0000");
    click("taxmark/內含");
    press(Qt::Key_F6);
    enter("", "A", "10");
    // The average cost of 60 in dollars at 30.
    EXPECT_EQ(cell(0, "單價"), "2.0000");
    enter("2.8");
    saveNew();

    // Tax inside the price is not added on top: tax is 0 and the total stays 28, while tax2 holds
    // the 1 contained in it.
    EXPECT_THAT(
        stored(inp::table, {inp::curtype, inp::exrate, inp::taxmark, inp::amount, inp::tax, inp::tamount, inp::tax2}),
        ElementsAre("USD|30|2|28|0|28|1"));
    // 28 less 28 / 1.05 rounded to units.
    EXPECT_THAT(stored(ipitem::table, {ipitem::curtype, ipitem::exrate, ipitem::taxamt}), ElementsAre("USD|30|1"));
    // (100 × 60 + 10 × 2.8 × 30 / 1.05) / 110
    EXPECT_EQ(costOf("A"), "61.8182");

    alt('E');
    fill("supno", "V2");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("payment"), "貨到  0 天內期票");
    fill("stno", "W2");
    fillCell(0, "進貨數量", "20");
    press(Qt::Key_F3);
    // 20 × 2.8 is 56. Without its tax that is 53.33, rounded to 53, which leaves 3 for tax2 and
    // for the only line.
    EXPECT_THAT(stored(inp::table, {inp::supno, inp::stno, inp::amount, inp::tamount, inp::tax2}),
                ElementsAre("V2|W2|56|56|3"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::supno, ipitem::tradeqty, ipitem::taxamt}), ElementsAre("V2|20|3"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|20"));
    // 800 taken back gives 60 again; then (100 × 60 + 1600) / 120.
    EXPECT_EQ(costOf("A"), "63.3333");

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    // The row of W2 stays, with a stock of 0.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0"));
    // 120 × 63.3333 less 1600 is 5999.996; over 100 that rounds to 60.
    EXPECT_EQ(costOf("A"), "60");
}

// Under the list-price rule the grid gives no price and the matrix the list price; a matrix line joins a line of its
// code only at its price.
TEST_F(PurchaseWindow, MatrixRoundsJoinLinesOfTheirCodeAndPriceAndAreAveragedInOneAfterTheOther)
{
    settings().set(param::purchasePriceRule, '2');
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice},
                    {{"T-WH-S", "T", "WH", "S", 120}, {"T-WH-M", "T", "WH", "M", 130}});
    startPurchase();
    enter("T-WH-S", "1");
    EXPECT_EQ(cell(0, "單價"), "0.0000");
    click("xbrowse1.scmdbtn6");
    for (const auto& [small, medium, price] : {std::tuple{"2", "1", "0"}, {"1", "0", "300"}, {"1", "0", "300"}}) {
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", small);
        fillCell(0, "M", medium);
        fill("單價", price);
        click("okbtn");
    }
    click("quitbtn");
    EXPECT_THAT(rows({"項次", "貨品代號", "進貨數量", "單價"}),
                ElementsAre("1.0|T-WH-S|3|120.0000", "2.0|T-WH-M|1|130.0000", "3.0|T-WH-S|2|300.0000"));
    EXPECT_EQ(text("amount"), "1090");
    saveNew();

    // 5 % of 1090 is 54.5.
    EXPECT_THAT(stored(inp::table, {inp::amount, inp::tax, inp::tamount}), ElementsAre("1090|55|1145"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::goodno, ipitem::tgitemno, ipitem::tcolor, ipitem::tsize}),
                ElementsAre("T-WH-S|T|WH|S", "T-WH-M|T|WH|M", "T-WH-S|T|WH|S"));
    // 3 at 120 on nothing, then 2 at 300: (360 + 600) / 5.
    EXPECT_EQ(costOf("T-WH-S"), "192");
    EXPECT_EQ(costOf("T-WH-M"), "130");
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W1|T-WH-S|5", "W1|T-WH-M|1"));
}

// V1 closes on the 25th; the account month, once there, stays through a change of supplier.
TEST_F(PurchaseWindow, TheAccountMonthFollowsTheSuppliersClosingDayOnce)
{
    // The 26th is past the closing day and counts for month 06; the 25th itself still belongs to
    // 05. V2 changes nothing while the field is filled, and clearing it lets the next supplier
    // entry work it out again.
    for (const char* window : {"input", "inpback"}) {
        open(window);
        alt('A');
        fill("tradedate", "2024.05.26");
        fill("supno", "V1");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("monthsec"), "1306") << window;
        fill("supno", "V2");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("monthsec"), "1306") << window;
        fill("monthsec", "");
        fill("tradedate", "2024.05.25");
        fill("supno", "V1");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("monthsec"), "1305") << window;
        alt('C');
        alt('C');
    }
}

// What is taken back is what the stored slip put in, whatever the edit has changed its rate and tax kind to.
TEST_F(PurchaseWindow, AnEditOfTheRateAndTaxKindTakesBackTheStoredValueAndAveragesInTheNewOne)
{
    settings().set(param::foreignCurrencies, true);
    settings().set(param::restoreAverageCost, true);
    buy({{"A", 10, 2.8_d}}, TaxKind::Included, 30);
    // (100 × 60 + 10 × 2.8 × 30 / 1.05) / 110
    EXPECT_EQ(costOf("A"), "61.8182");
    open("input");
    alt('E');
    // By its new terms the line is worth 10 × 2.8 × 32 = 896. Taking that back in place of the
    // stored 800 would cancel out the new value and leave the cost at 61.8182.
    fill("exrate", "32");
    click("taxmark/外加");
    press(Qt::Key_F3);
    // The tax now comes on top: 5 % of 28 is 1.4, rounded to 1, and tax2 goes back to 0.
    EXPECT_THAT(stored(inp::table, {inp::exrate, inp::taxmark, inp::amount, inp::tax, inp::tamount, inp::tax2}),
                ElementsAre("32|1|28|1|29|0"));
    // 800 taken back leaves 60 on 100; then (6000 + 10 × 2.8 × 32) / 110.
    EXPECT_EQ(costOf("A"), "62.6909");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|110", "B|10"));
}

// With the goods row of B removed after the purchase, there is no total stock left to lower for
// it, but its 12 in W1 must still fall to 10. A goes through the normal path in the same delete.
TEST_F(PurchaseWindow, TheDeleteOfAPurchaseWhoseGoodsAreGoneStillLowersTheirWarehouse)
{
    settings().set(param::restoreAverageCost, true);
    buy({{"A", 10, 72}, {"B", 2, 200}});
    db().remove(goods::table, goods::goodno == "B");
    open("input");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100"));
    // (110 × 61.0909 − 720) / 100 is 59.99999.
    EXPECT_EQ(costOf("A"), "60");
}

// A typed number leads straight to its slip, and quitting leaves the window on the slip it showed.
// With no number typed, the query lists the purchases of the period, and Return hands back the
// marked row.
TEST_F(PurchaseWindow, TheQueryHandsBackATypedNumberOrOneOfAPeriodsPurchases)
{
    const QString first = buy({{"A", 1, 1}});
    buy({{"B", 1, 1}});
    open("input");
    alt('R');
    enter(first);
    click("okbtn");
    EXPECT_EQ(text("tradeno"), first);

    alt('L');
    alt('R');
    click("quitbtn");
    EXPECT_EQ(text("tradeno"), "B00002");
    alt('R');
    click("okbtn");
    EXPECT_THAT(rows({"進貨單號", "廠商名稱"}, "showgrid1"), ElementsAre("B00001|南方紡織", "B00002|南方紡織"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "B00002");
}

} // namespace
} // namespace zf::test

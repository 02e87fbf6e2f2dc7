/*
 * Drives the purchase return window through keys, clicks and typed fields, and compares what it
 * shows with what the database then holds. Tests open inpback, start a document with Alt+A, type
 * lines or copy them from a stored purchase, and save with F3. The database and the settings are
 * the state these steps share: settings are made before the window opens, and an answer is queued
 * before the key that raises its question. Stock starts at 100 of A and 10 of B, which the
 * expected quantities build on.
 */
#include "purchasing/purchase_test.h"

namespace zf::test {
namespace {

class PurchaseReturnWindow : public PurchaseTest {
protected:
    // With this value one blank line follows the lines of a copied purchase, which the row checks
    // count or cut off with mid.
    PurchaseReturnWindow() { settings().set(param::batchSpareLines, "01"); }

    // Saves the new document and declines to go on to another. The answer is queued first because
    // the question comes up while F3 is handled; the exact list shows that no other message came.
    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

TEST_F(PurchaseReturnWindow, AReturnCopiesASuppliersPurchaseAndTakesItsGoodsBackOutOfStock)
{
    buy({{"A", 10, 72}});
    // Read after the purchase has moved the average, so the later comparison shows that the return
    // leaves the cost as the purchase made it.
    const QString cost = costOf("A");
    open("inpback");
    alt('A');
    EXPECT_EQ(text("tradeno"), "T00001");
    fill("supno", "V2");
    press(Qt::Key_Return);
    click("form1.scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("進貨單資料中,並無此廠商資料"));
    fill("supno", "V1");
    press(Qt::Key_Return);
    fill("stno", "W1");
    click("form1.scmdbtn2");
    click("command1");
    EXPECT_EQ(text("otradeno"), "B00001");
    EXPECT_THAT(rows({"項次", "貨品代號", "退貨數量", "單價"}), ElementsAre("1.0|A|10|72.0000", "2.0||0|0.0000"));
    saveNew();

    EXPECT_THAT(stored(inpback::table, {inpback::tradeno, inpback::otradeno, inpback::supno, inpback::amount,
                                        inpback::tax, inpback::tamount, inpback::paymark}),
                ElementsAre("T00001|B00001|V1|720|36|756|1"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_EQ(costOf("A"), cost);

    // An edit that moves the return to another warehouse also undoes the old booking: W1 is back
    // at 100 + 10 = 110, and W2, which held none, stands at -10.
    alt('E');
    fill("stno", "W2");
    press(Qt::Key_F3);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|110", "W1|B|10", "W2|A|-10"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|110", "B|10"));
    EXPECT_FALSE(db().exists(inpback::table) || db().exists(ibitem::table));
}

TEST_F(PurchaseReturnWindow, APurchaseNumberAloneBringsItsSupplierAndAsksBeforeReplacingLines)
{
    buy({{"A", 10, 72}}, TaxKind::Added, 30);
    open("inpback");
    alt('A');
    fill("otradeno", "B00001");
    press(Qt::Key_F6);
    enter("", "B", "1");
    // Declining keeps the typed line B, yet the header has by then taken the supplier and the rate
    // of 30 from the purchase.
    willAnswer(Answer::No);
    click("form1.scmdbtn2");

    EXPECT_THAT(messages(), ElementsAre("目前退貨明細中有資料,是否刪除"));
    EXPECT_EQ(text("supno"), "V1");
    EXPECT_EQ(text("exrate"), "30.0000");
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("B"));

    // Now by the supplier, from its list.
    willAnswer(Answer::Yes);
    click("form1.scmdbtn2");
    click("command1");
    EXPECT_THAT(messages(), ElementsAre("目前退貨明細中有資料,是否刪除"));
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("A", ""));
}

// The header's own rate takes the tax out, and the typed tax then stays through an edit.
TEST_F(PurchaseReturnWindow, PricesLoseTheHeadersOwnRateAndTheLineTaxesAddUpToTheTypedTax)
{
    settings().set(param::typedTax, true);
    settings().set(param::useCustomTaxRate, true);
    settings().set(param::amountDecimals, '2');
    open("inpback");
    alt('A');
    fill("supno", "V1");
    fill("stno", "W1");
    click("scmdbtn17");
    enter("10");
    click("quitbtn");
    press(Qt::Key_F6);
    enter("", "A", "3", "110", "", "B", "1", "33.33");
    click("scmdbtn4");
    // 363.33 with the tax: 3 × 100 + 30.30 without.
    EXPECT_THAT(rows({"貨 品 代 號", "單    價"}).mid(0, 2), ElementsAre("A|100.0000", "B|30.3000"));
    // 110 / 1.1 is 100 and 33.33 / 1.1 is 30.30. The total shown is still the 363.33 typed, while
    // the tax of 33.03 has become 33; after the save the total is amount plus tax, 330.3 + 33 =
    // 363.3.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "330.30|33.00|363.33");
    saveNew();

    EXPECT_THAT(stored(inpback::table, {inpback::taxmark, inpback::taxrate, inpback::amount, inpback::tax,
                                        inpback::tamount, inpback::tax2}),
                ElementsAre("1|10|330.3|33|363.3|0"));
    // 30 and 3.03 at 10 %, and the 0.03 too many comes off the first line.
    EXPECT_THAT(stored(ibitem::table, {ibitem::goodno, ibitem::taxamt, ibitem::taxrate}),
                ElementsAre("A|29.97|10", "B|3.03|10"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|97", "B|9"));

    // The new amount is 2 × 100 + 30.30 = 230.30, but the tax stays 33 where 10 % would give
    // 23.03, and the line taxes still add up to it.
    alt('E');
    fillCell(0, "退貨數量", "2");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(inpback::table, {inpback::amount, inpback::tax, inpback::tamount}),
                ElementsAre("230.3|33|263.3"));
    EXPECT_THAT(stored(ibitem::table, {ibitem::taxamt}), ElementsAre("29.97", "3.03"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|98", "W1|B|9"));
    EXPECT_EQ(costOf("A"), "60");
}

TEST_F(PurchaseReturnWindow, TheQueryListsTheSuppliersReturnsOfThePeriodOrTakesANumber)
{
    // The numbers follow this order: T00001 and T00002 are today's, T00003 is yesterday's and
    // T00004 tomorrow's, and T00002 alone is V2's.
    for (const auto& [supplier, day] :
         {std::pair{"V1", today()}, {"V2", today()}, {"V1", today().addDays(-1)}, {"V1", today().addDays(1)}}) {
        Document back = documentOf(purchaseReturns(), supplier, {{"A", 1, 10}});
        back.header.set(inpback::tradedate, day);
        purchaseReturns().save(back);
    }
    open("inpback");
    alt('L');
    alt('R');
    fill("fgetkey2", "V1");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("getkey3"), "南方紡織");
    click("okbtn");
    EXPECT_THAT(rows({"退貨單號", "退貨日期", "廠商代號"}, "showgrid1"), ElementsAre("T00001|2024.05.24|V1"));
    press(Qt::Key_Escape);
    // The list quit leaves no number, which is not a quit of the query: the first return.
    EXPECT_EQ(text("tradeno"), "T00001");

    alt('R');
    fill("fgetkey2", "V1");
    fill("pchoice_x1.xbeginno", "2024.05.23");
    fill("pchoice_x1.xendno", "2024.05.25");
    click("okbtn");
    // The list goes by date and not by number, so two steps down from T00003 reach T00004.
    EXPECT_THAT(rows({"退貨單號"}, "showgrid1"), ElementsAre("T00003", "T00001", "T00004"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "T00004");

    alt('R');
    // A typed number switches the supplier field off. As this one is unknown, the window falls
    // back from T00004 to the first return.
    enter("T99999");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_FALSE(isEnabled("fgetkey2"));
    click("okbtn");
    EXPECT_EQ(text("tradeno"), "T00001");
}

// The matrix joins a line only of its code and price, renumbers the lines and shows the tax at once; the save then
// drops the line that came to nothing and keeps the numbers of the others.
TEST_F(PurchaseReturnWindow, MatrixRoundsJoinLinesOfTheirPriceAndTheSaveKeepsTheirNumbers)
{
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::cost},
                    {{"T-WH-S", "T", "WH", "S", 50}, {"T-WH-M", "T", "WH", "M", 60}});
    open("inpback");
    alt('A');
    fill("supno", "V1");
    fill("stno", "W1");
    press(Qt::Key_F6);
    enter("", "A", "1", "70");
    click("xbrowse1.scmdbtn6");
    for (const auto& [small, medium, price] : {std::tuple{"2", "1", "0"}, {"1", "-1", "60"}}) {
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", small);
        fillCell(0, "M", medium);
        fill("單價", price);
        click("okbtn");
    }
    click("quitbtn");
    EXPECT_THAT(rows({"項次", "貨 品 代 號", "退貨數量", "單    價"}),
                ElementsAre("1.0|A|1|70.0000", "2.0|T-WH-S|2|50.0000", "3.0|T-WH-M|0|60.0000", "4.0|T-WH-S|1|60.0000"));
    // 5 % of 230 is 11.5.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "230|12|242");
    saveNew();

    // 5 % of 70, 100 and 60 is 3.5, 5 and 3; rounded to 4, 5 and 3 they add up to the header's 12.
    // Number 3 stays a gap.
    EXPECT_THAT(stored(ibitem::table, {ibitem::line_no, ibitem::goodno, ibitem::taxamt}),
                ElementsAre("1|A|4", "2|T-WH-S|5", "4|T-WH-S|3"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|99", "W1|B|10", "W1|T-WH-S|-3"));
    EXPECT_EQ(costOf("T-WH-S"), "50");
}

// By the supplier a return keeps its own currency and prices the unpriced lines; by the number alone it takes the
// purchase's currency and its prices as they are. Each takes the whole purchase.
TEST_F(PurchaseReturnWindow, APurchaseIsCopiedWholeByItsSupplierOrByItsNumber)
{
    settings().set(param::foreignCurrencies, true);
    sample::addRows(currency::table, {currency::curtype, currency::exrate}, {{"USD", 30}});
    Document purchase = documentOf(purchases(), "V1", {{"A", 10, 2}, {"B", 1, 0}});
    purchase.header.set(inp::curtype, "USD").set(inp::exrate, 30);
    purchases().save(purchase);
    // (10 × 200 + 0) / 11
    EXPECT_EQ(costOf("B"), "181.8182");

    open("inpback");
    alt('A');
    fill("supno", "V1");
    fill("stno", "W1");
    click("form1.scmdbtn2");
    click("command1");
    EXPECT_EQ(text("curtype") + "|" + text("exrate"), "NTD|1.0000");
    EXPECT_THAT(rows({"貨 品 代 號", "退貨數量", "單    價"}).mid(0, 2), ElementsAre("A|10|2.0000", "B|1|181.8182"));
    saveNew();

    // With the supplier left empty no list has to be picked from. The earlier return of this
    // purchase does not reduce what a second one copies.
    alt('A');
    fill("stno", "W1");
    fill("otradeno", "B00001");
    click("form1.scmdbtn2");
    EXPECT_EQ(text("supno") + "|" + text("curtype") + "|" + text("exrate"), "V1|USD|30.0000");
    EXPECT_THAT(rows({"貨 品 代 號", "退貨數量", "單    價"}).mid(0, 2), ElementsAre("A|10|2.0000", "B|1|0.0000"));
    saveNew();

    // In NTD 10 × 2 + 181.8182 is 201.82, stored as 202 with a tax of 10; in USD the unpriced B
    // adds nothing, which leaves 20 and 1.
    EXPECT_THAT(stored(inpback::table, {inpback::otradeno, inpback::curtype, inpback::exrate, inpback::amount,
                                        inpback::tax, inpback::tamount}),
                ElementsAre("B00001|NTD|1|202|10|212", "B00001|USD|30|20|1|21"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|90", "B|9"));
}

TEST_F(PurchaseReturnWindow, ALineWithoutAPriceTakesTheStoredCostInTheNameColumn)
{
    settings().set(param::purchaseReturnPriceRule, '1');
    open("inpback");
    alt('A');
    fill("supno", "V1");
    press(Qt::Key_F6);
    enter("", "B");
    EXPECT_EQ(cell(0, "單價"), "0.0000");
    // Leaving the goods cell does not price the line yet; entering the name column brings in B's
    // cost of 200.
    clickCell(0, "貨品名稱");
    EXPECT_EQ(cell(0, "單價"), "200.0000");
}

} // namespace
} // namespace zf::test

/*
 * Drives the requisition window and the steps by which a requisition becomes a purchase.
 * Requisitions are typed in or saved directly with require(); in a new purchase, alt('Q') then
 * opens the dialog that brings their lines in. The cases compare the stored rows of both
 * documents. Saving a requisition leaves the stock alone, and only the purchase made of it moves
 * stock and cost. The requisition keeps its lines after they were bought.
 */
#include "purchasing/purchase_test.h"

namespace zf::test {
namespace {

class RequisitionWindow : public PurchaseTest {
protected:
    static QStringList requisitionLines()
    {
        return stored(poitem::table, {poitem::prepono, poitem::goodno, poitem::tradeqty, poitem::saleprice});
    }
    static QString require(const QString& supplier, const std::vector<Line>& lines)
    {
        return requisitions().save(documentOf(requisitions(), supplier, lines));
    }
};

// The amount is 20 + 60 + 14 = 94, and 5 % of it, 4.7, is rounded to 5. Two lines hold goods A, so
// an edit that looked for its line by goods code could change the wrong one; only the third may go
// to 5.
TEST_F(RequisitionWindow, EqualLinesKeepTheirOrderAndAreEditedOneByOne)
{
    open("prepo");
    alt('A');
    EXPECT_EQ(text("prepono"), "E00001");
    fill("supno", "V1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("payment"), "月結 30 天內期票");
    press(Qt::Key_F6);
    // The blank passes a cell between goods code and quantity at which the purchase grid does not
    // stop.
    enter("B", "", "2");
    EXPECT_EQ(cell(0, "單價"), "200.0000");
    enter("10", "A", "", "1", "", "A", "", "2", "7");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_THAT(requisitionLines(), ElementsAre("E00001|B|2|10", "E00001|A|1|60", "E00001|A|2|7"));
    EXPECT_THAT(stored(prepo::table, {prepo::amount, prepo::tax, prepo::tamount}), ElementsAre("94|5|99"));

    alt('E');
    fillCell(2, "數量", "5");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_THAT(requisitionLines(), ElementsAre("E00001|B|2|10", "E00001|A|1|60", "E00001|A|5|7"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
}

TEST_F(RequisitionWindow, AYesAfterAnEditGoesOnEditingAndADeleteLeavesThePurchasesMadeOfIt)
{
    const QString number = require("V1", {{"A", 1, 60}});
    Document purchase = documentOf(purchases(), "V1", {{"A", 1, 60}});
    // Ties the purchase line to the requisition by its number. The delete further down must leave
    // this reference standing.
    purchase.lines[0].set(ipitem::pono, number);
    purchases().save(purchase);
    open("prepo");
    alt('E');
    fillCell(0, "數      量", "3");
    // Yes saves and stays in edit mode on the same slip, so a second change can follow; No saves
    // as well but ends in browse mode.
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(front().mode(), Mode::Edit);
    EXPECT_THAT(requisitionLines(), ElementsAre("E00001|A|3|60"));
    fillCell(0, "數      量", "4");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_THAT(stored(prepo::table, {prepo::amount, prepo::tax, prepo::tamount}), ElementsAre("240|12|252"));

    // A No leaves the slip as it is; the Yes after it removes the header and the lines.
    willAnswer(Answer::No);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_THAT(requisitionLines(), ElementsAre("E00001|A|4|60"));
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_FALSE(db().exists(prepo::table) || db().exists(poitem::table));
    EXPECT_THAT(stored(ipitem::table, {ipitem::pono, ipitem::goodno}), ElementsAre("E00001|A"));
    // The 1 above 100 comes from the purchase, and deleting the requisition does not take it back.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|10"));
}

// A rate of 0 taxes nothing in the rate dialog's step, but the save takes it as 5, for the lines too.
TEST_F(RequisitionWindow, ARateOfNothingIsNoTaxInTheDialogAndFiveAtTheSave)
{
    settings().set(param::useCustomTaxRate, true);
    open("prepo");
    alt('A');
    fill("supno", "V1");
    press(Qt::Key_F6);
    enter("A", "", "2", "50");
    click("scmdbtn17");
    enter("0");
    click("quitbtn");
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "100|0|100");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    // The header keeps the typed rate of 0 although its tax is now 5 % of 100; the line stores the
    // 5 that was used.
    EXPECT_THAT(stored(prepo::table, {prepo::taxrate, prepo::amount, prepo::tax, prepo::tamount}),
                ElementsAre("0|100|5|105"));
    EXPECT_THAT(stored(poitem::table, {poitem::taxamt, poitem::taxrate}), ElementsAre("5|5"));
}

TEST_F(RequisitionWindow, AMatrixPriceGoesOnlyToTheLinesOfItsRound)
{
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::cost},
                    {{"T-WH-S", "T", "WH", "S", 50}, {"T-WH-M", "T", "WH", "M", 60}});
    open("prepo");
    alt('A');
    press(Qt::Key_F6);
    enter("T-WH-S", "", "1", "7", "T-WH-S", "", "1", "8");
    click("xbrowse1.scmdbtn6");
    // Here a round joins the first line of its code whatever the price, unlike in the purchase
    // window: 1 + 2 + 1 makes 4 on the line typed at 7, and the line at 8 is left alone. The 300
    // reaches only that first line, because M has no quantity in the second round and keeps its
    // cost of 60.
    for (const auto& [small, medium, price] : {std::tuple{"2", "1", "0"}, {"1", "0", "300"}}) {
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", small);
        fillCell(0, "M", medium);
        fill("單價", price);
        click("okbtn");
    }
    click("quitbtn");
    EXPECT_THAT(rows({"貨品代號", "數量", "單價"}),
                ElementsAre("T-WH-S|4|300.0000", "T-WH-S|1|8.0000", "T-WH-M|1|60.0000"));
}

// Goods taken as typed are bought into the warehouse alone: there is no goods row to hold their stock or cost.
TEST_F(RequisitionWindow, TheRequisitionNumberDialogHoldsAnUnknownNumberAndABlankOneChangesNothing)
{
    require("V1", {{"A", 1, 60}});
    open("input");
    alt('A');
    alt('Q');
    // An unknown number keeps the dialog open for another try, while a blank one closes it and
    // leaves the slip without supplier or lines.
    enter("E99999");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(frontName(), "choiceprepo");
    fill("fgetkey1", "");
    click("okbtn");
    EXPECT_EQ(frontName(), "input");
    EXPECT_EQ(text("supno"), "");
    EXPECT_THAT(rows({"貨品代號"}), IsEmpty());

    alt('Q');
    // The requisition disappears while the dialog is already open, so the number has to be looked
    // up when it is entered and not when the dialog opens.
    db().transaction([] { requisitions().erase(requisitions().read("E00001").header); });
    enter("E00001");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    click("quitbtn");
    EXPECT_EQ(text("supno"), "");
}

TEST_F(RequisitionWindow, AnUnknownGoodsCodeTakenAsTypedIsBoughtIntoTheWarehouseAlone)
{
    settings().set(param::addGoodsOnline, true);
    settings().set(param::amountDecimals, '2');
    settings().set(param::batchSpareLines, "01");
    open("prepo");
    alt('A');
    fill("supno", "V1");
    press(Qt::Key_F6);
    // Three lines of 10.01 make 30.03. The tax of 1.5015 is rounded to a whole 2 even with two
    // decimals for amounts, so the total is 32.03.
    enter("Z9", "", "1", "10.01", "A", "", "1", "10.01", "B", "", "1", "10.01");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_THAT(stored(prepo::table, {prepo::amount, prepo::tax, prepo::tamount}), ElementsAre("30.03|2|32.03"));
    // 0.50 each, and the 0.50 that the whole-unit header tax adds goes to the first line.
    EXPECT_THAT(stored(poitem::table, {poitem::goodno, poitem::taxamt}), ElementsAre("Z9|1", "A|0.5", "B|0.5"));

    open("input");
    alt('A');
    // Only the warehouse is typed. The supplier comes in with the requisition, as the stored V1
    // shows.
    fill("stno", "W1");
    alt('Q');
    enter("E00001");
    click("okbtn");
    // The lines arrive in the order of their goods codes, not as typed with Z9 first, and a blank
    // line follows them.
    EXPECT_THAT(rows({"貨品代號", "進貨數量", "單價"}),
                ElementsAre("A|1|10.0100", "B|1|10.0100", "Z9|1|10.0100", "|0|0.0000"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(inp::table, {inp::supno, inp::amount, inp::tax, inp::tamount}), ElementsAre("V1|30.03|2|32.03"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|11"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|101", "W1|B|11", "W1|Z9|1"));
    // (100 × 60 + 10.01) / 101 and (10 × 200 + 10.01) / 11
    EXPECT_EQ(costOf("A") + "|" + costOf("B"), "59.505|182.7282");
    EXPECT_EQ(requisitions().read("E00001").lines.size(), 3);
}

// The purchase takes the requisition's delivery date and packs, and as much of its longer remark as it holds.
TEST_F(RequisitionWindow, APurchaseTakesTheLinesDeliveryDatePacksAndAsMuchOfTheRemarkAsItHolds)
{
    Document requisition = documentOf(requisitions(), "V1", {{"A", 24, 60}});
    // The remark has fifteen characters and a purchase line holds ten, so the last five are cut.
    // The packs agree with the quantity: 2 boxes of 12 are 24.
    requisition.lines[0]
        .set(poitem::shipdate, QDate(2024, 6, 10))
        .set(poitem::rem, "請於週五前送達倉庫後門口並通知")
        .set(poitem::punit1, "箱")
        .set(poitem::pquan1, 12)
        .set(poitem::pqty1, 2);
    requisitions().save(requisition);
    open("input");
    alt('A');
    fill("supno", "V1");
    fill("stno", "W1");
    alt('Q');
    // This button brings in the lines without a requisition number being typed; the supplier is
    // already in the header.
    click("command1");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(ipitem::table, {ipitem::goodno, ipitem::tradeqty, ipitem::shipdate, ipitem::rem, ipitem::punit1,
                                       ipitem::pquan1, ipitem::pqty1, ipitem::pono}),
                ElementsAre("A|24|2024-06-10|請於週五前送達倉庫後|箱|12|2|"));
}

TEST_F(RequisitionWindow, ARequisitionBecomesAPurchaseWithOrWithoutASupplier)
{
    settings().set(param::batchSpareLines, "01");
    require("V1", {{"B", 2, 10}, {"A", 1, 60}});
    open("input");
    alt('A');
    // V2 has no requisition, so a message comes up in place of the number dialog.
    fill("supno", "V2");
    press(Qt::Key_Return);
    alt('Q');
    EXPECT_THAT(messages(), ElementsAre("請購單資料中,並無此客戶的資料"));

    // With the supplier blank the dialog opens, and the requisition found by its number fills in
    // V1.
    fill("supno", "");
    press(Qt::Key_Return);
    alt('Q');
    enter("E00001");
    click("okbtn");
    EXPECT_EQ(text("supno"), "V1");
    EXPECT_THAT(rows({"項次", "貨品代號", "進貨數量", "單價"}),
                ElementsAre("1.0|A|1|60.0000", "2.0|B|2|10.0000", "3.0||0|0.0000"));
    EXPECT_EQ(text("amount"), "80");

    alt('Q');
    // Yes removes the lines already there before the same ones come in again. If they were added
    // instead, the save would end at 102 A and 14 B, not 101 and 12. This way of loading leaves no
    // blank line at the end.
    willAnswer(Answer::Yes);
    click("command1");
    EXPECT_THAT(messages(), ElementsAre("目前進貨明細中有資料,是否刪除"));
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("A", "B"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|12"));
    EXPECT_EQ(requisitions().read("E00001").lines.size(), 2);
}

} // namespace
} // namespace zf::test

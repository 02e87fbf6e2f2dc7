/*
 * Takes consigned goods through their whole cycle: placed with a customer, sold from the
 * customer's counter, returned to a warehouse, then edited and deleted. Some tests drive the
 * windows by key and cell, others save through placements(), consignmentReturns() and
 * consignmentSales(); both kinds then read the stored tables. A placement or return moves quantity
 * between own stock and the counter, while a sale lowers the counter and writes a sales slip. The
 * fixture explains the opening stock by a purchase, so expectRecountAgrees() can recompute the
 * stock from the documents after a step and must find the same figures.
 */
#include "consignment/consignment_test.h"

#include "trade/rules/settlement.h"

namespace zf::test {
namespace {

using Cycle = ConsignmentTest;

// Shows each sale line with its sold quantity and, last, shipqty, the quantity that placements
// naming this line have refilled.
QStringList saleLines()
{
    return stored(upoitem::table, {upoitem::upno, upoitem::pkno, upoitem::goodno, upoitem::tradeqty, upoitem::shipqty});
}

// One document of each kind is followed through its whole life. The steps build on each other, so
// an expected figure holds only if the earlier ones ran in this order.
TEST_F(Cycle, PlaceSellAndReturnThenEditAndDeleteEachAndTheStockIsWhatTheDocumentsExplain)
{
    const QStringList opening = stockFigures();
    // The later figures are all changes from these, so a wrong start ends the test here.
    ASSERT_THAT(opening, ElementsAre("A|100", "B|10", "W1|A|100", "W1|B|10"));

    start("cabinet");
    EXPECT_EQ(text("cabino"), "G00001");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "10");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "B");
    fillCell(1, "寄櫃數量", "5");
    saveNew();
    // The customer's discount of 90 % prices both lines.
    EXPECT_THAT(stored(cabinet::table, {cabinet::cabino, cabinet::ctmno, cabinet::salesno, cabinet::totqty,
                                        cabinet::tamount, cabinet::imaxno}),
                ElementsAre("G00001|C1|R1|15|2025|2"));
    // The net price is the list price at the customer's discount: 250 at 90 % is 225. Ten at 90
    // and five at 225 make the 2025 in the header.
    EXPECT_THAT(stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty, cgoods::discrate, cgoods::price,
                                       cgoods::saleprice2}),
                ElementsAre("C1|A|10|90|100|90", "C1|B|5|90|250|225"));
    // Placed goods leave both the total and the warehouse and appear on the counter, so A goes
    // from 100 to 90 while C1 holds 10.
    EXPECT_THAT(stockFigures(), ElementsAre("A|90", "B|5", "W1|A|90", "W1|B|5", "C1|A|10", "C1|B|5"));
    expectRecountAgrees();

    start("upoi");
    EXPECT_EQ(text("upno"), "J00001");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "4");
    saveNew();
    // Four at 90 make 360, and 5 % tax of 18 brings it to 378. The sale and its slip refer to each
    // other by number, upoi::tradeno one way and outp::upno the other.
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::tradeno, upoi::amount, upoi::tax, upoi::tamount}),
                ElementsAre("J00001|S00001|360|18|378"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::upno, outp::stmark, outp::ctmno, outp::amount, outp::tax,
                                     outp::tamount, outp::imaxno, outp::moneypay, outp::accno}),
                ElementsAre("S00001|J00001|1|C1|360|18|378|1|0|"));
    // A slip's own price is the net one, and its second the list price.
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::goodno, opitem::tradeqty, opitem::saleprice,
                                       opitem::saleprice2, opitem::discrate, opitem::cost, opitem::taxamt}),
                ElementsAre("S00001|A|4|90|100|90|50|18"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
    // A sale takes from the counter only, 10 to 6. Own stock stays, because it already fell when
    // the goods were placed.
    EXPECT_THAT(stockFigures(), ElementsAre("A|90", "B|5", "W1|A|90", "W1|B|5", "C1|A|6", "C1|B|5"));
    expectRecountAgrees();

    start("upob");
    EXPECT_EQ(text("upno"), "H00001");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    saveNew();
    EXPECT_THAT(stored(upob::table, {upob::upno, upob::ctmno, upob::stno, upob::totqty, upob::tamount}),
                ElementsAre("H00001|C1|W1|2|180"));
    // The return is the reverse of a placement: W1 and the total gain 2, and the counter goes from
    // 6 to 4.
    EXPECT_THAT(stockFigures(), ElementsAre("A|92", "B|5", "W1|A|92", "W1|B|5", "C1|A|4", "C1|B|5"));
    expectRecountAgrees();

    // A placement that refills the sale's line while the sale is open for an edit elsewhere.
    open("upoi");
    // The window enters its edit before the refill is saved, so what it has read of the sale line
    // still has no refilled quantity.
    alt('E');
    Document refill = placements().blank(today());
    refill.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    refill.lines.append()
        .set(cabitem::goodno, "A")
        .set(cabitem::tradeqty, 3)
        .set(cabitem::upno, "J00001")
        .set(cabitem::upkno, 1);
    EXPECT_EQ(placements().save(refill), "G00002");
    EXPECT_THAT(saleLines(), ElementsAre("J00001|1|A|4|3"));

    // Saving this edit must change the sold quantity to 5 yet keep the 3 refilled meanwhile.
    // Writing back the shipqty that the window had read would lose the refill.
    fill("ctmno", "C2");
    fillCell(0, "數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(saleLines(), ElementsAre("J00001|1|A|5|3"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::amount}), ElementsAre("S00001|C2|450"));
    alt('C');

    // The window opens on the first document, here G00001 and not the refill G00002. Changing
    // customer, warehouse and quantity at once makes the save take back the old movement in full
    // before the new one counts.
    open("cabinet");
    alt('E');
    fill("ctmno", "C2");
    fill("stno", "W2");
    fillCell(0, "寄櫃數量", "12");
    press(Qt::Key_F3);
    alt('C');

    open("upob");
    alt('E');
    fill("ctmno", "C2");
    fill("stno", "W2");
    fillCell(0, "數量", "1");
    press(Qt::Key_F3);
    alt('C');

    // For A, W1 ends at 100 less the refill's 3, which is 97. W2 gave 12 and got 1 back, so -11,
    // and the total is 86. C1 keeps only the refill's 3; C2 has 12 placed, 5 sold and 1 returned,
    // which leaves 6. Stock may go below zero.
    EXPECT_THAT(stockFigures(),
                ElementsAre("A|86", "B|5", "W1|A|97", "W1|B|10", "W2|A|-11", "W2|B|-5", "C1|A|3", "C2|A|6", "C2|B|5"));
    expectRecountAgrees();

    const auto deleteFirst = [this](const char* window) {
        open(window);
        willAnswer(Answer::Yes);
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料")) << window;
        alt('C');
    };
    // The first delete removes G00001, which refilled nothing, so shipqty stays 3. The second
    // removes G00002 and takes its 3 off the sale line again.
    deleteFirst("cabinet");
    EXPECT_THAT(saleLines(), ElementsAre("J00001|1|A|5|3"));
    deleteFirst("cabinet");
    EXPECT_THAT(saleLines(), ElementsAre("J00001|1|A|5|0"));
    deleteFirst("upoi");
    deleteFirst("upob");
    // With the documents gone, only the purchase explains stock, so the opening figures must
    // return exactly, with no counter left holding anything.
    EXPECT_THAT(stockFigures(), ElementsAre("A|100", "B|10", "W1|A|100", "W1|B|10"));
    // Deleting the sale must also take its slip and the slip's lines, which no window deletes by
    // itself.
    EXPECT_FALSE(db().exists(outp::table) || db().exists(opitem::table) || db().exists(upoitem::table));
    expectRecountAgrees();
}

// Each kind keeps its document and its stock; the return's own text names the delete, the others say what a failed
// save says.
TEST_F(Cycle, ADeleteThatCannotBeWrittenKeepsTheDocumentInTheWordsOfItsKind)
{
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "5");
    saveNew();
    alt('C');
    start("upob");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    saveNew();
    alt('C');
    const QStringList before = stockFigures();
    // Five placed and two returned leave 97 in W1 and 3 on the counter.
    ASSERT_THAT(before, ElementsAre("A|97", "B|10", "W1|A|97", "W1|B|10", "C1|A|3"));

    // Taking back either document has to write warehouse stock, so breaking that table makes both
    // deletes fail after the question was answered.
    breakWritesTo(dgoods::table);
    for (const auto& [window, said] : {std::pair{"upob", "刪除不成功,請重存!"}, {"cabinet", "存檔不成功,請重存!"}}) {
        open(window);
        willAnswer(Answer::Yes);
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料", said)) << window;
        alt('C');
    }
    // The failed deletes must be undone as a whole: a total or counter changed before the
    // warehouse write failed would show here.
    EXPECT_EQ(stockFigures(), before);
    EXPECT_EQ(db().count(upob::table), 1);
    EXPECT_EQ(db().count(cabinet::table), 1);
}

// Deleting has to work when there is no warehouse row to update. The movement then starts a new
// row from 0 instead of being lost.
TEST_F(Cycle, TakingBackAPlacementOrAReturnWhoseWarehouseRowIsGoneAddsTheRow)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 10);
    Document back = consignmentReturns().blank(today());
    back.header.set(upob::ctmno, "C1").set(upob::stno, "W2");
    back.lines.append().set(upitem::goodno, "A").set(upitem::tradeqty, 3);
    const QString placed = placements().save(placement);
    const QString returned = consignmentReturns().save(back);
    // Removes every warehouse row of A, in W1 and W2 alike, while the total and the counter keep
    // their figures.
    db().remove(dgoods::table, dgoods::goodno == "A");

    // Erasing the placement puts 10 into W1, and erasing the return takes 3 out of W2, which
    // therefore starts at -3. Each erase runs in its own transaction on the tables that its kind
    // writes.
    for (const auto& [kind, number] : {std::pair{&placements(), placed}, {&consignmentReturns(), returned}})
        db().transactionOn(kind->written(), [&] { kind->erase(kind->read(number).header); });
    // Own stock is as before both, and each warehouse holds what was taken back there.
    EXPECT_THAT(stockFigures(), testing::UnorderedElementsAre("A|100", "B|10", "W1|A|10", "W1|B|10", "W2|A|-3"));
}

TEST_F(Cycle, ASaleWithGoodsNotOnFileIsRefusedNamingEachAndNothingIsStored)
{
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::stno, "W1").set(upoi::tradeno, "S00001");
    // A is on file and X9 occurs twice, so the message must leave out the first and name the
    // second once.
    for (const char* code : {"A", "X9", "X9", "Y1"})
        sale.lines.append().set(upoitem::goodno, code).set(upoitem::tradeqty, 1).set(upoitem::saleprice, 100);
    EXPECT_EQ(errorOf([&] { consignmentSales().save(sale); }), "貨品代號不在檔內,無法存檔: X9、Y1");
    // One unknown code refuses the whole sale: neither its header, its slip nor the good line for
    // A may remain.
    EXPECT_THAT(stored(upoi::table, {upoi::upno}), IsEmpty());
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    EXPECT_THAT(stored(upoitem::table, {upoitem::goodno}), IsEmpty());
}

// The edit works from a copy that has gone stale. A field that it did not change must neither
// overwrite the newer value in the sale nor reach the slip in its old form.
TEST_F(Cycle, AnEditedSaleWritesToItsSlipWhatAnotherWorkstationChangedMeanwhile)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 10);
    placements().save(placement);
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::stno, "W1").set(upoi::tradeno, "S00001").set(upoi::remark, "初稿");
    sale.lines.append().set(upoitem::goodno, "A").set(upoitem::tradeqty, 4).set(upoitem::saleprice, 100);
    const QString number = consignmentSales().save(sale);

    // The document as read is kept beside the edited copy, since write() takes both headers and
    // can tell from them what this edit changed.
    const Document read = consignmentSales().read(number);
    Document edited = read;
    edited.lines[0].set(upoitem::tradeqty, 2);
    // Changes the remark after the read, so both headers below still hold the old one and only the
    // database has the new.
    otherWorkstation()->execute(Sql("UPDATE upoi SET remark = ?", "已對帳"));
    db().transactionOn(consignmentSales().written(),
                       [&] { consignmentSales().write(read.header, edited.header, edited.lines); });
    EXPECT_THAT(stored(upoi::table, {upoi::remark}), ElementsAre("已對帳"));
    // The slip takes the remark as it now stands in the sale, not the one in the edited header.
    EXPECT_THAT(stored(outp::table, {outp::remark}), ElementsAre("已對帳"));
}

// The slip keeps what receipts paid on it; what it still owes follows the sale's new total, as a slip's own edit does.
TEST_F(Cycle, AnEditedSaleLeavesItsSlipOwingWhatItsReceiptsLeaveOpen)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 10);
    placements().save(placement);
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::stno, "W1").set(upoi::tradeno, "S00001");
    sale.lines.append()
        .set(upoitem::goodno, "A")
        .set(upoitem::tradeqty, 4)
        .set(upoitem::saleprice, 100)
        .set(upoitem::discrate, 90)
        .set(upoitem::saleprice2, 90);
    const QString number = consignmentSales().save(sale);
    // Reads the sale afresh each time and changes only the quantity, so every save goes through
    // the normal edit of a stored document.
    const auto sell = [&number](int quantity) {
        Document edited = consignmentSales().read(number);
        edited.lines[0].set(upoitem::tradeqty, quantity);
        consignmentSales().save(edited);
    };
    const auto slip = [] { return stored(outp::table, {outp::tamount, outp::moneypay, outp::unpay, outp::clsmark}); };

    // Four at 90 with 5 % tax make 378; two make 189.
    for (const auto& [paid, settled, edited] :
         {std::tuple{100, "378|100|278|N", "189|100|89|N"}, {378, "378|378|0|Y", "189|378|-189|N"}}) {
        // Puts the slip back to 378 before the receipt is written. In the second round the sale
        // still stands at 2 from the round before.
        sell(4);
        WriteOff receipt = blankWriteOff(receipts());
        receipt.header.set(cashin::cashino, "C00001")
            .set(cashin::datadate, today())
            .set(cashin::ctmno, "C1")
            .set(cashin::cashpay, paid)
            .set(cashin::totpay, paid);
        receipt.settled.append().set(cashtra::tradeno, "S00001").set(cashtra::tpay, paid);
        // Both rounds use the number C00001, so the receipt of the first must be erased before the
        // second is written; otherwise its 100 would count beside the 378.
        db().transaction([&] {
            eraseWriteOff(receipts(), "C00001");
            writeWriteOff(receipts(), completed(receipt));
        });
        ASSERT_THAT(slip(), ElementsAre(settled));
        // Halving the sale keeps the paid amount and works out the rest anew: 189 less 100 leaves
        // 89. Paid in full before, 189 less 378 leaves -189, and the slip loses its closed mark
        // because it no longer comes to 0.
        sell(2);
        EXPECT_THAT(slip(), ElementsAre(edited));
    }
}

TEST_F(Cycle, TheSlipOfASaleIsChangedOnlyThroughTheSale)
{
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    saveNew();
    alt('C');

    open("output");
    // No answer is prepared for either key: both are refused with a message naming the sale,
    // before the delete question would come.
    alt('E');
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("若要修改此單據,請將寄櫃銷貨單號:J00001 修改即可",
                                        "若要刪除此單據,請將寄櫃銷貨單號:J00001 刪除即可"));
    // The rule holds below the window too: saving the slip directly is refused even when nothing
    // in it has changed.
    EXPECT_THROW(salesSlips().save(salesSlips().read("S00001")), Error);
    EXPECT_TRUE(db().exists(opitem::table));
}

// A placement or a sale leaves its line's terms on the counter; a return only on a row that it makes, and taking
// any of them back moves the quantity alone.
TEST_F(Cycle, TheCounterKeepsTheTermsOfTheLastPlacementOrSale)
{
    // Fills the lines of all three kinds through the placement's fields, which relies on their
    // line tables having columns of the same names.
    const auto line = [](Records& lines, const char* goods, int quantity, int list, int discount, int net) {
        lines.append()
            .set(cabitem::goodno, goods)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice, list)
            .set(cabitem::discrate, discount)
            .set(cabitem::saleprice2, net);
    };
    const auto counter = [] {
        return stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty, cgoods::discrate, cgoods::price,
                                      cgoods::saleprice2});
    };

    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    line(placement.lines, "A", 10, 100, 90, 90);
    const QString placed = placements().save(placement);
    EXPECT_THAT(counter(), ElementsAre("C1|A|10|90|100|90"));

    Document back = consignmentReturns().blank(today());
    back.header.set(upob::ctmno, "C1").set(upob::stno, "W1");
    // A already has a counter row, so only its quantity drops, 10 to 8, and the discount stays 90.
    // B has none, so the return makes one at -1 with its own terms.
    line(back.lines, "A", 2, 100, 80, 80);
    line(back.lines, "B", 1, 250, 60, 150);
    consignmentReturns().save(back);
    EXPECT_THAT(counter(), ElementsAre("C1|A|8|90|100|90", "C1|B|-1|60|250|150"));

    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C1").set(upoi::tradeno, "S00001");
    line(sale.lines, "A", 3, 120, 50, 60);
    consignmentSales().save(sale);
    // The sale lowers A from 8 to 5 and puts its own terms, 50 % of 120, in place of the
    // placement's.
    EXPECT_THAT(counter(), ElementsAre("C1|A|5|50|120|60", "C1|B|-1|60|250|150"));

    open("upoi");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    alt('C');
    // Deleting the sale gives back its 3 but does not restore the earlier terms, since the counter
    // keeps no record of them.
    EXPECT_THAT(counter(), ElementsAre("C1|A|8|50|120|60", "C1|B|-1|60|250|150"));

    // Saved again as it stands, the placement nets to nothing and its terms are the counter's once more.
    placements().save(placements().read(placed));
    EXPECT_THAT(counter(), ElementsAre("C1|A|8|90|100|90", "C1|B|-1|60|250|150"));
    expectRecountAgrees();
}

// Two counters: placed at the goods' discount, sold at the counter's, returned at list price; the sale's slip follows
// its tax kind through an edit, and the return moves to the other counter.
TEST_F(Cycle, TwoCountersUnderTheirPriceRulesWithASaleOfTaxIncludedThenAdded)
{
    settings().set(param::placementPriceRule, '6');
    settings().set(param::consignmentSalePriceRule, '8');
    settings().set(param::consignmentReturnPriceRule, '1');
    const auto totals = [](const char* amount) { return QStringList{text(amount), text("tamount")}.join(u'|'); };

    // C2 has no discount set by the fixture, and A comes out at the goods' own 80 %.
    start("cabinet", "C2");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "10");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "B");
    fillCell(1, "寄櫃數量", "4");
    // A new discount prices the line anew; a typed net price keeps the discount that is set.
    fillCell(1, "折數%", "70");
    // Typing 75 leaves the discount at 80 although the two no longer match, and the line counts 10
    // at 75, which is 750.
    fillCell(0, "單價", "75");
    press(Qt::Key_Tab);
    EXPECT_THAT(rows({"貨品代號", "標準售價", "折數%", "單價", "小計"}),
                ElementsAre("A|100.00|80|75.00|750", "B|250.00|70|175.00|700"));
    EXPECT_EQ(QStringList({text("totqty"), text("tamount")}).join(u'|'), "14|1450");
    saveNew();
    alt('C');
    start("cabinet");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "寄櫃數量", "5");
    saveNew();
    alt('C');
    EXPECT_THAT(stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty, cgoods::discrate, cgoods::price,
                                       cgoods::saleprice2}),
                ElementsAre("C2|A|10|80|100|75", "C2|B|4|70|250|175", "C1|A|5|80|100|80"));

    // Each counter's discount, and the standard cost. Tax included: 240 and 350 hold 11 and 17 of the 28 in 590.
    start("upoi", "C2");
    // The sale takes the counter's discount and not its net price: A is sold at 80 % of 100, which
    // is 80, although it was placed at a typed 75.
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "3");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "B");
    fillCell(1, "數量", "2");
    press(Qt::Key_Tab);
    click("taxmark/內含");
    EXPECT_THAT(rows({"貨品代號", "售價", "折數%", "單價", "小計"}),
                ElementsAre("A|100.00|80|80.00|240", "B|250.00|70|175.00|350"));
    EXPECT_EQ(totals("amount"), "590|590");
    saveNew();
    alt('C');
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    saveNew();
    alt('C');
    const auto slips = [] {
        return stored(outp::table,
                      {outp::tradeno, outp::ctmno, outp::amount, outp::tax, outp::tamount, outp::tax2, outp::taxmark});
    };
    const auto slipLines = [] {
        return stored(opitem::table, {opitem::tradeno, opitem::goodno, opitem::tradeqty, opitem::saleprice,
                                      opitem::saleprice2, opitem::discrate, opitem::cost, opitem::taxamt});
    };
    // Tax already inside the prices goes to tax2 and leaves tax at 0, so the total stays 590.
    // Added tax goes to tax and raises the total, 160 to 168.
    EXPECT_THAT(slips(), ElementsAre("S00001|C2|590|0|590|28|2", "S00002|C1|160|8|168|0|1"));
    EXPECT_THAT(slipLines(),
                ElementsAre("S00001|A|3|80|100|80|50|11", "S00001|B|2|175|250|70|180|17", "S00002|A|2|80|100|80|50|8"));

    // Four of A and tax added: 670 and 5 % of it, 33.5, which the lines hold as 16 and 17.5.
    open("upoi");
    alt('E');
    fillCell(0, "數量", "4");
    press(Qt::Key_Tab);
    click("taxmark/外加");
    EXPECT_EQ(totals("amount"), "670|704");
    press(Qt::Key_F3);
    alt('C');
    EXPECT_THAT(slips(), ElementsAre("S00001|C2|670|34|704|0|1", "S00002|C1|160|8|168|0|1"));
    // The line taxes must add up to the slip's: 16 and 18 make 34. The edited slip's lines now
    // come after those of S00002, as they are written anew.
    EXPECT_THAT(slipLines(),
                ElementsAre("S00002|A|2|80|100|80|50|8", "S00001|A|4|80|100|80|50|16", "S00001|B|2|175|250|70|180|18"));

    // At list price into W2; the counter keeps the terms of the placement and the sale.
    start("upob", "C2");
    fill("stno", "W2");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    press(Qt::Key_Tab);
    EXPECT_THAT(rows({"貨品代號", "標準售價", "折數%", "單價", "小計"}), ElementsAre("A|100.00|100|100.00|200"));
    saveNew();
    // For A, 100 less the 10 and 5 placed leaves 85 in W1, and the 2 returned into W2 make 87 in
    // all. C2 holds 10 less 4 sold and 2 returned, which is 4.
    EXPECT_THAT(stockFigures(),
                ElementsAre("A|87", "B|6", "W1|A|85", "W1|B|6", "W2|A|2", "C2|A|4", "C2|B|2", "C1|A|3"));

    // The return just saved is still shown, so it can be edited without being looked up.
    alt('E');
    fill("ctmno", "C1");
    fillCell(0, "數量", "1");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(upob::table, {upob::upno, upob::ctmno, upob::stno, upob::totqty, upob::tamount}),
                ElementsAre("H00001|C1|W2|1|100"));
    // C2 gets its 2 back and stands at 6, while C1 gives 1 and stands at 2. The net price of A at
    // C2 is 80 and no longer 75, because the sale left its own terms there.
    EXPECT_THAT(stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty, cgoods::discrate, cgoods::price,
                                       cgoods::saleprice2}),
                ElementsAre("C2|A|6|80|100|80", "C2|B|2|70|250|175", "C1|A|2|80|100|80"));
    EXPECT_THAT(stockFigures(),
                ElementsAre("A|86", "B|6", "W1|A|85", "W1|B|6", "W2|A|1", "C2|A|6", "C2|B|2", "C1|A|2"));
    expectRecountAgrees();
}

// After a delete the next document is shown, or the new last one with no way forward; the last gone, none.
TEST_F(Cycle, ADeleteShowsTheFollowingDocumentOrTheNewLastOne)
{
    for (int count = 0; count < 3; ++count) {
        Document back = consignmentReturns().blank(today());
        back.header.set(upob::ctmno, "C1").set(upob::stno, "W1");
        back.lines.append().set(upitem::goodno, "A").set(upitem::tradeqty, 1);
        consignmentReturns().save(back);
    }
    open("upob");
    // Starts from the middle one of three, so that there is a document on either side of the one
    // deleted.
    click("nextbtn");
    ASSERT_EQ(text("upno"), "H00002");
    const auto erase = [this] {
        willAnswer(Answer::Yes);
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    };
    erase();
    EXPECT_EQ(text("upno"), "H00003");
    // Moving to the following document leaves all the buttons usable. Only the step back to a new
    // last document, checked next, takes away the forward ones.
    EXPECT_THAT(usableButtons("fpointer1"), ElementsAre("topbtn", "backbtn", "nextbtn", "endbtn", "browbtn"));
    erase();
    EXPECT_EQ(text("upno"), "H00001");
    EXPECT_THAT(usableButtons("fpointer1"), ElementsAre("topbtn", "backbtn", "browbtn"));
    erase();
    EXPECT_EQ(text("upno"), "");
    EXPECT_EQ(db().count(upob::table), 0);
    // The three returns had left the counter at -3, and each delete gave 1 back, so no counter row
    // shows any more.
    EXPECT_THAT(stockFigures(), ElementsAre("A|100", "B|10", "W1|A|100", "W1|B|10"));
}

// Accessories go with the placement at their own warehouses: '-' handed out, '+' taken back. Saved again unchanged it
// nets to nothing, and deleted it gives everything back.
TEST_F(Cycle, APlacementsAccessoriesMoveBothStocksAtTheirOwnWarehouses)
{
    // The accessory rows are stored first, under the number that the placement is about to get.
    // The check of G00001 below therefore matters: under another number they would not belong to
    // it.
    sample::addRows(cabitembl::table,
                    {cabitembl::cabino, cabitembl::line_no, cabitembl::goodno, cabitembl::tradeqty, cabitembl::stno,
                     cabitembl::ttype},
                    {{"G00001", 1, "B", 2, "W2", "-"}, {"G00001", 2, "A", 1, "W1", "+"}});
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 10);
    ASSERT_EQ(placements().save(placement), "G00001");
    // A: 10 placed and 1 taken back leave 91 in own stock and 9 on the counter. B: 2 handed out
    // come from W2, which goes to -2, while W1 keeps its 10.
    const QStringList placed{"A|91", "B|8", "W1|A|91", "W1|B|10", "W2|B|-2", "C1|A|9", "C1|B|2"};
    EXPECT_THAT(stockFigures(), testing::UnorderedElementsAreArray(placed));
    // The rows were added without customer or date, and the save fills both in from the placement.
    EXPECT_THAT(stored(cabitembl::table, {cabitembl::ctmno, cabitembl::datadate}),
                ElementsAre("C1|2024-05-24", "C1|2024-05-24"));

    open("cabinet");
    alt('E');
    // Changing only the customer must move the accessories along with the line: the counter
    // figures pass whole from C1 to C2, and own stock stays.
    fill("ctmno", "C2");
    press(Qt::Key_F3);
    EXPECT_THAT(stockFigures(), testing::UnorderedElementsAreArray(
                                    {"A|91", "B|8", "W1|A|91", "W1|B|10", "W2|B|-2", "C2|A|9", "C2|B|2"}));
    alt('E');
    fill("ctmno", "C1");
    press(Qt::Key_F3);
    EXPECT_THAT(stockFigures(), testing::UnorderedElementsAreArray(placed));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(stockFigures(), testing::UnorderedElementsAre("A|100", "B|10", "W1|A|100", "W1|B|10"));
    EXPECT_FALSE(db().exists(cabitembl::table));
}

// A save that cannot be written loses its entry and its number, stores nothing, and leaves the window browsing.
TEST_F(Cycle, ANewDocumentThatCannotBeWrittenLeavesAGapInItsNumbers)
{
    for (const auto& [window, quantity, numbers] : {std::tuple{"cabinet", "寄櫃數量", QStringList{"G00002"}},
                                                    {"upob", "數量", QStringList{"H00002"}},
                                                    {"upoi", "數量", QStringList{"J00002", "S00002"}}}) {
        SCOPED_TRACE(window);
        const bool selling = window == std::string_view("upoi");
        // All three kinds write the counter, so breaking this one table fails each save, after the
        // number was already taken.
        breakWritesTo(cgoods::table);
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "1");
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
        EXPECT_EQ(front().mode(), Mode::Browse);
        EXPECT_TRUE(rows({"貨品代號"}).empty());
        // Has to come before the second attempt, which would otherwise fail in the same way.
        mendWritesTo(cgoods::table);

        // The window is still open, so the entry is begun again here without start(), which would
        // open it anew.
        alt('A');
        fill("ctmno", "C1");
        clickCell(0, "貨品代號");
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "1");
        saveNew();
        EXPECT_EQ(text(window == std::string_view("cabinet") ? "cabino" : "upno"), numbers[0]);
        // A sale takes a number for its slip as well, and the failed save uses up both.
        if (selling) {
            EXPECT_EQ(text("tradeno"), numbers[1]);
        }
        alt('C');
    }
    EXPECT_EQ(db().count(cabinet::table) + db().count(upob::table) + db().count(upoi::table), 3);
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00002"));
    // One placed, returned and sold once each, and nothing of the failed saves.
    EXPECT_THAT(stockFigures(), ElementsAre("A|100", "B|10", "W1|A|100", "W1|B|10", "C1|A|-1"));
}

// A placement keeps a line without a quantity; a return and a sale drop it, and number what is left from 1.
TEST_F(Cycle, OnlyAPlacementKeepsALineWithoutAQuantity)
{
    for (const auto& [window, quantity, table, kept] :
         {std::tuple{"cabinet", "寄櫃數量", &cabitem::table, QStringList{"1|A|0", "2|B|1"}},
          {"upob", "數量", &upitem::table, QStringList{"1|B|1"}},
          {"upoi", "數量", &upoitem::table, QStringList{"1|B|1"}}}) {
        SCOPED_TRACE(window);
        start(window);
        fillCell(0, "貨品代號", "A");
        press(Qt::Key_Down);
        fillCell(1, "貨品代號", "B");
        fillCell(1, quantity, "1");
        saveNew();
        // The placement's fields serve to look up the matching column in whichever table the case
        // names.
        EXPECT_EQ(stored(*table, {(*table)[cabitem::line_no], (*table)[cabitem::goodno], (*table)[cabitem::tradeqty]}),
                  kept);
        alt('C');
    }
}

// Without foreign currencies each document is in the firm's own, at rate 1; NTD when the firm names none.
TEST_F(Cycle, EachDocumentIsInTheFirmsCurrencyAtRateOne)
{
    for (const auto& [currency, kept] : {std::pair{"", "NTD|1"}, {"HKD", "HKD|1"}}) {
        settings().set(param::homeCurrency, QString(currency));
        for (const auto& [window, table] :
             {std::pair{"cabinet", &cabinet::table}, {"upob", &upob::table}, {"upoi", &upoi::table}}) {
            SCOPED_TRACE(window);
            start(window);
            EXPECT_FALSE(isShown("combo4"));
            // No quantity is typed, as only the header's currency and rate are compared.
            fillCell(0, "貨品代號", "A");
            saveNew();
            alt('C');
            // Documents pile up over both rounds, so the last row is the one just saved.
            EXPECT_EQ(stored(*table, {(*table)[cabinet::curtype], (*table)[cabinet::exrate]}).last(), kept);
        }
    }
}

// F3 takes the quantity still being typed, and the totals stored are those of the lines stored.
TEST_F(Cycle, TheSaveTakesTheQuantityStillBeingTyped)
{
    struct Case {
        const char* window;
        const char* quantity;
        const Table* table;
        std::vector<Field> totals;
        QString stored;
    };
    // 7 at C1's 90; the sale with its 5 % added.
    for (const auto& [window, quantity, table, totals, kept] :
         {Case{"cabinet", "寄櫃數量", &cabinet::table, {cabinet::totqty, cabinet::tamount}, "7|630"},
          {"upob", "數量", &upob::table, {upob::totqty, upob::tamount}, "7|630"},
          {"upoi", "數量", &upoi::table, {upoi::amount, upoi::tamount}, "630|662"}}) {
        SCOPED_TRACE(window);
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "7");
        // F3 follows the typing directly, with no key or click that would leave the cell first. A
        // save that missed the open cell would store totals without the 7.
        saveNew();
        // Seven at 90 make 630. The sale adds 31.5 in tax, which gives 661.5 and is stored as 662.
        EXPECT_THAT(stored(*table, totals), ElementsAre(kept));
        alt('C');
    }
}

// The sale and its slip stay whole, and the counter as it was.
TEST_F(Cycle, ASaleWhoseDeleteCannotBeWrittenKeepsItsSlip)
{
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    saveNew();
    // Nothing was placed, so the sale has taken the counter below zero, to -2. A delete undone
    // only in part would bring it back to 0.
    const QStringList before = counters();
    // Breaks the slip's lines and not the sale's own, so the failure comes from the document that
    // the sale's delete takes along.
    breakWritesTo(opitem::table);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料", "存檔不成功,請重存!"));
    EXPECT_EQ(text("upno"), "J00001");
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(counters(), before);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::upno}), ElementsAre("S00001|J00001"));
    EXPECT_EQ(db().count(opitem::table), 1);
}

// Yes after a new document starts the next at once; an edit is saved without the question.
TEST_F(Cycle, AnsweringYesAfterANewDocumentStartsTheNext)
{
    // The date field, where the next entry begins, is named differently in the placement than in
    // the other two.
    for (const auto& [window, next, date] : {std::tuple{"cabinet", "G00002", "datadate"},
                                             {"upob", "H00002", "tradedate"},
                                             {"upoi", "J00002", "tradedate"}}) {
        SCOPED_TRACE(window);
        const char* number = window == std::string_view("cabinet") ? "cabino" : "upno";
        start(window);
        fillCell(0, "貨品代號", "A");
        willAnswer(Answer::Yes);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        EXPECT_EQ(front().mode(), Mode::New);
        EXPECT_EQ(text(number), next);
        EXPECT_EQ(focused(), date);
        EXPECT_TRUE(rows({"貨品代號"}).empty());
        // Gives up the new document just begun, so that a stored one can be edited next.
        press(Qt::Key_F4);

        alt('E');
        press(Qt::Key_F3);
        // No answer is prepared and no message may appear: the question whether to continue
        // belongs to new documents only.
        EXPECT_THAT(messages(), ElementsAre());
        EXPECT_EQ(front().mode(), Mode::Browse);
        alt('C');
    }
}

} // namespace
} // namespace zf::test

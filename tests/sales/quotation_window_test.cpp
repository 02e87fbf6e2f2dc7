/*
 * Drives the quotation window by keys, clicks and cell entries, then checks the fields on screen
 * and the stored quot and qitem rows. Earlier quotations come from quote(), which saves them
 * without a window, so that their numbers run from Q00001 in the order of saving. The tests go
 * through pricing, cost and profit, tax, dialogs, copying, printing and editing, and through the
 * sales slip that takes a quotation over.
 */
#include "sales/quotations/quotation.h"
#include "sales/slip_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class QuotationWindow : public SlipTest {
protected:
    /// Leaves the focus in the first line's goods code.
    void startQuotation(const QString& customer = "C1")
    {
        open("quot");
        alt('A');
        fill("ctmno", customer);
        press(Qt::Key_F6);
        // F6 lands one cell before the goods code, and the empty entry steps over it.
        enter("");
    }

    void saveNew()
    {
        // The answer is set up first because the question comes up while F3 is being handled. The
        // exact list below also means that a second message during the save, such as a warning,
        // fails the calling test.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    }

    static QString quote(const QString& customer, const std::vector<Line>& lines)
    {
        return quotations().save(documentOf(quotations(), customer, lines));
    }
};

// The columns that rows() joins with '|'. In "A|3|100.00|90|90.00|60.00|30.00" the price of 90 is
// 90% of the list price of 100, and the last figure is that price less the cost of 60.
const QStringList priced{"貨品代號", "數量", "標準售價", "折數%", "單價", "單位成本", "單位毛利"};

TEST_F(QuotationWindow, AQuotationShowsCostAndProfitAndMovesNothing)
{
    open("quot");
    alt('A');
    EXPECT_EQ(text("quotno"), "Q00001");
    EXPECT_FALSE(isEditable("quotno"));
    fill("ctmno", "C1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("addresss") + text("payment"), "台北市中山路1號月結 30天期票,結帳日:25");
    press(Qt::Key_F6);
    enter("", "A", "3", "", "90", "");
    enter("", "B", "2");
    EXPECT_THAT(rows(priced), ElementsAre("A|3|100.00|90|90.00|60.00|30.00", "B|2|250.00|100|250.00|200.00|50.00"));
    // Cost is 3 × 60 + 2 × 200 = 580 and profit 3 × 30 + 2 × 50 = 190.
    EXPECT_EQ(text("totcost") + "|" + text("totprofit"), "580|190");
    saveNew();

    // The amount is 270 + 500 = 770; 5% of it is 38.5, which rounds to 39. The profit rate is 190
    // / 770 = 0.2468. The lines round their own taxes, 13.5 to 14 and 25, which here add up to the
    // same 39.
    EXPECT_THAT(stored(quot::table, {quot::quotno, quot::amount, quot::tax, quot::tamount, quot::totcost,
                                     quot::totprofit, quot::prate}),
                ElementsAre("Q00001|770|39|809|580|190|0.2468"));
    EXPECT_THAT(stored(qitem::table, {qitem::line_no, qitem::goodno, qitem::profit, qitem::taxamt, qitem::ctmno}),
                ElementsAre("1|A|30|14|C1", "2|B|50|25|C1"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

TEST_F(QuotationWindow, ItsUserFieldsAreHiddenButCarryTheirValues)
{
    const QString number = quote("C1", {{"A", 1, 90}});
    // The value goes straight into the row, since a hidden field cannot be typed into.
    db().update(quot::table, {{quot::udfkey3, "急件"}}, quot::quotno == number);
    open("quot");
    EXPECT_FALSE(isShown("udfkey3"));
    EXPECT_EQ(text("udfkey3"), "急件");
}

TEST_F(QuotationWindow, ATypedNumberMustBeGivenAndNew)
{
    quote("C1", {});
    settings().set(param::quotationNumbering, '1');
    open("quot");
    alt('A');
    // F3 without a number is refused, and so is a number in use. Both refusals have to leave the
    // focus in the number field, because enter() types wherever the focus is.
    press(Qt::Key_F3);
    enter("Q00001");
    EXPECT_THAT(messages(), ElementsAre("報價單號無法為空白,故不可存檔", "此編號已存在檔內"));
    enter("P1");
    // saveNew() expects a single message, which works because messages() has already handed out
    // the two refusals.
    saveNew();
    EXPECT_THAT(stored(quot::table, {quot::quotno}), ElementsAre("Q00001", "P1"));
}

TEST_F(QuotationWindow, CostsAreHiddenFromAUserWithoutTheRightButStillSaved)
{
    db().insert(usermark::table, {{usermark::logno, "AMY"}, {usermark::costmark, 0}});
    settings().set(param::loginRequired, true);
    session().user = "AMY";
    startQuotation();
    enter("A", "2");
    EXPECT_FALSE(isShown("totcost") || isShown("totprofit") || isShown("prate"));
    EXPECT_FALSE(headings().contains("單位成本") || headings().contains("單位毛利"));
    saveNew();
    // Cost is 2 × 60 = 120 and profit 2 × 100 − 120 = 80, reckoned although the user sees neither.
    EXPECT_THAT(stored(quot::table, {quot::totcost, quot::totprofit}), ElementsAre("120|80"));
}

TEST_F(QuotationWindow, ATypedLineIsPricedByTheFirmsRule)
{
    // Different prices tell the sources apart: rule '1' yields the 77 of the sale and not the 66
    // of the quotation. That is 77% of the list price of 100 and leaves 17 over the cost of 60.
    sell("C1", {{"A", 1, 77}});
    quote("C1", {{"A", 1, 66}});
    for (const auto& [rule, line] : {std::pair{'0', "A|0|100.00|100|100.00|60.00|40.00"},
                                     {'1', "A|0|100.00|77|77.00|60.00|17.00"},
                                     {'2', "A|0|100.00|90|90.00|60.00|30.00"},
                                     {'3', "A|0|100.00|80|80.00|60.00|20.00"}}) {
        settings().set(param::quotationPriceRule, rule);
        startQuotation();
        enter("A", "", "", "", "");
        EXPECT_EQ(rows(priced).front(), line) << rule;
        alt('U');
    }
}

TEST_F(QuotationWindow, AScannedLineGetsTheDefaultsOfItsGoods)
{
    settings().set(param::barcodeInGoodsCell, true);
    startQuotation();
    // The entry is a barcode, and the cell has to end up with the goods code B, not with the
    // digits scanned.
    enter("4710002");
    EXPECT_THAT(rows({"貨品代號", "單位", "標準售價", "單價", "單位成本"}), ElementsAre("B|條|250.00|250.00|200.00"));
}

TEST_F(QuotationWindow, TheCostDialogTakesOnlyTheCost)
{
    startQuotation();
    enter("A", "2", "", "90", "");
    rightClickCell(0, "單位成本");
    // The 50 in the dialog's second field brings the unit cost from 60 down to 30. The price stays
    // at 90, so the profit becomes 2 × 60 = 120.
    enter("", "50");
    click("okbtn");
    press(Qt::Key_Return);
    EXPECT_EQ(rows(priced).front(), "A|2|100.00|90|90.00|30.00|60.00");
    EXPECT_EQ(text("totprofit"), "120");
}

TEST_F(QuotationWindow, TheCellsAndTheTaxOpenTheirDialogs)
{
    // The earlier price of 66 is the one that the helper has to report back for the same customer
    // and goods.
    quote("C1", {{"A", 1, 66}});
    settings().set(param::typedTax, true);
    startQuotation();
    enter("A");
    EXPECT_EQ(fillFirstLineThroughItsDialogs("數量"), "66.00");
    EXPECT_EQ(cell(0, "貨品名稱"), "棉襪加厚") << "the note follows the name directly";
    rightClick("tax");
    enter("10");
    click("okbtn");
    // 33 × 85 = 2805. The 10 entered for the tax works as a rate: 280.5 rounds to 281, which makes
    // 3086 in all.
    EXPECT_EQ(text("amount") + "|" + text("tax") + "|" + text("tamount"), "2805|281|3086");
    saveNew();
    EXPECT_THAT(textsOf(quotations().read("Q00002").lines,
                        {qitem::tradeqty, qitem::pqty1, qitem::saleprice, qitem::discrate, qitem::gnote15}),
                ElementsAre("33|2|85|85|加厚"));

    // After the save the quantity dialog still opens, but only to be looked at.
    rightClickCell(0, "數量");
    EXPECT_EQ(frontName(), "getqtqty");
    EXPECT_FALSE(isEditable("pqty1"));
    click("quitbtn");
}

TEST_F(QuotationWindow, TheBatchAddsSpareLinesAndTheLatestQuotedPrice)
{
    quote("C1", {{"B", 1, 230}});
    settings().set(param::quotationPriceRule, '1');
    settings().set(param::batchSpareLines, "01");
    startQuotation();
    click("xbrowse1.scmdbtn5");
    click("loadbtn");
    clickCell(1, "選擇");
    fillCell(1, "本次報價數", "2");
    click("okbtn");
    // The quoted 230 is 92% of the list price of 250. The second row is the one spare line, which
    // adds nothing to the amount of 460 or the profit of 2 × 30 = 60.
    EXPECT_THAT(rows(priced), ElementsAre("B|2|250.00|92|230.00|200.00|30.00", "|0|0.00|0|0.00|0.00|0.00"));
    EXPECT_EQ(text("amount") + "|" + text("totprofit"), "460|60");
}

TEST_F(QuotationWindow, TheMatrixPriceIsForTheGoodsOfItsRoundOnly)
{
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table,
                    {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice, goods::cost},
                    {{"T-WH-S", "T", "WH", "S", 300, 100}, {"T-WH-M", "T", "WH", "M", 320, 100}});
    startQuotation();
    // The round adds to the first line of a code; a later line of the same goods is not its own.
    enter("A", "1", "", "", "", "", "T-WH-S", "1", "", "", "", "", "T-WH-S", "1");
    alt('T');
    enter("T");
    fillCell(0, "顏色代號", "WH");
    fillCell(0, "S", "2");
    fillCell(0, "M", "1");
    fill("單價", "240");
    click("okbtn");
    click("quitbtn");
    // The first T-WH-S line goes from 1 to 3 pieces and takes the 240, 80% of 300, while the later
    // one keeps its 300. T-WH-M is new, and 240 is 75% of its 320.
    EXPECT_THAT(rows(priced),
                ElementsAre("A|1|100.00|100|100.00|60.00|40.00", "T-WH-S|3|300.00|80|240.00|100.00|140.00",
                            "T-WH-S|1|300.00|100|300.00|100.00|200.00", "T-WH-M|1|320.00|75|240.00|100.00|140.00"));
    // 100 + 720 + 300 + 240 = 1360 in sales, and 40 + 420 + 200 + 140 = 800 in profit.
    EXPECT_EQ(text("amount") + "|" + text("totprofit"), "1360|800");
}

TEST_F(QuotationWindow, AnotherQuotationIsCopiedWithItsLines)
{
    Document earlier = documentOf(quotations(), "C2", {{"B", 4, 230}});
    earlier.header.set(quot::vaidity, "一個月");
    const QString number = quotations().save(earlier);
    startQuotation();
    // This line and the customer C1 must both be gone after the copy, which replaces what was
    // typed instead of adding to it.
    enter("A", "1");
    alt('Q');
    // An unknown number leaves the prompt open, so that the next entry goes into the same field.
    enter("Q9");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    enter(number);
    click("okbtn");
    EXPECT_EQ(text("ctmno") + text("vaidity") + text("amount"), "C2一個月920");
    EXPECT_THAT(rows({"貨品代號", "數量", "單價"}), ElementsAre("B|4|230.00"));
}

TEST_F(QuotationWindow, AQuotationIsTakenIntoASalesSlip)
{
    Document quotation = documentOf(quotations(), "C1", {{"B", 2, 230}});
    quotation.lines[0].set(qitem::gnote15, "繡名");
    const QString number = quotations().save(quotation);
    startSlip("C1");
    alt('Q');
    press(Qt::Key_Return);
    // Qualified because this fixture's own saveNew() hides the one of SlipTest.
    SlipTest::saveNew();
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::rem}),
                ElementsAre("B|2|230|繡名"));
    // The slip takes its 2 pieces of B out of the 10 in stock; the quotation itself stays on file.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|8"));
    EXPECT_TRUE(db().exists(quot::quotno, number));
}

TEST_F(QuotationWindow, TheQueryAndTheBrowseFindQuotations)
{
    // C2 is saved first, so that Q00001 is the customer's only quotation and the order by number
    // differs from the order by customer.
    for (const char* customer : {"C2", "C1", "C1"})
        quote(customer, {{"A", 1, 1}});
    open("quot");
    alt('R');
    fill("客戶代號", "C1");
    click("okbtn");
    EXPECT_THAT(rows({"報價單號", "客戶名稱"}), ElementsAre("Q00002|永豐行", "Q00003|永豐行"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("quotno"), "Q00003");

    alt('M');
    choose("排序欄位", "客戶代號");
    fill("速查", "C2");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(text("quotno"), "Q00001");
}

TEST_F(QuotationWindow, TheGeneralLayoutFillsItsPagesAndThePhotographsDoNot)
{
    std::vector<Line> lines(12, Line{"A", 1, 100});
    const QString number = quote("C1", lines);
    PrintedReports printed;
    open("pquot", {.key = number});
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpquot");
    // The 12 lines are filled up to 20 rows in the general layout. The photograph layout prints
    // just the 12, and so does the general one once the filler setting is "00".
    EXPECT_EQ(printed.last().rows.size(), 20);
    click("opkey1/照片");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpquotf");
    EXPECT_EQ(printed.last().rows.size(), 12);
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());

    settings().set(param::quotationFillerLines, "00");
    click("opkey1/一般");
    click("prvbtn");
    EXPECT_EQ(printed.last().rows.size(), 12);
}

TEST_F(QuotationWindow, EnterStopsInTheCellsThatTakeInputAsInTheSlip)
{
    // The quotation's list price is read-only, the slip's takes input; with the costs both end in the unit cost,
    // while the return's row ends at its amount, before the cost.
    const std::pair<const char*, QStringList> windows[] = {
        {"quot", {"tradeqty", "discrate", "saleprice", "cost", "line_no"}},
        {"output", {"tradeqty", "saleprice2", "discrate", "saleprice", "cost", "line_no"}},
        {"outpback", {"tradeqty", "saleprice2", "discrate", "saleprice", "line_no"}},
    };
    for (const auto& [window, stops] : windows) {
        open(window);
        alt('A');
        fill("ctmno", "C1");
        press(Qt::Key_F6);
        enter("", "A");
        QStringList reached{focused()};
        // Stops at the next line's first cell or after as many stops as expected, so that a row
        // that never gets to line_no cannot loop forever. A row that ends early gives a shorter
        // list and fails the comparison.
        while (reached.size() < stops.size() && reached.back() != "line_no") {
            enter("");
            reached << focused();
        }
        EXPECT_EQ(reached, stops) << window;
        press(Qt::Key_F4);
        alt('C');
    }
}

TEST_F(QuotationWindow, AnEditKeepsItsNumberAndRewritesTheLinesForTheNewCustomer)
{
    Document quotation = documentOf(quotations(), "C1", {{"A", 2, 90}, {"B", 1, 250}});
    quotation.header.set(quot::taxmark, 2);
    // Saved first and never edited, this one shows that the rewrite leaves the lines of other
    // quotations alone.
    quote("C1", {{"B", 1, 1}});
    const QString number = quotations().save(quotation);
    open("quot");
    click("endbtn");
    ASSERT_EQ(text("quotno"), number);
    alt('E');
    fill("ctmno", "C2");
    fillCell(0, "數量", "3");
    // Yes keeps the window in Edit mode, which lets the second F3 further down save the same
    // quotation once more.
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(front().mode(), Mode::Edit) << "Yes goes on editing the same quotation";
    EXPECT_EQ(text("quotno"), number);
    // 270 + 250 = 520 with the tax in it: 520 − 495.24 = 25; 270 − 257.14 = 13 and 250 − 238.10 = 12.
    EXPECT_THAT(stored(quot::table, {quot::quotno, quot::ctmno, quot::amount, quot::tax, quot::tamount, quot::tax2}),
                ElementsAre("Q00001|C1|1|0|1|0", "Q00002|C2|520|0|520|25"));
    // The new customer C2 has to reach both lines, also the second, which was not touched on
    // screen.
    EXPECT_THAT(stored(qitem::table, {qitem::quotno, qitem::line_no, qitem::ctmno, qitem::tradeqty, qitem::taxamt}),
                ElementsAre("Q00001|1|C1|1|0", "Q00002|1|C2|3|13", "Q00002|2|C2|1|12"));

    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(front().mode(), Mode::Browse);
}

TEST_F(QuotationWindow, TheCustomersQuotationIsChosenAndItsLinesKeepTheirFigures)
{
    quote("C1", {{"B", 1, 200}});
    // A quotation of another customer, Q00002, which the list for C1 must leave out.
    quote("C2", {{"B", 1, 210}});
    Document chosen = documentOf(quotations(), "C1", {{"A", 3, 33.33335_d}});
    chosen.header.set(quot::addresss, "工地二").set(quot::udfkey2, "專案").set(quot::curtype, "USD");
    chosen.lines[0]
        .set(qitem::saleprice2, 40)
        .set(qitem::discrate, 83.3334_d)
        .set(qitem::cost, 20.12345_d)
        .set(qitem::gnote15, "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十多出");
    quotations().save(chosen);

    startSlip("C1");
    alt('Q');
    EXPECT_THAT(rows({"報價單號", "客戶代號"}), ElementsAre("Q00001|C1", "Q00003|C1"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The address comes over, but the slip stays in NTD although the quotation is in USD. 3 ×
    // 33.33335 = 100.00005 gives the amount of 100.
    EXPECT_EQ(text("addresss") + text("amount") + text("curtype"), "工地二100NTD");
    SlipTest::saveNew();
    EXPECT_THAT(stored(outp::table, {outp::udfkey2, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("專案|100|5|105"));
    // The slip keeps the quotation's own list price of 40 and rate of 83.3334 and does not price
    // the goods anew. Price and cost are stored with four decimals: 33.33335 becomes 33.3334 and
    // 20.12345 becomes 20.1235. The note is cut to 20 characters.
    EXPECT_THAT(
        stored(opitem::table, {opitem::saleprice, opitem::saleprice2, opitem::discrate, opitem::cost, opitem::rem}),
        ElementsAre("33.3334|40|83.3334|20.1235|一二三四五六七八九十一二三四五六七八九十")); // 40 bytes
}

TEST_F(QuotationWindow, WithCentsTheSavedTaxIsWholeAndTheLinesShareIt)
{
    settings().set(param::amountDecimals, '2');
    // Both prices of 10.10 lie far below the costs of 60 and 200, and a warning about that would
    // upset the single message that saveNew() expects.
    settings().set(param::skipBelowCostWarning, true);
    startQuotation();
    enter("A", "1");
    fillCell(0, "單價", "10.10");
    press(Qt::Key_Down);
    fillCell(1, "貨品代號", "B");
    fillCell(1, "數量", "1");
    fillCell(1, "單價", "10.10");
    click("opkey1/外加");
    // The quotation's tax field holds whole units.
    EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}).join(u'|'), "20.20|1.00|21.20");
    saveNew();
    // The lines' 0.505 round up to 0.51 each; the first gives back the 0.02 over the header's 1.
    EXPECT_THAT(stored(quot::table, {quot::amount, quot::tax, quot::tamount}), ElementsAre("20.2|1|21.2"));
    EXPECT_THAT(stored(qitem::table, {qitem::goodno, qitem::saleprice, qitem::taxamt}),
                ElementsAre("A|10.1|0.49", "B|10.1|0.51"));
}

} // namespace
} // namespace zf::test

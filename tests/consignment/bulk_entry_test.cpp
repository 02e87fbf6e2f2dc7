#include "consignment/consignment_test.h"

#include <QTemporaryDir>

namespace zf::test {
namespace {

using BulkEntry = ConsignmentTest;

const QStringList priced{"貨品代號", "寄櫃數量", "標準售價", "折數%", "單價", "小計"};

/// Group T in white, sizes S at 300 and M at 320.
void addSizedGoods()
{
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice},
                    {{"T-WH-S", "T", "WH", "S", 300}, {"T-WH-M", "T", "WH", "M", 320}});
}

TEST_F(BulkEntry, ThePlacementsBatchAndMatrixTakeTheCustomersTermsWithTheirNetPrice)
{
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate, cgoods::price},
                    {{"C1", "B", 80, 240}});
    addSizedGoods();
    start("cabinet");
    // The save would keep a line without a quantity; the batch takes its place.
    fillCell(0, "貨品代號", "B");
    alt('N');
    ASSERT_EQ(frontName(), "cagoodadd");
    click("loadbtn");
    clickCell(0, "選擇");
    fillCell(0, "本次數量", "2");
    clickCell(1, "選擇");
    fillCell(1, "本次數量", "3");
    click("okbtn");
    // B as C1 holds it already, A at its list price and C1's discount of 90 %.
    EXPECT_THAT(rows(priced), ElementsAre("A|2|100.00|90|90.00|180", "B|3|240.00|80|192.00|576"));
    EXPECT_EQ(text("tamount"), "756");

    click("xbrowse1.scmdbtn6");
    enter("T");
    fillCell(0, "顏色代號", "WH");
    fillCell(0, "S", "2");
    fillCell(0, "M", "1");
    click("okbtn");
    click("quitbtn");
    EXPECT_THAT(rows(priced), ElementsAre("A|2|100.00|90|90.00|180", "B|3|240.00|80|192.00|576",
                                          "T-WH-S|2|300.00|90|270.00|540", "T-WH-M|1|320.00|90|288.00|288"));
    saveNew();
    // Serials 1 for the line typed first and 2 for the first picked line, whose goods the focus came back to; the
    // matrix gave all four lines new ones.
    EXPECT_THAT(stored(cabinet::table, {cabinet::tamount, cabinet::totqty, cabinet::imaxno}), ElementsAre("1584|8|6"));
}

TEST_F(BulkEntry, ThePlacementsPickerTicksEveryRowAndClearsThemByTwoButtons)
{
    start("cabinet");
    alt('N');
    click("loadbtn");
    clickCell(0, "選擇");
    click("全選");
    EXPECT_THAT(rows({"貨品代號", "選擇"}), ElementsAre("A|1", "B|1", "DISC|1"));
    click("全選");
    EXPECT_THAT(rows({"貨品代號", "選擇"}), ElementsAre("A|1", "B|1", "DISC|1"));
    click("取消");
    EXPECT_THAT(rows({"貨品代號", "選擇"}), ElementsAre("A|0", "B|0", "DISC|0"));
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));
}

TEST_F(BulkEntry, APriceTypedInTheMatrixBecomesTheNetPriceOfEveryLineOfAReturnOrASale)
{
    addSizedGoods();
    // The sale offers no fresh matrix after one confirmed.
    for (const auto& [window, amount, again] :
         {std::tuple{"upob", "tamount", true}, std::tuple{"upoi", "amount", false}}) {
        SCOPED_TRACE(window);
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, "數量", "1");
        click("xbrowse1.scmdbtn6");
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", "2");
        fillCell(0, "M", "1");
        fill("單價", "250");
        click("okbtn");
        EXPECT_EQ(frontName(), again ? "addsizecolor2" : QString(window));
        if (again)
            click("quitbtn");
        // Each line at C1's discount of 90 %, and at the typed 250 whatever the rule gave it.
        EXPECT_THAT(rows({"貨品代號", "數量", "折數%", "單價", "小計"}),
                    ElementsAre("A|1|90|250.00|250", "T-WH-S|2|90|250.00|500", "T-WH-M|1|90|250.00|250"));
        EXPECT_EQ(text(amount), "1000");
        press(Qt::Key_F4);
        alt('C');
    }
}

TEST_F(BulkEntry, TheSalesBatchPricesItsGoodsAfreshAtTheLatestPlacementPrice)
{
    settings().set(param::consignmentSalePriceRule, '2');
    sample::addRows(cabitem::table, {cabitem::ctmno, cabitem::goodno, cabitem::datadate, cabitem::saleprice2},
                    {{"C1", "A", today(), 70}});
    start("upoi");
    alt('N');
    ASSERT_EQ(frontName(), "ogoodadd");
    click("loadbtn");
    clickCell(0, "選擇");
    fillCell(0, "本次數量", "2");
    click("okbtn");
    // The latest placement price, and the standard cost.
    EXPECT_THAT(rows({"貨品代號", "數量", "售價", "折數%", "單價", "成本"}), ElementsAre("A|2|100.00|70|70.00|50.00"));
    EXPECT_EQ(text("amount"), "140");
}

TEST_F(BulkEntry, ACollectorFileReplacesTheSalesLinesEachPricedByTheRule)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("READ.TXT");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("A").leftJustified(20).toLatin1() + "3         W1\r\n" +
               QString("Z").leftJustified(20).toLatin1() + "1\r\n" + QString("A").leftJustified(20).toLatin1() +
               "2\r\n");
    file.close();

    start("upoi");
    fillCell(0, "貨品代號", "B");
    click("scmdbtn10");
    ASSERT_EQ(frontName(), "chkupiin");
    fill("getkey1", folder.filePath("READ.CSV"));
    willAnswer(Answer::Yes);
    click("importbtn");
    EXPECT_THAT(messages(),
                ElementsAre("此寄櫃單已有資料,是否刪除重新抓入", "所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入"));
    fill("getkey1", path);
    willAnswer(Answer::Yes);
    click("importbtn");
    EXPECT_THAT(messages(), ElementsAre("此寄櫃單已有資料,是否刪除重新抓入"));
    // Each reading a line of its own; Z is not on file: no list price, so no unit price.
    EXPECT_THAT(
        rows({"項次", "貨品代號", "數量", "售價", "折數%", "單價", "成本"}),
        ElementsAre("1.0|A|3|100.00|90|90.00|50.00", "2.0|Z|1|0.00|90|0.00|0.00", "3.0|A|2|100.00|90|90.00|50.00"));
}

TEST_F(BulkEntry, ThePlacementsBarcodePanelCountsEachGoodsOnOneLineAtTheCustomersTerms)
{
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate, cgoods::price},
                    {{"C1", "B", 0, 240}});
    start("cabinet", "");
    click("readbarcode");
    EXPECT_THAT(messages(), ElementsAre("請先輸入客戶代號"));
    EXPECT_FALSE(isShown("getkey18"));

    fill("ctmno", "C1");
    press(Qt::Key_Return);
    click("readbarcode");
    EXPECT_FALSE(isEnabled("xbrowse1"));
    EXPECT_FALSE(isShown("readbarcode"));
    // Only a whole barcode counts, not the start of one nor a goods code.
    enter("4710001", "4710001", "4710002", "4710", "A");
    EXPECT_THAT(messages(), ElementsAre("無此貨品條碼", "無此貨品條碼"));
    EXPECT_EQ(text("getkey19"), "B");
    EXPECT_FALSE(isEditable("getkey20"));

    click("scmdbtn11");
    EXPECT_EQ(text("getkey20"), "1");
    enter("4");
    EXPECT_EQ(focused(), "getkey18");
    // B at the price C1 holds it at, its discount of 0 giving way to C1's 90 %; A at its list price.
    EXPECT_THAT(rows(priced), ElementsAre("A|2|100.00|90|90.00|180", "B|4|240.00|90|216.00|864"));
    EXPECT_EQ(text("tamount"), "1044");
    EXPECT_EQ(text("totqty"), "6");

    click("scmdbtn12");
    EXPECT_TRUE(isEnabled("xbrowse1"));
    EXPECT_FALSE(isShown("getkey18"));
    saveNew();
    EXPECT_THAT(stored(cabinet::table, {cabinet::tamount, cabinet::totqty}), ElementsAre("1044|6"));
    EXPECT_THAT(counters(), ElementsAre("C1|B|4", "C1|A|2"));
}

TEST_F(BulkEntry, TheReturnsBarcodePanelPricesOnlyFromWhatTheCustomerHolds)
{
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate, cgoods::price},
                    {{"C1", "B", 80, 240}});
    start("upob");
    click("readbarcode");
    enter("4710002", "4710001", "4710002");
    // A is not held, so its list price stays 0 whatever the goods file says.
    EXPECT_THAT(rows({"貨品代號", "數量", "標準售價", "折數%", "單價", "小計"}),
                ElementsAre("B|2|240.00|80|192.00|384", "A|1|0.00|90|0.00|0"));
    EXPECT_EQ(text("tamount"), "384");

    // Undo closes the panel, and the next document starts without it.
    press(Qt::Key_F4);
    alt('A');
    EXPECT_FALSE(isShown("getkey18"));
    EXPECT_TRUE(isShown("readbarcode"));
}

TEST_F(BulkEntry, TabScansAndTabbingPastThePanelComesBackToTheBarcode)
{
    start("upob");
    click("readbarcode");
    type("4710002");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "getkey18");
    EXPECT_THAT(rows({"貨品代號", "數量"}), ElementsAre("B|1"));
    QStringList stops;
    for (int stop = 0; stop < 3; ++stop) {
        press(Qt::Key_Tab);
        stops << focused();
    }
    EXPECT_THAT(stops, ElementsAre("scmdbtn11", "scmdbtn12", "getkey18"));
    click("scmdbtn11");
    press(Qt::Key_Tab);
    EXPECT_NE(focused(), "getkey18") << "while a quantity is typed the barcode is closed";
}

TEST_F(BulkEntry, TheCustomerSearchWantsEditingAndTheCustomerWindowItsRight)
{
    for (const char* window : {"cabinet", "upob"}) {
        SCOPED_TRACE(window);
        start(window);
        fillCell(0, "貨品代號", "A");
        saveNew();
        click("scmdbtn2");
        EXPECT_THAT(messages(), ElementsAre("此功能需於增修模式下方能執行!"));

        settings().set(param::loginRequired, true);
        session().rights[{6, 1}].deny(Right::Use);
        click("scmdbtn4");
        EXPECT_THAT(messages(), ElementsAre("無此權限查詢客戶檔,請洽資訊管理人員!"));
        session().rights.clear();
        click("scmdbtn4");
        ASSERT_EQ(frontName(), "ctm");
        EXPECT_EQ(text("ctmno"), "C1");
        alt('C');
        alt('C');
    }
}

/// Goods code in 20 columns, then the quantity.
QString writeReadings(const QTemporaryDir& folder, const QStringList& readings)
{
    const QString path = folder.filePath("READ.TXT");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (const QString& reading : readings)
        file.write(reading.section(u' ', 0, 0).leftJustified(20).toLatin1() + reading.section(u' ', 1).toLatin1() +
                   "\r\n");
    return path;
}

// Whatever stops the import, the sale keeps its lines.
TEST_F(BulkEntry, AnImportThatIsDeclinedOrCannotReadKeepsTheSalesLines)
{
    QTemporaryDir folder;
    const QString path = writeReadings(folder, {"A 3"});
    start("upoi");
    fillCell(0, "貨品代號", "B");
    fillCell(0, "數量", "1");
    const auto importFrom = [this](const QString& file, Answer answer) {
        click("scmdbtn10");
        fill("getkey1", file);
        willAnswer(answer);
        click("importbtn");
    };

    importFrom(path, Answer::No);
    EXPECT_THAT(messages(), ElementsAre("此寄櫃單已有資料,是否刪除重新抓入"));
    EXPECT_EQ(frontName(), "upoi");

    importFrom(folder.filePath("NONE.TXT"), Answer::Yes);
    const QStringList said = messages();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said.back().startsWith("無法讀取檔案"));
    EXPECT_EQ(frontName(), "chkupiin");
    click("quitbtn");

    for (const auto& field : {param::collectorHasGoods, param::collectorHasQuantity, param::collectorHasWarehouse})
        settings().set(field, false);
    importFrom(path, Answer::Yes);
    EXPECT_THAT(messages(), ElementsAre("此寄櫃單已有資料,是否刪除重新抓入", "參數寄櫃匯入檔案格式至少要選擇一個"));
    EXPECT_EQ(frontName(), "chkupiin");
    click("quitbtn");
    EXPECT_THAT(rows({"貨品代號", "數量"}), ElementsAre("B|1"));
}

// At the latest price that the customer was sold the goods at on consignment; without quantities nothing is kept.
TEST_F(BulkEntry, AnImportAtTheLatestSalePriceAndWithoutQuantitiesNothingToSave)
{
    settings().set(param::consignmentSalePriceRule, '2');
    sample::addRows(upoitem::table, {upoitem::ctmno, upoitem::goodno, upoitem::tradedate, upoitem::saleprice2},
                    {{"C1", "A", today().addDays(-9), 60},
                     {"C1", "A", today().addDays(-2), 75},
                     {"C2", "A", today().addDays(-1), 50}});
    sample::addRows(cabitem::table, {cabitem::ctmno, cabitem::goodno, cabitem::datadate, cabitem::saleprice2},
                    {{"C1", "A", today(), 70}});
    QTemporaryDir folder;
    const QString path = writeReadings(folder, {"A 3", "A 1"});
    start("upoi");
    click("scmdbtn10");
    fill("getkey1", path);
    click("importbtn");
    EXPECT_THAT(rows({"貨品代號", "數量", "售價", "折數%", "單價"}),
                ElementsAre("A|3|100.00|75|75.00", "A|1|100.00|75|75.00"));

    settings().set(param::collectorHasQuantity, false);
    click("scmdbtn10");
    fill("getkey1", path);
    willAnswer(Answer::Yes);
    click("importbtn");
    EXPECT_THAT(messages(), ElementsAre("此寄櫃單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(rows({"貨品代號", "數量"}), ElementsAre("A|0", "A|0"));
    saveNew();
    EXPECT_FALSE(db().exists(upoitem::table, upoitem::upno == "J00001"));
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::amount}), ElementsAre("J00001|0"));

    // Without the stock-count module there is nothing to import from.
    alt('C');
    settings().set(param::stockCountModule, false);
    open("upoi");
    EXPECT_FALSE(isShown("scmdbtn10"));
    EXPECT_FALSE(isShown("image1"));
}

// Each load adds its range again, and each row that is ticked becomes a line of its own.
TEST_F(BulkEntry, ThePlacementsPickerListsARangeAsOftenAsItIsLoaded)
{
    start("cabinet");
    alt('N');
    EXPECT_EQ(text("pchoice_w1.xbeginno"), "A");
    EXPECT_EQ(text("pchoice_w1.xendno"), "DISC");
    fill("pchoice_w1.xbeginno", "Z9");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fill("pchoice_w1.xbeginno", "B");
    rightClick("pchoice_w1.xendno");
    EXPECT_EQ(text("pchoice_w1.xendno"), "B");
    click("loadbtn");
    click("loadbtn");
    EXPECT_THAT(rows({"貨品代號", "目前庫存", "本次數量", "標準售價"}), ElementsAre("B|10|0|250.00", "B|10|0|250.00"));
    clickCell(0, "選擇");
    fillCell(0, "本次數量", "1");
    clickCell(1, "選擇");
    fillCell(1, "本次數量", "2");
    click("okbtn");
    // At C1's discount of 90 % of the list price.
    EXPECT_THAT(rows(priced), ElementsAre("B|1|250.00|90|225.00|225", "B|2|250.00|90|225.00|450"));

    // A range that runs backwards lists nothing, and an empty list adds nothing.
    alt('N');
    fill("pchoice_w1.xbeginno", "B");
    fill("pchoice_w1.xendno", "A");
    click("loadbtn");
    EXPECT_TRUE(rows({"貨品代號"}).empty());
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料代入"));
    EXPECT_EQ(rows(priced).size(), 2);
    saveNew();
    // The line that the batch took the place of had serial 1; the focus came back to the first picked line.
    EXPECT_THAT(stored(cabitem::table, {cabitem::goodno, cabitem::tradeqty, cabitem::pkno, cabitem::line_no}),
                ElementsAre("B|1|2|1", "B|2|3|2"));
}

// With the firm's colours offered and each pass replacing the lines, only the last pass is left, priced by each
// window's own terms.
TEST_F(BulkEntry, EachMatrixPassReplacesTheLinesWhereTheFirmWantsIt)
{
    addSizedGoods();
    settings().set(param::matrixKeepsLines, false);
    settings().set(param::matrixColourSource, '1');
    settings().set(param::defaultColours, "WH,");
    for (const auto& [window, quantity, listPrice] :
         {std::tuple{"cabinet", "寄櫃數量", "標準售價"}, {"upob", "數量", "標準售價"}, {"upoi", "數量", "售價"}}) {
        SCOPED_TRACE(window);
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "1");
        if (window == std::string_view("cabinet")) {
            EXPECT_EQ(cell(0, "上櫃序"), "1");
        }
        click("xbrowse1.scmdbtn6");
        enter("T");
        EXPECT_EQ(cell(0, "顏色代號"), "WH");
        fillCell(0, "S", "2");
        click("okbtn");
        // The sale's matrix is opened again for each pass.
        const bool once = window == std::string_view("upoi");
        if (once)
            click("xbrowse1.scmdbtn6");
        enter("T");
        fillCell(0, "M", "1");
        click("okbtn");
        if (!once)
            click("quitbtn");
        EXPECT_THAT(rows({"貨品代號", quantity, listPrice, "折數%", "單價", "小計"}),
                    ElementsAre("T-WH-M|1|320.00|90|288.00|288"));
        saveNew();
        alt('C');
    }
    // Serial 1 for the typed line, then a new one for every line of each pass.
    EXPECT_THAT(stored(cabinet::table, {cabinet::imaxno, cabinet::tamount}), ElementsAre("3|288"));
    EXPECT_THAT(stored(cabitem::table, {cabitem::goodno, cabitem::pkno}), ElementsAre("T-WH-M|3"));
    // Each line keeps its goods' group, colour and size, and so does the sale's slip.
    for (const auto& [table, group] : {std::pair{&cabitem::table, cabitem::tgitemno},
                                       {&upitem::table, upitem::tgitemno},
                                       {&upoitem::table, upoitem::tgitemno},
                                       {&opitem::table, opitem::tgitemno}})
        EXPECT_THAT(stored(*table, {group, (*table)[cabitem::tcolor], (*table)[cabitem::tsize]}), ElementsAre("T|WH|M"))
            << table->name;
}

// The sale's batch prices every picked goods afresh; its own switch decides whether a discount of 0 becomes 100.
TEST_F(BulkEntry, TheSalesBatchKeepsOrFillsAZeroDiscountByItsOwnSwitch)
{
    settings().set(param::consignmentSalePriceRule, '3');
    settings().set(param::dealerPrices, true);
    settings().set(param::keepZeroDiscount, true);
    for (const auto& [keeps, line] : {std::pair{false, "B|1|250.00|100|0.00"}, {true, "B|1|250.00|0|0.00"}}) {
        SCOPED_TRACE(keeps);
        settings().set(param::keepZeroDiscountAfterMatrix, keeps);
        start("upoi");
        fillCell(0, "貨品代號", "A");
        alt('N');
        fill("pchoice_w1.xbeginno", "B");
        fill("pchoice_w1.xendno", "B");
        click("loadbtn");
        clickCell(0, "選擇");
        fillCell(0, "本次數量", "1");
        click("okbtn");
        // A, still without a quantity, gives way; B has no dealer price at C1's level.
        EXPECT_THAT(rows({"貨品代號", "數量", "售價", "折數%", "單價"}), ElementsAre(line));
        press(Qt::Key_F4);
        alt('C');
    }
}

} // namespace
} // namespace zf::test

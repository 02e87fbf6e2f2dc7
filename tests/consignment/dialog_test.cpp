#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using ConsignmentDialogs = ConsignmentTest;

// A line's remark is in the document as soon as it is typed: the save keeps it and an undo takes it back with the rest.
TEST_F(ConsignmentDialogs, ALinesRemarkIsSavedAndUndoneWithTheDocument)
{
    settings().set(param::showGroupColumn, '1');
    struct Case {
        QString window, dialog, remarkCell, quantity, shown;
        const Table* table;
        Field field;
    };
    for (const auto& [window, dialog, remarkCell, quantity, shown, table, field] :
         {Case{"cabinet", "cabrem", "貨組代號", "寄櫃數量", "棉襪  三樓", &cabitem::table, cabitem::rem},
          {"upob", "upobrem", "貨組代號", "數量", "棉襪  三樓", &upitem::table, upitem::rem1},
          {"upoi", "getgname", "貨品名稱", "數量", "棉襪", &upoitem::table, upoitem::note}}) {
        SCOPED_TRACE(window.toStdString());
        const auto remark = [&] { return stored(*table, {field}); };
        start(window);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantity, "1");
        rightClickCell(0, remarkCell);
        ASSERT_EQ(frontName(), dialog);
        enter("三樓");
        click("quitbtn");
        EXPECT_EQ(cell(0, "貨品名稱"), shown);
        saveNew();
        EXPECT_THAT(remark(), ElementsAre("三樓"));

        // Only while editing.
        rightClickCell(0, remarkCell);
        EXPECT_EQ(frontName(), window);
        alt('E');
        rightClickCell(0, remarkCell);
        enter("四樓");
        click("quitbtn");
        press(Qt::Key_F4);
        EXPECT_EQ(cell(0, "貨品名稱"), shown);
        EXPECT_THAT(remark(), ElementsAre("三樓"));
        alt('C');
    }
}

TEST_F(ConsignmentDialogs, TheDetailedRemarkIsOnlyShownOutsideEditing)
{
    settings().set(param::placementNumbering, '1');
    start("cabinet");
    click("scmdbtn9");
    EXPECT_EQ(front().caption(), " 詳細備註說明");
    type("三樓專櫃");
    click("quitbtn");
    fill("fgetkey1", "P1");
    fillCell(0, "貨品代號", "A");
    saveNew();

    click("scmdbtn9");
    EXPECT_EQ(front().caption(), "P1 詳細備註說明");
    EXPECT_EQ(text("edit1"), "三樓專櫃");
    EXPECT_FALSE(isEditable("edit1"));
    click("quitbtn");
    EXPECT_THAT(stored(cabinet::table, {cabinet::rem2}), ElementsAre("三樓專櫃"));
}

// The rate that the dialog leaves stays, and the tax follows it only where tax is added.
TEST_F(ConsignmentDialogs, AnOwnTaxRateTaxesOnlyATaxAddedSale)
{
    settings().set(param::useCustomTaxRate, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "3");
    press(Qt::Key_Tab);
    // 3 × 90 and 5 % of it, 13.5, at the sale's whole units.
    EXPECT_EQ(totals(), "270|14|284");
    click("scmdbtn17");
    enter("8");
    click("okbtn");
    EXPECT_EQ(totals(), "270|22|292");
    click("taxmark/內含");
    click("scmdbtn17");
    click("quitbtn");
    EXPECT_EQ(totals(), "270|0|270");
    saveNew();
    // Tax included at 8 %: 270 holds 20.
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount, outp::tax2, outp::taxrate}),
                ElementsAre("270|0|270|20|8"));
}

// The customer's second address by its shortcut; a third that it lacks leaves none.
TEST_F(ConsignmentDialogs, AnAddressShortcutTakesTheCustomersAddressOfThatNumber)
{
    for (const char* window : {"cabinet", "upoi"}) {
        SCOPED_TRACE(window);
        start(window);
        EXPECT_EQ(text("getkey4"), "台北市中山路1號");
        EXPECT_EQ(control("getkey4").widget()->toolTip(), "#1台北市中山路1號\n#2新北市文化路2號\n#3");
        fill("getkey4", "#2");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("getkey4"), "新北市文化路2號");
        fill("getkey4", "#3 後門");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("getkey4"), "");
        fill("getkey4", "後門#1");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("getkey4"), "後門#1");
        press(Qt::Key_F4);
        alt('C');
    }
}

// Without a default kind the sale is untaxed until one is chosen; the firm's own rate is the new sale's.
TEST_F(ConsignmentDialogs, ASaleWithoutADefaultTaxKindAndAtTheFirmsOwnRate)
{
    settings().set(param::defaultTaxKind, '3');
    settings().set(param::useCustomTaxRate, true);
    settings().set(param::customTaxRate, "10");
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    start("upoi");
    // The rate's button, and neither a tax to type nor the button that takes tax out of prices.
    EXPECT_TRUE(isShown("scmdbtn17"));
    EXPECT_FALSE(isEditable("tax"));
    EXPECT_FALSE(isShown("form1.scmdbtn4"));
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    press(Qt::Key_Tab);
    EXPECT_EQ(totals(), "180|0|180");
    click("taxmark/外加");
    EXPECT_EQ(totals(), "180|18|198");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::tax, outp::tamount, outp::taxrate}),
                ElementsAre("1|18|198|10"));
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt, opitem::taxrate}), ElementsAre("18|10"));
}

// A typed tax stands through later changes of the lines, and the slip's line taxes add up to it.
TEST_F(ConsignmentDialogs, ATypedTaxStaysWhenTheLinesChange)
{
    settings().set(param::typedTax, true);
    const auto totals = [] { return QStringList{text("amount"), text("tax"), text("tamount")}.join(u'|'); };
    start("upoi");
    EXPECT_FALSE(isShown("scmdbtn17"));
    EXPECT_TRUE(isShown("form1.scmdbtn4"));
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "2");
    press(Qt::Key_Tab);
    EXPECT_EQ(totals(), "180|9|189");
    fill("tax", "10");
    press(Qt::Key_Tab);
    EXPECT_EQ(totals(), "180|10|190");
    fillCell(0, "數量", "3");
    press(Qt::Key_Tab);
    EXPECT_EQ(totals(), "270|10|280");
    saveNew();
    EXPECT_THAT(stored(outp::table, {outp::amount, outp::tax, outp::tamount}), ElementsAre("270|10|280"));
    // 5 % of 270 is 14, less the 4 that the typed tax leaves out.
    EXPECT_THAT(stored(opitem::table, {opitem::taxamt}), ElementsAre("10"));
}

} // namespace
} // namespace zf::test

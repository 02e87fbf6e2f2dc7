/*
 * Checks how the windows for placements, returns and sales find stored documents: by query and
 * result list, by browse, and by pick lists on number fields. Documents are stored mainly through
 * their DocumentKind, whose save numbers them in turn (G00001, H00001, J00001 and up), so the
 * order of the saves decides which number goes with which customer and day. The windows are then
 * driven by keys and clicks, and the front window's rows and fields are read back. A successful
 * choice shows in the number field of the window that started the search.
 */
#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using ConsignmentFinders = ConsignmentTest;

TEST_F(ConsignmentFinders, AQueryFindsACustomersPlacementsOfThePeriodAndTheBrowseSortsAndSearches)
{
    // The saves become G00001 (C1, 23 days back), G00002 (C1, today) and G00003 (C9, who has no
    // name on file). The query for C1 leaves its dates alone, so G00002 alone comes up: G00001
    // lies outside the period that the query opens with.
    for (const auto& [customer, day] : {std::pair{"C1", today().addDays(-23)}, {"C1", today()}, {"C9", today()}}) {
        Document placement = placements().blank(day);
        placement.header.set(cabinet::ctmno, customer);
        placements().save(placement);
    }
    open("cabinet");
    alt('R');
    EXPECT_EQ(frontName(), "cabsfmt");
    fill("fgetkey2", "C1");
    click("okbtn");
    EXPECT_EQ(frontName(), "lookcab");
    EXPECT_THAT(rows({"上櫃單號", "客戶代號", "客戶名稱"}), ElementsAre("G00002|C1|永豐行"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("cabino"), "G00002");

    alt('R');
    // A number on file skips the result list: OK goes straight to the placement.
    fill("fgetkey1", "G00003");
    click("okbtn");
    EXPECT_EQ(text("cabino"), "G00003");

    alt('M');
    EXPECT_EQ(frontName(), "lookcabbrs");
    // The blank name of C9 sorts first, and the two equal names follow by number. The search goes
    // by the sorted column, so the sort returns to the number before G00002 is looked for.
    choose("排序欄位", "客戶名稱");
    EXPECT_THAT(rows({"寄櫃單號", "客戶名稱"}), ElementsAre("G00003|", "G00001|永豐行", "G00002|永豐行"));
    choose("排序欄位", "寄櫃單號");
    fill("速查", "G00002");
    alt('O');
    EXPECT_EQ(text("cabino"), "G00002");
}

TEST_F(ConsignmentFinders, TheReturnQueryListsOnlyReturnsOfKnownCustomersAndTheSaleBrowseShowsTheSlip)
{
    // C9 is saved first and takes H00001, so the single row H00002 shows that a return without a
    // customer on file is dropped, whereas the placement browse keeps such a document under a
    // blank name.
    for (const char* customer : {"C9", "C1"}) {
        Document sent = consignmentReturns().blank(today());
        sent.header.set(upob::ctmno, customer);
        consignmentReturns().save(sent);
    }
    open("upob");
    alt('R');
    click("okbtn");
    EXPECT_THAT(rows({"上櫃銷退單號", "客戶代號", "客戶名稱"}), ElementsAre("H00002|C1|永豐行"));
    press(Qt::Key_Escape);

    start("upoi");
    // One A at 90 with 5 % tax is 94.5, listed as 95.
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    saveNew();
    alt('M');
    EXPECT_THAT(rows({"寄售銷貨單號", "客戶名稱", "銷貨總計", "銷貨單號", "加值稅"}),
                ElementsAre("J00001|永豐行|95|S00001|三聯"));
}

// A query that is quit leaves the window where it is; a result list that is quit hands back no number, which sends
// the placement and the sale to their first document and leaves the return where it is.
TEST_F(ConsignmentFinders, WhatEachWindowDoesWhenItsQueryOrItsResultListIsQuit)
{
    // Every kind gets number 1 for C1 five days back and number 2 for C2 today. The slips use the
    // negated offset, S00005 and S00000, so the two sales differ.
    for (const auto& [customer, days] : {std::pair{"C1", -5}, {"C2", 0}}) {
        for (const DocumentKind* kind : {&placements(), &consignmentReturns(), &consignmentSales()}) {
            Document document = kind->blank(today().addDays(days));
            document.header.set(kind->is.party.code, customer);
            if (kind == &consignmentSales())
                document.header.set(upoi::tradeno, QString("S0000%1").arg(-days));
            kind->save(document);
        }
    }
    struct Case {
        QString window, query, list, first, last, afterListQuit;
    };
    for (const auto& [window, query, list, first, last, afterListQuit] :
         {Case{"cabinet", "cabsfmt", "lookcab", "G00001", "G00002", "G00001"},
          {"upob", "upobsfmt", "lookupob", "H00001", "H00002", "H00002"},
          {"upoi", "upoisfmt", "lookupoi", "J00001", "J00002", "J00001"}}) {
        SCOPED_TRACE(window.toStdString());
        const char* number = window == "cabinet" ? "cabino" : "upno";
        open(window);
        // Starts from the last document, because from the first one staying and jumping to the
        // first would look the same.
        click("endbtn");
        ASSERT_EQ(text(number), last);
        alt('R');
        ASSERT_EQ(frontName(), query);
        click("quitbtn");
        EXPECT_EQ(text(number), last);

        // Both are found from five days back; a number typed in answers at once, and one not on file is kept.
        alt('R');
        fill("pchoice_x1.xbeginno", formatDate(today().addDays(-5)));
        click("okbtn");
        ASSERT_EQ(frontName(), list);
        EXPECT_EQ(rows({}).size(), 2);
        press(Qt::Key_Escape);
        EXPECT_EQ(text(number), afterListQuit);

        // Back to the last, since quitting the list has moved two of the windows. The unknown X9
        // locks the customer field in spite of the message, and OK then takes all three windows to
        // their first document, even the return, which a quit list leaves in place.
        click("endbtn");
        alt('R');
        fill("fgetkey1", "X9");
        press(Qt::Key_Tab);
        EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
        EXPECT_FALSE(isEnabled("fgetkey2"));
        click("okbtn");
        EXPECT_EQ(text(number), first);
        alt('C');
    }
}

// A document's number field and the fields that name another document list those documents with their customer's
// name; a choice goes into the field.
TEST_F(ConsignmentFinders, PickListsOfferTheDocumentsWithTheirCustomersNames)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 4);
    placements().save(placement);
    Document sale = consignmentSales().blank(today());
    sale.header.set(upoi::ctmno, "C2").set(upoi::tradeno, "S00007");
    consignmentSales().save(sale);

    start("upob", "");
    doubleClick("getkey9");
    ASSERT_EQ(frontName(), "seekcabinet");
    EXPECT_EQ(front().caption(), "寄櫃瀏覽視窗");
    EXPECT_THAT(rows({"上櫃單號", "客戶代號", "客戶名稱", "出庫倉庫"}), ElementsAre("G00001|C1|永豐行|W1"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey9"), "G00001");
    // Fetches the lines of the placement named in getkey9. The return saved from them becomes
    // H00001 under C1, which the pick list of pupob below relies on.
    click("scmdbtn3");
    EXPECT_THAT(rows({"貨品代號", "數量"}), ElementsAre("A|4"));
    saveNew();
    alt('C');

    open("upoi");
    alt('E');
    doubleClick("getkey9");
    ASSERT_EQ(frontName(), "seekcabinet");
    // Quitting the pick list leaves the field as it was, here empty.
    press(Qt::Key_Escape);
    EXPECT_EQ(text("getkey9"), "");
    press(Qt::Key_F4);
    alt('C');

    open("pupob", {.key = ""});
    press(Qt::Key_F2);
    ASSERT_EQ(frontName(), "seekupob");
    EXPECT_EQ(front().caption(), "上櫃退貨查詢");
    EXPECT_THAT(rows({"退回單號", "客戶代號", "客戶名稱"}), ElementsAre("H00001|C1|永豐行"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("fgetkey1"), "H00001");
    press(Qt::Key_Escape);

    open("upoisfmt");
    press(Qt::Key_F2);
    ASSERT_EQ(frontName(), "seekupoi");
    EXPECT_THAT(rows({"寄售銷貨單號", "客戶名稱", "銷貨單號"}), ElementsAre("J00001|大同商號|S00007"));
}

// Dates sort as they are shown, month first here; a search past every key finds nothing, and the window stays.
TEST_F(ConsignmentFinders, TheReturnsBrowseSortsDatesAsShownAndASearchPastTheEndChoosesNothing)
{
    settings().set(param::dateStyle, '1');
    // Numbered in this order, H00002 is the oldest and would lead by time; as text, 12/31/2023
    // comes last.
    for (const QDate day : {QDate(2024, 5, 24), QDate(2023, 12, 31), QDate(2024, 1, 15)}) {
        Document back = consignmentReturns().blank(day);
        back.header.set(upob::ctmno, "C1");
        consignmentReturns().save(back);
    }
    open("upob");
    click("endbtn");
    alt('M');
    ASSERT_EQ(frontName(), "lookupobbrs");
    EXPECT_THAT(rows({"退回單號"}), ElementsAre("H00001", "H00002", "H00003"));
    choose("排序欄位", "退貨日期");
    EXPECT_THAT(rows({"退回單號", "退貨日期"}),
                ElementsAre("H00003|01/15/2024", "H00001|05/24/2024", "H00002|12/31/2023"));
    // The beginning of a key is enough: 05 meets 05/24/2024. The window stood on H00003, so the
    // move can be seen.
    fill("速查", "05");
    alt('O');
    EXPECT_EQ(text("upno"), "H00001");

    alt('M');
    choose("排序欄位", "退貨日期");
    // 13 lies past 12/31/2023, the highest key. Staying on H00001 rules out a fall to the last
    // row, H00002; the later try with H00009, made from the last document, rules out a jump to the
    // first.
    fill("速查", "13");
    alt('O');
    EXPECT_EQ(text("upno"), "H00001");
    click("endbtn");
    alt('M');
    fill("速查", "H00009");
    alt('O');
    EXPECT_EQ(text("upno"), "H00003");
}

// A number on file shows its document's customer and date; cleared, the search is open again.
TEST_F(ConsignmentFinders, ANumberInAQueryShowsItsDocumentsCustomerAndDate)
{
    for (const DocumentKind* kind : {&placements(), &consignmentReturns(), &consignmentSales()}) {
        Document document = kind->blank(today().addDays(-4));
        document.header.set(kind->is.party.code, "C2");
        if (kind == &consignmentSales())
            document.header.set(upoi::tradeno, "S00001");
        kind->save(document);
    }
    for (const auto& [window, number] : {std::pair{"cabinet", "G00001"}, {"upob", "H00001"}, {"upoi", "J00001"}}) {
        SCOPED_TRACE(window);
        open(window);
        alt('R');
        fill("fgetkey1", number);
        press(Qt::Key_Tab);
        EXPECT_EQ(text("fgetkey2"), "C2");
        EXPECT_EQ(text("getkey3"), "大同商號");
        EXPECT_EQ(text("pchoice_x1.xbeginno"), formatDate(today().addDays(-4)));
        EXPECT_FALSE(isEnabled("pchoice_x1.xbeginno"));
        fill("fgetkey1", "");
        press(Qt::Key_Tab);
        EXPECT_TRUE(isEnabled("fgetkey2"));
        EXPECT_TRUE(isEnabled("pchoice_x1.xendno"));
        // The customer field is checked on leaving it, with the same message as an unknown number.
        // Escape quits the query before the window beneath it is closed.
        fill("fgetkey2", "C9");
        press(Qt::Key_Tab);
        EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
        press(Qt::Key_Escape);
        alt('C');
    }
}

} // namespace
} // namespace zf::test

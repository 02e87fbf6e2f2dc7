#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using ConsignmentNumbering = ConsignmentTest;

const char* numberOf(const QString& window)
{
    return window == "cabinet" ? "cabino" : "upno";
}

const char* quantityOf(const QString& window)
{
    return window == "cabinet" ? "寄櫃數量" : "數量";
}

// Years counted from the Western era; each kind has its own counters, and a day in June is a period of its own.
TEST_F(ConsignmentNumbering, EachKindNumbersByDayOrByMonthOfItsOwnDate)
{
    settings().set(param::dateStyle, '2');
    settings().set(param::placementNumbering, '3');
    settings().set(param::consignmentReturnNumbering, '2');
    settings().set(param::consignmentSaleNumbering, '2');
    settings().set(param::slipNumbering, '4');
    struct Case {
        QString window;
        QString date;
        QString shown;
    };
    for (const auto& [window, date, shown] : {Case{"cabinet", "", "G24050001"},
                                              {"cabinet", "2024/06/02", "G24060001"},
                                              {"cabinet", "", "G24050002"},
                                              {"upob", "", "2024052401"},
                                              {"upob", "2024/05/25", "2024052501"},
                                              {"upoi", "", "2024052401"},
                                              {"upoi", "", "2024052402"}}) {
        SCOPED_TRACE((window + " " + shown).toStdString());
        start(window);
        if (!date.isEmpty()) {
            fill("getkey1", date);
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(text(numberOf(window)), shown);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantityOf(window), "1");
        saveNew();
        EXPECT_EQ(text(numberOf(window)), shown);
        alt('C');
    }
    EXPECT_THAT(stored(cbseqno::table, {cbseqno::seqno}), ElementsAre("24050002", "24060001"));
    EXPECT_THAT(stored(upseqno::table, {upseqno::seqno}), ElementsAre("2024052401", "2024052501"));
    EXPECT_THAT(stored(upoiseqno::table, {upoiseqno::seqno}), ElementsAre("2024052402"));
    // The slips by the last three digits of the year, the day and a serial of three.
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::tradeno}),
                ElementsAre("2024052401|0240524001", "2024052402|0240524002"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::upno}),
                ElementsAre("0240524001|2024052401", "0240524002|2024052402"));
}

TEST_F(ConsignmentNumbering, ATypedNumberIsTheDocumentsAndASlipTakesTheSlipsMonthNumber)
{
    settings().set(param::placementNumbering, '1');
    settings().set(param::consignmentSaleNumbering, '1');
    settings().set(param::slipNumbering, '3');
    for (const QString window : {"cabinet", "upoi"}) {
        SCOPED_TRACE(window.toStdString());
        start(window);
        EXPECT_TRUE(isEditable("fgetkey1"));
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantityOf(window), "1");
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre(window == "cabinet" ? "寄櫃單號無法為空白,故不可存檔"
                                                                : "寄售銷貨單號無法為空白,故不可存檔"));
        EXPECT_EQ(front().mode(), Mode::New);
        fill("fgetkey1", "P-7");
        press(Qt::Key_Tab); // The date takes the working day, which the slip's number follows.
        saveNew();
        alt('C');
    }
    EXPECT_THAT(stored(cabinet::table, {cabinet::cabino}), ElementsAre("P-7"));
    // In the Republic's year 113, the slip's head letter and a serial of four.
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::tradeno}), ElementsAre("P-7|S13050001"));
    EXPECT_THAT(stored(csseqno::table, {csseqno::cabseqno, csseqno::upoiseqno}), ElementsAre("|"));
}

// A date scheme needs the date: whatever the answer to the notice, the date keeps the focus and no number shows.
TEST_F(ConsignmentNumbering, ADateNumberWaitsForItsDate)
{
    settings().set(param::placementNumbering, '2');
    settings().set(param::consignmentReturnNumbering, '3');
    settings().set(param::consignmentSaleNumbering, '2');
    for (const auto& [window, notice] :
         {std::pair{"cabinet", "寄櫃日期未輸入"}, {"upob", "退貨日期未輸入"}, {"upoi", "寄櫃日期未輸入"}}) {
        SCOPED_TRACE(window);
        open(window);
        alt('A');
        for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
            fill("getkey1", "");
            willAnswer(answer);
            press(Qt::Key_Tab);
            EXPECT_THAT(messages(), ElementsAre(notice));
            EXPECT_EQ(focused(), window == std::string_view("cabinet") ? "datadate" : "tradedate");
            EXPECT_EQ(text(numberOf(window)), "");
        }
        press(Qt::Key_F4);
        EXPECT_EQ(front().mode(), Mode::Browse);
        alt('C');
    }
    EXPECT_EQ(db().count(cbseqno::table) + db().count(upseqno::table) + db().count(upoiseqno::table), 0);
}

// The number shown is only a preview: another workstation may take it first.
TEST_F(ConsignmentNumbering, APreviewedNumberTakenMeanwhileGivesTheNextOne)
{
    settings().set(param::consignmentReturnNumbering, '3');
    start("upob");
    EXPECT_EQ(text("upno"), "H13050001");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    Document other = consignmentReturns().blank(today());
    other.header.set(upob::ctmno, "C2");
    EXPECT_EQ(consignmentReturns().save(other), "H13050001");
    saveNew();
    EXPECT_EQ(text("upno"), "H13050002");
    EXPECT_THAT(stored(upob::table, {upob::upno, upob::ctmno}), ElementsAre("H13050001|C2", "H13050002|C1"));
}

// A stored document's numbers never change, whatever its date becomes.
TEST_F(ConsignmentNumbering, AnEditedSaleKeepsItsNumberAndItsSlipsInAnotherMonth)
{
    settings().set(param::consignmentSaleNumbering, '3');
    settings().set(param::slipNumbering, '3');
    start("upoi");
    fillCell(0, "貨品代號", "A");
    fillCell(0, "數量", "1");
    saveNew();
    alt('E');
    fill("getkey1", "2024.06.03");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(upoi::table, {upoi::upno, upoi::tradeno, upoi::tradedate}),
                ElementsAre("J13050001|S13050001|2024-06-03"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tradedate}), ElementsAre("S13050001|2024-06-03"));
    EXPECT_EQ(db().count(oseqno::table), 1);
}

// The placement and the return follow a change of their numbering at the next document; the sale keeps its own until
// it is opened again.
TEST_F(ConsignmentNumbering, AChangedSchemeCountsFromTheNextDocumentOrTheNextOpening)
{
    for (const auto& [window, scheme, shown] : {std::tuple{"cabinet", &param::placementNumbering, "0113052401"},
                                                {"upob", &param::consignmentReturnNumbering, "0113052401"},
                                                {"upoi", &param::consignmentSaleNumbering, "J00001"}}) {
        SCOPED_TRACE(window);
        open(window);
        settings().set(*scheme, '2');
        alt('A');
        fill("ctmno", "C1");
        clickCell(0, "貨品代號");
        EXPECT_EQ(text(numberOf(window)), shown);
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantityOf(window), "1");
        saveNew();
        EXPECT_EQ(text(numberOf(window)), shown);
        alt('C');
    }
}

} // namespace
} // namespace zf::test

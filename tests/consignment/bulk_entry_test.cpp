#include "consignment/consignment_test.h"

namespace zf::test {
namespace {

using BulkEntry = ConsignmentTest;

const QStringList priced{"貨品代號", "寄櫃數量", "標準售價", "折數%", "單價", "小計"};

TEST_F(BulkEntry, ThePlacementsBatchAndMatrixTakeTheCustomersTermsWithTheirNetPrice)
{
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::discrate, cgoods::price},
                    {{"C1", "B", 80, 240}});
    sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1, sizegroup::size2}, {{"G", "S", "M"}});
    sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
    sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
    sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice},
                    {{"T-WH-S", "T", "WH", "S", 300}, {"T-WH-M", "T", "WH", "M", 320}});
    start("cabinet");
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
    EXPECT_THAT(stored(cabinet::table, {cabinet::tamount, cabinet::totqty, cabinet::imaxno}), ElementsAre("1584|8|4"));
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

} // namespace
} // namespace zf::test

#include <QTemporaryDir>

namespace zf::test {
namespace {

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

} // namespace
} // namespace zf::test

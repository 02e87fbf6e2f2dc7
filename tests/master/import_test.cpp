/*
 * Checks how goods are read from fixed-width text, CSV and XLS files and how the rows read are
 * stored. The fixture writes bytes to a file and reads it back as records through its list of
 * columns, so a test that needs other fields changes that list before reading. The last two tests
 * hand such records to the importers and compare the tables afterwards.
 */
#include "core/big5.h"
#include "core/files.h"
#include "master/import/import_file.h"
#include "master/import/importer.h"
#include "support/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class Import : public FirmTest {
protected:
    Records read(ImportFormat format, const QByteArray& content) const
    {
        writeFile(path("in"), content);
        return readImportFile(path("in"), format, columns);
    }
    // The heading put in front is skipped as data but counts as row 1 in the messages.
    Records csv(const QString& lines) const { return read(ImportFormat::Csv, big5::encode("標題\r\n" + lines)); }

    static QByteArray fixed(const QString& code, const QString& name, const QString& rest)
    {
        // The widths are Big5 bytes, so the name starts at byte 20 and the rest at byte 60,
        // whatever mix of letters and Chinese characters comes before.
        return big5::encode(big5::padRight(code, 20) + big5::padRight(name, 40) + rest);
    }

    std::vector<Field> columns{goods::goodno, goods::goodname, goods::listprice, goods::datadate};
    const QByteArray workbook = readFile(fixturePath("master/files/goods.xls"));
};

TEST_F(Import, ReadsTheSameGoodsFromEachFormat)
{
    // The second byte of each of 許功蓋 is a backslash.
    const QStringList expected{"A1|許功蓋上衣|12.5|2024-03-05", "4710000000012|短襪|0|"};
    // The middle row has no code and is left out. The last one ends after its name, which gives a
    // price of 0 and an empty date, and the closing 1A byte makes no row.
    const QByteArray text = fixed("A1", "許功蓋上衣", "       12.500020240305\r\n") + fixed("", "無代號", "\r\n") +
                            fixed("4710000000012", "短襪", "\r\n\x1A");

    EXPECT_EQ(textsOf(read(ImportFormat::Text, text), columns), expected);
    // In UTF-8 a Chinese character takes three bytes, yet the columns must still be measured in
    // Big5 bytes. The byte order mark may be there or not.
    for (const QByteArray mark : {"", "\xEF\xBB\xBF"})
        EXPECT_EQ(textsOf(read(ImportFormat::Text, mark + big5::decode(text).toUtf8()), columns), expected)
            << mark.size();
    EXPECT_EQ(textsOf(csv("A1,許功蓋上衣,12.5,2024/3/5\r\n,無代號,,\r\n\r\n4710000000012,短襪,,"), columns), expected);
    EXPECT_EQ(textsOf(read(ImportFormat::Xls, workbook), columns), expected);
    // Within quotes a doubled quote stands for one and a comma separates nothing; the comma in
    // 1,200 is dropped from the number.
    EXPECT_THAT(textsOf(csv(R"(A1,"5"" 寬,黑","1,200",)"), columns), ElementsAre(R"(A1|5" 寬,黑|1200|)"));
}

TEST_F(Import, AFileThatDoesNotFitIsRefusedByItsRow)
{
    const QByteArray line = fixed("A1", "上衣", "       12.500020240305\n");
    const QByteArray rows = "h\nA1,x,1,\n";
    // left(21) stops after the first byte of 上, half a character. mid(1) moves that same byte into
    // the 20 bytes of goodno, so the field ends inside a character and is refused by name.
    const std::vector<std::tuple<ImportFormat, QByteArray, QString>> cases{
        {ImportFormat::Text, line + line.left(30), "第 2 列不完整"},
        {ImportFormat::Text, line + line.left(21), "第 2 列含有"},
        {ImportFormat::Text, line + line.chopped(1) + "more\n", "第 2 列的資料多於"},
        {ImportFormat::Text, line.mid(1), "第 1 列的欄位 goodno"},
        {ImportFormat::Text, workbook, "第 1 列含有"},
        {ImportFormat::Csv, rows + "A2,y", "第 3 列的資料少於"},
        {ImportFormat::Csv, rows + "A2,y,1,,extra", "第 3 列的資料多於"},
        {ImportFormat::Csv, rows + "A2,\"y,1,", "第 3 列的引號"},
        {ImportFormat::Csv, rows + "A2,y,abc,", "第 3 列: 欄位 listprice"},
        {ImportFormat::Csv, rows + "A2,y,12345678901,", "第 3 列: 數值"},
        {ImportFormat::Csv, rows + "A2,y,1,20240230", "第 3 列: 欄位 datadate"},
        {ImportFormat::Csv, rows + "123456789012345678901,y,1,", "第 3 列的代號"},
        {ImportFormat::Xls, rows, "不是完整的 XLS"},
        {ImportFormat::Xls, workbook.left(1800), "不是完整的 XLS"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(errorOf([&] { read(std::get<0>(bad), std::get<1>(bad)); }), HasText(std::get<2>(bad)));
}

TEST_F(Import, KnownCodesAreSkippedOrReplacedAndOtherFieldsStay)
{
    db().insert(goods::table, {{goods::goodno, "A1"}, {goods::goodname, "舊"}, {goods::quantity, 7}});
    // B1 comes twice: skipping keeps its first row, replacing ends with its last. The quantity of
    // A1 is not among the columns and stays 7 both times.
    const Records rows = csv("A1,新,1,\nB1,先,2,\nB1,後,3,\n");
    const std::vector<Field> shown{goods::goodno, goods::goodname, goods::quantity};

    importRows(goods::table, rows, KnownCodes::Skip);
    EXPECT_THAT(stored(goods::table, shown), ElementsAre("DISC|全單折扣|0", "A1|舊|7", "B1|先|0"));
    importRows(goods::table, rows, KnownCodes::Replace);
    EXPECT_THAT(stored(goods::table, shown), ElementsAre("DISC|全單折扣|0", "A1|新|7", "B1|後|0"));
}

TEST_F(Import, GroupedGoodsBringTheirGroupsAndColoursOrNothing)
{
    columns = {goods::goodno, goods::gitemno, goods::colorno, goods::color};
    db().insert(scolor::table, {{scolor::colorno, "BK"}, {scolor::cspec, "黑色"}, {scolor::pkno, 4}});
    db().insert(goods::table, {{goods::goodno, "A2"}});
    db().insert(goods::table, {{goods::goodno, "A5"}, {goods::gitemno, "A"}, {goods::line_no, 9}});
    const Records rows = csv("A2,A,RD,紅\nA1,A,BK,烏\nA3,,,\nA4,A,RD,赤\n");

    // The colours cannot be written, so the whole import has to be undone: DISC, A2 and A5 remain
    // as the only goods, and no group is left behind.
    breakWritesTo(scolor::table);
    EXPECT_THROW(importGroupedGoods(rows, KnownCodes::Replace), DatabaseError);
    EXPECT_EQ(db().count(goods::table), 3);
    EXPECT_EQ(db().count(gitem::table), 0);

    mendWritesTo(scolor::table);
    importGroupedGoods(rows, KnownCodes::Replace);
    EXPECT_THAT(stored(goods::table, {goods::goodno, goods::line_no}),
                ElementsAre("DISC|1", "A2|2", "A5|2", "A1|1", "A3|1", "A4|1"));
    EXPECT_THAT(stored(gitem::table, {gitem::gitemno}), ElementsAre("A"));
    // BK keeps its stored name although the file says 烏. RD is new and takes 紅 from its first row,
    // not the later 赤.
    EXPECT_THAT(stored(scolor::table, {scolor::colorno, scolor::cspec, scolor::pkno}),
                ElementsAre("BK|黑色|4", "RD|紅|6"));
}

} // namespace
} // namespace zf::test

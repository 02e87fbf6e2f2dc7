/*
 * Checks how a stock count turns into lines and how saving, saving again or deleting it moves
 * stock. The first tests work on counts, their numbers and lines made from booked stock; the later
 * ones read text lines of a collector by column, total them per goods and warehouse and merge them
 * into a count. Throughout, a line's difference is the counted quantity less the book quantity,
 * and that difference is what stock moves by.
 */
#include "count_test.h"
#include "inventory/counts/collector.h"

namespace zf::test {
namespace {

using CountRules = CountTest;

TEST_F(CountRules, EachSaveMovesStockByTheDifferenceOnceAndADeleteTakesItBack)
{
    // A moves by 98 - 100 = -2 and B by +4 in W2. The line without goods moves nothing, while Z,
    // which has no row in the totals, still gets a warehouse row.
    const QString number = count({{"A", "W1", 100, 98}, {"B", "W2", 0, 4}, {"", "W1", 0, 9}, {"Z", "W1", 0, 3}});
    EXPECT_EQ(number, "K00001");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|98", "B|14"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|98", "W1|B|10", "W2|B|4", "W1|Z|3"));

    // Saving under the same number takes back the old differences before applying the new ones: A
    // goes 98 + 2 - 1 = 99. The dropped Z line returns its 3, and its warehouse row stays at 0.
    Document again = countOf({{"A", "W1", 10, 9}, {"B", "W2", 0, 4}}, number);
    saveCount(again);
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|14"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|99", "W1|B|10", "W2|B|4", "W1|Z|0"));
    // An unchanged save must net to zero; adding the differences again would give A 98 and B 18.
    saveCount(again);
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|14"));

    db().transaction([&] { eraseCount(number); });
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|B|0", "W1|Z|0"));
    EXPECT_FALSE(db().exists(sgoods::table) || db().exists(sgitem::table));
}

TEST_F(CountRules, TheBookQuantityOfAStoredCountLeavesOutItsOwnDifference)
{
    // The two lines differ by -10 and +5, so stock falls to 95. Leaving out the count's own -5
    // gives back the book quantity of 100; without a number the current 95 is returned.
    const QString number = count({{"A", "W1", 100, 90}, {"A", "W1", 0, 5}});
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|95", "W1|B|10"));
    EXPECT_EQ(bookQuantity("W1", "A", number), 100);
    EXPECT_EQ(bookQuantity("W1", "A", {}), 95);
    EXPECT_EQ(bookQuantity("W2", "A", number), 0);
}

TEST_F(CountRules, ASerialNumberPassesTheHighestStoredOneOfItsHead)
{
    // Of these, K00041 is the highest that counts. K000099 and K0007 have another length, KA0090
    // has a letter among its digits and X00080 has another head.
    sample::addRows(sgoods::table, {sgoods::tradeno},
                    {{"K00041"}, {"K000099"}, {"KA0090"}, {"X00080"}, {"K0007"}, {"K00040"}});
    struct Case {
        QString counter, number, counterAfter;
    };
    // First the stored numbers are ahead of the counter (41 over 36), then the counter is ahead of
    // them (44 over 41). The draw goes one past the higher and writes it back to the counter.
    for (const auto& [counter, number, after] : {Case{"K00036", "K00042", "K00042"}, {"K00044", "K00045", "K00045"}}) {
        db().update(seqno::table, {{seqno::chkstockno, counter}}, {});
        // A peek gives the counter plus one without regard to stored numbers, here K00037 although
        // the draw yields K00042. It must leave the counter alone, or the second case would draw
        // K00046.
        EXPECT_EQ(nextCountNumber(Draw::Peek), QString("K%1").arg(counter.mid(1).toInt() + 1, 5, 10, QChar(u'0')));
        EXPECT_EQ(nextCountNumber(Draw::Take), number);
        EXPECT_EQ(db().first(seqno::table)[seqno::chkstockno], after);
    }
}

TEST_F(CountRules, TheStockOfAWarehouseOrOfAllBecomesLinesCountedAsBooked)
{
    sample::addRows(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity}, {{"W2", "A", 7}});
    const auto lines = [](const QString& warehouse) {
        return textsOf(countLinesOfStock(warehouse, {}),
                       {sgitem::goodno, sgitem::stno, sgitem::baseqty, sgitem::factqty, sgitem::tradeqty, sgitem::cost,
                        sgitem::pkno});
    };
    EXPECT_THAT(lines("W1"), ElementsAre("A|W1|100|100|0|60|1", "B|W1|10|10|0|200|2"));
    // Naming no warehouse takes them all, sorted by goods and then warehouse. pkno is numbered
    // afresh in each result, so B is 2 above and 3 here.
    EXPECT_THAT(lines(""), ElementsAre("A|W1|100|100|0|60|1", "A|W2|7|7|0|60|2", "B|W1|10|10|0|200|3"));
}

class Collector : public CountTest {
protected:
    Collector()
    {
        // Starts count from 1: goods fill columns 1 to 8, quantity 9 to 14 and warehouse 15 to 17.
        // The values carry trailing blanks, which the layout has to cope with.
        settings().set(param::collectorGoodsStart, "1  ");
        settings().set(param::collectorGoodsLength, "8  ");
        settings().set(param::collectorQuantityStart, "9  ");
        settings().set(param::collectorQuantityLength, "6  ");
        settings().set(param::collectorWarehouseStart, "15 ");
        settings().set(param::collectorWarehouseLength, "3  ");
    }

    static QStringList read(const QStringList& file, const QString& countNumber = {})
    {
        std::vector<Reading> readings;
        for (const QString& line : file)
            readings.push_back(readCollectorLine(CollectorLayout::ofFirm(), line));
        return textsOf(countLinesOfReadings(readings, countNumber),
                       {sgitem::goodno, sgitem::stno, sgitem::baseqty, sgitem::factqty, sgitem::tradeqty, sgitem::cost,
                        sgitem::pkno});
    }
};

TEST_F(Collector, ReadingsAreTotalledPerGoodsAndWarehouseAgainstTheirBook)
{
    // A in W1 is read as 2 + 3 = 5 against a book of 100, hence -95. B is 2 + 8 = 10 and matches
    // its book.
    EXPECT_THAT(
        read({"B            2W1", "A           2  W1", "A       3     W1", "A       5     W2", "B           8 W1"}),
        ElementsAre("A|W1|100|5|-95|60|1", "A|W2|0|5|5|60|2", "B|W1|10|10|0|200|3"));

    settings().set(param::collectorHasWarehouse, false);
    settings().set(param::collectorHasQuantity, false);
    // With both parts switched off, the 3 and the W1 in the text are ignored. Unknown goods such
    // as ZZ still become a line, at cost 0.
    EXPECT_THAT(read({"A       3     W1", "ZZ      1     W1"}), ElementsAre("A||0|0|0|60|1", "ZZ||0|0|0|0|2"));
}

TEST_F(Collector, ABarcodeCountsForItsGoodsWhenTheFirmMatchesBarcodes)
{
    settings().set(param::collectorGoodsLength, "20 ");
    settings().set(param::collectorQuantityStart, "21 ");
    settings().set(param::collectorHasWarehouse, false);
    const QStringList file{"4710002             1", "B                   2"};
    EXPECT_THAT(read(file), ElementsAre("4710002||0|1|1|0|1", "B||0|2|2|200|2"));
    // The barcode now resolves to B, so its 1 joins the 2 read under the goods code in a single
    // line of 3.
    settings().set(param::labelsCarryBarcode, true);
    EXPECT_THAT(read(file), ElementsAre("B||0|3|3|200|1"));

    // The goods code is kept whole, however narrow the file's column.
    sample::addRows(goods::table, {goods::goodno, goods::gbarcode}, {{"LONG-GOODS-CODE-0001", "99"}});
    EXPECT_THAT(read({"99                  1"}), ElementsAre("LONG-GOODS-CODE-0001||0|1|1|0|1"));
}

TEST_F(Collector, AQuantityIsASignDigitsAndOnePointOrNothing)
{
    const CollectorLayout layout = CollectorLayout::ofFirm();
    const auto quantity = [&](const QString& text) {
        return readCollectorLine(layout, QString("A       ") + text).quantity.toString();
    };
    // A blank column reads as 0, and a fourth decimal is rounded to three with the half going up:
    // 1.2345 becomes 1.235.
    for (const auto& [text, read] : {std::pair{"  12.5", "12.5"},
                                     {"      ", "0"},
                                     {"-3    ", "-3"},
                                     {"+2    ", "2"},
                                     {".5    ", "0.5"},
                                     {"7.    ", "7"},
                                     {"1.2345", "1.235"}})
        EXPECT_EQ(quantity(text), read) << text;
    // Blanks may surround a number but not split it, and a full-width digit is refused like a
    // letter.
    for (const QString text : {"12.5ab", "abc   ", "1.2.3 ", "1,000 ", "1e3   ", "５     ", "- 3   ", "3 4   "})
        EXPECT_THROW(quantity(text), Error) << text.toStdString();
}

TEST_F(Collector, AMergeSetsTheLinesOfTheGoodsReadAndKeepsTheRest)
{
    Records lines = countOf({{"A", "W1", 100, 4}, {"B", "W1", 10, 10}}).lines;
    const Records counted = countOf({{"A", "W1", 100, 7}, {"B", "W2", 0, 1}}).lines;
    // Lines match on goods and warehouse together: A in W1 takes the new 7, B in W1 is kept, and B
    // in W2 is appended with pkno 0.
    takeCountedLines(lines, counted, Arrival::Merge);
    EXPECT_THAT(textsOf(lines, {sgitem::goodno, sgitem::stno, sgitem::factqty, sgitem::pkno}),
                ElementsAre("A|W1|7|1", "B|W1|10|2", "B|W2|1|0"));
    takeCountedLines(lines, counted, Arrival::Replace);
    EXPECT_THAT(textsOf(lines, {sgitem::goodno, sgitem::stno, sgitem::factqty}), ElementsAre("A|W1|7", "B|W2|1"));
}

TEST_F(Collector, AFaultyLayoutOrFileIsRefused)
{
    settings().set(param::collectorHasGoods, false);
    settings().set(param::collectorHasQuantity, false);
    settings().set(param::collectorHasWarehouse, false);
    EXPECT_EQ(CollectorLayout::ofFirm().fault(), "S 參數匯入檔案格式至少要選擇一個");
    settings().set(param::collectorHasGoods, true);
    // A part that is switched on needs a length above zero; the parts switched off do not matter
    // here.
    settings().set(param::collectorGoodsLength, "0  ");
    EXPECT_TRUE(CollectorLayout::ofFirm().fault());
    settings().set(param::collectorGoodsLength, "8  ");
    EXPECT_FALSE(CollectorLayout::ofFirm().fault());

    EXPECT_THROW(readCollectorFile(CollectorLayout::ofFirm(), path("none.txt")), Error);
}

} // namespace
} // namespace zf::test

/*
 * Drives the stock-count window by keys, clicks and cell edits, then compares what it shows with
 * what the database holds. A test queues the answer to a question before the step that raises it,
 * and reading messages() also empties it, so a later check sees only what was said since. Stock
 * starts at 100 of A and 10 of B, both in W1, and a saved count moves it to the quantity found.
 * Some tests change the database behind the open window or make writes to one table fail, to show
 * that a refused save leaves stock alone.
 */
#include "core/big5.h"
#include "core/files.h"
#include "count_test.h"
#include "services/operation_log.h"
#include "support/printed_reports.h"

#include <QFile>

namespace zf::test {
namespace {

using testing::Contains;

class CountWindow : public CountTest {
protected:
    /// Leaves the focus in the first line's goods code.
    void startCount(const QString& warehouse = "W1")
    {
        open("chkstock");
        alt('A');
        fill("代入庫別", warehouse);
        // F6 takes the focus from the header to the lines, so that enter() can type from the goods
        // code onwards.
        press(Qt::Key_F6);
    }

    void saveNew()
    {
        // The No declines to go on to a further new count, so the saved one stays in the window
        // for the steps that follow.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }

    QString collectorFile(const QString& name, const QStringList& lines) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Suits ASCII lines only, because toLatin1 cannot carry Chinese text. The last line gets
        // no line end, so the import must also take an unterminated one.
        file.write(lines.join(u'\n').toLatin1());
        return path(name);
    }

    void import(const QString& file)
    {
        click("Readbarcode");
        fill("匯入檔案名稱", file);
        // This button, not Readbarcode, asks about lines already on the sheet. The caller must
        // have queued an answer by then: Yes replaces the lines, No merges the file into them.
        click("importbtn");
    }

    static QStringList shownLines()
    {
        return rows({"貨品代號", "庫別", "目前庫存", "實際盤點", "盤盈(+)/虧(-)", "成本", "序"});
    }
};

TEST_F(CountWindow, ACountIsTypedAndCorrectsStockOnceHoweverOftenItIsSaved)
{
    startCount();
    EXPECT_EQ(text("tradeno"), "K00001");
    EXPECT_FALSE(isEditable("tradeno"));
    press(Qt::Key_F5);
    EXPECT_EQ(focused(), "datadate");
    EXPECT_EQ(text("datadate"), "2024.05.24");
    press(Qt::Key_F6);
    // The blank third entry accepts the book quantity that the window looked up, 100 for A, so 95
    // found gives a difference of -5.
    enter("A", "W1", "", "95");
    // The two leading blanks step past the rest of the first line and bring the focus to the goods
    // code of the second.
    enter("", "", "B", "W1", "", "12");
    EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|95|-5|60.00|1", "B|W1|10|12|2|200.00|2"));
    saveNew();
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|95", "B|12"));
    EXPECT_THAT(countLines(), ElementsAre("A|W1|100|95|-5|1", "B|W1|10|12|2|2"));

    // Saving again without a change must move nothing. The -5 is already in the stock of 95, and
    // applying it twice would leave 90.
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|95", "B|12"));
    alt('E');
    // Retyping the warehouse looks the book up again. It must come back as 100 although stock now
    // stands at 95, so that 96 found means -4; a book of 95 would give +1.
    fillCell(0, "庫別", "W1"); // The book of a stored line leaves out what the count has already moved.
    fillCell(0, "實際盤點", "96");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|96", "B|12"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|96", "W1|B|12"));

    // Deleting a count gives its stock back, which writes to goods. When that write fails the
    // whole deletion has to be undone, and the count stays stored and shown.
    breakWritesTo(goods::table);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料", "存檔不成功,請重存!"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|96", "B|12"));
    EXPECT_EQ(text("tradeno"), "K00001");

    mendWritesTo(goods::table);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // The deletion takes back -4 and +2, so A goes from 96 to 100 and B from 12 to 10.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_FALSE(db().exists(sgoods::table) || db().exists(sgitem::table));
}

TEST_F(CountWindow, AnEditIsRefusedWhenAnotherWorkstationDeletedTheCountOrChangedWhatTheClerkChanged)
{
    const QString number = count({{"A", "W1", 100, 90}});
    open("chkstock");
    alt('E');
    fillCell(0, "實際盤點", "95");
    // The count disappears between the clerk's typing and the save. Erasing it has returned A from
    // 90 to 100, and the refused save must neither move that stock nor store the count again.
    db().transaction([&] { eraseCount(number); });
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(notices(), ElementsAre("此單據已被其他工作站刪除"));
    EXPECT_FALSE(db().exists(sgoods::table) || db().exists(sgitem::table));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10"));

    count({{"A", "W1", 100, 90}});
    // The new count was stored behind the open window, so it has to be fetched before it can be
    // edited.
    click("topbtn");
    alt('E');
    fill("備　　註", "複盤");
    fillCell(0, "實際盤點", "95");
    // Both sides change the remark, and that is what the save refuses. The other workstation's
    // text stays, and A keeps the 90 of the stored count although the clerk typed 95.
    db().update(sgoods::table, {{sgoods::remark, QString("初盤")}}, {});
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(notices(), ElementsAre("sgoods 的這筆資料已被其他工作站修改或刪除"));
    EXPECT_THAT(stored(sgoods::table, {sgoods::remark}), ElementsAre("初盤"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|90", "W1|B|10"));

    // What another workstation changed elsewhere in the header stays.
    alt('E');
    fill("備　　註", "複盤");
    fillCell(0, "實際盤點", "95");
    db().update(sgoods::table, {{sgoods::stno, QString("W2")}}, {});
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(stored(sgoods::table, {sgoods::stno, sgoods::remark}), ElementsAre("W2|複盤"));
    // Stock follows the warehouse of the line, so A moves in W1 even though the header now says
    // W2.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|95", "W1|B|10"));
}

TEST_F(CountWindow, AFailedSaveMovesNoStockAndBothOutcomesAreLogged)
{
    settings().set(param::operationLog, true);
    startCount();
    enter("A", "W1", "", "90");
    // The save writes to this table besides the count's own two, so a failure here must undo the
    // header and lines as well.
    breakWritesTo(dgoods::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_FALSE(db().exists(sgoods::table) || db().exists(sgitem::table));

    mendWritesTo(dgoods::table);
    startCount();
    enter("A", "W1", "", "90");
    saveNew();
    // The failed attempt has used up K00001, so the retry is stored as K00002. The REVERT row must
    // outlive the undoing of the very save that it reports.
    EXPECT_THAT(textsOf(OperationLog().database().select(sysapplog::table, sysapplog::cmdname == "存檔"),
                        {sysapplog::tradeno, sysapplog::okmark}),
                ElementsAre("K00001|REVERT", "K00002|COMMIT"));
}

TEST_F(CountWindow, TheGoodsCellTakesBarcodesAndRefusesACancelledNewGoods)
{
    settings().set(param::addGoodsInStockCount, true);
    startCount();
    willAnswer(Answer::Yes);
    // Q is unknown, and the queued Yes opens the window for new goods. Quitting there must bring
    // the focus back to the goods cell with nothing added.
    enter("Q");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("資料不在檔內,是否新增?"));
    EXPECT_EQ(focused(), "goodno");
    EXPECT_FALSE(db().exists(goods::goodno, "Q"));

    // The setting is switched on while the sheet is open and counts from the next entry: the
    // barcode 4710002 is replaced in the cell by its goods code B.
    settings().set(param::barcodeInStockCount, true);
    enter("4710002");
    EXPECT_EQ(cell(0, "貨品代號"), "B");
    // Five blanks step over the rest of the first line to the goods cell of the second. With
    // barcodes on, an unknown entry is refused outright, without the offer to add it.
    enter("", "", "", "", "", "NONE");
    EXPECT_THAT(messages(), ElementsAre("資料不存,在請重新輸入"));
}

TEST_F(CountWindow, AWarehouseOrTheBatchPickerFillsTheSheetWithItsWarehouse)
{
    startCount();
    enter("A", "W1", "", "90");
    click("xbrowse1.scmdbtn1");
    enter("B", "W1", "", "5");
    fillCell(0, "貨品代號", "");
    willAnswer(Answer::No); // A blank first line does not make the typed ones free to go.
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("", "B"));
    willAnswer(Answer::Yes);
    // Alt+G asks the same question as the button. After Yes the warehouse's goods replace the
    // typed lines, with the found quantity preset to the book, so the differences are 0.
    alt('G');
    EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|100|0|60.00|1", "B|W1|10|10|0|200.00|2"));

    alt('N');
    click("loadbtn");
    // Row 1 is B, which the sheet already holds. The picker appends a line of its own instead of
    // merging, so B then stands twice.
    clickCell(1, "選擇");
    click("okbtn");
    EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|100|0|60.00|1", "B|W1|10|10|0|200.00|2", "B|W1|10|10|0|200.00|3"));

    // W2 has nothing to bring in. The Yes to clearing the sheet must not take effect in that case,
    // so the three lines stay.
    fill("代入庫別", "W2");
    willAnswer(Answer::Yes);
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入", "無此資料"));
    EXPECT_EQ(rows({"貨品代號"}).size(), 3);
}

TEST_F(CountWindow, ACollectorFileReplacesOrMergesAndAFaultyOneChangesNothing)
{
    // The first line is valid and the second is over the limit, so A must not get in either. The
    // upper-case .TXT passes the check of the file type that count.csv fails.
    const QString bad = collectorFile("bad.TXT", {"A                   3", "B                   123456789"});
    const QString good =
        collectorFile("count.txt", {"A                   4         W1", "A                   3         W1",
                                    "B                   1         W2"});
    startCount();
    enter("B", "W1", "", "9");
    willAnswer(Answer::No);
    import(path("count.csv"));
    EXPECT_THAT(messages(),
                ElementsAre("此盤點單已有資料,是否刪除重新抓入", "所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入"));
    // A refusal leaves the import form open, so the next file is named there directly, and the
    // question about existing lines comes again.
    willAnswer(Answer::No);
    fill("匯入檔案名稱", bad);
    click("importbtn");
    EXPECT_THAT(messages(),
                ElementsAre("此盤點單已有資料,是否刪除重新抓入", "匯入檔案第2行的數量超過99999.9999,無法匯入"));
    click("quitbtn");
    EXPECT_THAT(shownLines(), ElementsAre("B|W1|10|9|-1|200.00|1"));

    willAnswer(Answer::No);
    import(good);
    EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入"));
    // File lines are summed by goods and warehouse: 4 and 3 make 7 for A, which against a book of
    // 100 is -93. B in W2 stays apart from B in W1 and starts from a book of 0.
    EXPECT_THAT(shownLines(), ElementsAre("B|W1|10|9|-1|200.00|1", "A|W1|100|7|-93|60.00|2", "B|W2|0|1|1|200.00|3"));
    fillCell(0, "貨品代號", ""); // The later lines still hold goods.
    willAnswer(Answer::Yes);
    import(good);
    EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|7|-93|60.00|1", "B|W2|0|1|1|200.00|2"));
    saveNew();
    // The replaced line for B in W1 is no longer part of the count, so that stock stays at 10
    // instead of going to 9.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|7", "W1|B|10", "W2|B|1"));
}

TEST_F(CountWindow, ACollectorFileThatDoesNotFitTheLayoutIsRefusedByItsLineAndChangesNothing)
{
    // Goods code in 20 places, quantity in 10, then the warehouse.
    const auto line = [](const QString& goods, const QString& quantity) {
        return big5::padRight(goods, 20) + big5::padRight(quantity, 10) + "W1\r\n";
    };
    const QByteArray first = big5::encode(line("A", "4"));
    const struct {
        QByteArray file;
        QString said;
    } refused[] = {
        {first + big5::encode(line("B", "1,000")), "匯入檔案第2行的數量「1,000」不是數字,無法匯入"},
        {first + big5::encode(line("B", "1e3")), "匯入檔案第2行的數量「1e3」不是數字,無法匯入"},
        {first + big5::encode(line("B", "５")), "匯入檔案第2行的數量「５」不是數字,無法匯入"},
        {first + first + big5::encode(line("B", "2箱")), "匯入檔案第3行的數量「2箱」不是數字,無法匯入"},
        {first +
             QByteArray("\x8F\x01\xFE\x00\x13"
                        "B",
                        6) +
             "\r\n",
         "匯入檔案第2行含有不是 Big5 文字的內容,無法匯入"},
        {first + "\xFF\xFF" + big5::encode(line("B", "1")), "匯入檔案第2行含有不是 Big5 文字的內容,無法匯入"},
        {first + big5::encode(line("B", "1")).replace("W1", "W\t"), "匯入檔案第2行含有不是 Big5 文字的內容,無法匯入"},
    };
    startCount();
    enter("B", "W1", "", "9");
    for (const auto& [file, said] : refused) {
        SCOPED_TRACE(said.toStdString());
        writeFile(path("count.txt"), file);
        // No asks for a merge, so the untouched B line afterwards shows that not even the valid
        // first line was added.
        willAnswer(Answer::No);
        import(path("count.txt"));
        EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入", said));
        click("quitbtn");
        EXPECT_THAT(shownLines(), ElementsAre("B|W1|10|9|-1|200.00|1"));
    }

    // A collector that writes UTF-8, marked or not, is read as one that writes Big5.
    const QString lines = line("上衣", "2") + line("A", "3");
    for (const QByteArray& file : {big5::encode(lines), lines.toUtf8(), "\xEF\xBB\xBF" + lines.toUtf8()}) {
        // The trailing 0x1A, the end mark of old DOS text files, has to be ignored, whereas a tab
        // inside a line is refused above.
        writeFile(path("count.txt"), file + '\x1A');
        willAnswer(Answer::Yes);
        import(path("count.txt"));
        EXPECT_THAT(messages(), ElementsAre("此盤點單已有資料,是否刪除重新抓入"));
        // The file names 上衣 first, yet A comes first here: the imported lines are put in order of
        // goods, not in the order read.
        EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|3|-97|60.00|1", "上衣|W1|0|2|2|0.00|2"));
    }
}

TEST_F(CountWindow, TheCountPrintsAsEitherSheetInEveryOrderOneWarehouseAtATime)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::model}, {{"C", "手套", "AA"}});
    const QString number = count({{"B", "W1", 10, 8}, {"C", "W2", 0, 2}, {"A", "W1", 100, 101}});
    // The costs are written straight into the stored lines because countOf sets none. They give
    // the printed amounts: -2 at 200 is -400, and 1 at 60 is 60.
    db().update(sgitem::table, {{sgitem::cost, 200}}, sgitem::goodno == "B");
    db().update(sgitem::table, {{sgitem::cost, 60}}, sgitem::goodno == "A");
    PrintedReports printed;
    open("chkstock");
    click("prnbtn");
    EXPECT_EQ(text("getkey1"), number);
    // In the layout names a 1 stands for 實盤表 and a closing m for the orders that begin with 廠牌.
    // The first figure of a printed line is its number in the count, so B keeps 1 and A keeps 3 in
    // whatever order they print.
    for (const auto& [sheet, order, layout, lines] :
         {std::tuple{"實盤表", "依建立順序", "rpchkst1",
                     QStringList{"1|B|圍巾|W1|10|8|-2|200.00|-400", "3|A|棉襪|W1|100|101|1|60.00|60"}},
          {"預盤表", "貨號+庫別", "rpchkst", QStringList{"3|A|棉襪|W1|100", "1|B|圍巾|W1|10"}},
          {"預盤表", "廠牌+貨號+庫別", "rpchkstm", QStringList{"3|A|棉襪|W1|100", "1|B|圍巾|W1|10"}},
          {"實盤表", "廠牌+庫別+貨號", "rpchkst1m",
           QStringList{"3|A|棉襪|W1|100|101|1|60.00|60", "1|B|圍巾|W1|10|8|-2|200.00|-400"}}}) {
        click(QString("opkey1/") + sheet);
        click(QString("opkey2/") + order);
        click("prvbtn");
        EXPECT_EQ(printed.last().layout, layout);
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
        for (const QString& line : lines)
            EXPECT_THAT(printed.last().lines(), Contains(line)) << layout;
        EXPECT_THAT(printed.last().text().contains("手套"), false);
    }
    fill("getkey2", "W2");
    click("opkey2/依建立順序");
    click("prvbtn");
    EXPECT_THAT(printed.last().text().contains("手套"), true);
    // A blank warehouse does not stand for all of them; it finds no lines.
    fill("getkey2", "");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));
}

TEST_F(CountWindow, ATypedNumberIsRefusedWhenTakenOrBlank)
{
    settings().set(param::stockCountNumbering, '1');
    // Book and found are both 10, so this count moves no stock and the later checks show the typed
    // count alone.
    const QString taken = count({{"B", "W1", 10, 10}});
    open("chkstock");
    alt('A');
    EXPECT_TRUE(isEditable("tradeno"));
    EXPECT_EQ(text("tradeno"), "");
    enter(taken);
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(focused(), "tradeno");
    fill("盤點單號", "");
    press(Qt::Key_F6);
    enter("A", "W1", "", "90");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("盤點單號不可為空白"));
    // Unlike a failed write, which ends in Browse, a blank number keeps the sheet in New so that
    // it can be filled in and saved.
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10"));
    fill("盤點單號", "MAY-W1");
    saveNew();
    EXPECT_THAT(stored(sgoods::table, {sgoods::tradeno, sgoods::imaxno}), ElementsAre(taken + "|1", "MAY-W1|1"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|90", "W1|B|10"));
}

TEST_F(CountWindow, ADeletedCountGivesWayToTheNextOrToTheNewLast)
{
    // The three counts build on each other, from 100 to 99 to 98 to 97, so deleting one gives back
    // exactly 1.
    for (const int found : {99, 98, 97})
        count({{"A", "W1", found + 1, found}});
    open("chkstock");
    click("topbtn");
    click("nextbtn");
    // Gives the number shown after the deletion, then a 1 or 0 for whether the next and the end
    // button are enabled.
    const auto deleteShown = [this] {
        willAnswer(Answer::Yes);
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
        return text("tradeno") + ' ' + (isEnabled("nextbtn") ? '1' : '0') + (isEnabled("endbtn") ? '1' : '0');
    };
    EXPECT_EQ(deleteShown(), "K00003 11");
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|98", "W1|B|10"));
    // K00003 has no successor, so the window falls back to the last count left, and both forward
    // buttons go off.
    EXPECT_EQ(deleteShown(), "K00001 00");
    EXPECT_THAT(shownLines(), ElementsAre("A|W1|100|99|-1|0.00|1"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|99", "W1|B|10"));
}

TEST_F(CountWindow, TheQueryAndTheBrowseFindACount)
{
    saveCount(countOf({{"A", "W1", 100, 100}}, "COUNT-2024-MAY"));
    // Saved without a number, this count becomes K00001: the typed number before it does not
    // advance the automatic ones.
    Document elsewhere = countOf({{"B", "W2", 10, 10}});
    elsewhere.header.set(sgoods::stno, "W9");
    saveCount(elsewhere);
    open("chkstock");
    click("seabtn");
    enter("COUNT-2024-MAY");
    click("okbtn");
    EXPECT_EQ(text("tradeno"), "COUNT-2024-MAY");
    EXPECT_EQ(cell(0, "貨品代號"), "A");

    click("browbtn");
    choose("排序欄位", "庫別代號");
    EXPECT_THAT(rows({"盤點單號", "庫別名稱"}), ElementsAre("COUNT-2024-MAY|一倉", "K00001|"));
    doubleClickCell(1, "盤點單號");
    EXPECT_EQ(text("tradeno"), "K00001");
}

TEST_F(CountWindow, TheBatchPickerFiltersByTheGoodsDetails)
{
    sample::addRows(gkind::table, {gkind::kindno}, {{"K1"}, {"K2"}});
    sample::addRows(goods::table,
                    {goods::goodno, goods::kindno, goods::spec, goods::supno, goods::sgoodno, goods::gbarcode},
                    {{"C", "K1", "大號", "V1", "M-1", "471"},
                     {"D", "K2", "小號", "V1", "M-1", "472"},
                     {"E", "K3", "大號", "V2", "M-2", "471"}});
    startCount();
    struct Case {
        std::vector<std::pair<QString, QString>> filters;
        QStringList listed;
    };
    // DISC and E stay out until combo2 is cleared, which is why 大 finds only C although E is 大號
    // too. Filters narrow each other: M-1 leaves C and D, and 471 then leaves C.
    for (const auto& [filters, listed] : {Case{{}, {"A", "B", "C", "D"}},
                                          {{{"combo2", ""}}, {"A", "B", "C", "D", "DISC", "E"}},
                                          {{{"combo1", "K2"}}, {"D"}},
                                          {{{"規格", "大"}}, {"C"}},
                                          {{{"主供應商", "V1"}}, {"C", "D"}},
                                          {{{"combo2", ""}, {"原廠貨號", "M-1"}, {"條碼編號", "471"}}, {"C"}}}) {
        click("xbrowse1.scmdbtn5");
        for (const auto& [control, text] : filters)
            fill(control, text);
        click("loadbtn");
        EXPECT_THAT(rows({"貨品代號"}), testing::ElementsAreArray(listed));
        // Quitting takes nothing over, and the filters start afresh at the next opening; a
        // leftover K2 would hide C from the case after it.
        click("quitbtn");
        EXPECT_THAT(messages(), ElementsAre("無資料代入"));
    }
}

TEST_F(CountWindow, TheBatchPickerFiltersAndShowsTheUserFieldsAndTicksAllOrNone)
{
    settings().set(param::goodsUserFieldShown1, true);
    settings().set(param::goodsUserFieldCaption1, "材質");
    settings().set(param::goodsUserFieldShown3, true);
    sample::addRows(goods::table, {goods::goodno, goods::udcname1, goods::udcname3},
                    {{"C", "AB棉", "冬"}, {"D", "XAB", ""}, {"E", "ab", ""}});
    startCount();
    click("xbrowse1.scmdbtn5");
    // Field 3 is switched on without a caption, so its column heading is blank, while its filter
    // goes by the stock name 自定(C3).
    EXPECT_THAT(headings(),
                ElementsAre("選擇", "貨品代號", "貨品名稱", "目前庫存", "本次數量", "單位", "標準售價", "材質", ""));
    EXPECT_FALSE(isShown("getkey6") || isShown("getkey8"));
    click("udfbtn");
    EXPECT_TRUE(isShown("材質") && isShown("自定(C3)"));
    EXPECT_FALSE(isShown("getkey7"));
    fill("材質", "AB"); // Begins with it, as typed.
    click("loadbtn");
    EXPECT_THAT(rows({"貨品代號", "材質"}), ElementsAre("C|AB棉"));
    fill("材質", "");
    fill("自定(C3)", "冬");
    // A second load adds to the rows already listed, so C then stands twice and can be ticked, and
    // taken over, twice.
    click("loadbtn");
    clickCell(0, "選擇");
    click("allbtn"); // Ticks every row, however many are ticked already.
    EXPECT_THAT(rows({"選擇", "貨品代號"}), ElementsAre("1|C", "1|C"));
    click("clrbtn");
    EXPECT_THAT(rows({"選擇", "貨品代號"}), ElementsAre("0|C", "0|C"));
    click("allbtn");
    click("okbtn");
    EXPECT_THAT(rows({"貨品代號", "序"}), ElementsAre("C|1", "C|2"));
}

} // namespace
} // namespace zf::test

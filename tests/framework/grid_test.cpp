/*
 * Drives editable grids by keys, clicks and line buttons, then compares what the cells show, where
 * the focus is and what the database holds. Two tests work on the order window, three register a
 * small window or code table of their own, and the last lays out a bare TableView. Rows are
 * compared as cells joined by bars, so the order of the lines counts too.
 */
#include "framework/test_windows.h"

#include "framework/controls/editors.h"
#include "framework/controls/table_view.h"
#include "framework/table_editor.h"

#include <QHeaderView>

namespace zf::test {

using Grids = FrameworkTest;

TEST_F(Grids, EnterGoesThroughTheOpenCellsIntoANewRow)
{
    db().insert(goods::table, {{goods::goodno, "A"}, {goods::goodname, "襯衫"}});
    open("testorder");
    alt('A');
    type("Q1");
    press(Qt::Key_F6);
    enter("", "A", "1.55", "", "BAD");
    // BAD is checked but has no "left" after it: the check refused it and the cell stays open.
    EXPECT_THAT(trace(),
                ElementsAre("enter goodno=", "check goodno=A", "left goodno=A", "enter goodno=", "check goodno=BAD"));
    // Neither Up nor a click on another row gets out of the refused cell; the next entry, B, takes
    // its place.
    press(Qt::Key_Up);
    clickCell(0, "數量");
    EXPECT_EQ(focused(), "goodno");
    enter("B");
    rightClickCell(1, "數量");
    // The typed 1.55 is kept as 1.5, and the last column is twice the quantity: 1.5 gives 3, 12
    // gives 24.
    EXPECT_THAT(rows({"項次", "貨品", "品名", "數量", "倍數"}), ElementsAre("1.0|A|襯衫|1.5|3", "2.0|B||12.0|24"));
    // No Enter follows, so the save has to take the 7 from the cell that is still open.
    type("7");
    saveAndStop();
    EXPECT_THAT(stored(qitem::table, {qitem::goodno, qitem::tradeqty}), ElementsAre("A|1.5", "B|7"));

    clickCell(1, "貨品");
    type("X");
    press(Qt::Key_Down);
    click("scmdbtn2");
    EXPECT_THAT(rows({"貨品"}), ElementsAre("A", "B")) << "browsing";
}

TEST_F(Grids, LineButtonsRenumberAndKeepTheOtherRowsIdentity)
{
    // A, B, C becomes A, N, B, C by the insertion, then A, N, B, C, B by the copy at the end;
    // deleting row 0 leaves N, B, C, B.
    addOrder("Q1", {"A", "B", "C"});
    db().update(qitem::table, {{qitem::desc2, "說明"}}, {});
    open("testorder");
    alt('E');
    clickCell(0, "貨品");
    click("scmdbtn1");
    enter("", "N");
    clickCell(2, "貨品");
    click("scmdbtn3");
    clickCell(0, "貨品");
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(rows({"項次", "貨品"}), ElementsAre("1.0|N", "2.0|B", "3.0|C", "4.0|B"));

    // Comes while the edit is open. The save must not write back the rem it read earlier, or this
    // text would be lost.
    otherWorkstation()->update(qitem::table, {{qitem::rem, "別人的"}}, qitem::goodno == "C");
    saveAndStop();
    EXPECT_THAT(stored(qitem::table, {qitem::goodno, qitem::line_no, qitem::desc2, qitem::rem}),
                ElementsAre("B|2|說明|", "C|3|說明|別人的", "N|1||", "B|4||"));
}

TEST_F(Grids, ACopiedLineLeavesTheSerialToItsOriginal)
{
    registerWindow("testcolours", [](const Opening& opening) {
        struct Colours : Window {
            using Window::Window;
            // A member of the window, since the grid goes on reading it after this function has
            // returned.
            Cursor colours{views::color_v};
        };
        auto window = std::make_unique<Colours>(opening, Window::Traits{});
        window->colours.requery();
        Grid& grid = window->grid("xbrowse1", window->colours);
        grid.column("顏色", scolor::colorno);
        grid.column("序", scolor::pkno);
        window->setBody(grid);
        return window;
    });
    db().insert(scolor::table, {{scolor::colorno, "BK"}, {scolor::pkno, 7}});
    db().insert(scolor::table, {{scolor::colorno, "WH"}, {scolor::pkno, 8}});
    open("testcolours");
    clickCell(0, "顏色");
    click("scmdbtn3");
    // The copy takes BK but not serial 7, which still belongs to the first record.
    EXPECT_THAT(rows({"顏色", "序"}), ElementsAre("BK|7", "WH|8", "BK|0"));
}

TEST_F(Grids, TypingAmongTwentyThousandLinesReadsOnlyThoseInView)
{
    static int cellsRead;
    static Cursor* many;
    registerWindow("testmany", [](const Opening& opening) {
        struct Many : Window {
            using Window::Window;
            Cursor lines{opitem::table};
        };
        auto window = std::make_unique<Many>(opening, Window::Traits{});
        many = &window->lines;
        for (int line = 0; line < 20'000; ++line)
            many->append();
        Grid& grid = window->grid("xbrowse1", *many);
        grid.column("貨品", opitem::goodno);
        // Counts how often a cell of this column is worked out; one pass over all the lines would
        // already make 20,000.
        grid.column("計數", [](const Record&) { return ++cellsRead; });
        grid.checkColumn("勾選", opitem::smark);
        window->setBody(grid.withoutAppending());
        return window;
    });
    open("testmany");
    press(Qt::Key_End, Qt::ControlModifier);
    enter("LAST");
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    EXPECT_EQ(many->size(), 20'000);
    EXPECT_EQ(many->back()[opitem::goodno], "LAST");
    EXPECT_EQ(many->back()[opitem::smark], 1);
    EXPECT_LT(cellsRead, 500);
}

TEST_F(Grids, TheTableEditorSavesAllRowsOrNone)
{
    registerWindow(CodeTable{.name = "testtable",
                             .view = views::stock_v,
                             .columns =
                                 [](Grid& grid) {
                                     grid.column("代號", stock::stno);
                                     grid.column("名稱", stock::stname);
                                 },
                             .required = {stock::stno}});
    open("testtable");
    alt('E');
    // The line without the required code is left out of the save, and the others come back ordered
    // by code.
    enter("09", "", "02", "門市", "", "沒有代號");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(rows({"代號", "名稱"}), ElementsAre("02|門市", "09|總倉"));

    breakWritesTo(stock::table);
    alt('E');
    enter("03");
    alt('S');
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請重存!"));
    // The failed save leaves no trace of 03: the stored rows are shown again and the window is
    // back to browsing.
    EXPECT_THAT(rows({"代號"}), ElementsAre("02", "09"));
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("editbtn", "closebtn"));
}

TEST_F(Grids, LongTextsGiveWayBeforeTheListScrollsButAPhoneKeepsItsChosenWidth)
{
    TableView view([](int, int) { return TableView::Cell{}; });
    view.setHeadings({{"名稱", type::text(50), 26},
                      {"電話", type::text(20), 14},
                      {"地址", type::text(60), 36},
                      {"地址二", type::text(60), 36}});
    view.show();
    // The width the address column asks for: 36 digits and ten pixels. Narrower than this, it has
    // given way.
    const int address = widthOfDigits(view, 36) + 10;
    for (const int shortBy : {40, 120}) {
        view.resize(view.sizeHint().width() - shortBy, view.sizeHint().height());
        QApplication::processEvents();
        EXPECT_EQ(view.columnWidth(1), widthOfDigits(view, 14) + 10) << shortBy;
        EXPECT_LT(view.columnWidth(2), address) << shortBy;
        EXPECT_LE(view.horizontalHeader()->length(), view.viewport()->width()) << "no need to scroll yet";
    }
}

} // namespace zf::test

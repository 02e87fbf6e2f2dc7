/*
 * Checks how a window shares out spare height between a remark box and the grid below it.
 * RemarkWindow is built with or without the grid; the tests let it grow and compare the real
 * heights with the size hints.
 */
#include "framework/test_windows.h"

#include <QLabel>

namespace zf::test {

using Layouts = FrameworkTest;

/// A remark above the lines, as on most documents; or the remark alone.
class RemarkWindow : public RecordWindow {
public:
    RemarkWindow(const Opening& opening, bool withLines) : RecordWindow(opening, {.caption = "備註"}, views::quot_v)
    {
        Input& remark = memo("getkey1", "備　　註", {master, quot::rem}, 2);
        lineGrid.column("貨品", qitem::goodno);
        const Piece header = Group{Column{input("getkey2", "單號", {master, quot::quotno}), remark}};
        setBody(withLines ? Column{header, Stretch{lineGrid}} : Column{header});
        lineGrid.visible(withLines);
    }

    // Has to stand before lineGrid, whose initializer uses it: members are built in the order of
    // their declaration, and both before the constructor's body.
    Cursor& lines = addLines(views::qitem_v);
    Grid& lineGrid = grid("xbrowse1", lines).rows(10);
};

void growBy(Window& window, int height)
{
    window.resize(window.width(), window.height() + height);
    // Lets the layout act on the new size, so that the heights measured next are the new ones.
    QApplication::processEvents();
}

TEST_F(Layouts, TheLinesKeepTheRoomTheyAskForBesideARemarkThatCouldGrow)
{
    registerWindow("testremark", [](const Opening& opening) { return std::make_unique<RemarkWindow>(opening, true); });
    open("testremark");
    const QWidget& remark = *control("getkey1").widget();
    const QWidget& lines = *control("xbrowse1").widget();
    EXPECT_EQ(remark.height(), remark.sizeHint().height());
    EXPECT_GE(lines.height(), lines.sizeHint().height());

    growBy(front(), 100);
    EXPECT_EQ(remark.height(), remark.sizeHint().height()) << "the room to spare goes to the lines";
}

TEST_F(Layouts, AGrownRemarkKeepsItsCaptionAtItsFirstLine)
{
    registerWindow("testremark", [](const Opening& opening) { return std::make_unique<RemarkWindow>(opening, false); });
    open("testremark");
    // Without lines the remark is the one piece that can take the 200 pixels; its caption must
    // then stay within four pixels of its top.
    growBy(front(), 200);
    const QWidget& remark = *control("getkey1").widget();
    EXPECT_GT(remark.height(), 200);
    const QLabel& caption = *control("getkey1").captionWidget();
    EXPECT_LE(caption.y(), remark.y() + 4);
    EXPECT_EQ(caption.height(), caption.sizeHint().height()) << "not centred on the grown box";
}

} // namespace zf::test

#include "framework/test_windows.h"

namespace zf::test {

using Layouts = FrameworkTest;

/// A remark above the lines, as on most documents.
class RemarkWindow : public RecordWindow {
public:
    explicit RemarkWindow(const Opening& opening) : RecordWindow(opening, {.caption = "備註"}, views::quot_v)
    {
        Input& remark = memo("getkey1", "備　　註", {master, quot::rem}, 2);
        lineGrid.column("貨品", qitem::goodno);
        setBody(Column{Group{Form{{remark}}}, Stretch{lineGrid}});
    }

    Cursor& lines = addLines(views::qitem_v);
    Grid& lineGrid = grid("xbrowse1", lines).rows(10);
};

TEST_F(Layouts, TheLinesKeepTheRoomTheyAskForBesideARemarkThatCouldGrow)
{
    registerWindow<RemarkWindow>("testremark");
    open("testremark");
    const QWidget& remark = *control("getkey1").widget();
    const QWidget& lines = *control("xbrowse1").widget();
    EXPECT_EQ(remark.height(), remark.sizeHint().height());
    EXPECT_GE(lines.height(), lines.sizeHint().height());

    front().resize(front().width(), front().height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(remark.height(), remark.sizeHint().height()) << "the room to spare goes to the lines";
}

} // namespace zf::test

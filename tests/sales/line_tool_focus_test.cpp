/*
 * Checks that a visible widget of the line grid has the focus again once a tool that fills lines
 * has closed. The fixture adds the goods that the size and colour matrix needs. One test takes the
 * matrix through six document windows, the other takes the batch picker through the sales slip.
 */
#include "sample/firm.h"
#include "support/trading_firm.h"

#include <QApplication>

namespace zf::test {
namespace {

class LineToolFocus : public TradingFirm {
protected:
    LineToolFocus()
    {
        // One size, one colour and one goods of kind T leave the matrix a single cell to fill: S
        // in the row of WH, which stands for T-WH-S.
        sample::addRows(sizegroup::table, {sizegroup::sgroupno, sizegroup::size1}, {{"G", "S"}});
        sample::addRows(gitem::table, {gitem::gitemno, gitem::sgroupno}, {{"T", "G"}});
        sample::addRows(scolor::table, {scolor::colorno}, {{"WH"}});
        sample::addRows(goods::table, {goods::goodno, goods::gitemno, goods::color, goods::size, goods::listprice},
                        {{"T-WH-S", "T", "WH", "S", 300}});
    }

    /// Whether a shown widget of the line grid has the focus.
    static bool linesShowFocus()
    {
        // focusWidget() is null when no widget of the application has the focus, and that counts
        // as a failure here.
        const QWidget* widget = QApplication::focusWidget();
        return widget && widget->isVisible() && control("xbrowse1").widget()->isAncestorOf(widget);
    }
};

TEST_F(LineToolFocus, TheFirstLineHasTheFocusWhenTheMatrixCloses)
{
    const std::pair<const char*, const char*> windows[] = {{"quot", "ctmno"},     {"output", "ctmno"},
                                                           {"outpback", "ctmno"}, {"prepo", "supno"},
                                                           {"input", "supno"},    {"inpback", "supno"}};
    for (const auto& [window, partyField] : windows) {
        SCOPED_TRACE(window);
        open(window);
        alt('A');
        fill(partyField, partyField == QString("ctmno") ? "C1" : "V1");
        click("xbrowse1.scmdbtn6");
        enter("T");
        fillCell(0, "顏色代號", "WH");
        fillCell(0, "S", "2");
        click("okbtn");
        click("quitbtn");
        // The filled line shows that the matrix did its work before the focus is judged.
        EXPECT_EQ(cell(0, "貨品代號"), "T-WH-S");
        EXPECT_TRUE(linesShowFocus());
        press(Qt::Key_F4);
        alt('C');
    }
}

TEST_F(LineToolFocus, TheFirstLineHasTheFocusWhenTheBatchPickerCloses)
{
    open("output");
    alt('A');
    fill("ctmno", "C1");
    click("xbrowse1.scmdbtn5");
    click("opkey1/貨品基本檔");
    click("loadbtn");
    clickCell(0, "選擇");
    fillCell(0, "本次出貨數", "2");
    click("okbtn");
    EXPECT_EQ(cell(0, "銷貨數量"), "2");
    EXPECT_TRUE(linesShowFocus());
}

} // namespace
} // namespace zf::test

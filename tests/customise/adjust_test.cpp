/*
 * Drives the adjustment windows as a user would and checks which layout or program file they open
 * for editing. A test opens a window by name, perhaps with a key, clicks choices, and calls
 * opened(), which presses OK and reads the file name from the title of the window that appears.
 * Messages collect until a test reads them, so the point at which they are read shows which step
 * caused them.
 */
#include "core/files.h"
#include "support/clerk.h"

#include <QApplication>
#include <QGroupBox>

#include <algorithm>
#include <ranges>

namespace zf::test {
namespace {

class AdjustTest : public WindowTest {
protected:
    /// Presses OK, and gives the file that the designer or the editor then shows; closes that again.
    QString opened()
    {
        click("scmdbtn1");
        // No new window in front means that nothing was opened. Messages are left unread here for
        // the test to check.
        if (&frontWidget() == &front())
            return {};
        // The title has the file name after the first " - ", and "[*]" is Qt's placeholder for the
        // modified mark.
        const QString file = frontWidget().windowTitle().section(" - ", 1).remove("[*]");
        // Checked before the window closes, so a message found after opened() has returned a file
        // name came from the closing.
        EXPECT_THAT(messages(), IsEmpty());
        press(Qt::Key_Escape);
        return file;
    }
};

TEST_F(AdjustTest, LayoutFollowsParametersAndChoices)
{
    // An empty layout means that OK must open nothing.
    struct Case {
        const char* window;
        std::vector<std::pair<Switch, char>> switches;
        QStringList clicks;
        const char* layout;
    };
    const std::vector<Case> cases{
        {"scr_output", {{param::formStyle, '2'}, {param::slipLayout, '6'}}, {}, "rpoutfmt7s.json"},
        {"scr_output", {{param::formStyle, '0'}, {param::slipLayout, '1'}}, {}, "rpoutfmt7.json"},
        {"scr_output", {{param::slipLayout, '5'}}, {}, ""},
        {"scr_pdayoutp", {}, {}, "rpoutfmt7w.json"},
        {"scr_pdayoutp", {{param::slipLayout, '6'}}, {}, ""},
        {"scr_input", {{param::purchaseLayout, ' '}}, {}, "rpinpfmt300.json"},
        {"scr_pcashacc", {{param::voucherLayout, '2'}}, {}, "rpcashaccfmtA5.json"},
        {"scr_pacc", {{param::ledgerPaper, '1'}}, {}, "rpacc2.json"},
        {"scr_acc", {{param::voucherLayout, '3'}}, {}, "rpaccfmta4.json"},
        {"scr_ppriacc", {{param::voucherLayout, '3'}}, {}, "rpaccfmt.json"},
        {"scr_ppriacc", {{param::voucherLayout, '1'}}, {}, "rpaccform.json"},
        {"scr_pitems", {}, {}, "rpitems.json"},
        {"scr_pditem1", {}, {"依月份小計"}, "rpditem3.json"},
        {"scr_pditemh", {}, {}, "rpditemH.json"},
        {"scr_passetb", {}, {}, "rpassetb2.json"},
        {"scr_pdgqty", {{param::printWarehouseStockByColour, '1'}}, {}, "rpdgqtycolor.json"},
        {"scr_pdgqty", {}, {"opkey2/重量表"}, "rpdgqtyw.json"},
        {"scr_pchkstock", {}, {"廠牌"}, "rpchkst1m.json"},
        {"scr_pdcgpro", {}, {"印成本"}, "rpdcgpro2.json"},
        {"scr_pgctmio", {}, {"連續", "橫式"}, "rpgctmio3.json"},
        {"scr_pgio", {}, {}, "rpgio.json"},
    };
    // Nothing here sets a parameter back, so the order of the cases matters: the first
    // scr_pdayoutp case still runs with the slipLayout '5' of the case before it.
    for (const Case& each : cases) {
        for (const auto& [parameter, flag] : each.switches)
            settings().set(parameter, flag);
        open(each.window);
        for (const QString& control : each.clicks)
            click(control);
        EXPECT_EQ(opened(), each.layout) << each.window;
        click("scmdbtn2");
    }
    // The adjustment windows have all closed, and no designer is left behind.
    EXPECT_EQ(frontName(), "");
}

TEST_F(AdjustTest, MissingProgramsAreNamedAndNotCreated)
{
    open("scr_poutput");
    EXPECT_EQ(opened(), "");
    click("opkey1/匯出程式調整(Export)");
    EXPECT_EQ(opened(), "");
    open("scr_registry");
    opened();
    open("scr_stdadj", {.key = "stock"});
    opened();
    // None of the four calls opened a window, so their messages are still here, in order. The last
    // name is built from the key "stock".
    EXPECT_THAT(messages(),
                ElementsAre("欄位名稱調整檔(prg\\scr_poutput.prg),不存在", "匯出檔(prg\\ex_poutput.prg),不存在",
                            "欄位名稱調整檔(prg\\scr_newsvevent.prg),不存在",
                            "欄位名稱調整檔(prg\\scr_stock.prg),不存在"));
    // Asking for a missing program must not leave an empty file behind, which the next attempt
    // would find.
    EXPECT_FALSE(QFile::exists(path("prg/scr_poutput.prg")));
}

TEST_F(AdjustTest, CompilingIsAnnouncedAfterTheEditorCloses)
{
    // The file starts with a capital and the key below is all capitals: the lookup ignores case,
    // and the title shows the name as it is on disk.
    writeFile(path("prg/Scr_pusermark.prg"), "");
    // An unfinished program must still open, or it could not be corrected here.
    writeFile(path("prg/ex_pusermark.prg"), "if (");
    open("scr_pusermark", {.key = "PUSERMARK"});
    click("opkey1/欄位名稱調整(Screen)");
    EXPECT_EQ(opened(), "Scr_pusermark.prg");
    // Closing a screen program announces nothing; closing the export program below does.
    EXPECT_THAT(messages(), IsEmpty());
    click("opkey1/匯出程式調整(Export)");
    EXPECT_EQ(opened(), "ex_pusermark.prg");
    EXPECT_THAT(messages(), ElementsAre("請按確定鈕開始編譯程式!"));

    // A key that a program gave does not lead out of the folder.
    open("scr_pusermark", {.key = "x/../../../prg/ex_pusermark"});
    click("opkey1/匯出程式調整(Export)");
    EXPECT_EQ(opened(), "");
    EXPECT_THAT(messages(), ElementsAre(HasText("不可含有路徑")));
    click("scmdbtn2");

    open("scr_plabelc");
    click("opkey2/標籤機(Brother-QL-570)");
    EXPECT_EQ(opened(), "plabelcset.prg");
    EXPECT_THAT(messages(), ElementsAre("請按確定鈕開始編譯程式!"));
}

TEST_F(AdjustTest, TheGroupsEndWhereTheButtonsDoInAWindowWidenedForItsTitle)
{
    for (const char* window : {"scr_items", "scr_pcabinet"}) {
        open(window);
        const QList<QGroupBox*> groups = front().findChildren<QGroupBox*>();
        // Taking the maximum of an empty range is undefined, so the test stops here if there are
        // no groups.
        ASSERT_THAT(groups, Not(IsEmpty()));
        // Groups and buttons may have different parents, so their edges are compared in the
        // coordinates of the window.
        const auto rightEdge = [](const QWidget& widget) {
            return widget.mapTo(&front(), widget.rect().topRight()).x();
        };
        const int groupsEnd =
            std::ranges::max(groups | std::views::transform([&](QGroupBox* group) { return rightEdge(*group); }));
        EXPECT_EQ(groupsEnd, rightEdge(*control("scmdbtn2").widget())) << window;
        click("scmdbtn2");
    }
}

} // namespace
} // namespace zf::test

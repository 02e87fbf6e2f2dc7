/*
 * Works the report layout designer as a user would, with mouse drags on its canvas, tool buttons
 * and property fields, then saves and prints the layout to see what changed. Paths such as
 * columns/1 name the parts of a layout, both on the canvas and in a draft. Widgets dropped by an
 * edit may be deleted late, so the helpers carry out pending deletions between steps. The last
 * test works the program editor and compares the file it saves.
 */
#include "report/designer/canvas.h"
#include "report/designer/designer.h"
#include "report/layout/layout_file.h"
#include "report_test.h"
#include "script/program_editor.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace zf::test {
namespace {

class DesignerTest : public ReportTest {
protected:
    void design()
    {
        reportOf(R"({"extends": "list", "title": "表", "groups": [{"by": "ctmno", "header": "{ctmno}"}], "columns": [
            {"title": "單號", "field": "tradeno", "width": 40}, {"title": "貨號", "field": "goodno"},
            {"title": "數量", "field": "tradeqty", "width": 30}]})",
                 {});
        run([] { designLayout("rptest"); });
    }

    static report::Canvas& canvas() { return dynamic_cast<report::Canvas&>(part<QWidget>("canvas")); }

    // Presses and releases without a move between, so the canvas has to judge the drag by its two
    // end points. Deletions put off with deleteLater are then carried out, or a lookup by name
    // could still find an old widget.
    void drag(QPointF from, QPointF to)
    {
        run([=] {
            QTest::mousePress(&canvas(), Qt::LeftButton, {}, from.toPoint());
            QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, to.toPoint());
        });
        run([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    }

    void select(const QString& path) { drag(canvas().areaOf(path).center(), canvas().areaOf(path).center()); }

    void setProperty(const QString& key, const QString& text)
    {
        run([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
        part<QWidget>(key).setFocus();
        enter(text);
    }

    // Saves through the tool and lays the report out from the stored file, so a change that was
    // shown but not written does not count.
    Printed saveAndPrint(const QString& name = "rptest")
    {
        useTool("save");
        return {{}, {}, layOut({name, sales()})};
    }

    // Returns a reference into the given document, which has to outlive it. A text that is not on
    // the first page gives an index past the end, and at then throws.
    static const report::Mark& markOf(const Printed& printed, const QString& text)
    {
        const auto& marks = printed.document.pages.at(0).marks;
        return marks.at(std::ranges::find(marks, text, &report::Mark::text) - marks.begin());
    }
};

TEST_F(DesignerTest, ColumnsAreMovedResizedEditedAddedAndDeleted)
{
    design();
    drag(canvas().areaOf("columns/2").center(), canvas().areaOf("columns/0").center());
    const QRectF quantity = canvas().areaOf("columns/0");
    // Dragging the edge out by the column's own width doubles 30 to 60, whatever the scale of the
    // canvas.
    drag(quantity.bottomRight(), quantity.bottomRight() + QPointF(quantity.width(), 0));
    setProperty("mask", "9,999.99");
    setProperty("total", "加總");
    select("columns/1");
    useTool("remove");
    useTool("addColumn");
    setProperty("title", "單價");
    setProperty("field", "saleprice");
    setProperty("size", "14");
    useTool("layout");
    setProperty("paper", "A5 landscape");

    const Printed list = saveAndPrint();
    EXPECT_THAT(list.lines().mid(3, 3), ElementsAre("數量|貨號|單價", "A", "50.00|G1|1.15"));
    EXPECT_EQ(list.lines().last(), "56.00");
    EXPECT_EQ(markOf(list, "數量").box.width(), 60);
    EXPECT_EQ(list.document.lookOf(markOf(list, "1.15")).size, 14);
    EXPECT_EQ(list.document.pages[0].size, QSizeF(210, 148));
    // What the layout inherits from list stays out of its file, so the page header is not copied
    // in.
    EXPECT_FALSE(report::readLayoutJson(report::layoutPath("rptest")).contains("pageHeader"));
}

TEST_F(DesignerTest, ItemsFollowTheMouseAndChangesCanBeUndone)
{
    design();
    select("groups/0/header/rows/0/cells/0");
    useTool("addText");
    setProperty("text", "機密");
    const QRectF item = canvas().areaOf("groups/0/header/items/0");
    drag(item.center(), item.center() + QPointF(2 * item.width(), 0));
    const Printed moved = saveAndPrint();
    EXPECT_EQ(markOf(moved, "機密").box.left(), 12 + 1 + 60);
    EXPECT_TRUE(moved.document.lookOf(markOf(moved, "A")).bold);

    setProperty("field", "1 +");
    EXPECT_THAT(part<QLabel>("message").text(), HasText("運算式有誤"));
    // The refused expression left no step to undo, so this takes back the drag and the text is at
    // 12 + 1 again.
    useTool("undo");
    EXPECT_EQ(markOf(saveAndPrint(), "機密").box.left(), 12 + 1);

    useTool("redo");
    // Quitting with a change asks, and Return takes the default button; the layout read afterwards
    // has the move, so that button saves.
    useTool("quit");
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(markOf({{}, {}, layOut({"rptest", sales()})}, "機密").box.left(), 12 + 1 + 60);
}

TEST_F(DesignerTest, AMissingNameStartsANewLayout)
{
    run([] { designLayout("rpfresh"); });
    useTool("addColumn");
    setProperty("field", "goodno");
    EXPECT_THAT(saveAndPrint("rpfresh").lines().mid(3, 2), ElementsAre("新欄位", "G1"));
}

TEST_F(DesignerTest, EveryShippedLayoutOpensAndSurvivesBeingWrittenAnew)
{
    for (const QFileInfo& file : QDir(":/rpt").entryInfoList()) {
        report::LayoutDraft draft(file.baseName());
        const QStringList before = Printed{{}, {}, layOut({file.baseName(), sales()})}.lines();
        // Setting a note on each box has each of them written anew without touching the print,
        // which must come out the same.
        for (const report::Sketch::Area& box : report::Sketch(draft.layout()).boxes)
            draft.set(box.path, {{"note", "touched"}});
        draft.save();
        EXPECT_EQ((Printed{{}, {}, layOut({file.baseName(), sales()})}.lines()), before) << qPrintable(file.baseName());
    }
}

TEST_F(DesignerTest, ProgramEditorPointsAtTheFaultAndAsksBeforeLosingChanges)
{
    const QString file = path("prg/plabelcset.prg");
    run([&] { editProgram(file); });
    enter("// 標籤", "");
    type("if (");
    // A faulty program is saved all the same, and the fault is reported with its line, the third
    // because an empty one comes between.
    useTool("save");
    EXPECT_THAT(part<QLabel>("message").text(), HasText("plabelcset.prg 第 3 行"));
    EXPECT_EQ(readFile(file), "// 標籤\n\nif (");

    type("x");
    press(Qt::Key_Escape);
    run([] { dynamic_cast<QMessageBox&>(frontWidget()).button(QMessageBox::No)->click(); });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readFile(file), "// 標籤\n\nif (");
}

} // namespace
} // namespace zf::test

/*
 * Drives the preview window, its dialogs, the printer and the exports as a user would, then reads
 * back what they produced. Printing goes to paper.pdf in the test's folder, which printedRows()
 * turns into a string of row numbers and deletes, so each check sees only what was printed since
 * the one before. Exported files are read with external tools or decoded again, so those checks
 * rest on the content of the file and not on the program's own view of it.
 */
#include "core/big5.h"
#include "report/engine/painting.h"
#include "report/export/exports.h"
#include "report_test.h"
#include "services/reports/preview/page_view.h"
#include "services/reports/printers.h"
#include "services/reports/stop_key.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTextDocument>

namespace zf::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class PreviewTest : public ReportTest {
protected:
    PreviewTest() { currentPrinter().setOutputFileName(path("paper.pdf")); }
    // The current printer is shared by the whole process, so the file name must be taken back or
    // later tests would print into this test's folder.
    ~PreviewTest() override { currentPrinter().setOutputFileName({}); }

    /// One row to a page. Its headings are characters that fonts share with radicals.
    Report pages(int count) const
    {
        return reportOf(R"({"extends": "list", "title": "日金長<表>", "rowsPerPage": 1, "columns": [
            {"title": "代號", "field": "goodno"}, {"title": "碼", "text": "007"},
            {"title": "額", "field": "tradeqty * 1000.5", "mask": "price"}]})",
                        numbered(count));
    }

    void preview(int pageCount, OutputMode mode = OutputMode::Convert)
    {
        run([this, report = pages(pageCount), mode] { runReport(report, {mode}); });
    }

    // Opens the export dialog by its tool and confirms it. An empty name or range leaves what the
    // dialog offers; the range can be typed only after the last radio button has been chosen.
    void exportAs(const QString& format, const QString& name = {}, const QString& range = {})
    {
        useTool(format);
        if (!name.isEmpty())
            part<QLineEdit>("cOutputFile").setText(name);
        if (!range.isEmpty()) {
            run([] { frontWidget().findChildren<QRadioButton*>().last()->click(); });
            type(range);
        }
        press(Qt::Key_Return);
    }

    QString pdfText(const QString& name) const { return outputOf("pdftotext", {path(name), "-"}); }

    /// The rows that reached the printer since the last call.
    QString printedRows() const
    {
        // With no file, the text is empty, the split yields one piece and sliced(1) leaves
        // nothing, so the answer is "".
        const QString text = QFile::exists(path("paper.pdf")) ? pdfText("paper.pdf") : QString();
        QFile::remove(path("paper.pdf"));
        QString numbers;
        // The piece before the first goods name is dropped, and one digit is taken from each of
        // the others. This holds for up to nine rows; row 10 would read as 1.
        for (const QString& after : text.split("貨品").sliced(1))
            numbers += after.trimmed().left(1);
        return numbers;
    }
};

TEST_F(PreviewTest, PrintsAllPagesUnlessBothEndsAreGiven)
{
    // A 0 at either end means no limit at all, so 0 to 3 prints all five pages. A reversed range
    // prints nothing here and still counts as success, unlike in the dialog, which turns it round.
    for (const auto& [first, last, expected] :
         {std::tuple{0, 3, "12345"}, {3, 0, "12345"}, {2, 4, "234"}, {4, 2, ""}}) {
        EXPECT_TRUE(runReport(pages(5), {OutputMode::Printer, first, last}));
        EXPECT_EQ(printedRows(), expected);
    }
    Report elsewhere = pages(1);
    elsewhere.printer = "倉庫";
    EXPECT_FALSE(runReport(elsewhere, {OutputMode::Printer}));
    EXPECT_THAT(messages(), ElementsAre("找不到印表機 倉庫"));
}

TEST_F(PreviewTest, PaperOfTheLayoutReachesThePrinter)
{
    // The sizes are points, 72 to the inch: 101 mm / 25.4 * 72 = 286 and 38 mm gives 108.
    for (const auto& [paper, points] : {std::pair{"A4 landscape", "842 x 595"}, {"101x38", "286 x 108"}}) {
        runReport(reportOf(R"({"margins": 1, "paper": ")" + QByteArray(paper) + "\"}", {}), {OutputMode::Printer});
        EXPECT_THAT(outputOf("pdfinfo", {path("paper.pdf")}), HasText(points));
    }
}

TEST_F(PreviewTest, CallersPageCountHoldsUnlessTheParameterInsistsOnCounting)
{
    // Joined, the four answers read 1, 1, 7 and -3: the values -1 and 0 give way to the real count
    // of one page, while 7 and -3 are kept as given.
    const auto total = [&](int given) {
        return print(R"({"header": "{nTotpage}"})", {}, {{"nTotpage", given}}).text();
    };
    EXPECT_EQ(total(-1) + total(0) + total(7) + total(-3), "117-3");
    settings().set(param::pageCountMethod, '1');
    EXPECT_EQ(total(7), "1");
}

TEST_F(PreviewTest, PageRangeDialog)
{
    preview(5);
    useTool("print");
    // Escape gives up the print, but closing the dialog, as below, prints all pages.
    press(Qt::Key_Escape);
    EXPECT_EQ(printedRows(), "");

    useTool("print");
    run([] { frontWidget().close(); });
    EXPECT_EQ(printedRows(), "12345");

    useTool("print");
    run([] { part<QRadioButton>("Option2").click(); });
    EXPECT_EQ(parsePageRange(part<QLineEdit>("Text1").text()), (PageRange{1, 100}));
    type("4-2");
    press(Qt::Key_Return);
    EXPECT_EQ(printedRows(), "234");
}

TEST_F(PreviewTest, OlderRunnerAsksForPagesAndWritesText)
{
    // The older dialog swaps reversed ends and says so, then prints pages 3 and 4.
    settings().set(param::askPageRange, true);
    run([this] { runPlainReport(pages(5), OutputMode::Printer); });
    part<QWidget>("lnbegpageno").setProperty("value", 4);
    part<QWidget>("lnendpageno").setProperty("value", 3);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("頁數起迄輸入錯誤,電腦自動調整為從    3 至     4"));
    EXPECT_EQ(printedRows(), "34");

    runPlainReport(pages(1), OutputMode::Convert);
    // The name of the written file is known only from the message, so the words around it are cut
    // off. value(0) gives an empty string if there was no message, where an index would be out of
    // bounds.
    const QString file = messages().value(0).remove("檔案名稱:").remove("  轉檔完成");
    EXPECT_THAT(big5::decode(readFile(file)), HasText("貨品1"));
}

TEST_F(PreviewTest, PagesZoomsAndFindsWhilePaintingOnlyWhatIsInView)
{
    preview(200, OutputMode::Preview);
    auto& view = dynamic_cast<PageView&>(part<QWidget>("pages"));
    EXPECT_EQ(frontWidget().findChild<QAction*>("PDF"), nullptr);
    press(Qt::Key_PageDown);
    EXPECT_EQ(view.currentPage(), 2);
    press(Qt::Key_Plus);
    EXPECT_EQ(view.currentPage(), 2);
    useTool("last");
    EXPECT_EQ(view.currentPage(), 200);

    // The search starts from page 200, so it has to wrap round to reach page 15. The second search
    // goes on from there and stops at page 150, whose text 貨品150 contains the words sought.
    part<QLineEdit>("sought").setText("貨品15");
    useTool("find");
    EXPECT_EQ(view.currentPage(), 15);
    useTool("find");
    EXPECT_EQ(view.currentPage(), 150);

    // The counter is read before and after a single grab: of 200 pages, only the one or two in
    // view may be painted.
    const int before = view.pagesPainted();
    view.grab();
    EXPECT_THAT(view.pagesPainted() - before, testing::AnyOf(1, 2));
}

TEST_F(PreviewTest, EachExportHoldsTheChineseText)
{
    preview(3);
    for (const char* format : {"XLS", "DOC", "PDF", "HTML", "TXT"})
        exportAs(format);

    EXPECT_THAT(pdfText("output.PDF"), AllOf(HasText("日金長<表>"), HasText("3,001.50")));
    // The code 007 must stay text and keep its zeros, while the amount arrives as the bare number
    // 3001.5 without its mask. The file is an xlsx although the tool is called XLS.
    EXPECT_THAT(sheetRows(path("output.xlsx")), AllOf(Contains("代號|碼|額"), Contains("貨品3|007|=3001.5")));
    // RTF writes characters as signed 16-bit numbers: 貨 is 36008, and 36008 - 65536 = -29528,
    // while 品 is 21697 and fits as it is.
    EXPECT_THAT(QString(readFile(path("output.DOC"))), HasText(R"(\u-29528?\u21697?3})"));
    EXPECT_THAT(big5::decode(readFile(path("output.TXT"))).simplified(), HasText("貨品3 007 3,001.50"));
    QTextDocument page;
    page.setHtml(readFile(path("output.HTML")));
    EXPECT_THAT(page.toPlainText(), HasText("日金長<表>"));
}

TEST_F(PreviewTest, EveryCommandHasAKeyThatItsTipTells)
{
    preview(2);
    const QStringList paging{"first", "previous", "next", "last"};
    for (QAction* action : part<QWidget>("tbrpreviewer").actions()) {
        // Actions without a name and the four paging ones are exempt from having a shortcut.
        if (action->objectName().isEmpty() || paging.contains(action->objectName()))
            continue;
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        EXPECT_THAT(action->toolTip(), HasText(action->shortcut().toString(QKeySequence::NativeText)));
    }
    for (const auto& [letter, format] : {std::pair{'X', "Excel"},
                                         {'W', "Word"},
                                         {'P', "PDF"},
                                         {'H', "HTML"},
                                         {'J', "JPG"},
                                         {'T', "TXT"},
                                         {'R', "ZFR File"}}) {
        alt(letter);
        EXPECT_EQ(frontWidget().objectName(), "frmoptions") << letter;
        EXPECT_EQ(part<QComboBox>("cTarget").currentText(), format);
        press(Qt::Key_Escape);
    }
    RecordingMailClient mail;
    alt('M');
    EXPECT_EQ(mail.drafts.size(), 1);
}

TEST_F(PreviewTest, ExportRangesPicturesAndFailures)
{
    preview(3);
    // A reversed range is put in order, so pages 2 and 3 are exported and the amount of page 1,
    // 1,000.50, must be absent.
    exportAs("PDF", "part", "3-2");
    EXPECT_THAT(notices(), Contains("3-2"));
    EXPECT_THAT(pdfText("part.PDF"), AllOf(Not(HasText("1,000.50")), HasText("2,001.00"), HasText("3,001.50")));

    // Pictures are made of all three pages, whatever range was typed, with the page number added
    // to the file name.
    exportAs("JPG", {}, "1-1");
    EXPECT_THAT(messages(), ElementsAre("轉檔完成,共轉    3張,主檔名為:output1.JPG...."));
    EXPECT_FALSE(QImage(path("output3.JPG")).isNull());

    exportAs("XLS", "nowhere\\a.xlsx");
    EXPECT_THAT(messages(), ElementsAre(HasText("a.xlsx")));

    RecordingMailClient mail;
    mail.broken = true;
    useTool("mail");
    EXPECT_THAT(messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員"));
}

TEST_F(PreviewTest, OpeningASavedReportLeavesTheWindowsOwnForExports)
{
    makeFolder(path("XML"));
    // The saved report has seven pages and the window's own has two, so the page counts tell which
    // of them is shown and which is exported.
    report::exportPortable(layOut(pages(7)), path("XML/saved.ZFR"));
    preview(2);
    useTool("open");
    run([this] {
        auto& chooser = dynamic_cast<QFileDialog&>(frontWidget());
        part<QLineEdit>("fileNameEdit").setText(path("XML/saved.ZFR"));
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(chooser).accept();
    });
    EXPECT_EQ(dynamic_cast<PageView&>(part<QWidget>("pages")).pageCount(), 7);
    exportAs("ZFR");
    EXPECT_EQ(report::openPortable(path("output.ZFR")).pageCount(), 2);
}

TEST_F(PreviewTest, BarcodesScanAndPicturesTravelInThePortableFile)
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(path("jpg/logo.png"));
    // The twelve digits of the EAN get their check digit: 29 + 3 * 27 = 110, a multiple of ten, so
    // a 0 is added. The last barcode has a text that no EAN can hold; it must yield no symbol and
    // must not stop the page.
    const Printed sheet = print(R"({"margins": 0, "header": [{"picture": true, "text": "JPG\\logo.png", "width": 30},
        {"barcode": "code39", "text": "AB-12"}, 5, {"barcode": "code128", "text": "t1-red"}, 5,
        {"barcode": "ean", "text": "471234567890"}, {"barcode": "ean", "text": "兩行\n字"}]})",
                                {});
    report::pageImage(sheet.document, 0, 300).save(path("sheet.png"));
    EXPECT_THAT(outputOf("zbarimg", {"-q", path("sheet.png")}).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("CODE-39:AB-12", "CODE-128:t1-red", "EAN-13:4712345678900"));

    for (const QString name : {"a.zfr", "a.xml"})
        report::exportPortable(sheet.document, path(name));
    // With the picture gone from disk, the red pixel below can come only from the portable file
    // itself.
    QFile::remove(path("jpg/logo.png"));
    for (const QString name : {"a.zfr", "a.xml"}) {
        const Printed again{{}, {}, report::openPortable(path(name))};
        EXPECT_EQ(again.lines(), sheet.lines());
        EXPECT_EQ(again.image().pixelColor(60, 50), Qt::red);
        // Cutting off the last 40 bytes makes the file incomplete; opening it must fail with an
        // error that names it.
        writeFile(path(name), readFile(path(name)).chopped(40));
        EXPECT_THAT(errorOf([&] { report::openPortable(path(name)); }), HasText(name));
    }
}

TEST_F(PreviewTest, OnlyF4StopsASeries)
{
    QLineEdit field;
    StopKey stop;
    // postEvent takes ownership of the event, so it has to be created with new. The field stays
    // empty to the end: the letter typed during a series is not passed on to it.
    QApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    EXPECT_FALSE(stop.pressed());
    QApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, {}));
    EXPECT_TRUE(stop.pressed());
    EXPECT_EQ(field.text(), "");
}

} // namespace
} // namespace zf::test

#include "framework/report_window.h"
#include "report_test.h"
#include "services/reports/printers.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QPrinter>
#include <QRadioButton>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using testing::Pair;

/// Prints the reports that it is opened with, one after the other, as a run of statements does.
class PrintingWindow : public ReportWindow {
public:
    // The reports arrive as the opening's argument, which must hold exactly a std::vector<Report>.
    explicit PrintingWindow(const Opening& opening)
        : ReportWindow(opening, "列印"), reports_(opening.argumentAs<std::vector<Report>>())
    {
        setBody(Form{});
    }

private:
    // The result of runReport is not looked at, so the reports after a failed one are still tried;
    // keeping quiet about a printer that has already failed is left to the run.
    void run(const Output& output) override
    {
        for (const Report& report : reports_)
            runReport(report, output);
    }

    std::vector<Report> reports_;
};

// The window is registered for the length of one test and taken out again in the destructor, so
// each test starts with the name free.
class PrintJobs : public ReportTest {
protected:
    PrintJobs() { registerWindow<PrintingWindow>("testprinting"); }
    ~PrintJobs() override { unregisterWindow("testprinting"); }

    /// One row to a page, under the title.
    Report pages(int count, const QString& title, const QString& printer = "倉庫") const
    {
        const QString layout = R"({"extends": "list", "title": "%1", "rowsPerPage": 1,
                                   "columns": [{"title": "代號", "field": "goodno"}]})";
        // Each title gets a layout file of its own, so several reports can wait in one run; with
        // the single file of reportOf, the last layout would replace the others.
        writeFile(path("rpt/rp" + title + ".json"), layout.arg(title).toUtf8());
        return {.layout = "rp" + title, .rows = numbered(count), .printer = printer};
    }

    void print(std::vector<Report> reports)
    {
        open("testprinting", {.argument = std::move(reports)});
        click("prtbtn");
    }

    // Gives printer and title joined by a space, with the number of pages, in the order in which
    // the jobs were recorded.
    std::vector<std::pair<QString, int>> printedPages() const
    {
        std::vector<std::pair<QString, int>> printed;
        for (const RecordingPagePrinters::Job& job : printers.jobs)
            printed.emplace_back(job.printer.name + " " + job.printer.title, job.pages);
        return printed;
    }

    RecordingPagePrinters printers;
};

TEST_F(PrintJobs, AHangingPrinterLeavesTheWindowTickingItsKeysWaitingUntilTheJobIsGivenUp)
{
    printers.hangsOn = "月報";
    QStringList pressed;
    // The spooler's thirty-two seconds for two pages are far beyond the test's patience.
    open("testprinting", {.argument = std::vector{pages(2, "月報")}});
    TicksDuringWait ticks(printers.hang);
    // The tick watch and the key handler must be in place before the print starts, because from
    // then on keys wait.
    run([&] {
        ticks.watch(front());
        front().onKey(Qt::Key_F9, [&] { pressed << "F9"; });
    });
    click("prtbtn");
    press(Qt::Key_F9);
    EXPECT_THAT(pressed, IsEmpty()) << "a key waits for the printer";
    // The window must tick while the printer hangs, and only then does Escape give up the job. The
    // F9 pressed earlier is delivered after that, not lost.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    EXPECT_THAT(messages(), ElementsAre("印表機 倉庫 沒有回應")) << "its pages may still come out";
    EXPECT_THAT(pressed, ElementsAre("F9"));
    // Lets the late printer finish its work: the job that was given up must neither be recorded
    // nor bring a second message.
    printers.hang.release();
    waitForWorkBeside();
    run([] {});
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PrintJobs, APrintGivenUpIsToldByWhetherThePrinterHadItsPagesAndOneThatHadNotNeverGetsThem)
{
    for (const bool hadThePages : {true, false}) {
        SCOPED_TRACE(hadThePages ? "given up once the printer had the pages" : "given up while it was looked for");
        RecordingPagePrinters hanging;
        (hadThePages ? hanging.hangsOn : hanging.findingHangsOn) = "月報";
        print({pages(2, "月報")});
        press(Qt::Key_Escape);
        EXPECT_THAT(messages(), ElementsAre(hadThePages ? "印表機 倉庫 沒有回應" : "無法列印到 倉庫"));
        // The release has to come before the wait, which would otherwise wait for a printer that
        // still hangs.
        hanging.hang.release();
        waitForWorkBeside();
        if (!hadThePages) {
            EXPECT_TRUE(hanging.jobs.empty()) << "found at last, the printer gets nothing";
        }
        EXPECT_THAT(messages(), IsEmpty());
        alt('H');
    }
}

TEST_F(PrintJobs, APrintThatFailsOnceItsPrinterHadThePagesIsToldAsOneThatMayHavePrinted)
{
    // The second report goes to the same printer and is skipped without a message of its own, so
    // one failure gives one message and no job.
    printers.refusesAtEnd = "月報";
    print({pages(2, "月報"), pages(1, "週報")});
    EXPECT_THAT(messages(), ElementsAre("印表機 倉庫 回報列印錯誤,可能已印出,請檢查"));
    EXPECT_TRUE(printers.jobs.empty()) << "the rest of the run leaves the printer alone";
}

TEST_F(PrintJobs, EachReportOfARunReachesItsPrinterAndAPrintersFailureIsToldOnceForTheRun)
{
    print({pages(2, "甲表"), pages(3, "乙表", "門市")});
    EXPECT_THAT(printedPages(), ElementsAre(Pair("倉庫 甲表", 2), Pair("門市 乙表", 3)));
    EXPECT_THAT(messages(), IsEmpty());

    printers.jobs.clear();
    printers.missing = {"門市"};
    alt('H');
    // Two of the four reports name the missing printer, yet it is told once, and the report after
    // them still prints.
    print({pages(1, "甲表"), pages(1, "乙表", "門市"), pages(1, "丙表", "門市"), pages(1, "丁表")});
    EXPECT_THAT(printedPages(), ElementsAre(Pair("倉庫 甲表", 1), Pair("倉庫 丁表", 1)));
    EXPECT_THAT(messages(), ElementsAre("找不到印表機 門市"));

    printers.missing.clear();
    click("prtbtn");
    // The two jobs recorded before and all four of this run make 6: a printer that failed in one
    // run is tried again in the next.
    EXPECT_EQ(printers.jobs.size(), 6) << "the next print is a run of its own";
}

TEST_F(PrintJobs, EachPrintFromAPreviewComesOutAtOnceInOrder)
{
    open("testprinting", {.argument = std::vector{pages(5, "月報")}});
    click("prvbtn");
    const auto printPages = [this](const QString& range) {
        useTool("print");
        run([] { part<QRadioButton>("Option2").click(); });
        type(range);
        press(Qt::Key_Return);
    };
    // A single number is a range of one page; 2-4 then adds a job of three pages behind it.
    printPages("4");
    EXPECT_THAT(printedPages(), ElementsAre(Pair("倉庫 月報", 1)));
    printPages("2-4");
    EXPECT_THAT(printedPages(), ElementsAre(Pair("倉庫 月報", 1), Pair("倉庫 月報", 3)));
    EXPECT_EQ(frontWidget().objectName(), "preview") << "still open";

    printers.missing = {"倉庫"};
    printPages("1");
    EXPECT_THAT(messages(), ElementsAre("找不到印表機 倉庫"));
    EXPECT_EQ(frontWidget().objectName(), "preview") << "told inside it";
    EXPECT_FALSE(front().hasWorkBeside());
}

TEST_F(PrintJobs, TheSystemsPrinterTakesThePagesPaintedBesideTheWindow)
{
    currentPrinter().setOutputFileName(path("paper.pdf"));
    // Resets the shared printer even if an assertion leaves the test early.
    const auto usual = qScopeGuard([] { currentPrinter().setOutputFileName({}); });
    {
        const auto real = std::exchange(standInFor<PagePrinters>, nullptr);
        const auto back = qScopeGuard([real] { standInFor<PagePrinters> = real; });
        print({pages(3, "庫存表", "")});
    }
    ASSERT_TRUE(QFile::exists(path("paper.pdf")));
    const QString text = outputOf("pdftotext", {path("paper.pdf"), "-"});
    EXPECT_THAT(text, HasText("庫存表"));
    EXPECT_EQ(text.count("貨品"), 3);
}

TEST_F(PrintJobs, APrinterNamedAsAPdfFileGivesEachPrintAFileOfItsOwnNumberedOnFromTheLast)
{
    print({pages(1, "甲表", "prints\\結帳.PDF"), pages(2, "乙表", "prints\\結帳.PDF")});
    ASSERT_EQ(printers.jobs.size(), 2);
    EXPECT_EQ(printers.jobs[0].printer.file, path("prints/結帳-0001.pdf"));
    EXPECT_EQ(printers.jobs[1].printer.file, path("prints/結帳-0002.pdf"));

    // One left by another workstation, and one of another name, beside them.
    writeFile(path("prints/結帳-0009.pdf"), "");
    writeFile(path("prints/收據-0020.pdf"), "");
    print({pages(1, "丙表", "prints\\結帳.pdf")});
    EXPECT_EQ(printers.jobs.back().printer.file, path("prints/結帳-0010.pdf"));
    EXPECT_TRUE(printers.jobs.back().printer.name.isEmpty());
}

} // namespace
} // namespace zf::test

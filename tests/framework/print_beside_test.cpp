#include "core/files.h"
#include "framework/test_windows.h"
#include "services/reports/printers.h"
#include "services/reports/report_runner.h"
#include "support/stand_ins.h"

namespace zf::test {
namespace {

/// F8 prints a page of 月報 on 倉庫 in a step of the window, as its print button would; F9 notes itself.
class PrintFromAWindow : public FrameworkTest {
protected:
    PrintFromAWindow()
    {
        writeFile(path("rpt/rpmonth.json"),
                  R"({"extends": "list", "title": "月報", "columns": [{"title": "代號", "field": "goodno"}]})");
        open("testorder");
        run([this] {
            front().onKey(Qt::Key_F8, [] {
                Records rows(opitem::table);
                rows.append().set(opitem::goodno, "貨品1");
                printDocument(layOut({.layout = "rpmonth", .rows = rows}), {}, "倉庫");
            });
            front().onKey(Qt::Key_F9, [this] { pressed << "F9"; });
        });
    }

    QStringList pressed;
};

TEST_F(PrintFromAWindow, APrinterThatHangsIsGivenUpAtTheJobsDeadlineToldByWhetherItHadThePagesAndTheWindowGoesOn)
{
    besideDeadlineScale = 1.0 / 31; // the spooler's thirty-one seconds for one page end after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    for (const bool hadThePages : {true, false}) {
        SCOPED_TRACE(hadThePages ? "hanging once the printer had the pages" : "hanging while it was looked for");
        RecordingPagePrinters printers;
        (hadThePages ? printers.hangsOn : printers.findingHangsOn) = "月報";
        press(Qt::Key_F8);
        press(Qt::Key_F9);
        EXPECT_THAT(pressed, IsEmpty()) << "a key waits for the printer";
        // Only the deadline ends the hang; the printer lets go by itself after ten seconds, which then ends the wait.
        QStringList told;
        ASSERT_TRUE(waitUntil([&] { return !(told += messages()).isEmpty() || printers.hang.callsInside() == 0; }));
        ASSERT_EQ(printers.hang.callsInside(), 1) << "the printer let go by itself before the deadline gave it up";
        EXPECT_THAT(told, ElementsAre(hadThePages ? "印表機 倉庫 沒有回應" : "無法列印到 倉庫"));
        EXPECT_THAT(std::exchange(pressed, {}), ElementsAre("F9")) << "the key goes on once the job is given up";
        printers.hang.release();
        waitForWorkBeside();
        run([] {});
        EXPECT_THAT(messages(), IsEmpty()) << "what the printer does after the give-up is not told again";
        EXPECT_TRUE(printers.jobs.empty());

        printers.hangsOn.clear();
        printers.findingHangsOn.clear();
        press(Qt::Key_F8);
        ASSERT_EQ(printers.jobs.size(), 1) << "the next print goes out";
        EXPECT_EQ(printers.jobs[0].printer.name, "倉庫");
        EXPECT_THAT(messages(), IsEmpty());
    }
}

} // namespace
} // namespace zf::test

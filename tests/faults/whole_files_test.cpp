/*
 * Checks that a failed write to a settings, key, layout, program or export file is reported and
 * leaves the earlier file as it was. Each case prepares its window or file, then runs the same
 * write twice: first under a FailingDisk, then with the disk whole. The second run shows that the
 * step really writes the file and that the failure did not block another try.
 */
#include "core/files.h"
#include "failing_disk.h"
#include "report/designer/layout_draft.h"
#include "report/export/exports.h"
#include "script/program_editor.h"
#include "services/reports/report_runner.h"
#include "support/clerk.h"

#include <QAction>
#include <QLabel>

namespace zf::test {
namespace {

class WholeFiles : public WindowTest {
protected:
    /// The file's bytes, or a note that there is none: a file left empty must not pass for a missing one.
    QByteArray content(const QString& file) const
    {
        return QFile::exists(path(file)) ? readFile(path(file)) : QByteArray("(none)");
    }

    void useTool(const QString& name)
    {
        // The action is looked up while its window is in front, before run() is called; the name
        // must exist there.
        run([action = frontWidget().findChild<QAction*>(name)] { action->trigger(); });
    }
    static QString editorMessage() { return frontWidget().findChild<QLabel*>("message")->text(); }
};

TEST_F(WholeFiles, AWriteThatCannotCompleteSaysSoAndLeavesTheOldFile)
{
    // The write step runs twice after a single begin, so it must be repeatable without fresh
    // preparation.
    const struct {
        QString file;
        /// Up to the step that writes.
        std::function<void()> begin;
        /// What it said; a thrown Error counts as said.
        std::function<QString()> write;
        // Runs after both attempts; here only the program editor needs it, to be closed.
        std::function<void()> end;
    } cases[] = {
        {"sysinit.ovl",
         [&] {
             open("setstmark");
             fill("_xbkdir", "ELSEWHERE");
         },
         [&] {
             click("okbtn");
             return messages().join(u'|');
         },
         [] {}},
        {"sysinit.key", [&] { QFile::remove(path("sysinit.key")); },
         [] {
             // The key file was removed beforehand, so a failed write must leave none and the
             // second must create it.
             settings().update([](Settings& s) { s.set(param::gatewayPassword, "secret"); });
             return QString();
         },
         [] {}},
        {"rpt/list.json", [] {},
         [] {
             report::LayoutDraft draft("list");
             draft.set({}, {{"note", "changed"}});
             draft.save();
             return QString();
         },
         [] {}},
        {"prg/plabelcset.prg",
         [&] {
             run([&] { editProgram(path("prg/plabelcset.prg")); });
             type("// changed");
         },
         [&] {
             useTool("save");
             return editorMessage();
         },
         [&] { press(Qt::Key_Escape); }},
        {"export.htm", [&] { writeFile(path("export.htm"), "an earlier export"); },
         [&] {
             report::exportHtml(layOut({"list", Records(ctm::table), {}}), path("export.htm"));
             return QString();
         },
         [] {}},
    };
    for (const auto& [file, begin, write, end] : cases) {
        SCOPED_TRACE(file.toStdString());
        begin();
        // Read after begin(), which may itself write or remove the file.
        const QByteArray before = content(file);
        // Brings both ways of reporting, a returned message and a thrown Error, to one text.
        const auto attempt = [&] {
            try {
                return write();
            } catch (const Error& error) {
                return error.message();
            }
        };
        {
            // Full from the first write on, so that a second way of writing the file would fail as
            // well.
            const FailingDisk disk(path(), 1, FailingDisk::Failure::Full);
            EXPECT_THAT(attempt(), HasText("無法寫入檔案"));
            // Asked inside the block, because the state goes with the disk object.
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_EQ(content(file), before);
        const QFileInfo written(path(file));
        // Looks for names such as "export.htm.*", hidden ones included.
        EXPECT_THAT(written.dir().entryList({written.fileName() + ".*"}, QDir::Files | QDir::Hidden), IsEmpty())
            << "a temporary file is left beside it";

        EXPECT_THAT(attempt(), testing::Not(HasText("無法寫入")));
        EXPECT_NE(content(file), before) << "the write changes the file when the disk lets it";
        messages();
        end();
    }
}

} // namespace
} // namespace zf::test

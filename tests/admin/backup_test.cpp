/*
 * Runs backups and restores on real files in a firm's folder and checks both what the program says
 * and what the copies hold. The fixture adds customer A, so a test that adds B after a backup can
 * tell old data from new by whether B is there. Answers are queued before the call that asks for
 * them, and reading the messages or notices empties them, which is why some reads throw their
 * result away. Settings stay in memory while the program runs, so a restart comes before any check
 * of what a restore put on disk.
 */
#include "admin/maintenance/backup.h"
#include "admin/maintenance/file_swap.h"
#include "core/clock.h"
#include "core/files.h"
#include "schema/data_folder.h"
#include "support/firm.h"

#include <thread>

namespace zf::test {
namespace {

// Both directions ask this before they judge the folders: even a copy that is then refused has
// asked it first.
const QString everybodyOut = "請確定其他人員已離開系統，以免造成資料的流失";
const QString backedUp = "資料庫備份完成，請重新進入系統";
const QString restored = "資料庫還原成功，請重新進入系統";

class Backup : public FirmTest {
protected:
    Backup() { addCustomer("A"); }

    static void addCustomer(const QString& code) { db().insert(ctm::table, {{ctm::ctmno, code}}); }
    static QStringList customers() { return stored(ctm::table, {ctm::ctmno}); }
    // Opens the files in that folder separately from the program's own databases, so the result is
    // what the copy on disk holds.
    QStringList customersIn(const QString& folder) const
    {
        return textsOf(openDatabases(path(folder))->select(ctm::table), {ctm::ctmno});
    }

    /// What is said after the question.
    QString run(void (*copy)(const QString&, const QString&), const QString& from, const QString& to)
    {
        // Queued first, because the question comes up inside the call.
        willAnswer(Answer::Yes);
        copy(from, to);
        const QStringList said = messages();
        EXPECT_THAT(said, ElementsAre(everybodyOut, testing::_));
        // value() gives an empty string when there was no second message, so the caller's
        // comparison fails instead of the index running past the end.
        return said.value(1);
    }
};

TEST_F(Backup, BringsDataSettingsAndSecretsBack)
{
    settings().update([](Settings& s) {
        s.set(setting::companyName, "備份前");
        s.set(param::gatewayPassword, "secret");
    });
    // The backup clears loose files out of its target but leaves the dated folder alone, whose
    // name has the form that closing the books gives its own backups.
    writeFile(path("bak/stale.txt"), "x");
    makeFolder(path("bak/20240101_000000"));
    // Neither letter case nor a trailing backslash matters: these names must reach the folders
    // data and bak.
    EXPECT_EQ(run(backUpFolder, "DATA\\", "BAK"), backedUp);
    EXPECT_THAT(QDir(path("bak")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("20240101_000000", "cr.db", "cs.db", "ga.db", "rc.db", "sg.db", "st.db", "sysinit.key",
                            "sysinit.ovl"));

    addCustomer("B");
    settings().update([](Settings& s) { s.set(setting::companyName, "備份後"); });
    // With the key file gone too, the password read after the restart depends on the files that
    // the restore brings back.
    QFile::remove(path("sysinit.key"));
    EXPECT_EQ(run(restoreFolder, "bak", "data"), restored);
    EXPECT_THAT(customers(), ElementsAre("0000", "A"));
    // The running program still answers with the settings it had loaded; the restored ones count
    // from the next start.
    EXPECT_EQ(settings().text(setting::companyName), "備份後");
    EXPECT_FALSE(FileLock(path("data/presence.lock")).tryExclusive()) << "others still see this program";

    restart();
    EXPECT_EQ(settings().text(setting::companyName), "備份前");
    EXPECT_EQ(settings().text(param::gatewayPassword), "secret");
    EXPECT_THAT(filesIn(path("data")), ElementsAre("cr.db", "cs.db", "ga.db", "rc.db", "sg.db", "st.db"));
}

TEST_F(Backup, ARestoreFromDataAloneKeepsTheSettingsOfTheInstallation)
{
    settings().update([](Settings& s) { s.set(setting::companyName, "備份前"); });
    run(backUpFolder, "data", "bak");
    // Leaves only the databases in the backup. The restore must accept that and take back the
    // data, while name and password stay as they were last set.
    QFile::remove(path("bak/sysinit.ovl"));
    QFile::remove(path("bak/sysinit.key"));
    addCustomer("B");
    settings().update([](Settings& s) {
        s.set(setting::companyName, "備份後");
        s.set(param::gatewayPassword, "secret");
    });

    EXPECT_EQ(run(restoreFolder, "bak", "data"), restored);
    restart();
    EXPECT_THAT(customers(), ElementsAre("0000", "A"));
    EXPECT_EQ(settings().text(setting::companyName), "備份後");
    EXPECT_EQ(settings().text(param::gatewayPassword), "secret");
}

TEST_F(Backup, RefusesFoldersThatWouldLoseData)
{
    run(backUpFolder, "data", "bak");
    makeFolder(path("empty"));
    // A second name for the data folder: comparing the typed names alone would not find that
    // source and target are the same.
    QFile::link(path("data"), path("link"));
    makeFolder(path("torn"));
    copyFiles(path("bak"), path("torn"));
    // SQLite pages are powers of two from 512 bytes up, so 20,000 bytes end in the middle of a
    // page whatever the page size.
    QFile(path("torn/st.db")).resize(20'000);
    addCustomer("B");

    // Where two things are wrong, the row fixes which is told: with a source that does not exist
    // and a blank target, the blank one is. 資料庫存放目錄 is the backup's folder in both directions, the
    // target of a backup and the source of a restore. The path bak\.. leads back to the
    // installation's own folder.
    const struct {
        void (*copy)(const QString&, const QString&);
        QString from, to, said;
    } cases[] = {
        {backUpFolder, "nowhere", " ", "目錄不可為空白"},
        {backUpFolder, "nowhere", "bak", "資料庫來源目錄不存在"},
        {backUpFolder, "data", "nowhere", "資料庫存放目錄不存在"},
        {backUpFolder, "data", "link", "不可相同"},
        {backUpFolder, "data", "bak\\..", "不可為系統目錄"},
        {backUpFolder, "empty", "DATA", "不可為使用中的資料目錄"},
        {restoreFolder, "nowhere", "data", "資料庫存放目錄不存在"},
        {restoreFolder, "bak", "nowhere", "資料庫還原目錄不存在"},
        {restoreFolder, "bak", "BAK\\", "不可相同"},
        {restoreFolder, "bak", ".", "不可為系統目錄"},
        {restoreFolder, "empty", "data", "無法還原"},
        {restoreFolder, "torn", "data", "無法還原"},
    };
    for (const auto& [copy, from, to, said] : cases)
        EXPECT_THAT(run(copy, from, to), HasText(said));

    // A second presence in the data folder stands for another running program, even one that does
    // nothing, and is enough to stop the restore.
    const Presence idleProgram(path("data"));
    EXPECT_EQ(run(restoreFolder, " bak ", "data"), "bak資料被暫用，請確定其他人都退出系統");
    EXPECT_THAT(customers(), ElementsAre("0000", "A", "B"));
    EXPECT_THAT(customersIn("bak"), ElementsAre("0000", "A"));
}

TEST_F(Backup, LeavesTheEarlierBackupWholeWhenItFails)
{
    run(backUpFolder, "data", "bak");
    addCustomer("B");
    // The last file to arrive finds a folder in its place, when all the others have been swapped.
    writeFile(path("data/zz"), "x");
    // A folder with something in it cannot be replaced by renaming a file onto it. The databases
    // swapped before it must then be put back, so B may not show up in bak.
    makeFolder(path("bak/zz/inside"));

    EXPECT_EQ(run(backUpFolder, "data", "bak"), "data資料被暫用，請確定其他人都退出系統");
    EXPECT_THAT(customersIn("bak"), ElementsAre("0000", "A"));
    EXPECT_THAT(QDir(path("bak")).entryList({".swap*"}, QDir::Dirs | QDir::Hidden), IsEmpty());
}

TEST_F(Backup, DataThatDoesNotReadThroughDoesNotReplaceTheLastGoodBackup)
{
    settings().update([](Settings& s) { s.set(setting::backupFolder, "ZF\\"); });
    // One Yes for the manual backup, one for creating the weekday folders. Both targets then hold
    // a good copy for the cases below.
    willAnswer({Answer::Yes, Answer::Yes});
    backUpFolder("data", "bak");
    ASSERT_TRUE(backUpWeekday());
    ASSERT_THAT(messages(), ElementsAre(everybodyOut, backedUp, HasText("產生備份目錄"), HasText("備份完成")));
    notices();

    // The weekday backup needs no answer here, as its folder exists by now. It returns true even
    // for damaged data, so only the message tells of the damage.
    const struct {
        QString copy;
        std::function<void()> backUp;
    } cases[] = {
        {"bak",
         [&] {
             willAnswer(Answer::Yes);
             backUpFolder("data", "bak");
         }},
        {"drives/c/ZF/ERP/5/data", [] { EXPECT_TRUE(backUpWeekday()); }},
    };
    const QString data = path("data/st.db");
    const QByteArray whole = readFile(data);
    for (const auto& [copy, backUp] : cases) {
        SCOPED_TRACE(copy.toStdString());
        const QByteArray good = readFile(path(copy + "/st.db"));

        // The customers' page no longer says what kind of page it is; nothing that a start reads lies there.
        const qint64 pageSize = db().integer("PRAGMA st.page_size");
        // SQLite numbers pages from 1, so page p starts at (p - 1) * pageSize: with pages of 4096
        // bytes, page 5 starts at 16384.
        const qint64 page = db().integer("SELECT rootpage FROM st.sqlite_master WHERE name = 'ctm'");
        QByteArray spoilt = whole;
        // The first byte of a table's page gives its kind, and 0x7F is none of the kinds SQLite
        // knows.
        spoilt[(page - 1) * pageSize] = '\x7F';
        writeFile(data, spoilt);
        // Makes the program open the spoilt file afresh instead of going on with pages it has
        // already read.
        restart();

        backUp();
        EXPECT_THAT(messages().join(u'|'),
                    testing::AllOf(HasText("已損壞"), HasText("原有的備份保留不變"), HasText("st.db")));
        notices();
        EXPECT_EQ(readFile(path(copy + "/st.db")), good);
        EXPECT_THAT(customersIn(copy), ElementsAre("0000", "A"));

        writeFile(data, whole);
        restart();
    }
}

TEST_F(Backup, CopiesAllFilesAsOfOneMomentWhileOthersSave)
{
    const std::jthread clerk([other = otherWorkstation()](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Both rows are saved in one transaction, so a copy of a single moment has as many
            // suppliers as cash entries. A copy that took one table before a save and the other
            // after it would differ by one.
            other->transaction([&] {
                other->insert(sup::table, {{sup::supno, "S"}});
                other->insert(cash::table, {{cash::tradeno, "C"}});
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(run(backUpFolder, "data", "bak"), backedUp);
        // Lives for one round only, so the copy is closed again before the next backup replaces
        // it.
        const auto copy = openDatabases(path("bak"));
        EXPECT_EQ(copy->count(sup::table), copy->count(cash::table));
    }
}

TEST_F(Backup, FillsTheFolderOfTheWeekday)
{
    writeFile(path("prg/own.prg"), "//");
    settings().set(setting::backupFolder, "DE_ZODE\\");
    // The No makes the first call return false without creating folders, so the second call has to
    // ask again.
    willAnswer({Answer::No, Answer::Yes});
    EXPECT_FALSE(backUpWeekday(RootShown::Bracketed));
    EXPECT_TRUE(backUpWeekday());
    EXPECT_THAT(messages(), ElementsAre("備份目錄不存,產生備份目錄[C:\\DE_ZODE\\ERP]",
                                        "備份目錄不存,產生備份目錄C:\\DE_ZODE\\ERP", "備份完成,請離開系統,重新進入!"));
    EXPECT_THAT(notices(),
                testing::IsSupersetOf({"資料整理中>1--2--3--4--5--6--7--OK", "資料整理中>1>>2>>3--4--5--6--7--OK",
                                       "資料整理中>1>>2>>3>>4>>5>>6>>7>>OK"}));
    const QString root = "drives/c/DE_ZODE/ERP/";
    EXPECT_THAT(QDir(path(root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), testing::SizeIs(7));
    // Folder 5 is Friday: days count from Monday as 1.
    EXPECT_THAT(customersIn(root + "5/data"), ElementsAre("0000", "A"));
    EXPECT_TRUE(QFile::exists(path(root + "5/sysinit.ovl")));
    EXPECT_TRUE(QFile::exists(path(root + "5/prg/own.prg")));

    QFile::remove(path("prg/own.prg"));
    // A week later the same folder is due. It exists, so nothing is asked, and it is replaced
    // rather than added to: the deleted own.prg disappears from the copy as well.
    clock::fix(today().addDays(7).startOfDay());
    EXPECT_TRUE(backUpWeekday());
    EXPECT_THAT(messages(), testing::SizeIs(1));
    EXPECT_FALSE(QFile::exists(path(root + "5/prg/own.prg")));
}

TEST_F(Backup, TakesAFolderForItsDrive)
{
    for (const QString& missing : {QString("Z"), path("stick"), QString()}) {
        settings().set(setting::backupDrive, missing);
        EXPECT_FALSE(backUpWeekday());
        EXPECT_THAT(messages(), ElementsAre("設定備份磁碟不存在,請檢查設定"));
    }

    makeFolder(path("stick"));
    settings().set(setting::backupDrive, path("stick/"));
    settings().set(setting::backupFolder, "");
    // A Sunday, which goes to folder 7, not 0.
    clock::fix(QDate(2024, 5, 26).startOfDay());
    willAnswer(Answer::Yes);
    EXPECT_TRUE(backUpWeekday());
    EXPECT_THAT(messages(), testing::SizeIs(2));
    EXPECT_THAT(customersIn("stick/7/data"), ElementsAre("0000", "A"));
}

} // namespace
} // namespace zf::test

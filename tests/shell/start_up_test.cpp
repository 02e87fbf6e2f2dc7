/*
 * Follows the program from its start to the launcher, a maintenance window or an early end with a
 * message. Each test prepares settings, files or tables, calls start() and reads the messages and
 * the front window. start() stores the settings when an installation is open, so files to be found
 * damaged are written after it has closed, and restart() opens it again to inspect the result.
 * Covered are damaged files, the slip rebuild, version updates, log archiving and parameters
 * adjusted at the start.
 */
#include "core/big5.h"
#include "core/files.h"
#include "schema/data_folder.h"
#include "services/product.h"
#include "services/text_gateway.h"
#include "shell/shell_test.h"
#include "shell/start_up/log_archive.h"

#include <QDir>

namespace zf::test {
namespace {

class StartUp : public ShellTest {
protected:
    static void addSlips(std::initializer_list<std::pair<const char*, const char*>> slips)
    {
        for (const auto& [number, customer] : slips)
            db().insert(outp::table, {{outp::tradeno, number}, {outp::ctmno, customer}});
    }

    // Tops the log up to the given total, counting rows already there. One transaction spares a
    // commit for each of the thousands of rows.
    static void fillLog(int rows)
    {
        Database& log = installation().log.database();
        log.transaction([&] {
            for (int count = log.count(sysapplog::table); count < rows; ++count)
                log.insert(sysapplog::table, {{sysapplog::sysname, "客戶\"A\""}, {sysapplog::rem, "remark"}});
        });
    }

    static constexpr auto versionQuestion = "請確認已先作備份及所有使用者已離線,是否繼續";
};

TEST_F(StartUp, AnEmptyFolderLandsOnTheLauncherAndOnlyTheExitEndsIt)
{
    // Closed first, or start() would store the old settings into the emptied folder.
    closeInstallation();
    QDir(path()).removeRecursively();
    start();
    EXPECT_EQ(frontName(), "funstga8x6");
    EXPECT_EQ(mainWindow()->windowTitle(),
              QString("公司名稱:我的公司   軟體版本:V%1(進銷存會計系統)").arg(product::version));
    EXPECT_EQ(menuBar().actions().size(), 17);
    EXPECT_TRUE(QFile::exists(path("prg/scr_funstga.prg")));

    // Closing the main window is refused; only the menu's exit ends the program, and it takes the
    // open customer window with it.
    run([] { mainWindow()->close(); });
    EXPECT_TRUE(mainWindow()->isVisible());
    menu("基本", {"客戶基本資料管理系統"});
    menu("維護", {"結束系統作業"});
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(StartUp, AnUnknownEditionOrDamagedSettingsEndWithAMessage)
{
    settings().set(param::accountingEdition, '1');
    settings().set(param::combinedEdition, '0');
    start();
    EXPECT_FALSE(isRunning() || succeeded);
    EXPECT_THAT(messages(), ElementsAre(HasText("版別 100")));

    // The failed start must have closed the installation, or the next start() would store good
    // settings over this damage.
    writeFile(path("sysinit.ovl"), "?");
    start();
    EXPECT_FALSE(isRunning() || succeeded);
    EXPECT_THAT(messages(), ElementsAre(HasText("設定檔已損壞")));
}

TEST_F(StartUp, ALostOrDamagedKeyOrLockIsSaidWithWhatToDo)
{
    // A password has to be stored with the original key, so that the cases below have something
    // that can no longer be read.
    settings().update([](Settings& s) { s.set(param::gatewayPassword, "secret"); });
    const QByteArray key = readFile(path("sysinit.key"));
    const struct {
        QString file;
        std::optional<QByteArray> content;
        QString said;
    } cases[] = {
        {"sysinit.key", std::nullopt, "找不到金鑰檔"},
        {"sysinit.key", "short", "sysinit.key 已損壞"},
        {"sysinit.key", QByteArray(key.size(), 'k'), "sysinit.key 不是加密密碼時所用的"},
        {"data/presence.lock", "damaged", "presence.lock 已損壞:請所有工作站都離開系統後刪除此檔"},
    };
    for (const auto& [file, content, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        QFile::remove(path(file));
        if (content)
            writeFile(path(file), *content);
        start();
        // A key problem costs only the stored passwords, so the program runs on and the gateway
        // repeats the reason when used. A damaged lock ends the start, since the other stations
        // can't be known.
        if (file == "sysinit.key") {
            EXPECT_THAT(messages(),
                        ElementsAre(testing::AllOf(HasText(said), HasText("請放回原有的金鑰檔,或重新輸入密碼"))));
            EXPECT_EQ(settings().text(param::gatewayPassword), "") << "to be typed anew";
            EXPECT_THAT(errorOf([] { gatewayRequest("SmSend.asp", {}); }), HasText(said));
            run(endProgram);
        } else {
            EXPECT_FALSE(isRunning() || succeeded);
            EXPECT_THAT(messages(), ElementsAre(HasText(said)));
        }
        QFile::remove(path(file));
        // The key is put back for the next case; the lock file just stays deleted.
        if (file == "sysinit.key")
            writeFile(path(file), key);
        restart();
    }
}

TEST_F(StartUp, TheMarkerRunsTheConsoleOnceEvenOnDamagedData)
{
    closeInstallation();
    // An empty file is enough as the marker. It is gone after the start, so the next one takes the
    // usual way.
    writeFile(path("sysinit.exe"), {});
    writeFile(path("data/st.db"), "damaged");
    start();
    EXPECT_EQ(opened(), "apptool");
    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(QFile::exists(path("sysinit.exe")));
}

TEST_F(StartUp, TheRebuildKeepsTheFirstSlipOfEachNumberAndRunsOnce)
{
    // The unique index would reject the second S2 below.
    db().execute("DROP INDEX outpn"); // As in data from before the numbers were unique.
    addSlips({{"S2", "first"}, {"S1", "only"}, {"S2", "second"}});
    settings().set(param::slipsRebuilt, false);
    {
        // Stands for another station at work: the rebuild must not run until this scope ends.
        const Presence other(path("data"));
        start();
        EXPECT_THAT(messages(), ElementsAre("銷貨單系統目前仍有使用者未離線,請確認後再執行!"));
    }
    // A finished rebuild ends the program; the start after it finds the work done and reaches
    // normal running.
    start();
    EXPECT_FALSE(isRunning());
    EXPECT_THAT(messages(), ElementsAre("銷貨單重整完成,請重新進入系統"));
    start();
    EXPECT_TRUE(isRunning());
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno}), ElementsAre("S1|only", "S2|first"));
}

TEST_F(StartUp, AnInterruptedRebuildLosesNothingAndIsTriedAgain)
{
    addSlips({{"S2", "a"}, {"S1", "b"}});
    // Makes every insert into the slip table fail, which breaks the rebuild off midway.
    db().execute("CREATE TRIGGER full_disk BEFORE INSERT ON outp BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    settings().set(param::slipsRebuilt, false);
    start();
    EXPECT_THAT(messages(), ElementsAre(HasText("disk full")));
    restart();
    // Still in the order of entry, not sorted by number: the old table is back as it was. The
    // parameter stays 0, so a later start tries again.
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S2", "S1"));
    EXPECT_EQ(settings().text(param::slipsRebuilt), "0");
}

TEST_F(StartUp, ANewVersionIsRecordedOnlyOnceTheStructureIsCurrent)
{
    settings().set(setting::upgradedVersion, "07.00.0001");
    // A missing column makes the structure out of date, so agreeing to the update is not enough to
    // record the version.
    db().execute("ALTER TABLE stock DROP COLUMN stname");
    willAnswer(Answer::No);
    start();
    EXPECT_FALSE(isRunning());
    EXPECT_THAT(messages(), ElementsAre(versionQuestion, "請重新確認後再執行本系統!"));

    willAnswer(Answer::Yes);
    start();
    EXPECT_EQ(opened(), "autondx");
    EXPECT_THAT(messages(), ElementsAre(versionQuestion, HasText("尚未更新")));
    click("結束");

    willAnswer(Answer::Yes);
    start();
    // Brings the structure up to date while autondx is open; the version is then recorded, and the
    // following start asks nothing.
    buildDatabases(db());
    EXPECT_EQ(opened(), "autondx");
    EXPECT_THAT(messages(), ElementsAre(versionQuestion, QString("版本已更新為") + product::version));
    click("結束");
    start();
    EXPECT_EQ(frontName(), "funstga8x6");
}

TEST_F(StartUp, MaintenanceCanBeSwitchedOff)
{
    // An unrecorded version and a pending rebuild would each hold up the start; the switch passes
    // over both.
    settings().set(setting::upgradedVersion, "");
    settings().set(param::slipsRebuilt, false);
    settings().set(param::skipStartUpMaintenance, true);
    start();
    EXPECT_EQ(frontName(), "funstga8x6");
}

TEST_F(StartUp, TheLogIsArchivedBeyondTenThousandRowsUnlessItIsInUse)
{
    const QString archive = path("upd/applog20240524_10.csv");
    settings().set(param::operationLog, true);
    // Exactly 10,000 rows are not yet too many. The launcher's entry comes after the check, so the
    // archive waits for a later start.
    fillLog(10'000);
    start(); // The launcher's entry is row 10001.
    click("結束");
    EXPECT_FALSE(QFile::exists(archive));

    restart();
    {
        FileLock reader(OperationLog::path());
        reader.tryShared();
        // No means wait and try again, which asks a second time as the reader still holds the
        // lock; Yes leaves the log for the next start. Hence two messages and no archive.
        willAnswer({Answer::No, Answer::Yes});
        archiveFullLog();
        EXPECT_EQ(messages(), QStringList(2, "異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"));
        EXPECT_FALSE(QFile::exists(archive));
    }
    start();
    // The log was emptied into the archive, and the one row is the launcher's new entry.
    EXPECT_EQ(installation().log.database().count(sysapplog::table), 1);
    const QStringList lines = big5::decode(readFile(archive)).split("\r\n", Qt::SkipEmptyParts);
    // 10,001 archived rows and the heading.
    ASSERT_EQ(lines.size(), 10'002);
    EXPECT_EQ(lines[0], "datadate,sysname,tradeno,starttime,cmdname,hostid,osuser,dbuser,okmark,transnote");
    // Every field is quoted and a quote inside is doubled, so 客戶"A" becomes "客戶""A""".
    EXPECT_EQ(lines[1], R"("","客戶""A""","","","","","","","","")");
}

TEST_F(StartUp, TheStationsExtensionIsTheParametersOnlyWhileCallersAreIdentified)
{
    // The same stored " 27" is trimmed to 27 in mode 3 and ignored in mode 0.
    for (const auto& [mode, expected] : {std::pair{'3', "27"}, {'0', ""}}) {
        restart();
        settings().set(param::callerModule, mode);
        settings().set(param::extension, " 27");
        start();
        EXPECT_EQ(session().telephoneExtension, expected);
        click("結束");
    }
}

TEST_F(StartUp, TheUnitModuleChoosesTheSalesSlip)
{
    // The start corrects the stored layout: with the module on, 2 becomes 6; with it off, 6 falls
    // back to 0, while 3 is kept.
    for (const auto& [module, stored, expected] : {std::tuple{true, '2', '6'}, {false, '6', '0'}, {false, '3', '3'}}) {
        restart();
        settings().set(param::unitConversionModule, module);
        settings().set(param::slipLayout, stored);
        start();
        EXPECT_EQ(settings().flag(param::slipLayout), expected);
        click("結束");
    }
}

} // namespace
} // namespace zf::test

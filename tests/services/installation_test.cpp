/*
 * Starts the program again on a firm folder that was damaged, edited or half set up, and checks
 * what it repairs, refuses or keeps. The later tests store settings and log entries and look at
 * what reached the disk. All three groups are aliases of FirmTest, whose folder, database and
 * settings are changed first and then read back, mostly after restart().
 */
#include "core/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using Start = FirmTest;

TEST_F(Start, AnInterruptedFirstStartIsFinishedByTheNext)
{
    const QStringList warehouses = stored(stock::table, {stock::stno});
    // With sysinit.new present and both the settings and ga.db gone, the folder looks like a first
    // start that stopped halfway.
    writeFile(path("sysinit.new"), {});
    QFile::remove(path(Settings::fileName));
    QFile::remove(path("data/ga.db"));
    restart();
    EXPECT_EQ(stored(stock::table, {stock::stno}), warehouses);
    EXPECT_EQ(settings().text(param::slipHead), "S");
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_FALSE(QFile::exists(path("sysinit.new")));
}

TEST_F(Start, AMissingOrDamagedFileIsNamedAndNotOverwritten)
{
    for (const QString file : {"sysinit.ovl", "data/st.db", "data/cs.db"}) {
        const QByteArray sound = readFile(path(file));
        const QString name = QFileInfo(file).fileName();
        QFile::remove(path(file));
        EXPECT_THAT(errorOf([this] { restart(); }), HasText(name));
        EXPECT_FALSE(QFile::exists(path(file)));

        const QByteArray rubbish(5000, 'x');
        writeFile(path(file), rubbish);
        EXPECT_THAT(errorOf([this] { restart(); }), HasText(name));
        EXPECT_EQ(readFile(path(file)), rubbish);
        // The sound bytes go back before the next round, or its restart would fail on this file
        // and name the wrong one.
        writeFile(path(file), sound);
    }
}

TEST_F(Start, AnEditedLayoutSurvivesAndADeletedOneComesBack)
{
    writeFile(path("rpt/list.json"), "{}");
    QFile::remove(path("rpt/document.json"));
    restart();
    EXPECT_EQ(readFile(path("rpt/list.json")), "{}");
    EXPECT_TRUE(QFile::exists(path("rpt/document.json")));
}

using SettingsFile = FirmTest;

TEST_F(SettingsFile, AStoreKeepsWhatOtherWorkstationsHaveStored)
{
    Settings elsewhere = Settings::read(path());
    // Both copies were read before either store, so an update that wrote back its whole stale copy
    // would lose the X or the Y.
    elsewhere.update([](Settings& theirs) { theirs.set(param::slipHead, "X"); });
    settings().update([](Settings& ours) { ours.set(param::receiptHead, "Y"); });
    restart();
    EXPECT_EQ(settings().text(param::slipHead) + settings().text(param::receiptHead), "XY");
}

TEST_F(SettingsFile, PositionsCountBig5Bytes)
{
    // Each character takes two bytes in Big5, so a width of 4 holds 台斤 and cuts off 兩.
    settings().write('1', 307, 4, "台斤兩");
    EXPECT_EQ(settings().text(param::sixteenthsUnit), "台斤");
    EXPECT_EQ(settings().text(param::costRule), "1");
}

TEST_F(SettingsFile, PasswordsAreNotStoredInTheClear)
{
    settings().update([](Settings& ours) {
        ours.set(setting::ftpPassword, "ftp-secret");
        ours.set(param::gatewayPassword, "sms-secret");
    });
    EXPECT_FALSE(readFile(path(Settings::fileName)).contains("-secret"));
    restart();
    EXPECT_EQ(settings().text(setting::ftpPassword) + settings().text(param::gatewayPassword), "ftp-secretsms-secret");
}

using Log = FirmTest;

TEST_F(Log, SwitchedOnWhileRunningItMakesItsTableAndOutlivesARollback)
{
    logOperation({"關閉時"});
    settings().set(param::operationLog, true);
    // errorOf takes up the Error after the rollback, so the test can go on to read the log's
    // database.
    errorOf([] {
        db().transaction([] {
            logOperation({"銷貨", "S00001", "savebtn", "START"});
            throw Error("失敗");
        });
    });
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table),
                        {sysapplog::sysname, sysapplog::tradeno, sysapplog::cmdname, sysapplog::okmark}),
                ElementsAre("銷貨|S00001|存檔|START"));
}

} // namespace
} // namespace zf::test

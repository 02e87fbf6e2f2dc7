/*
 * Drives the data maintenance, start-up check, backup, restore, number adjustment and technician's
 * console windows as a user would, by filling fields and clicking or typing. The expected results
 * are read back from messages, tables, settings and files. Two fixtures prepare the ground: one
 * adds two goods rows and wraps the maintenance panel, the other closes the databases and opens
 * the console. Within a test the steps share one installation, so a later expectation often rests
 * on rows or windows left by an earlier step.
 */
#include "core/files.h"
#include "platform/odbc.h"
#include "services/numbering.h"
#include "services/product.h"
#include "shell/start_up/maintenance.h"
#include "support/clerk.h"
#include "support/stand_ins.h"

#include <QFileDialog>

namespace zf::test {
namespace {

class Maintenance : public WindowTest {
protected:
    // Together with the DISC row that is already stored, these two give the three goods rows that
    // later tests count to show that nothing was removed.
    Maintenance()
    {
        for (const char* code : {"A", "B"})
            db().insert(goods::table, {{goods::goodno, code}});
    }

    /// What the panel says to that entry and button.
    QString operate(const QString& entry, const QString& button)
    {
        // Successive calls reuse a panel that is still in front. After an entry that closes it, or
        // with another window in front, a new panel is opened.
        if (frontName() != "autondx")
            open("autondx");
        fill("暫存目錄", entry);
        click(button);
        return messages().join(u'|');
    }

    static QStringList goodsList() { return stored(goods::table, {goods::goodno, goods::goodname}); }
};

// The first character of an entry selects how it is read: @ runs the rest as a command, and #
// names a table, up to the next @, on which the rest is run. A plain word such as ZAP is matched
// with its case.
TEST_F(Maintenance, RunsTypedCommandsAsPrograms)
{
    // The script builds S42, but the message reads 42, so the leading S does not reach the text
    // that messages() gives. The command is echoed without its @.
    EXPECT_EQ(operate("@n = 2; msgbox('S' + n * 21)", "執行維護"),
              "42|完成n = 2; msgbox('S' + n * 21)指令,請繼續<@QUIT結束>");
    EXPECT_THAT(operate("@touch x", "執行維護"), HasText("SyntaxError"));
    EXPECT_EQ(operate("@quit", "執行維護"), "結束資料維護");
    EXPECT_EQ(frontName(), "autondx");

    // The a@b value shows that just the first @ after the table name separates; later ones stay in
    // the command. The goods list checked afterwards still has its three rows, so neither the
    // upper-case remove entry nor the lower-case zap empties the table.
    for (const QString entry :
         {"#goods@table.replace('goodname', 'a@b', 'goodno', 'B')", "#GOODS@table.remove()", "zap"})
        EXPECT_EQ(operate(entry, "執行維護"), "資料索引完成");
    EXPECT_THAT(goodsList(), ElementsAre("DISC|全單折扣", "A|", "B|a@b"));
    // In capitals the same word does empty the goods table and closes the panel, although the
    // message is the one that zap gave.
    EXPECT_EQ(operate("ZAP", "執行維護"), "資料索引完成");
    EXPECT_THAT(goodsList(), IsEmpty());
    EXPECT_EQ(frontName(), "");
}

TEST_F(Maintenance, SaysWhyItDidNothing)
{
    EXPECT_THAT(operate("SMP\\", "結構更新"), HasText("資料維持原狀"));
    {
        // Stands for a second program using the data folder until the block ends. While it exists
        // both operations are refused and the panel closes.
        const Presence idleProgram(path("data"));
        for (const auto& [entry, button] : {std::pair{"NEW", "結構更新"}, {"ZAP", "執行維護"}}) {
            EXPECT_EQ(operate(entry, button), "資料庫:ST使用中,請離線後,確認無使用者正在使用");
            EXPECT_EQ(frontName(), "");
        }
        EXPECT_THAT(goodsList(), testing::SizeIs(3));
    }
    // The other program's presence ended with the block above, so the structure update can now go
    // through.
    EXPECT_EQ(operate("BAK\\", "結構更新"), "資料結構更新完成");

    // Here the obstacle is a window of this same program: operate() opens the panel on top of it,
    // and ZAP is refused with a different message.
    open("usermark");
    EXPECT_EQ(operate("ZAP", "執行維護"), "本系統目前有使用使用中,請使用者離線後,再執行");
    EXPECT_THAT(goodsList(), testing::SizeIs(3));
}

TEST_F(Maintenance, CheckingAFolderEndsTheProgramBeforeTheVersionIsRecorded)
{
    settings().set(setting::upgradedVersion, "old");
    for (const auto& [folder, said] : {std::pair{"nowhere", "資料儲存位置錯誤"}, {"data", "資料檢核完成"}}) {
        // Starts as true, so that the false expected below can come only from the return value of
        // the start-up maintenance.
        bool goesOn = true;
        // The answers are queued before the maintenance runs. Of the two clicks that follow, the
        // first is checked for the confirmation question and the second for the outcome.
        willAnswer({Answer::Yes, Answer::No, Answer::Yes});
        run([&] { goesOn = runStartUpMaintenance(); });
        EXPECT_THAT(operate(folder, "image1"), HasText(QString("確定檢核%1資料").arg(folder)));
        EXPECT_THAT(operate(folder, "image1"), HasText(said));
        EXPECT_FALSE(goesOn);
        EXPECT_EQ(settings().text(setting::upgradedVersion), "old");
    }
}

TEST_F(Maintenance, BacksUpAndRestoresTheFoldersItOffers)
{
    willAnswer({Answer::Yes, Answer::Yes});
    // The order matters: the backup is taken with A and B present, and the restore then has to
    // bring back what was removed in between.
    for (const char* window : {"pbackup", "preduce"}) {
        open(window);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre(testing::_, HasText("請重新進入系統")));
        // A is deleted after the backup and B after the restore. The final list holds A again but
        // not B, which shows that the restore returned the saved rows.
        db().remove(goods::table, goods::goodno == (frontName() == "pbackup" ? "A" : "B"));
        click("quitbtn");
    }
    EXPECT_THAT(goodsList(), ElementsAre("DISC|全單折扣", "A|"));
}

TEST_F(Maintenance, TakesTheFolderPickedAndNoneWhenThePickIsCancelled)
{
    makeFolder(path("stick"));
    open("pbackup");
    for (const bool picked : {true, false}) {
        click("scmdbtn2");
        auto& dialog = dynamic_cast<QFileDialog&>(frontWidget());
        EXPECT_EQ(dialog.windowTitle(), "請選擇一磁碟目錄");
        // Canonical paths are compared because the test folder may be reached through a symbolic
        // link, which would make equal folders look different.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(path()).canonicalPath());
        run([&] {
            if (picked) {
                dialog.setDirectory(path("stick"));
                // QFileDialog declares accept() protected while QDialog has it public. The call is
                // virtual, so the file dialog's own accept still runs.
                static_cast<QDialog&>(dialog).accept();
            } else {
                dialog.reject();
            }
        });
        // The window stays open for both rounds, so the empty text after the cancelled pick shows
        // that the folder of the first round is not used again.
        EXPECT_EQ(text("getkey2"), picked ? path("stick") : "");
        willAnswer(Answer::Yes);
        click("okbtn");
        EXPECT_THAT(messages(),
                    ElementsAre(testing::_, picked ? "資料庫備份完成，請重新進入系統" : "目錄不可為空白，請輸入"));
    }
    EXPECT_TRUE(QFile::exists(path("stick/st.db")));
}

TEST_F(Maintenance, AdjustsTheNumbersOfAPeriod)
{
    // Month numbers are four digits of period followed by four of serial, so 13050002 is the
    // second of period 1305.
    for (const char* number : {"13040009", "13050002"})
        db().insert(oseqno::table, {{oseqno::seqno, number}});
    db().insert(ibseqno::table, {{ibseqno::seqno, "13050004"}});
    open("chgtradeno");
    EXPECT_FALSE(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    click("搜尋資料");
    EXPECT_THAT(messages(), ElementsAre("請輸入年月或年月日"));
    // Three digits are too short to name a month and find nothing. The six digits tried next find
    // the rows of 1305 by their first four.
    fill("年月或年月日", "130");
    click("搜尋資料");
    EXPECT_EQ(text("銷貨單號"), "");
    fill("年月或年月日", "130524");
    click("搜尋資料");
    EXPECT_THAT((QStringList{text("銷貨單號"), text("銷退單號"), text("進退單號")}),
                ElementsAre("13050002", "", "13050004"));

    for (const char* kind : {"銷貨單號", "銷退單號", "進貨單號", "進退單號"})
        fill(kind, "13050100");
    for (const char* tick : {"chkbox1", "chkbox2", "chkbox3"})
        click(tick);
    // Sales have a row for 1305 and are changed without a question. The two ticked kinds without a
    // row ask in turn: sales returns get Yes, purchases No.
    willAnswer({Answer::Yes, Answer::No});
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("無此日期資料,是否新增", "無此日期資料,是否新增", "更新完成"));
    QStringList next;
    for (const TextField& counter : {oseqno::seqno, obseqno::seqno, iseqno::seqno, ibseqno::seqno})
        next << periodNumber(counter, {}, "1305", 4, Draw::Peek);
    // The next numbers tell the four cases apart: 0101 after an updated and after an added row,
    // 0001 where adding was declined, and 0005 where the unticked kind kept 13050004.
    EXPECT_THAT(next, ElementsAre("13050101", "13050101", "13050001", "13050005"));
}

TEST_F(Maintenance, AdjustsTheNumbersOfADayAndMatchesAMonthOnItsFirstFourCharacters)
{
    for (const char* number : {"0113052403", "0113052502"})
        db().insert(oseqno::table, {{oseqno::seqno, number}});
    // Purchases hold both a day number and a month number, and the purchase returns just a month
    // number, so a search by day must leave the last field empty.
    for (const char* number : {"0113052401", "13050007"})
        db().insert(iseqno::table, {{iseqno::seqno, number}});
    db().insert(ibseqno::table, {{ibseqno::seqno, "13050001"}});
    const auto shown = [] {
        return QStringList{text("銷貨單號"), text("銷退單號"), text("進貨單號"), text("進退單號")};
    };

    open("chgtradeno");
    click("opkey1/年月日");
    fill("年月或年月日", "01130524");
    click("搜尋資料");
    EXPECT_THAT(shown(), ElementsAre("0113052403", "", "0113052401", ""));
    // A year of date numbers begins like a month: the first row of that year is found.
    click("opkey1/年月");
    fill("年月或年月日", "0113");
    click("搜尋資料");
    EXPECT_THAT(shown(), ElementsAre("0113052403", "", "0113052401", ""));

    // The numbers' own first eight characters choose the rows, not the key searched for.
    click("opkey1/年月日");
    // Day 01130525 has the row 0113052502, which becomes 0113052505. Day 01130526 has none, so the
    // purchase number asks once and is added beside the existing rows.
    fill("銷貨單號", "0113052505");
    fill("進貨單號", "0113052610");
    click("chkbox1");
    click("chkbox3");
    willAnswer(Answer::Yes);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("無此日期資料,是否新增", "更新完成"));
    EXPECT_EQ(frontName(), "");
    EXPECT_THAT(stored(oseqno::table, {oseqno::seqno}), ElementsAre("0113052403", "0113052505"));
    EXPECT_THAT(stored(iseqno::table, {iseqno::seqno}), ElementsAre("0113052401", "13050007", "0113052610"));
    EXPECT_EQ(periodNumber(oseqno::seqno, {}, "01130525", 2, Draw::Peek), "0113052506");
    EXPECT_EQ(periodNumber(iseqno::seqno, {}, "01130526", 2, Draw::Peek), "0113052611");

    // No box is ticked this time, so the window reports completion and closes while the typed
    // number is not stored.
    open("chgtradeno");
    fill("銷退單號", "13059999");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("更新完成"));
    EXPECT_EQ(frontName(), "");
    EXPECT_THAT(stored(obseqno::table, {obseqno::seqno}), IsEmpty());
}

class Console : public WindowTest {
protected:
    Console()
    {
        // Runs before the tool is opened, so the console works in these tests with the databases
        // closed.
        installation().closeDatabases();
        open("apptool");
    }

    /// As a technician types them: over what each field offers.
    void answer(const QStringList& entries)
    {
        // An empty entry types nothing, so Return accepts what the field already offers.
        for (const QString& entry : entries) {
            type(entry);
            press(Qt::Key_Return);
        }
    }
};

TEST_F(Console, StoresEachChangeAtOnce)
{
    // Mixed input is deliberate: the variable name is accepted in capitals and its value loses the
    // outer blanks, while _xpwdhash is refused with the same message as a name that does not
    // exist.
    answer({"3", "401", "5", "X", "a", "195", "!", "b", "_XBKDIR", " 備份 ", "G", "work", "B", "nothing", "B",
            "_xpwdhash"});
    EXPECT_EQ(text("choice"), "0");
    answer({"k"});
    EXPECT_THAT(messages(), ElementsAre("參數設定完成", "參數設定完成", "變數設定完成", "暫存檔路徑設定完成",
                                        HasText("沒有此設定變數"), HasText("沒有此設定變數"), "頁數選擇設定完成"));
    const Settings stored = Settings::read(path());
    // Reading three positions from the fourth shows that the X went to position 5 and did not
    // spill into its neighbours.
    EXPECT_EQ(stored.read('3', 4, 3), " X0");
    EXPECT_TRUE(stored.on(param::timeInTemporaryNames));
    EXPECT_TRUE(stored.on(param::askPageRange));
    EXPECT_EQ(stored.text(setting::backupFolder), "備份");
    EXPECT_EQ(stored.text(setting::temporaryFolder), "work");
}

TEST_F(Console, RunsCommandsUntilTheFieldIsCleared)
{
    answer({"i", "z"});
    EXPECT_EQ(text("choice"), "Z");
    // The command field keeps offering the last command, so the empty entry runs it again and 65
    // appears twice. Only after Delete has cleared the field does Return lead back to the choice.
    answer({"C", "oops(", "msgbox('S' + Word2Dec('A'))", ""});
    press(Qt::Key_Delete);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(),
                ElementsAre("軟體版本:" + QString(product::version) + "#ZFERP", HasText("SyntaxError"), "65", "65"));
    EXPECT_EQ(text("choice"), "C");
    answer({"0"});
    EXPECT_EQ(frontName(), "");
}

TEST_F(Console, TestsAConnectionWithEveryValueQuoted)
{
    struct : StandIn<Odbc> {
        std::unique_ptr<SqlConnection> connect(const QString& connectionString) override
        {
            asked = connectionString;
            // Comes after the string is recorded, so the request can be inspected even when the
            // connection fails. The null connection returned otherwise still counts as a
            // successful test.
            failIfBroken();
            return {};
        }
        QString browse(const QString&) override { return {}; }

        QString asked;
    } server;

    // The empty third entry keeps the database name on offer. In an ODBC connection string a
    // semicolon ends a value unless braces enclose it, so without them the password a;b would be
    // cut to a.
    answer({"J", "S1", "", "amy", "a;b"});
    EXPECT_EQ(server.asked, "DRIVER={SQL SERVER};SERVER={S1};UID={amy};PWD={a;b};DATABASE={ZFERP}");
    server.broken = true;
    answer({"J", "S1", "", "", ""});
    EXPECT_THAT(messages(), ElementsAre("通道測試成功", "通道無法建立,測試失敗"));
    answer({"J", "", "", "", ""});
    EXPECT_EQ(frontName(), "");
}

} // namespace
} // namespace zf::test

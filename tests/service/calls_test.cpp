#include "master/parties/hand_over.h"
#include "sample/firm.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/calls/calls.h"
#include "support/clerk.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QScopeGuard>

namespace zf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

/// The sample firm; its clock says 24 May 2024, 10:30.
class Calls : public WindowTest {
protected:
    Calls()
    {
        sample::makeFirm();
        callerPoll() = {};
    }
    ~Calls() override { callerPoll() = {}; }

    static QStringList messagesStored()
    {
        using namespace svevent;
        return textsOf(db().select(table, {}, Sql(tradeno)),
                       {tradeno, tradedate, tradetime, ctmno, supno, ctmname, address, tel, fax, attention, email,
                        salesno, svokdate, askmemo});
    }

    /// "ctm 6,1 C001 M00001" of the front window, which is then closed.
    QString card()
    {
        const Opening& opening = front().opening();
        QStringList parts{opening.name};
        if (opening.position)
            parts << QString("%1,%2").arg(opening.position->column).arg(opening.position->row);
        parts << opening.key << opening.argumentAs<IncomingCall>().messageNumber;
        parts << (front().isModal() ? "modal" : "modeless");
        run([] { front().finish(); });
        return parts.join(u' ');
    }

    static RingingLine customerCall()
    {
        return {.kind = "客戶",
                .code = "C001",
                .number = "0223910101",
                .name = "晴川服飾行",
                .address = "台北市大安區永康街41號",
                .contact = "葉曉晴"};
    }
};

TEST_F(Calls, APopUpLogsTheMissedCallAtOnceAndItsAnswerOpensTheCardToCompleteIt)
{
    open("opentel2", {.argument = customerCall()});
    EXPECT_EQ(text("getkey5"), "客戶");
    EXPECT_EQ(text("getkey4"), "葉曉晴");
    EXPECT_THAT(messagesStored(), ElementsAre("M00001|2024-05-24|10:30|C001||晴川服飾行|台北市大安區永康街41號|"
                                              "0223910101|02-2391-0102|葉曉晴|c001@shop.example|||未接來電"));
    click("answerbtn");
    EXPECT_FALSE(isOpen("opentel2"));
    EXPECT_TRUE(callerPoll().lineBusy[1]);
    EXPECT_EQ(card(), "ctm 6,1 C001 M00001 modeless");

    open("opentel3",
         {.argument = RingingLine{.kind = "廠商", .code = "V002", .number = "062532201", .name = "藍染坊"}});
    click("answerbtn");
    EXPECT_EQ(card(), "sup 6,2 V002 M00002 modeless");
    EXPECT_EQ(messagesStored().last(),
              "M00002|2024-05-24|10:30||V002|藍染坊||062532201|06-253-2202|藍秀蘭|v002@mill.example|||未接來電")
        << "the name and address as shown, the rest from the supplier";
    open("opentel1", {.argument = RingingLine{.number = "0277778888"}});
    click("answerbtn");
    EXPECT_EQ(card(), "tunknow 0277778888 M00003 modeless");
    EXPECT_EQ(messagesStored().last(), "M00003|2024-05-24|10:30|||||0277778888||||||未接來電")
        << "a caller on no card leaves the number, the moment and the text alone";
}

TEST_F(Calls, AnUnansweredPopUpFreesItsLineWhenClosedOrWhenItsTimeIsUp)
{
    callerPoll().lineBusy = {true, true, true, true};
    open("opentel4", {.argument = customerCall()});
    click("closebtn");
    EXPECT_FALSE(isOpen("opentel4"));
    EXPECT_THAT(callerPoll().lineBusy, ElementsAre(true, true, true, false));

    settings().set(param::callPopupSeconds, "01");
    open("opentel1", {.argument = customerCall()});
    open("tunknow", {.key = "0277778888"});
    EXPECT_TRUE(front().isModal());
    EXPECT_TRUE(waitUntil([] { return !isOpen("opentel1"); })) << "its time runs also while another window waits";
    EXPECT_EQ(frontName(), "tunknow");
    EXPECT_THAT(callerPoll().lineBusy, ElementsAre(false, true, true, false));
    click("quitbtn");
    EXPECT_EQ(messagesStored().size(), 2) << "each call is logged, answered or not";
}

TEST_F(Calls, ACallIsDatedAndNumberedByTheComputersDateNotTheWorkingDate)
{
    settings().set(param::messageRecordNumbering, '2');
    settings().set(param::dateStyle, '2');
    session().workingDate = {2024, 6, 1};
    open("opentel1", {.argument = RingingLine{.number = "0277778888"}});
    click("closebtn");
    open("tunknow", {.key = "0277778888"});
    fill("fgetkey2", "S01");
    fill("editbox1", "請回電");
    click("scmdbtn7");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_THAT(textsOf(db().select(svevent::table, {}, Sql(svevent::tradeno)),
                        {svevent::tradeno, svevent::tradedate, svevent::askmemo}),
                ElementsAre("2024052401|2024-05-24|未接來電", "2024052402|2024-05-24|請回電"));
}

TEST_F(Calls, WithTypedNumbersAPopUpLogsNothingAndTheClosedCardLeavesItsLineWatched)
{
    settings().set(param::messageRecordNumbering, '1');
    open("opentel1", {.argument = customerCall()});
    click("answerbtn");
    EXPECT_EQ(frontName(), "ctm");
    EXPECT_TRUE(front().isModal());
    EXPECT_TRUE(callerPoll().lineBusy[0]);
    alt('C');
    EXPECT_FALSE(callerPoll().lineBusy[0]);
    EXPECT_FALSE(isOpen("opentel1"));
    EXPECT_THAT(messagesStored(), IsEmpty());
}

TEST_F(Calls, TheCardsFirstMessageCompletesTheLoggedCallAndALaterOneIsARecordOfItsOwn)
{
    settings().set(param::textMessageModule, true);
    open("opentel1", {.argument = customerCall()});
    click("answerbtn");
    click("msgbtn");
    EXPECT_EQ(frontName(), "addmsg");
    fill("editbox1", "請回電報價");
    fill("fgetkey2", "S02");
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_EQ(frontName(), "ctm");
    click("msgbtn");
    fill("editbox1", "第二則");
    fill("fgetkey2", "S01");
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_THAT(messagesStored(),
                ElementsAre("M00001|2024-05-24|10:30|C001||晴川服飾行|台北市大安區永康街41號|02-2391-0101|02-2391-0102|"
                            "葉曉晴|c001@shop.example|S02||請回電報價",
                            "M00002|2024-05-24|10:30|C001||晴川服飾行|台北市大安區永康街41號|02-2391-0101|02-2391-0102|"
                            "葉曉晴|c001@shop.example|S01||第二則"))
        << "the logged call takes the customer's telephone in place of the number it came from";
}

class UnknownCaller : public Calls {
protected:
    void openFor(const QString& number, const QString& message = {})
    {
        open("tunknow", {.key = number, .argument = IncomingCall{message}});
    }
    static QStringList customer(const QString& code, const std::vector<Field>& fields)
    {
        return textsOf(db().select(ctm::table, ctm::ctmno == code), fields);
    }
};

TEST_F(UnknownCaller, ASearchFindsPartiesByWhatIsTypedAllOfIt)
{
    openFor("0277778888");
    EXPECT_TRUE(callerPoll().paused);
    click("scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("查無資料")) << "nothing typed finds nobody";
    fill("getkey2", "0223910101");
    click("scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("查無資料")) << "a telephone is found as stored, dashes and all";
    fill("getkey2", "2391-01");
    fill("getkey1", "小滿");
    click("scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("查無資料")) << "both must hold";
    fill("getkey1", "晴川");
    click("scmdbtn1");
    EXPECT_EQ(frontName(), "lookctm");
    press(Qt::Key_Return);
    EXPECT_EQ(text("fgetkey1"), "C001");
    EXPECT_EQ(text("getkey1"), "晴川服飾行");
    EXPECT_EQ(text("getkey2"), "02-2391-0101");
    EXPECT_EQ(text("getkey3"), "台北市大安區永康街41號");
    click("scmdbtn3");
    EXPECT_EQ(text("fgetkey1"), "");
    EXPECT_EQ(text("getkey1"), "");
}

TEST_F(UnknownCaller, TheNumberJoinsThePhoneListOfThePartySearchedFor)
{
    db().execute("UPDATE ctm SET tellist = '0211,0222' WHERE ctmno = 'C002'");
    openFor("0277778888");
    click("scmdbtn4");
    EXPECT_THAT(messages(), ElementsAre("未輸入客戶或廠商資料,故無法加入電話群組"));
    fill("fgetkey1", "C999");
    click("scmdbtn1");
    click("scmdbtn4");
    EXPECT_THAT(messages(),
                ElementsAre("查無資料", "找不到任何客戶可以加入電話群組", "未輸入客戶或廠商資料,故無法加入電話群組"))
        << "a search that finds nothing still says where to look";
    fill("fgetkey1", "C002");
    click("scmdbtn4");
    EXPECT_EQ(card(), "ctm 6,1 C002  modal");
    EXPECT_FALSE(isOpen("tunknow"));
    EXPECT_THAT(customer("C002", {ctm::tellist}), ElementsAre("0211,0222,0277778888,"));
}

TEST_F(UnknownCaller, ANewPartyNeedsACodeNotOnFileAndCarriesTheNumber)
{
    openFor("0277778888", "M00009");
    fill("getkey1", "新客戶");
    click("scmdbtn5");
    fill("fgetkey1", "C001");
    click("scmdbtn5");
    fill("fgetkey1", "V001");
    click("scmdbtn6");
    EXPECT_THAT(messages(), ElementsAre("客戶代號無法為空白,故不可存檔", "此客戶已存在,請改點加入電話群組",
                                        "此廠商已存在,請改點加入電話群組"));
    fill("fgetkey1", "C100");
    fill("getkey2", "0299");
    fill("getkey3", "桃園市");
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("新增完成"));
    EXPECT_EQ(card(), "ctm 6,1 C100 M00009 modeless");
    EXPECT_THAT(customer("C100", {ctm::ctmname, ctm::tel1, ctm::addressc}), ElementsAre("新客戶|0277778888|桃園市"));
}

TEST_F(UnknownCaller, ASuppliersListTakesTheNumberAndANewSupplierWithoutOneTheTypedPhone)
{
    db().execute("UPDATE sup SET tellist = '0511' WHERE supno = 'V003'");
    openFor("0277778888");
    fill("fgetkey1", "V003");
    click("scmdbtn2");
    press(Qt::Key_Return);
    click("scmdbtn4");
    EXPECT_EQ(card(), "sup 6,2 V003  modeless");
    EXPECT_THAT(textsOf(db().select(sup::table, sup::supno == "V003"), {sup::tellist}),
                ElementsAre("0511,0277778888,"));

    openFor("");
    fill("fgetkey1", "V100");
    fill("getkey1", "新廠");
    fill("getkey2", "0355");
    click("scmdbtn4");
    EXPECT_EQ(frontName(), "tunknow") << "no number to add";
    click("scmdbtn6");
    EXPECT_THAT(messages(), ElementsAre("新增完成"));
    EXPECT_EQ(card(), "sup 6,2 V100  modeless");
    EXPECT_THAT(textsOf(db().select(sup::table, sup::supno == "V100"), {sup::supname, sup::tel1}),
                ElementsAre("新廠|0355"));
}

TEST_F(UnknownCaller, AMessageCompletesTheLoggedCallOrIsANewRecordOfThePartySearched)
{
    db().insert(svevent::table, {{svevent::tradeno, "M00007"},
                                 {svevent::tradedate, QDate(2024, 5, 20)},
                                 {svevent::tradetime, "08:15"},
                                 {svevent::tel, "0277778888"},
                                 {svevent::askmemo, "未接來電"}});
    callerPoll().lineBusy = {true, false, true, false};
    openFor("0277778888", "M00007");
    fill("fgetkey1", "C001");
    click("scmdbtn1");
    press(Qt::Key_Return);
    click("scmdbtn7");
    fill("editbox1", "請回電");
    click("scmdbtn7");
    fill("fgetkey2", "S02");
    fill("getkey4", "2024-05-27");
    click("scmdbtn7");
    EXPECT_THAT(messages(), ElementsAre("未輸入留言內容", "未輸入轉交業務", "留言完成!"));
    EXPECT_FALSE(isOpen("tunknow"));
    EXPECT_FALSE(callerPoll().paused);
    EXPECT_THAT(callerPoll().lineBusy, ElementsAre(false, false, false, false));
    EXPECT_THAT(messagesStored(), ElementsAre("M00007|2024-05-24|10:30|||晴川服飾行|台北市大安區永康街41號|"
                                              "0277778888||||S02|2024-05-27|請回電"))
        << "the logged call keeps its lack of a party";

    openFor("0277778888");
    fill("fgetkey1", "V002");
    click("scmdbtn2");
    press(Qt::Key_Return);
    fill("getkey3", "永康");
    fill("fgetkey2", "S01");
    fill("editbox1", "訂單");
    click("scmdbtn7");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_EQ(messagesStored().first(), "M00001|2024-05-24|10:30||V002|藍染坊成衣廠|永康|06-253-2201|06-253-2202|"
                                        "藍秀蘭|v002@mill.example|S01||訂單");

    // Found nowhere: what was typed, and the number it came from.
    openFor("0277778888");
    fill("getkey1", "陳先生");
    fill("getkey2", "0299");
    fill("getkey3", "板橋");
    fill("fgetkey2", "S03");
    fill("editbox1", "想看型錄");
    click("scmdbtn7");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_EQ(messagesStored()[1], "M00002|2024-05-24|10:30|||陳先生|板橋|0277778888||||S03||想看型錄");

    settings().set(param::messageRecordNumbering, '1');
    openFor("0277778888");
    click("scmdbtn7");
    EXPECT_THAT(messages(), ElementsAre("留言單號要設定為流水號"));
    click("quitbtn");
    EXPECT_FALSE(isOpen("tunknow"));
}

class Dialling : public Calls {
protected:
    /// Once the dial host has rung so many.
    QStringList rung(qsizetype count)
    {
        EXPECT_TRUE(waitUntil([&] { return host.rung().size() >= count; }));
        return host.rung();
    }
    /// On the keypad: 5, then ring, then 7, which waits while the dial host hangs.
    void dialFiveThenSeven()
    {
        fill("getkey5", "");
        click("key5");
        click("scmdbtn4");
        click("key7");
        EXPECT_EQ(text("getkey5"), "5") << "the keypad waits for the dial host";
    }

    ScriptedDialHost host;
};

TEST_F(Dialling, TheKeypadAndEveryListedNumberRingWithoutDashes)
{
    session().telephoneExtension = "12";
    open("registry");
    click("scmdbtn3");
    EXPECT_EQ(frontName(), "phonecall");
    click("scmdbtn4");
    EXPECT_THAT(host.rung(), IsEmpty()) << "a blank number does nothing";
    for (const QString key : {"key0", "key2", "keystar", "key1", "keyhash"})
        click(key);
    EXPECT_EQ(text("getkey5"), "02*1#");
    click("scmdbtn4");
    click("scmdbtn4");

    fill("getkey1", "晴川");
    click("scmdbtn1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey5"), "0900-110-101");
    EXPECT_EQ(text("getkey1"), "晴川") << "the search keeps what was typed";
    EXPECT_THAT(rows({"電話"}), ElementsAre("02-2391-0101", "0900-110-101"));
    clickCell(1, "撥號");
    EXPECT_THAT(rung(3), ElementsAre("02*1# from 12", "02*1# from 12", "0900110101 from 12"));

    fill("getkey1", "門市散客");
    click("scmdbtn1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey5"), "");
    EXPECT_THAT(rows({"電話"}), ElementsAre("02-2391-0101", "0900-110-101")) << "a party without numbers leaves them";

    host.setTablesPresent(false);
    clickCell(0, "撥號");
    QStringList said;
    EXPECT_TRUE(waitUntil([&] { return !(said += messages()).isEmpty(); }));
    EXPECT_THAT(said, ElementsAre("撥號主機設定錯誤,請檢查")) << "the tables are looked for before the number";
    callerPoll().paused = true;
    click("quitbtn");
    EXPECT_FALSE(callerPoll().paused);
    EXPECT_EQ(frontName(), "registry");
}

TEST_F(Dialling, ANumberTypedIntoTheKeypadsListRingsToo)
{
    open("phonecall");
    fillCell(0, "電話", "02-1234-5678");
    press(Qt::Key_Enter);
    clickCell(0, "撥號");
    EXPECT_THAT(rung(1), ElementsAre("0212345678 from "));
    click("scmdbtn3");
    EXPECT_THAT(rows({"電話"}), IsEmpty());
}

TEST_F(Dialling, TheCardsDialButtonListsItsNumbersOnlyThroughTheDialHost)
{
    db().execute("UPDATE ctm SET tellist = '02-5555-1234,0800' WHERE ctmno = 'C001'");
    db().execute("UPDATE ctm SET tel1 = '', mobtel = '' WHERE ctmno = 'C004'");
    settings().set(param::callerModule, '2');
    open("ctm", {.key = "C001"});
    click("dialbtn");
    EXPECT_THAT(messages(), ElementsAre("此功能須使用來電顯示模組的總機撥號版"));

    settings().set(param::callerModule, '3');
    click("dialbtn");
    EXPECT_EQ(frontName(), "callout");
    EXPECT_THAT(rows({"電話"}), ElementsAre("02-2391-0101", "0900-110-101", "02-5555-1234"))
        << "the last number of the list lacks its comma";
    clickCell(2, "撥號");
    EXPECT_THAT(rung(1), ElementsAre("0255551234 from "));
    click("quitbtn");
    alt('C');

    open("ctm", {.key = "C004"});
    click("dialbtn");
    EXPECT_THAT(messages(), ElementsAre("未輸入任何電話可以撥號"));
}

TEST_F(Dialling, APartysListRingsEachOfItsNumbers)
{
    open("callout", {.argument = QStringList{"02-2391-0101", "", "0912 345"}});
    EXPECT_THAT(rows({"電話"}), ElementsAre("02-2391-0101", "", "0912 345"));
    clickCell(2, "撥號");
    clickCell(1, "撥號");
    clickCell(0, "撥號");
    EXPECT_THAT(rung(2), ElementsAre("0912 345 from ", "0223910101 from "));
}

TEST_F(Dialling, ADialHostThatHangsLeavesTheKeypadTickingWhileItsKeysWaitForTheDeadlineCheckingTheTicks)
{
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(dialHostPatience);
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    host.hang();
    open("phonecall");
    TicksDuringWait ticks(host);
    run([&] { ticks.watch(front()); });
    dialFiveThenSeven();
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    EXPECT_EQ(text("getkey5"), "57");
    EXPECT_THAT(messages(), ElementsAre("撥號主機設定錯誤,請檢查"));
    EXPECT_THAT(host.rung(), IsEmpty());
}

TEST_F(Dialling, ADialHostThatHangsLeavesTheKeypadTickingWhileItsKeysWaitForTheDeadlineCheckingTheDeadline)
{
    besideDeadlineScale = 0.3; // ten seconds end after three, long after the clicks even on a busy machine
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    host.hang();
    open("phonecall");
    dialFiveThenSeven();
    ASSERT_TRUE(waitUntil([] { return text("getkey5") == "57"; }));
    EXPECT_THAT(messages(), ElementsAre("撥號主機設定錯誤,請檢查"));
    EXPECT_THAT(host.rung(), IsEmpty());
}

} // namespace
} // namespace zf::test

#include "cashier/till_firm.h"
#include "core/files.h"
#include "schema/cashier_tables.h"
#include "services/login.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"

namespace zf::test {
namespace {

/// A counter with the login on: AMY (staff R1) opens it, and B1 (staff S01, password 12) takes over for shift A.
class TillStaff : public TillFirm {
protected:
    TillStaff()
    {
        settings().set(param::loginRequired, true);
        settings().set(param::loginByUserTable, true);
        db().transaction([] {
            db().insert(sales::table, {{sales::salesno, "S01"}, {sales::salesname, "王小明"}});
            db().insert(possch::table, {{possch::schno, "A"}, {possch::schname, "早班"}});
            for (const auto& [account, password, staff] : {std::tuple{"AMY", "1", "R1"}, {"B1", "12", "S01"}}) {
                db().insert(usermark::table, {{usermark::logno, account},
                                              {usermark::logid, loginPasswordHash(password)},
                                              {usermark::salesno, staff}});
                db().insert(
                    useritem::table,
                    {{useritem::logno, account}, {useritem::funno, "16-61"}, {useritem::usright, "1111111111"}});
            }
        });
        session().user = "AMY";
    }

    void logIn(const QString& account, const QString& password, const QString& shift, const char* button)
    {
        click("換班");
        ASSERT_EQ(frontName(), "class2");
        fill("人員帳號", account);
        fill("登入密碼", password);
        fill("班別代號", shift);
        click(button);
    }

    static QStringList logged(const Field& field)
    {
        return textsOf(installation().log.database().select(sysapplog::table, sysapplog::okmark == "錢櫃"), {field});
    }
};

TEST_F(TillStaff, TheCashierWhoTakesOverServesTheSaleInHandOpensTheDrawerAndHasTheTakingsOfTheDay)
{
    settings().set(param::operationLog, true);
    RecordingSerialPorts ports;
    PrintedReports printed;
    open("outputm", {.position = MenuPosition{16, 61}});
    EXPECT_EQ(text("salesno"), "R1");
    enter("A");
    click("現金");

    enter("B");
    logIn("B1", "12", "A", "onbtn");
    EXPECT_THAT(messages(), ElementsAre("王小明 您好\n\n上班登入OK!\n\n2024.05.24  10:30:00"));
    EXPECT_EQ(text("salesno"), "S01");
    EXPECT_EQ(text("schno"), "A");
    click("錢櫃");
    // The log's note keeps its first 20 bytes, enough for the cashier's code to begin.
    EXPECT_THAT(logged(sysapplog::transnote), ElementsAre("20240524/收銀人員:S0"));
    // 250 and 13 of tax, 100 of it by card and 200 in cash, which leaves 37 of change.
    press(Qt::Key_F3);
    fill("刷卡金額", "100");
    fill("收現金額", "200");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::salesno, outp::schno, outp::muamt, outp::crdpay}),
                ElementsAre("S00001|R1||105|0", "S00002|S01|A|163|100"));
    EXPECT_THAT(stored(tsclasslog::table, {tsclasslog::salesno, tsclasslog::schno, tsclasslog::mltime}),
                ElementsAre("S01|A|"));

    // The next sale is the new cashier's from the start.
    EXPECT_EQ(text("salesno"), "S01");
    enter("A");
    click("現金");
    EXPECT_EQ(stored(outp::table, {outp::salesno}).last(), "S01");

    // The day's report for the new cashier has only their two sales, with what they took in cash and by card.
    click("endbtn");
    open("pdatesales");
    fill("員工編號", "S01");
    press(Qt::Key_Return);
    EXPECT_EQ(text("員工名稱"), "王小明");
    click("prvbtn");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(textsOf(printed.last().rows, {outp::tradeno, outp::tamount, outp::muamt, outp::crdpay}),
                ElementsAre("S00002|263|163|100", "S00003|105|105|0"));
    EXPECT_TRUE(printed.last().text().contains("總計|368|18|268|100")) << printed.last().text().toStdString();
}

TEST_F(TillStaff, ThePriceLockOfThePictureEditorIsTheCashiersOnDuty)
{
    db().transaction([] { db().update(usermark::table, {{usermark::umark1, 1}}, usermark::logno == "AMY"); });
    open("outputm", {.position = MenuPosition{16, 61}});
    enter("A");
    const auto pricesEditable = [this] {
        click("看圖");
        click("photobro1_editbtn");
        EXPECT_EQ(frontName(), "pbedit");
        const bool editable = isEditable("單　　價");
        EXPECT_EQ(isEditable("牌　　價"), editable);
        EXPECT_TRUE(isEditable("數　　量"));
        click("okbtn");
        click("okbtn");
        return editable;
    };
    EXPECT_FALSE(pricesEditable());

    // 確定 makes B1 the cashier without a shift, and writes no shift log.
    logIn("B1", "12", "", "okbtn");
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的登入資訊及班別,否則無法使用結帳系統"));
    ASSERT_EQ(frontName(), "class2");
    click("quitbtn");
    EXPECT_EQ(text("salesno"), "R1");
    EXPECT_TRUE(pricesEditable());
    EXPECT_THAT(stored(tsclasslog::table, {tsclasslog::salesno}), IsEmpty());
}

TEST_F(TillStaff, EveryWayOutOfTheShiftLogInOrAnotherWindowOfTheTillLeavesTheKeyboardInTheEntryBox)
{
    open("outputm", {.position = MenuPosition{16, 61}});
    // The window is the active one and the box has the keyboard, so that the next scan goes there.
    const auto keyboardInEntryBox = [] {
        return QApplication::activeWindow() == &front() && QApplication::focusWidget() == control("getkey1").widget();
    };
    ASSERT_TRUE(keyboardInEntryBox());
    // 上班 and 下班 each once with something to do and once without, so that their messages differ.
    for (const char* button : {"onbtn", "onbtn", "offbtn", "offbtn", "okbtn"}) {
        logIn("B1", "12", "A", button);
        messages();
        ASSERT_EQ(frontName(), "outputm") << button;
        EXPECT_TRUE(keyboardInEntryBox()) << button;
    }
    for (const auto& close :
         std::vector<std::function<void()>>{[this] { click("quitbtn"); }, [this] { press(Qt::Key_Escape); }}) {
        click("換班");
        close();
        ASSERT_EQ(frontName(), "outputm");
        EXPECT_TRUE(keyboardInEntryBox());
    }
    // Also from the line grid, where a touch button leaves the focus, the next scan goes into the box.
    enter("A");
    for (const char* button : {"換班", "作廢", "查單", "進貨"}) {
        clickCell(0, "產品名稱");
        ASSERT_EQ(focused(), "goodname");
        click(button);
        ASSERT_NE(frontName(), "outputm") << button;
        // The shift log-in closes only by its own buttons.
        if (frontName() == "class2")
            click("quitbtn");
        else
            run([] { front().close(); });
        ASSERT_EQ(frontName(), "outputm") << button;
        EXPECT_TRUE(keyboardInEntryBox()) << button;
    }
}

/// The customer panel at a counter without the login.
class TillCustomers : public TillFirm {
protected:
    TillCustomers()
    {
        db().transaction([] {
            db().update(ctm::table,
                        {{ctm::stopmk, 1}, {ctm::taxmark, 1}, {ctm::mobtel, "0912345678"}, {ctm::attention, "林小姐"}},
                        ctm::ctmno == "C1");
        });
    }

    void search(const QString& box, const QString& value)
    {
        click("客查");
        fill(box, value);
        click("pokbtn");
    }

    static QStringList boxes()
    {
        QStringList held;
        for (const char* box : {"pctmno", "pctmname", "pattention", "ptel", "pmobtel", "paddress"})
            held << text(box);
        return held;
    }
};

TEST_F(TillCustomers, ASuspendedCustomerIsAskedAboutOrRefusedAndTheSaleKeepsItsOwn)
{
    open("outputm");
    enter("A");
    willAnswer(Answer::No);
    search("pmobtel", "0912345678");
    EXPECT_THAT(messages(), ElementsAre("此客戶已暫停交易，是否繼續"));
    EXPECT_TRUE(isShown("pctmno"));
    EXPECT_EQ(boxes(), QStringList(6, QString()));
    EXPECT_EQ(text("ctmno"), "C2");

    settings().set(param::suspendedCustomerRule, '2');
    fill("pattention", "林小姐");
    click("pokbtn");
    EXPECT_THAT(messages(), ElementsAre("此客戶已暫停交易"));
    EXPECT_EQ(boxes(), QStringList(6, QString()));
    EXPECT_EQ(text("ctmno"), "C2");

    // Passed without a word, the customer comes with the account month of his closing day, and without an address.
    settings().set(param::suspendedCustomerRule, '1');
    fill("pctmname", "永豐行");
    click("pokbtn");
    EXPECT_FALSE(isShown("pctmno"));
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("entrymode"), "新增項目");
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::monthsec, outp::addresss}), ElementsAre("C1|1305|"));
}

TEST_F(TillCustomers, ThePanelLeavesTheTaxKindWhereTheCustomerCodeWordFollowsTheCustomer)
{
    settings().set(param::defaultTaxKind, '3');
    open("outputm");
    // C2 names none of the three kinds, so the sale is a two-part one.
    EXPECT_EQ(text("taxkind"), "二聯");
    enter("A");
    settings().set(param::suspendedCustomerRule, '1');
    search("pctmno", "C1");
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("taxkind"), "二聯");
    EXPECT_EQ(text("tamount"), "100");

    click("客修");
    enter("C1");
    EXPECT_EQ(text("taxkind"), "三聯");
    EXPECT_EQ(text("tamount"), "105");
}

TEST_F(TillCustomers, ACustomerThatCannotBeAddedLeavesThePanelClosedAndTheSaleAsItWas)
{
    open("outputm");
    click("客查");
    fill("pctmname", "新客人");
    click("paddbtn");
    EXPECT_THAT(messages(), ElementsAre("客戶代號不可為空白"));
    EXPECT_TRUE(isShown("pctmno"));
    EXPECT_EQ(text("pctmname"), "新客人");

    breakWritesTo(ctm::table);
    fill("pctmno", "N1");
    click("paddbtn");
    EXPECT_THAT(messages(), ElementsAre("轉入失敗,請重存!"));
    EXPECT_FALSE(isShown("pctmno"));
    EXPECT_EQ(text("ctmno"), "C2");
    mendWritesTo(ctm::table);
    EXPECT_THAT(stored(ctm::table, {ctm::ctmno}), ElementsAre("0000", "C1", "C2"));
    click("客查");
    EXPECT_EQ(boxes(), QStringList(6, QString()));
}

TEST_F(TillStaff, TheKeyboardButtonsOfTheShiftLogInTheCounterPaymentAndTheDrawerCheckCallTheScreenKeyboard)
{
    RecordingDesktop desktop;
    settings().set(param::screenKeyboard, '2');
    makeFolder(path("lib/kb"));
    writeFile(path("lib/kb/click-n-type.exe"), {});
    open("outputm", {.position = MenuPosition{16, 61}});
    click("換班");
    click("人員帳號");
    click("keybbtn");
    EXPECT_EQ(focused(), "keybox");
    click("quitbtn");
    click("入金");
    ASSERT_EQ(frontName(), "getmoney3");
    click("keybbtn");
    click("quitbtn");
    click("endbtn");
    open("chklogin3");
    click("登入密碼");
    click("keybbtn");
    EXPECT_EQ(focused(), "getkey1");
    EXPECT_EQ(desktop.programs, std::vector<QStringList>(3, {path("lib/kb/click-n-type.exe")}));
}

} // namespace
} // namespace zf::test

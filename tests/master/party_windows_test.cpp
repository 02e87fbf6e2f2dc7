/*
 * Plays through the windows for customers and suppliers: their cards, queries, browses and printed
 * lists, and the adding of a record from a code field in a document. Tests open a window by name,
 * work it with keys and buttons, and judge it by the stored rows, the messages or the outcome.
 * Where a card leads on to another window, the test looks at the opening handed over. Parameters
 * and rights are usually set before the step that reads them.
 */
#include "master/master_test.h"
#include "master/parties/hand_over.h"
#include "master/quick_add.h"
#include "shell/windows.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"

namespace zf::test {
namespace {

using PartyWindows = MasterTest;

TEST_F(PartyWindows, ACustomerIsAddedWithItsAddressesAndSecondPage)
{
    open("ctm");
    alt('A');
    // A save without a code is refused and leaves the new card open, so a code can still be
    // entered.
    save();
    enter("C001");
    EXPECT_THAT(messages(), ElementsAre("客戶代號無法為空白,故不可存檔", "此編號已存在檔內"));
    // The short name is taken from this name and cut to 8 bytes. A大同服 takes 7, and the next
    // character would need two more.
    enter("C100", "A大同服飾批發行");

    click("addressc_compose");
    // Return takes the offered entry on each of the three levels, which together give the postal
    // code, the district and the road.
    for (const char level : {'1', '2', '3'}) {
        alt(level);
        press(Qt::Key_Return);
    }
    type("8 ");
    click("號");
    alt('O');
    fill("addresss", "五股倉");
    fill("addresss2", "門市");
    // F4 in addresss2 carries 門市 to addressr, and F7 in addresss3 then fetches 五股倉 from addresss.
    press(Qt::Key_F4);
    click("addresss3");
    press(Qt::Key_F7);

    click("MORE");
    type("Datong");
    alt('O');
    click("savebtn");
    using namespace ctm;
    EXPECT_THAT(stored(table, ctmno == "C100", {shortname, areano, addressr, addressc, addresss, addresss3, ectmname}),
                ElementsAre("A大同服|103|門市|10351台北市大同區南京西路8號|五股倉|五股倉|Datong"));
}

TEST_F(PartyWindows, ACopyIsSavedWithoutTouchingTheBalance)
{
    open("ctm", {.key = "C004"});
    alt('E');
    alt('Q');
    enter("C002");
    alt('O');
    // The balance changes after the card was loaded. The save writes the copied fields under C004
    // but must leave the 900 alone.
    otherWorkstation()->update(ctm::table, {{ctm::usecredit, 900}}, ctm::ctmno == "C004");
    save();
    using namespace ctm;
    EXPECT_THAT(stored(table, ctmno == "C004", {ctmname, discrate, areano, salesno, usecredit}),
                ElementsAre("小滿衣舖有限公司|90|403|S03|900"));
}

TEST_F(PartyWindows, ASupplierCopyKeepsItsOwnDateAndPostalCode)
{
    open("sup");
    alt('A');
    enter("V100");
    alt('Q');
    enter("V002");
    alt('O');
    // The caller poll rests while the new supplier is unsaved and goes on after the save.
    EXPECT_TRUE(callerPoll().paused);
    save();
    EXPECT_FALSE(callerPoll().paused);
    // The area stays empty, whereas a customer's copy does take it over.
    EXPECT_THAT(stored(sup::table, sup::supno == "V100", {sup::supname, sup::curtype, sup::areano, sup::datadate}),
                ElementsAre("藍染坊成衣廠|NTD||2024-05-24"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_FALSE(db().exists(sup::supno, "V100"));
}

TEST_F(PartyWindows, ParametersDecideAboutUserFieldsAndModules)
{
    settings().set(param::customerUserFieldShown2, true);
    settings().set(param::customerUserFieldCaption2, QString("生日"));
    open("ctm", {.key = "C002", .argument = IncomingCall{"M00007"}});
    EXPECT_FALSE(front().isModal());
    EXPECT_TRUE(isShown("生日"));
    EXPECT_FALSE(isShown("udcname1"));

    // With the modules switched off, each button answers with a message about its module; the last
    // but one asks for the same module as the text message.
    for (const char* button : {"傳郵件", "傳簡訊", "留言", "撥號"})
        click(button);
    EXPECT_THAT(messages(), ElementsAre(HasText("郵件"), HasText("簡訊"), HasText("簡訊"), HasText("來電顯示")));
}

TEST_F(PartyWindows, ACallsMessageNumberGoesToTheFirstMessageOnly)
{
    settings().set(param::textMessageModule, true);
    settings().set(param::mailModule, true);
    open("sup", {.key = "V002", .argument = IncomingCall{"M00007"}, .modal = true});
    // A card opened for a call is not modal, even when the opening asks for it.
    EXPECT_FALSE(front().isModal());
    alt('E');
    click("傳郵件");
    click("傳簡訊");
    // While the card is being edited, the mail and text message buttons open no window, but the
    // message button below does.
    EXPECT_EQ(frontName(), "sup");
    // The call's number is used up by the first message; the second opens with an empty key and
    // the same contact.
    for (const char* number : {"M00007", ""}) {
        click("留言");
        EXPECT_EQ(frontName(), "addmsg");
        EXPECT_EQ(front().opening().key, number);
        EXPECT_EQ(front().opening().argumentAs<PartyContact>().name, "藍染坊成衣廠");
        run([] { front().finish(); });
    }
}

TEST_F(PartyWindows, TheCardIsFoundByQueryAndByBrowse)
{
    open("ctm");
    alt('R');
    fill("客戶名稱", "百貨");
    alt('O');
    EXPECT_EQ(text("ctmno"), "C003");

    alt('M');
    choose("排序欄位", "電話");
    fill("速查", "03-8");
    alt('O');
    EXPECT_EQ(text("ctmno"), "C006");

    alt('R');
    // Cancelling the query does not return to C006 but shows the first customer.
    alt('C');
    EXPECT_EQ(text("ctmno"), "0000");
}

TEST_F(PartyWindows, TheDocumentsQueryTakesOneCriterionAndAlwaysLists)
{
    open("outpcsfmt");
    fill("客戶名稱", "百貨");
    // Filling one criterion locks the others, which is why the refused code further down is erased
    // before another field is filled.
    EXPECT_FALSE(isEnabled("客戶代號"));
    alt('O');
    EXPECT_THAT(rows({"客戶代號"}), ElementsAre("C003"));
    // Even a single hit is listed, and it becomes the outcome only when it is taken.
    press(Qt::Key_Return);
    EXPECT_EQ(outcome().key, "C003");

    open("supssfmt");
    enter("V009");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    fill("統一編號", "82345303");
    alt('O');
    EXPECT_EQ(outcome().key, "V003");
}

TEST_F(PartyWindows, ListsTakeARangeAPlaceAndAStyle)
{
    const PrintedReports printed;
    open("psup");
    // The range starts at V002 and has no end; the third entry asks for a place, which leaves
    // V004.
    enter("V002", "", "縣");
    click("列印方式/E-mail");
    alt('V');
    EXPECT_THAT(printed.last().text(), HasText("V004|足下織襪企業社|蕭永足"));
    EXPECT_THAT(textsOf(printed.last().rows, {sup::supno}), ElementsAre("V004"));
    EXPECT_THAT(printed.layouts(), ElementsAre("rpsup2"));
}

TEST_F(PartyWindows, TheCustomerListAlsoGoesThroughTheOlderChooser)
{
    const PrintedReports printed;
    const RecordingDesktop desktop;
    open("pctm");
    enter("C002", "C002");
    click("列印方式/地 址");
    click("goprnbtn");
    EXPECT_THAT(printed.last().text(), HasText("C002|小滿衣舖有限公司|04-2320-0201|403|台中市西區精誠路77號"));

    click("輸出方式/檔  案");
    click("goprnbtn");
    EXPECT_THAT(desktop.documents, ElementsAre(HasText(".xlsx")));
}

TEST_F(PartyWindows, ASlipIsStartedOnlyWithTheRightToSalesSlips)
{
    registerWindow("output",
                   [](const Opening& opening) { return std::make_unique<Window>(opening, Window::Traits()); });
    // The guard registers the real windows again however the test ends, so the plain one does not
    // reach later tests.
    const auto restore = qScopeGuard(registerAllWindows);
    settings().set(param::loginRequired, true);
    session().rights[{2, 2}].deny(Right::Use);
    open("ctm", {.key = "C003"});
    click("銷貨");
    EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能"));

    // The new table has an entry for another menu position only. A position without an entry is
    // open, so the slip starts although the other entry grants nothing.
    session().rights = {{{1, 2}, Rights("0000000000")}};
    click("銷貨");
    EXPECT_EQ(front().opening().position, (MenuPosition{2, 2}));
    EXPECT_EQ(front().opening().argumentAs<NewSlipFor>().customer, "C003");
}

TEST_F(PartyWindows, AnEditedCustomerTakesItsSavedValuesBackByCopyAndIsDeletedUnderItsSlips)
{
    open("ctm", {.key = "C004"});
    alt('E');
    fill("簡稱", " ");
    fill("客戶名稱", "木棉道精品生活館");
    // Leaving the name fills the blank short name with its first 8 bytes, four characters.
    press(Qt::Key_Return);
    EXPECT_EQ(text("簡稱"), "木棉道精");
    click("銷貨");
    fill("電話", "06-000-0000");
    fill("付款種類", "現金");
    alt('Q');
    // Copying the customer onto itself brings back the stored name, short name and telephone. The
    // kind of payment is not part of a copy, so 現金 stays and is saved.
    enter("C004");
    alt('O');
    save();
    EXPECT_THAT(messages(), ElementsAre("查詢狀態下才可轉銷貨"));
    using namespace ctm;
    EXPECT_THAT(stored(table, ctmno == "C004", {ctmname, shortname, tel1, paytrem}),
                ElementsAre("木棉道精品店|木棉道|06-221-0401|現金"));

    // A slip does not prevent the delete and remains with the code of the deleted customer.
    db().insert(outp::table, {{outp::tradeno, "A0001"}, {outp::ctmno, "C004"}});
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_FALSE(db().exists(ctmno, "C004"));
    EXPECT_EQ(db().count(outp::table, outp::ctmno == "C004"), 1);
}

TEST_F(PartyWindows, AnEmptyRangeStillPrintsAnEmptyList)
{
    const PrintedReports printed;
    // Both ranges run backwards and match nothing, yet a report comes out. The goods list below
    // gives a message instead, and the number of reports stays at two.
    for (const auto& [window, from, to] : {std::tuple{"pctm", "C005", "C002"}, {"psup", "V004", "V002"}}) {
        open(window);
        enter(from, to);
        alt('V');
        EXPECT_TRUE(printed.last().rows.empty()) << window;
    }
    EXPECT_THAT(printed.layouts(), ElementsAre("rpctm", "rpsup"));

    open("pgoods");
    enter("AC004", "AC001");
    alt('V');
    EXPECT_THAT(messages(), ElementsAre("無此資料"));
    EXPECT_EQ(printed.layouts().size(), 2);
}

TEST_F(PartyWindows, EachBrowseHasTheColumnsOfItsKind)
{
    for (const auto& [master, columns] : {std::pair{"sup", 13}, {"ctm", 15}, {"goods", 19}}) {
        open(master);
        alt('M');
        EXPECT_EQ(frontName(), QString("look%1brs").arg(master == QString("goods") ? "good" : master));
        EXPECT_EQ(headings().size(), columns) << master;
        // The first key closes the browse, the second the card beneath it.
        alt('C');
        alt('C');
    }
}

TEST_F(PartyWindows, AnUndoneNewCustomerLeavesTheLastOneShown)
{
    open("ctm", {.key = "C002"});
    alt('A');
    enter("C900", "新客戶");
    alt('U');
    // The undo shows the last customer and not C002, which was open before.
    EXPECT_EQ(text("ctmno"), "C007");
    EXPECT_FALSE(db().exists(ctm::ctmno, "C900"));
}

TEST_F(PartyWindows, ASuppliersAddressKeysKnowItsThreeAddresses)
{
    open("sup", {.key = "V003"});
    alt('E');
    fill("addressr", "台北市信義區松仁路1號");
    fill("addresss", " ");
    click("addressc");
    // With addresss empty, the key copies addressc into it and leaves the filled addressr
    // untouched.
    press(Qt::Key_F4);
    EXPECT_EQ(text("addresss"), "新北市五股區五權路26號");
    EXPECT_EQ(text("addressr"), "台北市信義區松仁路1號");
    click("addresss");
    press(Qt::Key_F5);
    press(Qt::Key_F8);
    // In an address field F3 does not save: the card stays in edit mode, and the button has to do
    // it.
    press(Qt::Key_F3);
    EXPECT_EQ(front().mode(), Mode::Edit);
    click("savebtn");
    EXPECT_THAT(stored(sup::table, sup::supno == "V003", {sup::addressr, sup::addressc, sup::addresss}),
                ElementsAre("台北市信義區松仁路1號|新北市五股區五權路26號|台北市信義區松仁路1號"));
}

/// Two code fields as a document has them.
class QuickAdd : public MasterTest {
protected:
    struct Document : Window {
        explicit Document(const Opening& opening) : Window(opening, {})
        {
            // The handlers return what the add window yields, so the field takes the code that was
            // stored, which may differ from the one typed.
            customer.lookUp({ctm::ctmno}).onUnknownCode([this] { return offerNewCustomer(customer); });
            item.lookUp({goods::goodno}).onUnknownCode([this] { return offerNewGoods(item); });
            setBody(Column{customer, item});
        }
        // Members are set before the constructor's body runs, so both inputs exist when their
        // look-ups are attached there.
        Input& customer = input("customer", "", type::text(10));
        Input& item = input("item", "", type::text(20));
    };

    QuickAdd()
    {
        settings().set(param::addCustomersOnline, true);
        settings().set(param::addGoodsOnline, true);
        registerWindow<Document>("quickadddocument");
        open("quickadddocument");
    }

    // Leaves the add window in front with the question already answered, ready for the next
    // entries.
    void enterUnknown(const QString& code)
    {
        willAnswer(Answer::Yes);
        enter(code);
        EXPECT_THAT(messages(), ElementsAre("資料不在檔內,是否新增?"));
    }
};

TEST_F(QuickAdd, TheStoredCodeComesBackIntoTheField)
{
    enterUnknown("N1");
    enter("N2", "新客戶");
    alt('O');
    EXPECT_EQ(text("customer"), "N2");
    // The comparison goes by text, so it leaves out the sample customers and shows just the new
    // one.
    EXPECT_THAT(stored(ctm::table, ctm::ctmno > "C008", {ctm::ctmno, ctm::shortname}), ElementsAre("N2|新客戶"));

    enterUnknown("4711");
    enter("G1");
    alt('O');
    EXPECT_EQ(text("item"), "G1");
    // The unknown code is kept as the barcode, while the goods are stored under the code entered
    // afterwards.
    EXPECT_THAT(stored(goods::table, goods::goodno == "G1", {goods::gbarcode, goods::gitemno}), ElementsAre("4711|"));
}

TEST_F(QuickAdd, ACodeThatWasNotStoredIsRefused)
{
    enterUnknown("N1");
    alt('C');
    // Neither a cancelled nor a failed add lets the code pass: the field keeps the focus.
    EXPECT_EQ(focused(), "customer");

    breakWritesTo(ctm::table);
    enterUnknown("N1");
    alt('O');
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重試!"));
    EXPECT_EQ(focused(), "customer");

    settings().set(param::addCustomersOnline, false);
    enter("N1");
    EXPECT_THAT(messages(), ElementsAre("資料不存在,請重新輸入"));
    // The eight sample customers are all there is, so none of the three attempts has stored
    // anything.
    EXPECT_EQ(db().count(ctm::table), 8);
}

} // namespace
} // namespace zf::test

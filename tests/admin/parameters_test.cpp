/*
 * Checks the editors that store the program's parameters and the company title. Many parameters
 * occupy fixed positions in numbered strings kept in one settings file, while counters and some
 * company data live in database tables. The tests open an editor, change its controls, save or
 * quit, and then compare what the file, the running program or the database holds. Reading the
 * file afresh and asking the program's settings are kept apart, because another workstation may
 * write the file while an editor is open. Small helpers turn position lists and differences
 * between two settings into sets that can be compared directly.
 */
#include "admin/parameters/description.h"
#include "core/big5.h"
#include "core/files.h"
#include "master/groups/colours.h"
#include "services/numbering.h"
#include "support/clerk.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QScrollArea>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

#include <set>

namespace zf::test {
namespace {

using Kind = editor::Control::Kind;
using Positions = std::set<std::pair<char, int>>;

/// "1:31 40 2:121-123"
Positions positions(const QString& list)
{
    // Expands such a list into pairs: the example gives string 1 positions 31 and 40, and string 2
    // positions 121, 122 and 123.
    Positions all;
    char string = 0;
    for (const QString& item : list.split(u' ')) {
        // An item without a colon stays with the string named last, so the first item of a list
        // must name one.
        if (item.contains(u':'))
            string = item[0].toLatin1();
        // For a single position the split yields one part, which is then both first and last, and
        // the loop below runs once.
        const QStringList ends = item.section(u':', -1).split(u'-');
        for (int position = ends.first().toInt(); position <= ends.last().toInt(); ++position)
            all.emplace(string, position);
    }
    return all;
}

// Positions count Big5 bytes, not characters, so a Chinese character fills two of them. Both
// strings are therefore encoded before they are compared.
Positions differences(const Settings& a, const Settings& b)
{
    Positions all;
    for (const char string : Settings::strings) {
        const QByteArray before = big5::encode(a.read(string, 1, 500));
        const QByteArray after = big5::encode(b.read(string, 1, 500));
        // Indexes start at 0 and positions at 1, hence the added one. Both encodings must be at
        // least 500 bytes long for this loop.
        for (int index = 0; index < 500; ++index) {
            if (before[index] != after[index])
                all.emplace(string, index + 1);
        }
    }
    return all;
}

class Parameters : public WindowTest {
protected:
    static void given(const Parameter& parameter, const QString& text)
    {
        settings().update([&](Settings& changed) { changed.set(parameter, text); });
    }

    // Reads the file anew on each call, so it also shows what another Settings object wrote and
    // what a failed save left untouched.
    Settings onFile() const { return Settings::read(path()); }
    // Gives the raw positions at full width, blanks included: 7.5 in a field of five comes back
    // with two trailing blanks.
    QString held(const Parameter& parameter) const
    {
        return onFile().read(parameter.string, parameter.position, parameter.width);
    }

    QString save()
    {
        click("okbtn");
        return messages().join(u'|');
    }

    /// Gives the control a value that differs from its first one in every position.
    void change(const editor::Control& control)
    {
        // Takes the second caption when the first one is showing and the first otherwise, so the
        // click moves to another option.
        if (control.kind == Kind::Options)
            return click(control.name + u'/' + control.captions[text(control.name) == control.captions[0] ? 1 : 0]);
        if (control.kind == Kind::Check)
            return click(control.name);
        if (control.kind == Kind::Spinner)
            return fill(control.name, "3");
        // Masked fields get digits. Others are filled to the last byte: a width of 5 takes two
        // Chinese characters of two bytes each and one z.
        const bool isDigits = !control.mask.isEmpty();
        fill(control.name, isDigits ? "777" : QString(control.width / 2, u'測') + QString(control.width % 2, u'z'));
    }
};

TEST_F(Parameters, EveryControlReachesItsOwnPositionsAndComesBack)
{
    const struct {
        QString window;
        const editor::Description& description;
        // The positions that a save may alter, in the notation read by positions(). The comparison
        // is for equality, so a control that writes elsewhere fails the test just as one that
        // writes nothing does.
        QString reached;
    } editors[] = {
        {"setstmark", editor::tradeParameters(),
         "1:31 40 104 115 241-245 247-248 250-252 256-257 263-264 271-274 278-280 282-285 287-291 296-305 328-329 "
         "335-338 372-373 377-378 399-400 2:121 161-166 180-224 256-364 366-367 400 3:1-90 8:1-173 377 0:1-60 91"},
        // The gateway password is kept elsewhere; ports keep their leading blank; the warehouses take eight.
        {"advmark", editor::moduleParameters(),
         "4:1-2 5:1-72 93-176 6:1-55 57 95 106-161 166-245 337 339 341 353-358 360-367 8:315-323 326-333 336-338 "
         "364-372 376"},
        {"setgamark", editor::ledgerParameters(),
         "1:31 115 2:122-128 3:241-244 247-251 296-297 299-300 309-312 317-344 348-351 4:31-32 241 247 366-387 0:1-60"},
    };
    // Each editor starts from this same file, otherwise the changes of the previous one would
    // count as part of its starting point.
    const QByteArray firstSettings = readFile(path("sysinit.ovl"));
    for (const auto& [window, description, reached] : editors) {
        SCOPED_TRACE(window.toStdString());
        writeFile(path("sysinit.ovl"), firstSettings);
        restart();
        // Set before the copy below is taken, so this preparation does not appear among the
        // differences.
        given(param::labelService, "6");
        const Settings before = settings();

        open(window);
        std::map<QString, QString> typed;
        for (const editor::Control* control : description.controls()) {
            // Whether a control is shown is asked at its turn, since an earlier change may reveal
            // or hide it. The temporary folder is left out because a save adds a backslash, and
            // the reopened window would not show the text as typed.
            if (control->place.index() == 0 || control->kind == Kind::Colour || !isShown(control->name) ||
                control->name == "_xtemppath")
                continue;
            change(*control);
            // Leaving the control lets it bring its text into final form before that text is noted
            // for the comparison after reopening.
            press(Qt::Key_Tab);
            typed[control->name] = text(control->name);
        }
        EXPECT_EQ("S" + save(), description.savedMessage);
        // Makes the program load its settings again, so the comparison sees what reached the file
        // and not what was still in memory.
        restart();
        EXPECT_EQ(differences(before, settings()), positions(reached));

        open(window);
        for (const auto& [name, shown] : typed)
            EXPECT_EQ(text(name), shown) << name.toStdString();
        click("quitbtn");
    }
}

TEST_F(Parameters, ASaveTidiesWhatNobodyTouched)
{
    // Values as they are stored before and after a save in which no control is touched. Some fall
    // back to a default, as 00 spare lines become 20; some are aligned, as port 3 gets a leading
    // blank; the last two must stay as they are.
    const struct {
        Parameter parameter;
        QString before, after;
    } cases[] = {
        {param::stretchPictures, "!", "0"},
        {param::salesPriceRule, "4", "4"},
        {param::showSizeColumn, " ", "0"},
        {param::batchSpareLines, "00", "20"},
        {param::pictureFolder, "", "jpg\\"},
        {param::goodsUserFieldCaption1, " 產地", "產地"},
        {param::listRuling, "3", "0"},
        {param::reservedBlank, "1", ""},
        {param::callerLines, "0", "1"},
        {param::drawerPort, "3", " 3"},
        {param::invoiceRangeNumbering, "1", "0"},
        {param::receiptLayout2, QString(20, u'0'), "rpoutfmtg"},
        {param::wideLabels, "1", "0"},
        {param::ledgerPaper, "1", "0"},
        {param::loginRequired, "1", "1"},
        {param::skipContinueQuestion, "x", "x"},
    };
    // All values are put in place before the first editor opens, because each editor tidies its
    // own share in turn.
    for (const auto& [parameter, before, after] : cases)
        given(parameter, before);
    for (const char* window : {"setstmark", "advmark", "setgamark"}) {
        open(window);
        save();
    }
    for (const auto& [parameter, before, after] : cases)
        EXPECT_EQ(onFile().text(parameter), after) << parameter.name;
}

TEST_F(Parameters, TypedValuesTakeTheirStoredForm)
{
    open("setstmark");
    fill("_xtemppath", " work");
    fill("customTaxRate", "7.5");
    fill("quotationFillerLines", "5");
    save();
    EXPECT_EQ(onFile().text(setting::temporaryFolder), "work\\");
    // Numbers are stored from the left and padded with blanks to the width of the parameter.
    EXPECT_EQ(held(param::customTaxRate), "7.5  ");
    EXPECT_EQ(held(param::quotationFillerLines), "5 ");

    open("setgamark");
    fill("stockAccount_1", "1310");
    save();
    EXPECT_EQ(held(param::stockAccount), "1310");
}

TEST_F(Parameters, CtrlTabAndCtrlPageDownTurnThePagesWithoutTheMouse)
{
    open("setstmark");
    const auto page = [] { return dynamic_cast<Pages&>(control("stdpage1")).current(); };
    const int last = dynamic_cast<Pages&>(control("stdpage1")).tabs().count() - 1;
    // The steps below go to the third page, and wrapping round is distinct from a single step only
    // if there are more than two.
    ASSERT_GT(last, 1);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(page(), 1);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(page(), 2);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    // Qt reports Tab with Shift as Backtab. This key and the Page Up before it each go back one
    // page, from 2 to 0.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page(), 0);
    // From the first page back to the last, with the focus on that page's first field.
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(page(), last);
    const Control* current = front().focusPath().current();
    // Stops the test here if nothing has the focus, since the next line dereferences the pointer.
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(dynamic_cast<Pages&>(control("stdpage1")).tabs().widget(last)->isAncestorOf(current->widget()));
}

TEST_F(Parameters, TheTemporaryFolderEndsInOneBackslash)
{
    for (const char* window : {"setstmark", "setgamark"}) {
        // An empty entry becomes a lone backslash, a path that already ends in one gets no second,
        // and outer blanks are removed before it is added.
        for (const auto& [typed, kept] : {std::pair{"", "\\"}, {"d:\\tmp\\", "d:\\tmp\\"}, {" tmp ", "tmp\\"}}) {
            open(window);
            fill("_xtemppath", typed);
            save();
            EXPECT_EQ(onFile().text(setting::temporaryFolder), kept) << window << " " << typed;
        }
    }
}

TEST_F(Parameters, PickedColoursAreCutAfterAWholeCode)
{
    // With its comma a code takes eleven characters. Three make 33, and the fourth, which would
    // reach 44, is dropped whole instead of being cut in the middle.
    for (const char* code : {"AAAAAAAAA1", "BBBBBBBBB2", "CCCCCCCCC3", "DDDDDDDDD4"})
        db().insert(scolor::table, {{scolor::colorno, code}});
    db().transaction(finishSavingColours);
    open("setstmark");
    click("pickColours");
    for (const char* slot : {"1", "2", "3", "4"})
        doubleClickCell(0, slot);
    click("okbtn");
    // Opening the choice again and quitting must leave the field as the confirmed choice set it.
    click("pickColours");
    click("quitbtn");
    EXPECT_EQ(text("defaultColours"), "AAAAAAAAA1,BBBBBBBBB2,CCCCCCCCC3,");
}

TEST_F(Parameters, ASaveKeepsWhatWasChangedElsewhereMeanwhile)
{
    given(param::mailModule, " ");
    // The window opens on the page with the consignment module and takes its values now.
    // Everything stored from here up to the save happens behind its back.
    open("advmark", {.argument = 14});
    EXPECT_EQ(focused(), "consignmentmodule");
    given(param::invoiceRangeInUse, "V00007");
    Settings otherWorkstation = onFile();
    otherWorkstation.update([](Settings& changed) {
        changed.set(param::mailModule, true);
        changed.set(param::cashierCustomer, "C9");
    });
    // Changes the counter in the database while the window still shows the older one. Emptying the
    // field below must not overwrite G00050.
    db().update(csseqno::table, {{csseqno::cabseqno, "G00050"}}, {});

    fill("cabseqno", "");
    fill("upobseqno", "H00200");
    click("consignmentCostRule/依移動加權平均");
    // Checked before the save: the counter typed here is already in the table at this point.
    EXPECT_THAT(stored(csseqno::table, {csseqno::cabseqno, csseqno::upobseqno}), ElementsAre("G00050|H00200"));
    save();
    // The save writes the cost rule chosen here and leaves the other three as they were stored
    // meanwhile, among them the cashier's customer, which this editor also shows.
    EXPECT_THAT((QStringList{held(param::invoiceRangeInUse), held(param::mailModule), held(param::cashierCustomer),
                             held(param::consignmentCostRule)}),
                ElementsAre("V00007    ", "1", "C9        ", "1"));
}

TEST_F(Parameters, WindowsOpenedAfterASaveFollowIt)
{
    db().insert(goods::table, {{goods::goodno, "A"}, {goods::listprice, 12.3456_d}});
    open("setstmark");
    fill("priceDecimals", "3");
    click("slipNumbering/年月");
    fill("slipHead", "X");
    click("purchaseNumbering/年月");
    fill("purchaseHead", "P");
    // The message asks for a restart, yet the test goes on without one: the windows opened below
    // must follow the new parameters at once.
    EXPECT_EQ(save(), "系統參數更新完成,請關閉本系統,重新進入");
    EXPECT_EQ(frontName(), "");
    EXPECT_EQ(held(param::slipHead) + held(param::purchaseHead), "XP");

    // A number that follows the date is shown once the date is left.
    open("output");
    alt('A');
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "X13050001");
    press(Qt::Key_Escape);
    open("input");
    alt('A');
    press(Qt::Key_Return);
    EXPECT_EQ(text("tradeno"), "B13050001") << "a month-numbered purchase has its own letter";
    press(Qt::Key_Escape);
    open("goods");
    // 12.3456 rounded to the three decimals chosen above.
    EXPECT_EQ(text("標準售價"), "12.346");
}

TEST_F(Parameters, EveryEditorKeepsWhatOthersStoredWhileItWasOpen)
{
    for (const char* window : {"setstmark", "setgamark", "settitle"}) {
        SCOPED_TRACE(window);
        open(window);
        Settings otherWorkstation = onFile();
        // The value differs from round to round, Vtmark for the first window and Vamark for the
        // second, so one left by an earlier round cannot pass for the present one.
        const QString range = "V" + QString(window).right(5);
        otherWorkstation.update([&](Settings& changed) {
            changed.set(param::invoiceRangeInUse, range);
            changed.set(setting::companyFax, range);
        });
        save();
        EXPECT_EQ(held(param::invoiceRangeInUse).trimmed(), range);
        EXPECT_EQ(onFile().text(setting::companyFax).trimmed(), range);
    }
}

TEST_F(Parameters, CountersAndTheCompanySurviveQuitting)
{
    // With the table emptied, opening the editor must itself create the one company row that the
    // title is then stored in.
    db().remove(company::table, Sql());
    open("advmark");
    EXPECT_EQ(db().count(company::table), 1);
    fill("titlename", "永豐行");
    fill("cashierCustomer", "C1");
    // Quitting drops the cashier's customer, a parameter that waits for a save, but not the title,
    // which is in the database by then.
    click("quitbtn");
    EXPECT_THAT(stored(company::table, {company::titlename}), ElementsAre("永豐行"));
    EXPECT_EQ(settings().text(param::cashierCustomer), "0000");

    open("setstmark");
    fill("outseqno", "S00120");
    click("quitbtn");
    // Peeking shows the number that would be given next without using it up, so S00120 as the last
    // one leads to S00121.
    EXPECT_EQ(serialNumber(stseqno::outseqno, "S", outp::tradeno, Draw::Peek), "S00121");
}

TEST_F(Parameters, ARefusedOrFailedSaveChangesNothing)
{
    given(param::slipLayout, "6");
    open("setstmark");
    EXPECT_FALSE(isShown("sixteenthsUnit"));
    // Reveals the unit field, which becomes mandatory. Saving with it empty is refused as a whole,
    // so the backup folder typed next is not stored either.
    click("sixteenths/是");
    fill("_xbkdir", "ELSEWHERE");
    EXPECT_EQ(save(), "為十六進位制，單位不可為空白");

    fill("sixteenthsUnit", "斤");
    QFile::remove(path("sysinit.lock"));
    // A folder in place of the lock file makes the locking fail, so the save stops with an error
    // that names it.
    makeFolder(path("sysinit.lock"));
    EXPECT_THAT(save(), HasText("sysinit.lock"));
    // After the failure both sides are checked: the program's own settings here and the file on
    // the next line.
    EXPECT_EQ(settings().text(setting::backupFolder), "DE_ZODE");
    EXPECT_EQ(held(param::sixteenths), "0");

    click("slipLayout/標準");
    EXPECT_FALSE(isShown("sixteenths") || isShown("sixteenthsUnit"));
    click("quitbtn");

    open("advmark");
    click("twoLayerLabelModule/啟動");
    click("wideLabels/中一刀[35mmX25mm]");
    EXPECT_EQ(save(), "選擇中一刀格式，須選對服務程式，請檢查");
    EXPECT_FALSE(settings().on(param::twoLayerLabelModule));
}

TEST_F(Parameters, SavesAreLoggedUnderTheSettingOfTheMoment)
{
    // Switches the log on, saves in another editor without touching it, and switches it off again.
    for (const char* choice : {"operationLog/啟動記錄", "", "operationLog/不使用"}) {
        open(*choice ? "setstmark" : "setgamark");
        if (*choice)
            click(choice);
        save();
    }
    // The first save starts with the log off, so just its end is recorded, and the last one ends
    // with it off, so just its start is. The save in between has both.
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table), {sysapplog::cmdname}),
                ElementsAre("s參數設定-END", "g參數設定-START", "g參數設定-END", "Form1", "s參數設定-START"));
}

TEST_F(Parameters, ColoursAreChosenInTheSystemsDialog)
{
    const auto chooseColour = [this](const QString& button, QColor colour) {
        click(button);
        auto& dialog = dynamic_cast<QColorDialog&>(frontWidget());
        dialog.setCurrentColor(colour);
        // An invalid colour stands for a cancelled dialog.
        run([&] { colour.isValid() ? dialog.accept() : dialog.reject(); });
    };
    const int usual = settings().integer(setting::windowColour);
    open("setgamark");
    chooseColour("更改顏色", Qt::red);
    // Cancelling after red was picked must leave the window colour as it was, also once the editor
    // has been saved.
    chooseColour("更改顏色", {});
    save();
    EXPECT_EQ(onFile().integer(setting::windowColour), usual);

    open("advmark");
    chooseColour("變更顏色", Qt::blue);
    // The blue picked here is kept although the window is quit without a save, as the last line of
    // the test shows.
    click("quitbtn");
    open("setstmark");
    chooseColour("更改顏色", Qt::red);
    save();
    // Colours are stored with red in the lowest byte and blue in the highest, so red is 0x0000FF
    // and blue 0xFF0000.
    EXPECT_EQ(onFile().integer(setting::windowColour), 0x0000FF);
    EXPECT_EQ(onFile().integer(setting::markedLineColour), 0xFF0000);
}

TEST_F(Parameters, TheTillsPrinterIsChosenInThePrintDialogWhereAFileIsStoredAsAPdfInTheFolder)
{
    open("advmark", {.argument = 14});
    click("chooseTillPrinter");
    auto& dialog = dynamic_cast<QPrintDialog&>(frontWidget());
    run([&] {
        // Printing to a file is the list's last entry, after the printers of the computer.
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>("filename")->setText(path("prints/結帳"));
        dialog.accept();
    });
    // The chosen file lies under the program's folder, so it is kept relative to it, with a
    // backslash and the added extension.
    EXPECT_EQ(text("_xposprinter"), "prints\\結帳.pdf");
    save();
    EXPECT_EQ(onFile().text(setting::tillPrinter), "prints\\結帳.pdf");
}

TEST_F(Parameters, ALayoutButtonOpensTheLayoutThatItsBoxNamesNow)
{
    // A box filled with zeros names no layout of its own and opens the standard one. The typed
    // name counts at once, without a save.
    for (const auto& [typed, opened] : {std::pair{"rpumark", "rpumark"}, {"0000000000", "rpoutfmtg"}}) {
        open("advmark");
        fill("receiptLayout2", typed);
        click("designReceipt2");
        EXPECT_THAT(frontWidget().windowTitle(), HasText(opened));
        press(Qt::Key_Escape);
        click("quitbtn");
    }
}

TEST_F(Parameters, TheBalanceIsAskedWithTheStoredAccount)
{
    QTcpServer gateway;
    // Without a port number the system picks a free one, which is read back for the gateway
    // address below.
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&gateway, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = gateway.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] {
            // The first line of the request is enough, since it carries the account and the
            // password.
            request = socket->readLine().trimmed();
            socket->write("HTTP/1.0 200 OK\r\n\r\nAccountPoint=250\r\n");
            socket->disconnectFromHost();
        });
    });
    const auto balance = [this] {
        click("簡訊餘額查詢");
        QStringList said;
        // The answer arrives through the event loop, so the messages are collected until one
        // appears.
        EXPECT_TRUE(waitUntil([&] { return !(said += messages()).isEmpty(); }));
        return said.join(u'|');
    };

    open("advmark");
    fill("_xsmsgateway", QString("127.0.0.1:%1").arg(gateway.serverPort()));
    fill("gatewayAccount", "a&b");
    fill("gatewayPassword", "p#ss word");
    EXPECT_EQ(dynamic_cast<QLineEdit&>(*control("gatewayPassword").widget()).echoMode(), QLineEdit::Password);
    save();
    // The settings file must not contain the password in readable form.
    EXPECT_FALSE(readFile(path("sysinit.ovl")).contains("p#ss"));

    open("advmark");
    // The query uses the stored account, not the one being typed, so this value must not appear in
    // the request.
    fill("gatewayAccount", "unsaved");
    EXPECT_EQ(balance(), "目前簡訊剩餘250通");
    // The characters & and # and the blank are percent-encoded. Left as they are, & would begin
    // another query parameter and # would end the query.
    EXPECT_EQ(request, "GET /SmQueryGet.asp?username=a%26b&password=p%23ss%20word HTTP/1.1");
    // The server stops listening, so the next query cannot connect and has to report the failure.
    gateway.close();
    EXPECT_EQ(balance(), "查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢");
    given(param::gatewayProvider, "1");
    click("簡訊餘額查詢");
}

TEST_F(Parameters, TheCompanyTitleIsKeptOnlyWhenConfirmed)
{
    open("settitle");
    enter("不要的名字");
    click("放棄");
    EXPECT_EQ(settings().text(setting::companyName), "我的公司");

    open("settitle");
    // The name is one character longer than the field takes, so 30 of the 31 are expected back
    // after the restart.
    enter(QString(31, u'永'), "台北市", "Yong", "No. 1", "Taipei", "02-1", "02-2", "a@b.tw", "b.tw");
    EXPECT_EQ(save(), "更新完成");
    restart();
    QStringList kept;
    using namespace setting;
    for (const Global& global : {companyName, companyAddress, companyEnglishName, companyEnglishAddress1,
                                 companyEnglishAddress2, companyTelephone, companyFax, companyMail, companyWebsite})
        kept << settings().text(global);
    EXPECT_THAT(kept,
                ElementsAre(QString(30, u'永'), "台北市", "Yong", "No. 1", "Taipei", "02-1", "02-2", "a@b.tw", "b.tw"));

    // An earlier version's longer telephone is shown and kept cut to the field.
    settings().update([](Settings& s) { s.set(setting::companyTelephone, QString(40, u'9')); });
    open("settitle");
    EXPECT_EQ(text("_xtel").trimmed(), QString(30, u'9'));
    EXPECT_EQ(save(), "更新完成");
    EXPECT_EQ(Settings::read(path()).text(setting::companyTelephone), QString(30, u'9'));
}

TEST_F(Parameters, WhatIsTypedIntoTheCompanyTitleGoesAfterWhatItHolds)
{
    settings().update([](Settings& s) { s.set(setting::companyEnglishName, "Mine"); });
    open("settitle");
    type("股份有限公司");
    press(Qt::Key_Return);
    // Two Returns pass from the Chinese name over the address to the English name, where typing
    // continues after the text already there.
    press(Qt::Key_Return);
    type(" Co.");
    EXPECT_EQ(save(), "更新完成");
    EXPECT_EQ(settings().text(setting::companyName), "我的公司股份有限公司");
    EXPECT_EQ(settings().text(setting::companyEnglishName), "Mine Co.");
}

TEST_F(Parameters, TabReachesEveryControlOfEveryPageAndShowsItWholeOnTheSmallestScreen)
{
    // What a screen of 1366 by 768 leaves to a window.
    const auto open = [this](const char* window, Opening opening = {}) {
        // The base class is named because the lambda has the same name as the method it wraps.
        WindowTest::open(window, std::move(opening));
        run([] { frontWidget().resize(1358, 700); });
    };
    for (const char* window : {"setstmark", "advmark", "setgamark", "settitle"}) {
        open(window);
        const auto* pages = frontWidget().findChild<QTabWidget*>();
        const int count = pages ? pages->count() : 1;
        for (int page = 1; page <= count; ++page) {
            SCOPED_TRACE(QString("%1 page %2").arg(window).arg(page).toStdString());
            // The first page is the one shown on opening. For the others the window is closed and
            // opened again with the page number, which counts from 1.
            if (page > 1) {
                alt('C');
                open(window, {.argument = page});
            }
            // Looked up again because the window may have been reopened since the pages were
            // counted, and the earlier pointer would belong to the closed one.
            const auto* tabs = frontWidget().findChild<QTabWidget*>();
            QSet<const QWidget*> seen;
            while (const QWidget* widget = QApplication::focusWidget()) {
                // Tabbing ends when the focus returns to a widget already visited or moves off the
                // current page, which keeps the loop finite.
                if (seen.contains(widget) || (tabs && !tabs->currentWidget()->isAncestorOf(widget)))
                    break;
                seen << widget;
                const auto* area = qobject_cast<const QScrollArea*>(widget->parentWidget());
                // Climbs from the focused widget to the nearest scroll area around it. Without one
                // there is nothing to scroll and the check is skipped.
                for (const QWidget* outer = widget; outer && !area; outer = outer->parentWidget())
                    area = qobject_cast<const QScrollArea*>(outer);
                if (area) {
                    // The widget's rectangle in viewport coordinates must lie wholly inside the
                    // visible part, so the page has to scroll along with the focus.
                    const QRect shown(widget->mapTo(area->viewport(), QPoint()), widget->size());
                    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << widget->objectName().toStdString();
                }
                press(Qt::Key_Tab);
            }
            for (const auto& control : front().controls()) {
                const QWidget* widget = control->widget();
                const bool onPage = !tabs || tabs->currentWidget()->isAncestorOf(widget);
                if (!onPage || !control->canTakeFocus() || dynamic_cast<const Button*>(control.get()))
                    continue;
                // A control counts as reached when the focus was on its widget or on one inside
                // it, as with controls built from several widgets. Buttons are exempt.
                EXPECT_TRUE(std::ranges::any_of(
                    seen, [&](const QWidget* reached) { return reached == widget || widget->isAncestorOf(reached); }))
                    << control->name().toStdString() << " not reached";
            }
        }
        alt('C');
    }
}

} // namespace
} // namespace zf::test

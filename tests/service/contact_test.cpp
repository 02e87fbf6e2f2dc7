#include "core/big5.h"
#include "core/files.h"
#include "master/parties/hand_over.h"
#include "sample/firm.h"
#include "service/messages/mail.h"
#include "support/clerk.h"
#include "support/mail_server.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

class Contacts : public WindowTest {
protected:
    Contacts()
    {
        sample::makeFirm();
        // With the text module off, the card's button only says that the module is not enabled, as
        // a test below shows. Both modules are therefore on before any window opens, and a test
        // that wants one off turns it off itself.
        settings().set(param::textMessageModule, true);
        settings().set(param::mailModule, true);
    }

    /// What the window said once the gateway or the mail server has answered, so many times.
    QStringList said(qsizetype count = 1)
    {
        // messages() gives only what came since the last call, so each poll has to be added to the
        // earlier ones. The comparison is >= because one poll can bring several texts; a surplus
        // one is kept and makes the caller's ElementsAre fail. When the wait runs out, the failure
        // is recorded and whatever had come is still returned.
        QStringList texts;
        EXPECT_TRUE(waitUntil([&] { return (texts += messages()).size() >= count; }));
        return texts;
    }

    /// Once the server has heard it.
    bool heard(MailServer& server, const QString& line)
    {
        // The server's log is also handed over piece by piece, so a line could be split between
        // two polls; searching the joined text finds it anyway. Running out of time gives false
        // without recording a failure, so callers must check the result.
        QString all;
        return waitUntil([&] { return (all += server.heard()).contains(line); });
    }

    /// The customers from `first` to `last` in the bulk mail window, every row chosen, and the subject given.
    void mailCustomers(const QString& first, const QString& last)
    {
        // Leaves the window ready, but does not send: the caller clicks scmdbtn5. The query must
        // come before selectall, because it rebuilds the rows unticked, and selectall unticks
        // everything if the first row is already ticked.
        open("mailctm");
        fill("pchoice_w1.xbeginno", first);
        fill("pchoice_w1.xendno", last);
        click("scmdbtn4");
        click("xbrowse1.selectall");
        fill("getkey3", "新品");
    }

    // Gives one text per record, its fields joined with "|". No condition is passed, so a match
    // against a single element also shows that no second record was added.
    static QStringList messagesStored(const std::vector<Field>& fields)
    {
        return textsOf(db().select(svevent::table, {}, Sql(svevent::tradeno)), fields);
    }
};

/// A gateway on this computer that keeps each request line and answers with `status`. It reads the whole request
/// first: closing on a part unread would reset the connection, and the client would send the request again.
class Gateway {
public:
    explicit Gateway(QByteArray status = "200 OK")
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        // The handlers capture `this`. The server is a member and the sockets it hands out are its
        // children, so the senders go when the gateway goes, and no handler runs after that.
        QObject::connect(&server_, &QTcpServer::newConnection, [this, status] {
            QTcpSocket* socket = server_.nextPendingConnection();
            // readyRead can fire several times for one request. The buffer is shared so that it
            // outlives this handler, and each connection has its own, so parts of two requests
            // cannot mix.
            auto heard = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, status, heard] {
                *heard += socket->readAll();
                // The blank line ends the header, and a GET has no body after it, so this is the
                // whole request.
                if (!heard->contains("\r\n\r\n"))
                    return;
                requests << QString::fromLatin1(heard->left(heard->indexOf("\r\n")));
                // The answer gives no Content-Length, so under HTTP/1.0 the closed connection
                // marks its end. disconnectFromHost() closes only after the pending bytes are
                // written.
                socket->write("HTTP/1.0 " + status + "\r\n\r\nanswer\r\n");
                socket->disconnectFromHost();
            });
        });
        // listen() was given no port, so the system picked a free one that is known only now.
        // Setting the address here also means that creating a gateway replaces whatever address
        // was set before.
        settings().set(setting::gatewayAddress, QString("127.0.0.1:%1").arg(server_.serverPort()));
    }

    // The setting keeps the address, so a client still tries this port and finds nobody listening.
    void close() { server_.close(); }

    QStringList requests;

private:
    QTcpServer server_;
};

// Follows one message window through its three refusals and its two ways of storing. With a key it
// completes that record and keeps the call's own date and time; without one it makes a new record.
// The caller passes no telephone number, so the number stored comes from the party's file.
TEST_F(Contacts, ALeftMessageCompletesTheLoggedCallOrMakesARecordOfTheComputersDate)
{
    db().insert(svevent::table, {{svevent::tradeno, "M00007"},
                                 {svevent::tradedate, QDate(2024, 5, 20)},
                                 {svevent::tradetime, "08:15"},
                                 {svevent::askmemo, "未接來電"}});
    open("addmsg", {.key = "M00007", .argument = PartyContact{"客戶", "C001", "晴川服飾行", {}}});
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("未輸入留言內容"));
    fill("editbox1", "請回電報價");
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("未輸入轉交業務"));
    fill("fgetkey2", "S02");
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_THAT(messagesStored({svevent::tradeno, svevent::tradedate, svevent::tradetime, svevent::ctmno,
                                svevent::ctmname, svevent::tel, svevent::salesno, svevent::askmemo}),
                ElementsAre("M00007|2024-05-20|08:15|C001|晴川服飾行|02-2391-0101|S02|請回電報價"));

    // Without a logged call, under the daily scheme: numbered and dated by the computer, not the working date.
    settings().set(param::messageRecordNumbering, '2');
    settings().set(param::dateStyle, '2');
    // Set apart from the computer's date so that the two can be told from each other: the number
    // expected below is 20240524 followed by 01, while the working date would have given one that
    // starts with 20240601.
    session().workingDate = {2024, 6, 1};
    open("addmsg", {.argument = PartyContact{"廠商", "V001", "和緯針織", {}}});
    fill("editbox1", "交期");
    fill("fgetkey2", "S01");
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("留言完成!"));
    EXPECT_THAT(textsOf(db().select(svevent::table, svevent::supno == "V001"),
                        {svevent::tradeno, svevent::tradedate, svevent::tradetime, svevent::ctmname, svevent::tel}),
                ElementsAre("2024052401|2024-05-24|10:30|和緯針織|04-755-1101"));

    // Under this numbering a message without a logged call is refused. Both inputs are still empty
    // here, yet only the numbering is complained about, so that check comes before the ones for
    // text and salesman.
    settings().set(param::messageRecordNumbering, '1');
    open("addmsg", {.argument = PartyContact{"廠商", "V001", "和緯針織", {}}});
    click("scmdbtn2");
    EXPECT_THAT(messages(), ElementsAre("留言單號要設定為流水號"));
    click("scmdbtn1");
    // The list holds the message left for V001 above. C002 has none, so the same button tells so
    // instead of showing a list.
    EXPECT_THAT(rows({"留言"}), ElementsAre("交期"));
    click("command2");
    open("addmsg", {.argument = PartyContact{"客戶", "C002", "小滿衣舖", {}}});
    click("scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("無此客戶留言記錄"));
}

TEST_F(Contacts, TheCardsOpenTheTextAndMailWindowsForTheirPartyOnlyWhileNotEditing)
{
    open("ctm", {.key = "C001"});
    click("smsbtn");
    EXPECT_EQ(frontName(), "addmsg2");
    EXPECT_EQ(text("fgetkey1"), "0900-110-101");
    click("quitbtn");
    click("mailbtn");
    EXPECT_EQ(frontName(), "addmail");
    EXPECT_EQ(text("fgetkey1") + "|" + text("getkey1") + "|" + text("getkey2") + "|" + text("getkey3"),
              "C001|客戶|晴川服飾行|c001@shop.example");
    // The mail window must be closed first, so that the keys and clicks that follow reach the
    // card.
    click("quitbtn");
    alt('E');
    click("smsbtn");
    click("mailbtn");
    EXPECT_EQ(frontName(), "ctm") << "not while the card is being edited";
    alt('U');
    // The card stays open while the module is turned off, so this also shows that the setting is
    // read at the click and not when the card opens.
    settings().set(param::textMessageModule, false);
    click("smsbtn");
    EXPECT_THAT(messages(), ElementsAre("尚未啟用簡訊模組,無法使用此功能"));
    alt('C');

    open("sup", {.key = "V002"});
    click("mailbtn");
    EXPECT_EQ(text("fgetkey1") + "|" + text("getkey1") + "|" + text("getkey3"), "V002|廠商|v002@mill.example");
    click("quitbtn");
}

// The message window hands on what it was given and looks up only the mobile number by the party's
// code. So the short name 晴川 arrives as it is, not as the file's 晴川服飾行, and the address stays
// empty although the customer has one on file.
TEST_F(Contacts, TheMessageWindowSendsTextAndMailToItsParty)
{
    open("addmsg", {.argument = PartyContact{"客戶", "C001", "晴川", {}}});
    click("scmdbtn4");
    EXPECT_EQ(text("fgetkey1"), "0900-110-101");
    click("quitbtn");
    click("scmdbtn3");
    EXPECT_EQ(text("fgetkey1") + "|" + text("getkey1") + "|" + text("getkey2") + "|" + text("getkey3"),
              "C001|客戶|晴川|")
        << "the name as shown, and no address";
    // The first click closes the mail window, the second the message window beneath it.
    click("quitbtn");
    click("quitbtn");
    open("addmsg", {.argument = PartyContact{"廠商", "V999", "新廠", {}}});
    click("scmdbtn4");
    EXPECT_EQ(frontName(), "addmsg2");
    EXPECT_EQ(text("fgetkey1"), "") << "a supplier not on file has no mobile number";
}

TEST_F(Contacts, ATextMessageReachesTheGatewayAsItsRequestSaysAndAFailureKeepsTheInputs)
{
    Gateway gateway;
    // The spaces here, round the mobile number and round the text must not reach the gateway,
    // while the "&" in the password must arrive as %26 or it would end the field.
    settings().set(param::gatewayAccount, " firm ");
    settings().set(param::gatewayPassword, "p&w");
    open("addmsg2", {.key = " 0912-345-678 "});
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("手機號碼或是簡訊內容未輸入"));
    // One over the limit of 160 bytes. The next try has 81 Chinese characters of two bytes each in
    // Big5, which makes 162.
    fill("editbox1", QString(161, u'a'));
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("簡訊長度不可超過70個中文字或160個英數字"));
    fill("editbox1", QString(81, u'字'));
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("簡訊長度不可超過70個中文字或160個英數字"));

    // Sent as typed, "&dstaddr=1" would add a second recipient field to the request. Escaped, it
    // stays part of the text: %26dstaddr%3D1. The Chinese part goes as Big5 bytes; 貨 is B3 66, and
    // since 66 is the letter f, it appears as %B3f.
    fill("editbox1", " 貨到&dstaddr=1 ");
    click("okbtn");
    EXPECT_THAT(said(), ElementsAre("已成功傳送"));
    EXPECT_NE(frontName(), "addmsg2");
    EXPECT_THAT(gateway.requests,
                ElementsAre("GET /SmSendGet.asp?username=firm&password=p%26w&dstaddr=0912-345-678&DestName=&dlvtime=&"
                            "vldtime=&smbody=%B3f%A8%EC%26dstaddr%3D1&response= HTTP/1.1"));

    // The gateway takes Big5, which would carry a character it lacks as "?".
    for (const auto& [typed, lacking] : {std::pair{"到貨了😀", "😀"}, {"我们到了", "们"}}) {
        open("addmsg2", {.key = "0912345678"});
        fill("editbox1", typed);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre(QString("簡訊內容有無法傳送的字「%1」,請改用其他字").arg(lacking)));
        EXPECT_EQ(frontName(), "addmsg2");
        click("quitbtn");
    }
    // Still the one request from the text that went: the refusals above happened before anything
    // was sent.
    EXPECT_EQ(gateway.requests.size(), 1);

    // 80 Chinese characters are 160 bytes, and go.
    open("addmsg2", {.key = "0912345678"});
    fill("editbox1", QString(80, u'字'));
    click("okbtn");
    EXPECT_THAT(said(), ElementsAre("已成功傳送"));
    EXPECT_EQ(gateway.requests.size(), 2);
}

TEST_F(Contacts, ARefusedOrUnreachableGatewayIsSaidAndNothingElseIsSent)
{
    // An error status and a refused connection must look the same to the user: the same message,
    // the window still open, and the number and text still there to try again.
    for (const bool reachable : {true, false}) {
        Gateway gateway("500 Internal Server Error");
        if (!reachable)
            gateway.close();
        open("addmsg2", {.key = "0912345678"});
        fill("editbox1", "到貨");
        click("okbtn");
        EXPECT_THAT(said(), ElementsAre("傳送有誤,請檢查")) << reachable;
        EXPECT_EQ(frontName(), "addmsg2");
        EXPECT_EQ(text("editbox1"), "到貨");
        EXPECT_EQ(text("fgetkey1"), "0912345678");
        click("quitbtn");
    }
    // Until the firm names its gateway nothing can go, and saying so does not stop the next try.
    settings().set(setting::gatewayAddress, QString());
    open("addmsg2", {.key = "0912345678"});
    fill("editbox1", "到貨");
    // This failure is known at the click, so messages() is enough and nothing has to be waited
    // for. The second round shows that the button works again after a failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre("傳送有誤,請檢查")) << attempt;
    }
    EXPECT_EQ(text("editbox1"), "到貨");
    click("quitbtn");

    // Other providers have no request.
    Gateway gateway;
    // The new gateway has just set a working address again, so the provider alone is the reason
    // why no request comes.
    settings().set(param::gatewayProvider, '1');
    open("addmsg2", {.key = "0912345678"});
    fill("editbox1", "到貨");
    click("okbtn");
    EXPECT_THAT(gateway.requests, IsEmpty());
    EXPECT_EQ(frontName(), "addmsg2");
}

TEST_F(Contacts, AMailGoesToTheMailProgramWithOneLineAddressAndSubject)
{
    RecordingMailClient client;
    // With this setting the mail is handed to the mail program as a draft; without it, the window
    // sends the mail itself through the firm's account.
    settings().set(param::showMailWindow, true);
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    EXPECT_EQ(text("getkey2"), "晴川服飾行");
    fill("getkey5", " 報價單 ");
    fill("editbox1", " 請參閱附件");
    fill("getkey6", " /tmp/quote.pdf ");
    click("okbtn");
    // The window stays open after handing over a draft, so a second click makes a second one. The
    // subject and the attachment's path lose their outer spaces, while the body keeps its leading
    // space.
    click("okbtn");
    ASSERT_EQ(client.drafts.size(), 2u);
    const auto& [recipient, subject, body, attachment] = client.drafts[1];
    EXPECT_THAT((QStringList{recipient, subject, body, attachment}),
                ElementsAre("c001@shop.example", "報價單", " 請參閱附件", "/tmp/quote.pdf"));

    // A line break stored in an address cannot add a header.
    open("addmail",
         {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "amy@example.com\r\nBcc: eve@example.com"}});
    click("okbtn");
    // The carriage return and the line feed each become a space, which is why there are two. The
    // address stays on one line, so "Bcc:" cannot start a header of its own.
    EXPECT_EQ(client.drafts.back().recipient, "amy@example.com  Bcc: eve@example.com");

    // Sent at once, it needs the firm's mail account.
    settings().set(param::showMailWindow, false);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員\n未設定寄件帳號或密碼"));
    // Two drafts from the first window and one from the second; the refused sending added none.
    EXPECT_EQ(client.drafts.size(), 3u);
}

TEST_F(Contacts, AChosenAttachmentKeepsItsWholePathAndACancelledChoiceKeepsTheField)
{
    RecordingMailClient client;
    settings().set(param::showMailWindow, true);
    QDir().mkpath(path("二〇二四年第二季報價資料"));
    const QString chosen =
        QDir::toNativeSeparators(path("二〇二四年第二季報價資料/晴川服飾行夏季新品報價單與型錄.pdf"));
    // The test proves something only if the path is wider than the 60 places the field takes from
    // typing. Width counts a Chinese character as two, hence the long names.
    ASSERT_GT(big5::width(chosen), 60);
    // The temporary QFile is closed at the end of the statement and leaves an empty file to
    // choose.
    QFile(chosen).open(QIODevice::WriteOnly);
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    for (const bool accepted : {true, false}) {
        click("scmdbtn1");
        // Casting to a reference throws if another widget is in front, so the test fails here
        // instead of going on with a null pointer.
        auto& dialog = dynamic_cast<QFileDialog&>(frontWidget());
        run([&] {
            if (accepted) {
                // "fileNameEdit" is the name Qt gives the input line in its own file dialog. The
                // system's native dialog has no such child, so this works only with Qt's.
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
                // accept() is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog&>(dialog).accept();
            } else {
                dialog.reject();
            }
        });
        // In the second round the dialog is cancelled, and the field must still hold the path
        // chosen in the first.
        EXPECT_EQ(text("getkey6"), chosen);
    }
    click("okbtn");
    ASSERT_EQ(client.drafts.size(), 1u);
    EXPECT_EQ(client.drafts[0].attachment, chosen);
    fill("getkey6", QString(70, u'a'));
    EXPECT_EQ(text("getkey6"), QString(60, u'a')) << "typing stops at the field's width";
}

// Uses one open window for three tries: a mail that goes, a login the server refuses, and a mail
// program that fails. Both failures begin with the same sentence, and the line after it carries
// the reason given by whoever failed.
TEST_F(Contacts, AMailThatCannotGoIsToldWithWhatTheServerOrTheMailProgramAnswered)
{
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    fill("getkey5", "報價單");
    click("okbtn");
    EXPECT_TRUE(heard(server, "RCPT TO:<c001@shop.example>"));

    settings().set(setting::mailPassword, "wrong");
    click("okbtn");
    EXPECT_THAT(said(),
                ElementsAre(QString("電子郵件服務程式未安裝完整,請洽硬體資訊人員\n") + MailServer::loginRefused));

    RecordingMailClient client;
    client.broken = true;
    settings().set(param::showMailWindow, true);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員\nbroken by the test"));

    // The mail container's button speaks the class library's English.
    click("quitbtn");
    settings().set(param::englishMessages, true);
    open("addmail");
    EXPECT_EQ(text("okbtn"), "Mail");
}

TEST_F(Contacts, ABulkTextGoesToEveryTickedPartyWithAMobileNumberInTurn)
{
    Gateway gateway;
    open("smsgctm");
    EXPECT_FALSE(isShown("xbrowse1.scmdbtn1"));
    EXPECT_TRUE(isShown("xbrowse1.scmdbtn2"));
    choose("combo1", "S01");
    fill("getkey2", "市");
    click("scmdbtn4");
    EXPECT_THAT(rows({"客戶代號", "行動電話", "發送"}),
                ElementsAre("C001|0900-110-101|0", "C005|0900-110-505|0", "C007|0900-110-707|0"));
    choose("combo1", "S02");
    fill("getkey2", "");
    click("scmdbtn4");
    EXPECT_THAT(rows({"客戶代號", "行動電話"}), ElementsAre("C002|0900-110-202", "C003|"));
    // Sending first drops the rows that are not ticked or have no mobile number. Nothing is ticked
    // yet, so the list ends up empty, and the query has to be run again below.
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("傳送資料未建立!"));
    EXPECT_THAT(rows({"客戶代號"}), IsEmpty());

    click("scmdbtn4");
    click("xbrowse1.selectall");
    EXPECT_THAT(rows({"發送"}), ElementsAre("1", "1"));
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("簡訊內容未輸入"));
    // C003 was ticked but has no mobile number, so it is gone although nothing was sent: the rows
    // are pruned before the empty text is noticed.
    EXPECT_THAT(rows({"客戶代號"}), ElementsAre("C002"));
    // The number in the row is the one used, not the one on file, as the request below shows.
    fillCell(0, "行動電話", "0911-000-111");
    fill("editbox1", "新品到貨");
    click("scmdbtn5");
    EXPECT_THAT(said(), ElementsAre(HasText("簡訊傳送完成!")));
    EXPECT_THAT(gateway.requests, ElementsAre(HasText("dstaddr=0911-000-111&")));

    // A provider without a request sends nothing, and says so.
    settings().set(param::gatewayProvider, '2');
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("所選的簡訊服務商無法傳送,簡訊未傳送"));
    EXPECT_EQ(gateway.requests.size(), 1);

    // Without the gateway's address each row fails in turn, and a run in which nothing went is not done.
    settings().set(param::gatewayProvider, '0');
    settings().set(setting::gatewayAddress, QString());
    click("scmdbtn5");
    EXPECT_THAT(said(), ElementsAre("0911-000-111傳送有誤,請檢查!"));
    EXPECT_EQ(gateway.requests.size(), 1);
}

TEST_F(Contacts, ABulkTextToSuppliersGoesOutInTurnToThoseWithAMobileNumber)
{
    Gateway gateway;
    open("smsgsup");
    EXPECT_FALSE(isShown("combo1"));
    fill("pchoice_w1.xbeginno", "V002");
    fill("pchoice_w1.xendno", "V004");
    click("scmdbtn4");
    EXPECT_THAT(rows({"廠商代號", "廠商名稱", "行動電話", "通知"}),
                ElementsAre("V002|藍染坊成衣廠|0900-220-202|0", "V003|雲裳製衣有限公司||0",
                            "V004|足下織襪企業社|0900-220-404|0"));
    click("xbrowse1.selectall");
    // The first click ticks every row. The second finds the first row ticked and unticks them all,
    // where toggling each row would give the same here; the mixed state below tells the two apart.
    click("xbrowse1.selectall");
    EXPECT_THAT(rows({"通知"}), ElementsAre("0", "0", "0")) << "a ticked first row unticks them all";
    // Only the second row is ticked now. The first row decides, and since it is unticked, the
    // click ticks all three.
    fillCell(1, "通知", "1");
    click("xbrowse1.selectall");
    EXPECT_THAT(rows({"通知"}), ElementsAre("1", "1", "1"));
    fill("editbox1", "請對帳");
    click("scmdbtn5");
    EXPECT_THAT(said(), ElementsAre(HasText("簡訊傳送完成!")));
    EXPECT_THAT(rows({"廠商代號"}), ElementsAre("V002", "V004"));
    // V003 has no mobile number and was dropped. The other two must arrive in the order of the
    // rows.
    EXPECT_THAT(gateway.requests, ElementsAre(HasText("dstaddr=0900-220-202&"), HasText("dstaddr=0900-220-404&")));
}

TEST_F(Contacts, ABulkTextToARangeIsRefusedWhenTooLongAndARefusingGatewayIsToldRowByRow)
{
    Gateway gateway("500 Internal Server Error");
    open("smsgctm");
    fill("pchoice_w1.xbeginno", "C002");
    fill("pchoice_w1.xendno", "C005");
    click("scmdbtn4");
    EXPECT_THAT(rows({"客戶代號", "行動電話"}),
                ElementsAre("C002|0900-110-202", "C003|", "C004|0900-110-404", "C005|0900-110-505"));
    click("xbrowse1.selectall");
    // C004 is unticked by hand and C003 has no mobile number, so of the four rows only C002 and
    // C005 are left to send.
    fillCell(2, "發送", "0");
    fill("editbox1", QString(161, u'a'));
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("簡訊長度不可超過70個中文字或160個英數字"));
    EXPECT_THAT(rows({"客戶代號"}), ElementsAre("C002", "C005")) << "pruned before the text is checked";
    EXPECT_THAT(gateway.requests, IsEmpty());

    fill("editbox1", "新品到貨😀");
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("簡訊內容有無法傳送的字「😀」,請改用其他字"));
    EXPECT_THAT(gateway.requests, IsEmpty());

    // Exactly at the limit, so the text passes and the gateway's refusal is what fails each row.
    // The first failure does not stop the second row, and both rows stay ticked for another run.
    fill("editbox1", QString(160, u'a'));
    click("scmdbtn5");
    QStringList texts;
    EXPECT_TRUE(waitUntil([&] { return (texts += messages()).size() >= 2; }));
    EXPECT_THAT(texts, ElementsAre("0900-110-202傳送有誤,請檢查!", "0900-110-505傳送有誤,請檢查!"));
    EXPECT_EQ(gateway.requests.size(), 2);
    EXPECT_THAT(rows({"客戶代號", "發送"}), ElementsAre("C002|1", "C005|1"));
}

TEST(MailLines, EveryLineBreakIsCarriedAsACarriageReturnAndALineFeed)
{
    // The carriage return and line feed together count as one break; handled one by one, they
    // would become two. The last check adds that an empty line and a break at the end are both
    // kept.
    for (const QString typed : {"一\n二", "一\r二", "一\r\n二"})
        EXPECT_EQ(inMailLines(typed), "一\r\n二") << typed.toStdString();
    EXPECT_EQ(inMailLines("一\n\n二\n"), "一\r\n\r\n二\r\n");
}

TEST_F(Contacts, AHandAddedRowTakesTheCustomersDetailsAndItsEditedAddressIsTheOneMailed)
{
    open("mailctm");
    fillCell(0, "客戶代號", "C009");
    press(Qt::Key_Enter);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fillCell(0, "客戶代號", "C005");
    press(Qt::Key_Enter);
    EXPECT_THAT(rows({"客戶代號", "客戶名稱", "電話", "傳真", "公司地址", "E-MAIL", "通知"}),
                ElementsAre("C005|禾風童裝社|03-522-0501|03-522-0502|新竹市東區大同路18號|c005@shop.example|0"));
    fillCell(0, "E-MAIL", "buyer@kids.example");
    click("xbrowse1.selectall");
    click("scmdbtn5");
    // No mail account is set, so the mail fails. The failure names the address that was tried,
    // which is how the test sees that the edited one was used.
    EXPECT_THAT(messages(), ElementsAre(HasText("buyer@kids.example傳送有誤,請檢查!")));
    // The edit belongs to the row alone; the customer's file keeps its address.
    EXPECT_EQ(db().find(ctm::ctmno, "C005")[ctm::email], "c005@shop.example");
    fillCell(0, "客戶代號", "C001");
    press(Qt::Key_Enter);
    EXPECT_THAT(rows({"客戶名稱", "E-MAIL"}), ElementsAre("晴川服飾行|c001@shop.example"))
        << "another code, its details";
    fill("pchoice_w1.xbeginno", "C006");
    click("scmdbtn4");
    EXPECT_THAT(rows({"客戶代號", "通知"}), ElementsAre("C006|0", "C007|0"))
        << "a query discards the rows made by hand";
}

TEST_F(Contacts, ABulkMailCountsItsRowsAndTellsEachThatFailed)
{
    RecordingMailClient client;
    settings().set(param::showMailWindow, true);
    open("mailsup");
    fill("pchoice_w1.xbeginno", "V002");
    fill("pchoice_w1.xendno", "V003");
    click("scmdbtn4");
    EXPECT_THAT(rows({"廠商代號", "E-MAIL"}), ElementsAre("V002|v002@mill.example", "V003|v003@mill.example"));
    click("xbrowse1.selectall");
    fill("getkey3", "新型錄");
    click("scmdbtn5");
    // Without the firm's mail account nothing can go, and each row says so.
    EXPECT_THAT(messages(), ElementsAre("v002@mill.example傳送有誤,請檢查!\n未設定寄件帳號或密碼",
                                        "v003@mill.example傳送有誤,請檢查!\n未設定寄件帳號或密碼"));
    // The count starts at 1, and the numbers are set right in five places, hence the four spaces.
    // A failed row does not stop the run, so the second is announced too.
    EXPECT_THAT(notices(), ElementsAre("傳送郵件中,共    2筆/目前第    1筆", "傳送郵件中,共    2筆/目前第    2筆"));
    EXPECT_THAT(client.drafts, IsEmpty()) << "the mail program's window never shows, whatever the firm set";
}

TEST_F(Contacts, ABulkMailIsDoneWhenSomeMailWentAndEachFailureGivesTheServersAnswer)
{
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    open("mailctm");
    fill("pchoice_w1.xbeginno", "C001");
    fill("pchoice_w1.xendno", "C002");
    click("scmdbtn4");
    click("xbrowse1.selectall");
    // This row fails on its address while the other one still goes. One mail sent is enough for
    // the closing message to follow the failure.
    fillCell(0, "E-MAIL", "no address");
    fill("getkey3", "新品");
    click("scmdbtn5");
    EXPECT_THAT(said(2),
                ElementsAre(HasText("no address傳送有誤,請檢查!\n郵件地址不正確"), HasText("通知郵件傳送完成!")));
    EXPECT_TRUE(heard(server, "RCPT TO:<c002@shop.example>"));

    settings().set(setting::mailPassword, "wrong");
    click("scmdbtn5");
    EXPECT_THAT(said(2), ElementsAre(HasText("no address傳送有誤"),
                                     QString("c002@shop.example傳送有誤,請檢查!\n") + MailServer::loginRefused))
        << "nothing went, so the run is not done";
    // said(2) has already taken the two failures, so anything left here would be a closing
    // message.
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Contacts, AMailServerThatHangsLeavesTheMailWindowTickingUntilTheMailIsGivenUp)
{
    besideDeadlineScale = 0.5; // a minute lasts thirty seconds, far beyond the test's patience
    // The scale is shared by all tests in the program. The guard puts it back even when an ASSERT
    // leaves the test early.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    server.hang();
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    TicksDuringWait ticks(server);
    run([&] { ticks.watch(front()); });
    fill("getkey5", "報價單");
    click("okbtn");
    // Asked to close while the mail is still going, the window stays in front and is gone only
    // after the mail has been given up, as the last check shows.
    click("quitbtn");
    EXPECT_EQ(frontName(), "addmail") << "its button waits for the mail";
    EXPECT_THAT(messages(), IsEmpty());
    // An ASSERT, because the checks after it make sense only once the hang has ended, here through
    // Escape.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    EXPECT_THAT(messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員\n郵件伺服器沒有回應"));
    EXPECT_NE(frontName(), "addmail");
}

TEST_F(Contacts, AMailGivenUpAtItsDeadlineNeverGoesAndOneWhoseMessageWentIsToldAsMaybeGone)
{
    besideDeadlineScale = 0.02; // a minute ends after 1.2 s
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    // Seven answers of 25 s each come before the server has the message: long after the minute.
    server.answerAfter(25s);
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    click("okbtn");
    EXPECT_THAT(said(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員\n郵件伺服器沒有回應"));
    // The window reports at its deadline, while the work behind it may still be winding down.
    // Counting before that ends could read 0 simply because it was too early.
    waitForWorkBeside();
    EXPECT_EQ(server.taken(), 0) << "given up, the mail stopped before its message";

    // The message went, and the server's answer to it would come after the deadline.
    server.answerAfter(90s, MailServer::Slow::Acceptance);
    click("okbtn");
    EXPECT_THAT(said(), ElementsAre("郵件可能已寄至 c001@shop.example,請確認後再重寄"));
    EXPECT_EQ(server.taken(), 1);
}

TEST_F(Contacts, EscapeOnceTheMessageWentTellsThatTheMailMayHaveGoneAndNotThatItFailed)
{
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    server.answerAfter(20s, MailServer::Slow::Acceptance);
    open("addmail", {.argument = PartyContact{"客戶", "C001", "晴川服飾行", "c001@shop.example"}});
    // While the server keeps its answer to the whole message.
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        // An Escape before the server has the message would stop a mail that surely did not go,
        // and the window would call it a failure. The timer therefore looks every 5 ms until the
        // message is there.
        if (server.taken() == 0)
            return;
        // Stopped before the key is pressed, so that Escape is sent only once.
        giveUp.stop();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    giveUp.start(5ms);
    click("okbtn");
    EXPECT_THAT(said(1), ElementsAre("郵件可能已寄至 c001@shop.example,請確認後再重寄"));
}

TEST_F(Contacts, EachMailOfABulkRunHasWhatIsLeftOfTheRunsDeadline)
{
    besideDeadlineScale = 0.02; // the three minutes of three mails end after 3.6 s
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    // Each answer to a message comes after 2.5 s: the first mail takes more than a minute of the run's, the second
    // has too little left, and the third none.
    server.answerAfter(125s, MailServer::Slow::Acceptance);
    // Three mails have 180 s together. The first is accepted after about 125 s, which leaves some
    // 55 s; the second hands over its message but its answer would need another 125 s; nothing is
    // left for the third.
    mailCustomers("C001", "C003");
    click("scmdbtn5");
    EXPECT_THAT(said(3),
                ElementsAre("郵件可能已寄至 c002@shop.example,請確認後再重寄",
                            "整批郵件的時限已到,下列 1 筆未寄出:\nc003@shop.example", HasText("通知郵件傳送完成!")))
        << "one that may have gone counts as gone, and one never tried is named";
    waitForWorkBeside();
    // The mail that was accepted and the one that may have gone. The third is also absent from the
    // server's log, so it was never begun.
    EXPECT_EQ(server.taken(), 2);
    EXPECT_FALSE(server.heard().contains("c003@shop.example"));
}

TEST_F(Contacts, AMailThatTheWindowGivesUpAtTheEndOfTheRunsTimeIsToldAndTheRowsNotTriedAreNamed)
{
    besideDeadlineScale = 0.02; // the two minutes of two mails end after 2.4 s
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    // The first mail stops where no limit of its own reaches it: its certificates are on a share that does not
    // answer. So the window gives it up, once the run's time and the mail's grace are over.
    const QByteArray stalled = path("stalled.pem").toLocal8Bit();
    // Opening a named pipe for reading blocks until someone opens it for writing. OpenSSL takes
    // its certificate file from SSL_CERT_FILE, so the mail's work stops there, before any time
    // limit on the network applies.
    ASSERT_EQ(mkfifo(stalled.constData(), 0600), 0);
    qputenv("SSL_CERT_FILE", stalled);
    // At last the share answers, with the certificate, also to every later look.
    const auto answer = qScopeGuard([&] {
        // With O_NONBLOCK this succeeds only if a reader holds the pipe open; otherwise it gives
        // -1 at once instead of blocking the test, and the writing below is skipped.
        const int share = ::open(stalled.constData(), O_WRONLY | O_NONBLOCK);
        const QByteArray certificate = readFile(path("server.pem"));
        // The pipe's name is removed before an ordinary file takes its place, since writing to the
        // pipe would not leave a file behind. The open descriptor still leads to the stalled
        // reader, while later readers of the same path get the file.
        QFile::remove(path("stalled.pem"));
        writeFile(path("stalled.pem"), certificate);
        if (share >= 0) {
            EXPECT_EQ(::write(share, certificate.constData(), size_t(certificate.size())), certificate.size());
            ::close(share);
        }
        waitForWorkBeside();
    });
    mailCustomers("C001", "C002");
    click("scmdbtn5");
    EXPECT_THAT(said(2), ElementsAre("c001@shop.example傳送有誤,請檢查!\n郵件伺服器沒有回應",
                                     "整批郵件的時限已到,下列 1 筆未寄出:\nc002@shop.example"))
        << "nothing went, so the run is not done";
    // Only the first mail was announced: the time was over before the second row's turn.
    EXPECT_THAT(notices(), ElementsAre("傳送郵件中,共    2筆/目前第    1筆"));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(frontName(), "mailctm");
}

TEST_F(Contacts, EscapeGivesUpABulkMailThatTheServerHoldsAndTheNextRunSendsEveryRow)
{
    MailServer server(path("server.pem"));
    server.serveTheFirm();
    server.hang();
    mailCustomers("C001", "C002");
    TicksDuringWait ticks(server);
    run([&] { ticks.watch(front()); });
    click("scmdbtn5");
    // Runs while the server is holding the first mail, so only the first notice may have come.
    // Escape then ends the whole run, not just this mail: no notice for the second row follows.
    const auto escapeWhileTheFirstGoes = [this] {
        EXPECT_THAT(notices(), ElementsAre("傳送郵件中,共    2筆/目前第    1筆"));
        press(Qt::Key_Escape);
    };
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, escapeWhileTheFirstGoes));
    EXPECT_THAT(messages(), ElementsAre("c001@shop.example傳送有誤,請檢查!\n郵件伺服器沒有回應"));
    EXPECT_THAT(notices(), IsEmpty()) << "the run ends there";
    EXPECT_EQ(frontName(), "mailctm");

    // The rows are still there and ticked, so once the server answers again, the same button sends
    // both from the start.
    server.release();
    click("scmdbtn5");
    EXPECT_THAT(said(), ElementsAre(HasText("通知郵件傳送完成!")));
    EXPECT_THAT(notices(), ElementsAre(HasText("目前第    1筆"), HasText("目前第    2筆")));
    EXPECT_TRUE(heard(server, "RCPT TO:<c002@shop.example>"));
    waitForWorkBeside();
    // Two and not three: the mail given up in the first run did not go on when the server was
    // released. The wait before this is needed so that a late one would be counted.
    EXPECT_EQ(server.taken(), 2) << "the mail given up stopped";
}

TEST_F(Contacts, TheSupplierWindowsNarrowByPostCodeAndAddressToo)
{
    open("mailsup");
    fill("getkey2", "彰化");
    click("scmdbtn4");
    EXPECT_THAT(rows({"廠商代號"}), ElementsAre("V001", "V004"));
    fill("getkey2", "鄉");
    click("scmdbtn4");
    EXPECT_THAT(rows({"廠商代號"}), ElementsAre("V004")) << "wherever the text stands in the address";
    fill("getkey2", "");
    fill("getkey1", "508");
    click("scmdbtn4");
    EXPECT_THAT(rows({"廠商代號"}), ElementsAre("V001"));
    // The post code is still 508 from before, and both conditions must hold. V001 has the code but
    // not this address, so nothing is found; the window says so and puts the focus on the quit
    // button.
    fill("getkey2", "台南");
    click("scmdbtn4");
    EXPECT_THAT(messages(), ElementsAre("無此期間資料"));
    EXPECT_EQ(focused(), "quitbtn");
}

} // namespace
} // namespace zf::test

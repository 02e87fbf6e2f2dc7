/*
 * Runs the mail procedures as programs do, against a local mail server or a recording mail client.
 * Plain calls are judged by the clerk's messages and by what the server heard. The window tests
 * run the call in a step and watch an optional result that stays empty while the program waits.
 * They stretch or shrink the deadline through besideDeadlineScale, a global that a scope guard
 * sets back to 1 so that later tests are not affected.
 */
#include "core/files.h"
#include "procedures/program_test.h"
#include "support/clerk.h"
#include "support/mail_server.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

class MailProcedures : public ProgramTest {
protected:
    MailProcedures() { server.serveTheFirm(); }

    static bool send(const QString& arguments)
    {
        return ScriptHost().run("SendMailByGmail('amy@example.com', " + arguments + ")").toLogical();
    }

    void expectRefusal(const QString& arguments, const QString& reason)
    {
        EXPECT_FALSE(send(arguments));
        EXPECT_THAT(messages(), ElementsAre(testing::AllOf(HasText("錯誤代號: "), HasText(reason))));
        // DATA is the SMTP command that opens the message, so without it no content has left,
        // whatever was said before.
        EXPECT_FALSE(server.heard().contains("DATA"));
    }

    MailServer server{path("server.pem")};
};

TEST_F(MailProcedures, DeliversWithABlindCopyAndNamesWhatWasLeftOut)
{
    writeFile(path("a.txt"), "first file");
    writeFile(path("b.txt"), "after the gap");
    // The list splits into gone.txt, a.txt, a blank and b.txt. The missing file is passed over and
    // a.txt still goes, but the blank ends the list, so b.txt is reported as left out although it
    // exists.
    EXPECT_TRUE(send("'王 <wang@example.com>', '對帳', '<hTmL>hi', 'gone.txt;a.txt;;b.txt'"));
    EXPECT_THAT(messages(),
                ElementsAre("郵件已傳送成功至\n王 <wang@example.com>\n但下列附件未隨信寄出:\ngone.txt\nb.txt"));

    const QString heard = server.heard();
    for (const char* part : {"RCPT TO:<wang@example.com>", "RCPT TO:<amy@example.com>", "Content-Type: text/html",
                             "Subject: =?UTF-8?B?5bCN5biz?=", "filename=\"a.txt\"", "Zmlyc3QgZmlsZQ=="})
        EXPECT_THAT(heard, HasText(part));
    // The blind copy shows up as a second RCPT TO, but a Bcc header would reveal it to the other
    // recipient.
    EXPECT_FALSE(heard.contains("Bcc:") || heard.contains("b.txt"));
}

TEST_F(MailProcedures, FailuresAreToldAndNothingIsSent)
{
    // The doubled backslashes reach the script as escapes, so its text holds real line breaks. Let
    // through, they would start a new header here and a new SMTP command in the next case.
    expectRefusal("'b@example.com', 'Hi\\r\\nBcc: spy@example.com', '', ''", "換行");
    expectRefusal("'b@example.com\\nRCPT TO:<spy@example.com>', '', '', ''", "換行");
    expectRefusal("'b@example.com', '', '', '', 'amy', 'wrong'", "        67\n");
    expectRefusal("'b@example.com', '', '', '', 'amy'", "密碼");

    qunsetenv("SSL_CERT_FILE");
    expectRefusal("'b@example.com', '', '', ''", "certificate");
    qputenv("SSL_CERT_FILE", path("server.pem").toUtf8());
    settings().set(setting::mailServer, QString("127.0.0.1:%1").arg(server.port));
    expectRefusal("'b@example.com', '', '', ''", "certificate");
}

/// A program's call from a step of a window, as from a button's field-name program.
class MailFromAWindow : public WindowTest {
protected:
    MailFromAWindow()
    {
        server.serveTheFirm();
        open("versview");
    }

    /// `sent` stays empty while the program waits.
    void sendFromAStep(std::optional<bool>& sent)
    {
        // Writes to the caller's variable through a reference, so that variable has to live until
        // the program has finished waiting.
        const auto send = [&] {
            sent = ScriptHost().run("SendMailByGmail('amy@example.com', 'b@example.com', '', '', '')").toLogical();
        };
        run([&] { front().step(send); });
    }

    MailServer server{path("server.pem")};
};

TEST_F(MailFromAWindow, AServerThatHangsLeavesTheWindowPaintingUntilTheMailIsGivenUp)
{
    besideDeadlineScale = 0.5; // a minute lasts thirty seconds, far beyond the test's patience
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    server.hang();
    TicksDuringWait ticks(server);
    ticks.watchAClock();
    std::optional<bool> sent;
    sendFromAStep(sent);
    // Tests whether the optional is empty, not its value: one that held false would fail here.
    EXPECT_FALSE(sent) << "the program waits for the mail";
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    // Esc gives the same code and text as a missed deadline.
    EXPECT_THAT(messages(),
                ElementsAre(testing::AllOf(HasText("錯誤代號:         28\n"), HasText("郵件伺服器沒有回應"))));
    EXPECT_EQ(sent, false);

    // The same window and server then deliver a mail, so the one given up has left nothing
    // blocked.
    server.release();
    sendFromAStep(sent);
    EXPECT_THAT(messages(), ElementsAre("郵件已傳送成功至\nb@example.com"));
    EXPECT_EQ(sent, true);
}

TEST_F(MailFromAWindow, AMailGivenUpAtItsDeadlineNeverGoesAndOneWhoseMessageWentIsToldAsMaybeGone)
{
    besideDeadlineScale = 0.02; // the minute of a mail ends after 1.2 s
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    const auto tell = [this](std::optional<bool>& sent) {
        // Cleared so that the result of the previous mail cannot pass for this one.
        sent.reset();
        sendFromAStep(sent);
        QStringList said;
        // The texts are added up over the polls, so those fetched by one poll are still there when
        // the wait ends.
        EXPECT_TRUE(waitUntil([&] { return !(said += messages()).isEmpty(); }));
        // Once the conversation has ended, given up or not.
        waitForWorkBeside();
        return said;
    };

    // Eight answers of 25 s each come before the server has the message: long after the minute.
    server.answerAfter(25s);
    std::optional<bool> sent;
    EXPECT_THAT(tell(sent),
                ElementsAre(testing::AllOf(HasText("錯誤代號:         28\n"), HasText("郵件伺服器沒有回應"))));
    EXPECT_EQ(sent, false);
    EXPECT_EQ(server.taken(), 0) << "given up, the mail stopped before its message";

    // The message went, and the server's answer to it would come after the deadline.
    server.answerAfter(90s, MailServer::Slow::Acceptance);
    EXPECT_THAT(tell(sent), ElementsAre("郵件可能已寄至 b@example.com,請確認後再重寄"));
    EXPECT_EQ(sent, true) << "what may have gone counts as gone";
    EXPECT_EQ(server.taken(), 1);

    // Esc, once the server has the message, long before the deadline.
    besideDeadlineScale = 1;
    server.answerAfter(20s, MailServer::Slow::Acceptance);
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        // The previous mail left the count at one, so two means that the server has this mail's
        // message.
        if (server.taken() < 2)
            return;
        // Stopped before the key is sent, so that Esc is pressed only once.
        giveUp.stop();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // The key has to come from a timer because this thread is held inside tell until the mail
    // ends.
    giveUp.start(5ms);
    EXPECT_THAT(tell(sent), ElementsAre("郵件可能已寄至 b@example.com,請確認後再重寄"));
    EXPECT_EQ(sent, true);
}

using MailClientProcedure = ProgramTest;

TEST_F(MailClientProcedure, HandsOverOnlyWhatIsNotBlank)
{
    RecordingMailClient client;
    // A subject of blanks becomes empty, while the blanks around amy are kept. The script sees
    // upd\a.csv, which is resolved to a path in the test's folder.
    run("appmail(' amy ', '  ', 'text', 'upd\\\\a.csv')");
    ASSERT_EQ(client.drafts.size(), 1u);
    const auto& [recipient, subject, body, attachment] = client.drafts[0];
    EXPECT_THAT((QStringList{recipient, subject, body, attachment}),
                ElementsAre(" amy ", "", "text", path("upd/a.csv")));
}

} // namespace
} // namespace zf::test

/*
 * Starts the real mail client and browser launcher with PATH set to the test's own folder, so that
 * they find the scripts installed there. Each script writes its arguments to a file beside itself
 * and ends with a chosen exit code, and the tests compare that file with the exact argument list.
 */
#include "core/files.h"
#include "platform/desktop.h"
#include "platform/mail_client.h"
#include "support/firm.h"

namespace zf::test {
namespace {

/// The real desktop and mail client, with utilities that only note their arguments.
class SystemUtilities : public FirmTest {
protected:
    SystemUtilities() { qputenv("PATH", path().toUtf8()); }
    ~SystemUtilities() override { qputenv("PATH", searchPath_); }

    void install(const QString& utility, int exitCode) const
    {
        // The bar after each argument shows where it ends, so a blank inside a subject cannot pass
        // for a boundary.
        writeFile(path(utility), "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.heard\"\nexit " + QByteArray::number(exitCode));
        QFile::setPermissions(path(utility), QFile::ReadOwner | QFile::ExeOwner);
    }
    QString heardBy(const QString& utility) const { return readFile(path(utility + ".heard")); }

private:
    // Initialised before the constructor body changes PATH, so it holds the value that the
    // destructor puts back.
    const QByteArray searchPath_ = qgetenv("PATH");
};

TEST_F(SystemUtilities, AStoredAddressAddsNothingToAMail)
{
    const MailDraft draft{.recipient = "--attach a@example.com?attach=/etc/passwd", .subject = "$(hi) there"};
    // Nothing is installed yet, so the utility cannot be found and the call must fail.
    EXPECT_THAT(errorOf([&] { mailClient().compose(draft); }), HasText("無法啟動"));
    install("xdg-email", 0);
    EXPECT_EQ(mailClient().compose(draft), MailClient::Outcome::HandedOver);
    EXPECT_EQ(heardBy("xdg-email"),
              "--utf8|--subject|$(hi) there|mailto:--attach%20a@example.com%3Fattach%3D%2Fetc%2Fpasswd|");
}

TEST_F(SystemUtilities, OnlyWebAddressesReachTheBrowserAndItsFailureIsTold)
{
    install("xdg-open", 3);
    EXPECT_THAT(errorOf([] { desktop().openWebAddress("file://host/run.exe"); }), HasText("網址不正確"));
    EXPECT_THAT(errorOf([] { desktop().openWebAddress("www.example.com"); }), HasText("無法以瀏覽器開啟"));
    EXPECT_EQ(heardBy("xdg-open"), "https://www.example.com|");
}

} // namespace
} // namespace zf::test

/*
 * Sends documents by fax: through the Windows fax service there, through the sendfax command
 * elsewhere. connect() comes first, since send() uses the handle or host name that it stores;
 * send() answers with the job's number, and disconnect() forgets the connection. A missing service
 * and a refused job give different messages.
 */
#include "platform/fax.h"

#include "core/error.h"

#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <winfax.h>
#endif

namespace zf {
namespace {

constexpr auto noService = "此電腦沒有可用的傳真服務";
constexpr auto notSent = "傳真無法送出";

#ifdef Q_OS_WIN

class SystemFax : public Fax {
public:
    void connect(const QString& server) override
    {
        // Closes an earlier connection, whose handle would be lost when the new one is written
        // over it.
        disconnect();
        if (!entry<PFAXCONNECTFAXSERVERW>("FaxConnectFaxServerW")(server.toStdWString().c_str(), &handle_))
            throw Error(noService);
    }

    int send(const FaxJob& job) override
    {
        // The pointers lead into the strings themselves, so job and path have to live until the
        // service has answered.
        const auto wide = [](const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); };
        FAX_JOB_PARAMW parameters{.SizeOfStruct = sizeof(FAX_JOB_PARAMW),
                                  .RecipientNumber = wide(job.number),
                                  .RecipientName = wide(job.recipient),
                                  .Tsid = wide(job.senderNumber),
                                  .SenderName = wide(job.sender)};
        const QString path = QDir::toNativeSeparators(job.document);
        DWORD number = 0;
        // The null takes the place of the cover page details: the document goes without one.
        if (!entry<PFAXSENDDOCUMENTW>("FaxSendDocumentW")(handle_, wide(path), &parameters, nullptr, &number))
            throw Error(notSent);
        return static_cast<int>(number);
    }

    void disconnect() override
    {
        // Clears the handle as it closes it, so a second disconnect() does nothing.
        if (handle_)
            entry<PFAXCLOSE>("FaxClose")(std::exchange(handle_, nullptr));
    }

private:
    /// Looked up late, since not every Windows has the fax service installed.
    template <class Function>
    static Function entry(const char* name)
    {
        const auto function = reinterpret_cast<Function>(QLibrary::resolve("winfax", name));
        return function ? function : throw Error(noService);
    }

    HANDLE handle_ = nullptr;
};

#else

/// Through `sendfax`, where that is installed.
class SystemFax : public Fax {
public:
    void connect(const QString& server) override
    {
        // No connection is opened here: the program is looked for, and the host is kept for each
        // send().
        if (QStandardPaths::findExecutable("sendfax").isEmpty())
            throw Error(noService);
        server_ = server;
    }

    // A recipient "A@2" with the number 123 gives the destination "A2@123".
    int send(const FaxJob& job) override
    {
        QProcess process;
        // The last '@' would otherwise let a name choose the number.
        const QString destination = QString(job.recipient).remove(u'@') + u'@' + job.number;
        process.start("sendfax", {"-n", "-h", server_, "-f", job.sender, "-S", job.senderNumber, "-d", destination,
                                  QFileInfo(job.document).absoluteFilePath()});
        // Waits up to 30 seconds, Qt's default. The exit code is not read: only a printed request
        // id counts as sent, so "request id is 42" gives 42.
        process.waitForFinished();
        const auto accepted = QRegularExpression("request id is (\\d+)").match(process.readAllStandardOutput());
        if (!accepted.hasMatch())
            throw Error(notSent);
        return accepted.captured(1).toInt();
    }

    void disconnect() override { server_.clear(); }

private:
    QString server_;
};

#endif

} // namespace

Fax& fax()
{
    return facility<Fax, SystemFax>();
}

} // namespace zf

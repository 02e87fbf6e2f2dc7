/*
 * Opens documents, web addresses and programs outside this one. Documents and addresses both go
 * through openUrl(), programs straight to QProcess, and a failure to start becomes an Error with a
 * message for the user.
 */
#include "platform/desktop.h"

#include "core/error.h"
#include "platform/launch.h"
#include "platform/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace zf {
namespace {

bool openUrl(const QUrl& url)
{
#ifdef Q_OS_LINUX
    // Qt would report success as soon as xdg-open has started, even when that finds no program.
    return launch("xdg-open", {url.toString(QUrl::FullyEncoded)});
#else
    return QDesktopServices::openUrl(url);
#endif
}

class SystemDesktop : public Desktop {
public:
    void openDocument(const QString& path) override
    {
        const QFileInfo file(path);
        // Tested first, so that a missing file and a missing program get different messages.
        if (!file.exists())
            throw Error("找不到檔案 " + QDir::toNativeSeparators(path));
        if (!openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
            throw Error("沒有可開啟此檔案的程式 " + QDir::toNativeSeparators(path));
    }

    void openWebAddress(const QString& address) override
    {
        const QUrl url(address.contains("://") ? address.trimmed() : "https://" + address.trimmed());
        // QUrl also finds an ftp address with a host valid, so the scheme is compared as well.
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            throw Error("網址不正確 " + address);
        if (!openUrl(url))
            throw Error("無法以瀏覽器開啟 " + address);
    }

    void startProgram(const QString& program, const QStringList& arguments) override
    {
        // Returns once the program has started, in the working folder; how it ends is not seen
        // here.
        if (!QProcess::startDetached(program, arguments, workingFolder()))
            throw Error("無法執行程式 " + QDir::toNativeSeparators(program));
    }
};

} // namespace

Desktop& desktop()
{
    return facility<Desktop, SystemDesktop>();
}

} // namespace zf

#include "platform/raw_printing.h"

#include "core/error.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winspool.h>
#endif

namespace zf {
namespace {

constexpr int jobTimeout = 30000;

#ifdef Q_OS_WIN
void sendJob(const QString& printer, const QByteArray& bytes)
{
    HANDLE handle = nullptr;
    std::wstring name = printer.toStdWString();
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        throw Error("無法開啟印表機 " + printer);
    DOC_INFO_1W document{};
    wchar_t title[] = L"Zhangfang";
    wchar_t type[] = L"RAW";
    document.pDocName = title;
    document.pDatatype = type;
    DWORD written = 0;
    const bool sent = StartDocPrinterW(handle, 1, reinterpret_cast<LPBYTE>(&document)) && StartPagePrinter(handle) &&
                      WritePrinter(handle, const_cast<char*>(bytes.constData()), DWORD(bytes.size()), &written) &&
                      written == DWORD(bytes.size());
    EndPagePrinter(handle);
    EndDocPrinter(handle);
    ClosePrinter(handle);
    if (!sent)
        throw Error("印表機 " + printer + " 無法接受列印工作");
}
#else
void sendJob(const QString& printer, const QByteArray& bytes)
{
    // The spooler's own client, started with an argument list: the name never meets a shell.
    QProcess lp;
    lp.start("lp", {"-s", "-d", printer, "-o", "raw"});
    if (!lp.waitForStarted(jobTimeout))
        throw Error("無法將列印工作交給印表機 " + printer + ":" + lp.errorString());
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(jobTimeout) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw Error("印表機 " + printer + " 無法接受列印工作:" + QString::fromLocal8Bit(lp.readAllStandardError()));
}
#endif

class PortFile : public ParallelConnection {
public:
    PortFile(const QString& device, QString port) : file_(device), port_(std::move(port))
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail();
    }

    /// A device may take part of a write; the rest is tried again, which fails with its reason.
    void write(const QByteArray& bytes) override
    {
        qint64 sent = 0;
        while (sent < bytes.size()) {
            const qint64 taken = file_.write(bytes.constData() + sent, bytes.size() - sent);
            if (taken <= 0)
                throw WriteFailure(failure(), sent);
            sent += taken;
        }
    }

private:
    QString failure() const { return "無法寫入平行埠 " + port_.toUpper() + ":" + file_.errorString(); }
    [[noreturn]] void fail() const { throw Error(failure()); }

    QFile file_;
    QString port_;
};

class SystemRawPrinting : public RawPrinting {
public:
    void toPrinter(const QString& printer, const QByteArray& bytes) override
    {
        if (!QPrinterInfo::availablePrinterNames().contains(printer))
            throw Error("找不到印表機 " + printer);
        sendJob(printer, bytes);
    }

    std::unique_ptr<ParallelConnection> openParallelPort(const QString& port) override
    {
        const QString device = parallelPortDevice(port);
        if (device.isEmpty())
            throw Error(port + " 不是平行埠");
        return std::make_unique<PortFile>(device, port);
    }
};

} // namespace

QString parallelPortDevice(const QString& port)
{
    static const QRegularExpression name("^lpt([1-9])$", QRegularExpression::CaseInsensitiveOption);
    const auto match = name.match(port.trimmed());
    if (!match.hasMatch())
        return {};
#ifdef Q_OS_WIN
    return "\\\\.\\LPT" + match.captured(1);
#else
    return "/dev/lp" + QString::number(match.captured(1).toInt() - 1);
#endif
}

RawPrinting& rawPrinting()
{
    return facility<RawPrinting, SystemRawPrinting>();
}

} // namespace zf

/*
 * Finds the printer maker's library at run time and lets one session at a time work with it. A
 * session takes the turn, then opens its port; its end closes the port before the turn goes back.
 * Calls look their function up by name, and the first of them loads the library.
 */
#include "platform/invoice_printer_library.h"

#include "core/error.h"
#include "platform/paths.h"
#include "platform/turns.h"

#include <QLibrary>

#include <chrono>

#ifdef Q_OS_WIN
#define ZF_WP_CALL __stdcall
#else
#define ZF_WP_CALL
#endif

namespace zf {
namespace {

using OpenPort = int(ZF_WP_CALL*)(int, const char*);
using PrintRow = int(ZF_WP_CALL*)(int, int, int, const char*);
using EndForm = int(ZF_WP_CALL*)(int, int);
using PortOnly = int(ZF_WP_CALL*)(int);

class MakersInvoicePrinterLibrary : public InvoicePrinterLibrary {
public:
    void openPort(int port, const QString& lineSettings) override
    {
        entry<OpenPort>("WPOpenPort")(port, lineSettings.toLatin1().constData());
    }
    void printRow(int port, const QByteArray& row) override { entry<PrintRow>("P20Prn")(port, 0, 1, row.constData()); }
    void endForm(int port) override { entry<EndForm>("P20CutFom")(port, 0); }
    void openDrawer(int port) override { entry<PortOnly>("P20Open")(port); }
    void closePort(int port) override { entry<PortOnly>("WPClosePort")(port); }

private:
    template <class Function>
    Function entry(const char* name)
    {
        load();
        const auto function = reinterpret_cast<Function>(library_.resolve(name));
        if (!function)
            throw Error("發票機程式庫 Wp.Dll 沒有函數 " + QString::fromLatin1(name) + ",請確認驅動程式版本");
        return function;
    }

    void load()
    {
        if (library_.isLoaded())
            return;
        // The order is the working folder, then the program's own library folder, then the bare
        // name, which leaves the search to the system. The first that loads stays for later calls;
        // after a failure the next call searches again.
        for (const QString& place : {resolvePath("Wp"), resolvePath("\\apptools\\dll\\Wp"), QString("Wp")}) {
            library_.setFileName(place);
            if (library_.load())
                return;
        }
        throw Error("找不到發票機程式庫 Wp.Dll,請安裝發票機廠商的驅動程式");
    }

    QLibrary library_;
};

/// Whose the library is. Never destroyed: a call that hangs there may return after the program's end.
Turns<>& libraryTurns()
{
    static auto* const turns = new Turns<>;
    return *turns;
}

/// For a caller that nothing gives up: longer than any job's deadline, which gives up a job's wait first.
constexpr std::chrono::seconds patience{10};

} // namespace

InvoicePrinterLibrary& invoicePrinterLibrary()
{
    return facility<InvoicePrinterLibrary, MakersInvoicePrinterLibrary>();
}

InvoicePrinterSession::Turn::Turn(int port, const std::stop_token& given)
{
    // Throwing here keeps ~Turn from running, so a turn that was not obtained is not given back.
    if (!libraryTurns().take(given, patience))
        throw Error("發票機程式庫 Wp.Dll 仍在處理先前的工作,COM" + QString::number(port) + " 無法使用");
}

InvoicePrinterSession::Turn::~Turn()
{
    libraryTurns().give();
}

// turn_ must stay declared before port_ and be built before the opening. When openPort throws, the
// session's destructor does not run, but turn_ is destroyed and frees the library.
InvoicePrinterSession::InvoicePrinterSession(int port, const QString& lineSettings, const std::stop_token& given)
    : turn_(port, given), port_(port)
{
    invoicePrinterLibrary().openPort(port_, lineSettings);
}

// The body runs before turn_ is destroyed, so the port closes while the library is still held. An
// Error leaving a destructor would end the program.
InvoicePrinterSession::~InvoicePrinterSession()
{
    try {
        invoicePrinterLibrary().closePort(port_);
    } catch (const Error&) {
    }
}

} // namespace zf

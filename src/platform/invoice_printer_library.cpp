#include "platform/invoice_printer_library.h"

#include "core/error.h"
#include "platform/paths.h"

#include <QLibrary>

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
        for (const QString& place : {resolvePath("Wp"), resolvePath("\\apptools\\dll\\Wp"), QString("Wp")}) {
            library_.setFileName(place);
            if (library_.load())
                return;
        }
        throw Error("找不到發票機程式庫 Wp.Dll,請安裝發票機廠商的驅動程式");
    }

    QLibrary library_;
};

} // namespace

InvoicePrinterLibrary& invoicePrinterLibrary()
{
    return facility<InvoicePrinterLibrary, MakersInvoicePrinterLibrary>();
}

} // namespace zf

/*
 * Reads callers' numbers from a telephone box through its library, which is loaded only in
 * start(), so a workstation without the box can run until then. Until start() has succeeded, the
 * other calls do nothing; release() ends the session.
 */
#include "platform/caller_id_box.h"

#include "core/error.h"
#include "platform/paths.h"

#include <QLibrary>

#include <utility>

#ifdef Q_OS_WIN
// The library's functions are called as stdcall on Windows; in a 32-bit program the wrong
// convention would upset the stack.
#define ZF_BOX_CALL __stdcall
#else
#define ZF_BOX_CALL
#endif

namespace zf {
namespace {

class LibraryBox : public CallerIdBox {
public:
    void start(quintptr windowHandle) override
    {
        load();
        if (call("AD101_InitDevice", windowHandle) != 1)
            throw Error("來電顯示設備沒有回應");
        call("AD101_GetDevice");
        // Set last, so that a first start that throws leaves the other methods idle.
        started_ = true;
    }

    QString waitingNumber(int line) override
    {
        QByteArray number(250, ' ');
        QByteArray name(128, ' ');
        QByteArray time(128, ' ');
        if (!started_ || call("AD101_GetCallerID", line, number.data(), name.data(), time.data()) <= 0)
            return {};
        // Reading stops at the first zero byte, and a buffer still full of spaces trims to an
        // empty number.
        return QString::fromLatin1(number.constData()).trimmed();
    }

    void clear(int line) override
    {
        if (started_)
            call("AD101_ClearCallerID", line);
    }

    void release() override
    {
        if (std::exchange(started_, false))
            call("AD101_FreeDevice");
    }

private:
    void load()
    {
        const QString name = "AD101Device";
        for (const QString& place : {resolvePath(name), resolvePath("\\apptools\\dll\\" + name), name}) {
            library_.setFileName(place);
            if (library_.load())
                return;
        }
        throw Error("找不到來電顯示設備的程式庫 " + name);
    }

    template <class... Arguments>
    int call(const char* name, Arguments... arguments)
    {
        // The types of the arguments passed make up the function's signature, with nothing to
        // check them against, so each caller must pass exactly the types that the library expects.
        const auto function = reinterpret_cast<int(ZF_BOX_CALL*)(Arguments...)>(library_.resolve(name));
        if (!function)
            throw Error(QString("來電顯示設備的程式庫缺少 ") + name);
        return function(arguments...);
    }

    QLibrary library_;
    bool started_ = false;
};

} // namespace

CallerIdBox& callerIdBox()
{
    return facility<CallerIdBox, LibraryBox>();
}

} // namespace zf

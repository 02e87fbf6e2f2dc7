#include "platform/label_devices.h"

#include "core/big5.h"
#include "core/error.h"

#include <QLibrary>

#include <cstdint>
#include <deque>

namespace zf {
namespace {

constexpr int mostArguments = 14;

/// Every argument of these libraries is a whole number or a text. On 64-bit systems each takes one register or stack
/// slot of a pointer's width, and the caller removes them, so one signature with the most arguments serves every
/// function: the ones that a function does not take are ignored.
using Entry = std::intptr_t (*)(std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                                std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                                std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t);

class MakersLibrary : public LabelDriver {
public:
    explicit MakersLibrary(const QString& file) : library_(file)
    {
        if (!library_.load())
            throw Error("找不到條碼機程式庫 " + file + ",請安裝條碼機廠商的驅動程式後再列印");
    }

    void call(const QString& function, const QVariantList& arguments) override
    {
        static_assert(sizeof(void*) == 8, "the libraries are called as 64-bit ones");
        if (arguments.size() > mostArguments)
            throw Error("條碼機程式庫的函數 " + function + " 的參數過多");
        const auto entry = reinterpret_cast<Entry>(library_.resolve(function.toLatin1().constData()));
        if (!entry)
            throw Error("條碼機程式庫 " + library_.fileName() + " 沒有函數 " + function + ",請確認驅動程式版本");

        std::deque<QByteArray> texts; // Alive until the call returns.
        std::intptr_t slots[mostArguments]{};
        for (int index = 0; index < arguments.size(); ++index) {
            const QVariant& argument = arguments[index];
            if (argument.typeId() == QMetaType::QString)
                slots[index] =
                    reinterpret_cast<std::intptr_t>(texts.emplace_back(big5::encode(argument.toString())).constData());
            else
                slots[index] = static_cast<std::intptr_t>(argument.toLongLong());
        }
        entry(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7], slots[8], slots[9],
              slots[10], slots[11], slots[12], slots[13]);
    }

private:
    QLibrary library_;
};

class InstalledLabelDevices : public LabelDevices {
public:
    std::unique_ptr<LabelDriver> library(const QString& file) override { return std::make_unique<MakersLibrary>(file); }

    std::unique_ptr<LabelDriver> automation(const QString& programId) override
    {
        // Automation objects are a service of Windows that this program does not drive.
        throw Error("此系統無法使用 " + programId + " 標籤軟體,請改用其他條碼列印服務程式");
    }
};

} // namespace

LabelDevices& labelDevices()
{
    return facility<LabelDevices, InstalledLabelDevices>();
}

} // namespace zf

#include "framework/controls/password.h"

#include "services/login.h"

namespace zf {

Binding passwordBinding(std::function<QString()> hash, std::function<void(const QString&)> setHash)
{
    static constexpr QChar standIn = u'•';
    const auto shown = [hash = std::move(hash)] { return QString(hash().isEmpty() ? 0 : 7, standIn); };
    const auto store = [shown, setHash = std::move(setHash)](const Value& typed) {
        if (typed.toText() == shown())
            return;
        if (typed.toText().contains(standIn))
            throw Error("請清除原密碼後,輸入完整的新密碼");
        setHash(loginPasswordHash(typed.toText()));
    };
    return {Field({}, type::text(20)), shown, store};
}

} // namespace zf

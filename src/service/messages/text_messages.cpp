#include "service/messages/text_messages.h"

#include "core/big5.h"
#include "core/error.h"
#include "framework/window.h"
#include "services/settings/settings.h"
#include "services/text_gateway.h"

namespace zf {

QString textMessageRefusal(const QString& mobile, const QString& text)
{
    if (mobile.trimmed().isEmpty() || text.trimmed().isEmpty())
        return "S 手機號碼或是簡訊內容未輸入";
    return fitsTextMessage(text) ? QString() : textMessageTooLong;
}

bool fitsTextMessage(const QString& text)
{
    return big5::encode(text.trimmed()).size() <= 160;
}

bool gatewaySends()
{
    return settings().flag(param::gatewayProvider) == '0';
}

QUrl textMessageRequest(const QString& mobile, const QString& text)
{
    return gatewayRequest("SmSendGet.asp", {{"dstaddr", mobile.trimmed()},
                                            {"DestName", {}},
                                            {"dlvtime", {}},
                                            {"vldtime", {}},
                                            {"smbody", text.trimmed()},
                                            {"response", {}}});
}

void sendTextMessage(Window& window, const QString& mobile, const QString& text, std::function<void(bool)> sent)
{
    QUrl request;
    try {
        request = textMessageRequest(mobile, text);
    } catch (const Error&) {
        return window.post([sent] { sent(false); });
    }
    window.fetch(request, textMessagePatience, [sent](const WebAnswer& answer) {
        try {
            answer();
        } catch (const Error&) {
            return sent(false);
        }
        sent(true);
    });
}

} // namespace zf

/*
 * Checks a text message, builds the gateway request for it and sends it. A caller asks
 * textMessageRefusal() and gatewaySends() first, since sendTextMessage() repeats neither check.
 * Failures in building or fetching the request reach the caller through the same callback, as
 * false.
 */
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
    return textRefusal(text);
}

QString textRefusal(const QString& text)
{
    constexpr int longest = 160;
    if (const QString lacking = big5::firstLacking(text); !lacking.isEmpty())
        return "S 簡訊內容有無法傳送的字「" + lacking + "」,請改用其他字";
    // 70 Chinese characters and 20 letters make 140 + 20 = 160 bytes and pass; one letter more is
    // refused. Blanks at the ends do not count, as the request leaves them out too.
    if (big5::width(text.trimmed()) > longest)
        return "S 簡訊長度不可超過70個中文字或160個英數字";
    return {};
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
        // Posted, not called directly, so the callback does not run inside the caller's own call,
        // just as with an answer from the gateway.
        return window.post([sent] { sent(false); });
    }
    window.fetch(request, textMessagePatience, [sent](const WebAnswer& answer) {
        try {
            // Called only because it throws when the request failed; the content is dropped.
            answer();
        } catch (const Error&) {
            return sent(false);
        }
        // Kept outside the try block: an Error thrown by the callback itself would otherwise be
        // caught above and `sent` called a second time with false.
        sent(true);
    });
}

} // namespace zf

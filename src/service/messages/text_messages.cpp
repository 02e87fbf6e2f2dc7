#include "service/messages/text_messages.h"

#include "core/big5.h"
#include "platform/web_client.h"
#include "services/settings/settings.h"
#include "services/text_gateway.h"

namespace zf {

using namespace std::chrono_literals;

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

void sendTextMessage(const QString& mobile, const QString& text)
{
    webGet(gatewayRequest("SmSendGet.asp", {{"dstaddr", mobile.trimmed()},
                                            {"DestName", {}},
                                            {"dlvtime", {}},
                                            {"vldtime", {}},
                                            {"smbody", text.trimmed()},
                                            {"response", {}}}),
           10s);
}

} // namespace zf

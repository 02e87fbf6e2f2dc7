#include "services/text_gateway.h"

#include "core/big5.h"
#include "core/error.h"
#include "platform/web_client.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

using namespace std::chrono_literals;

constexpr int usualPort = 9600;

QUrl gateway()
{
    const QString named = settings().text(setting::gatewayAddress).trimmed();
    const bool isWhole = named.contains("://");
    QUrl address(isWhole ? named : "http://" + named);
    if (address.host().isEmpty() || !address.scheme().startsWith("http"))
        throw Error("尚未設定簡訊主機");
    if (!isWhole)
        address.setPort(address.port(usualPort));
    return address;
}

} // namespace

QUrl gatewayRequest(const QString& page, const std::vector<std::pair<QString, QString>>& more)
{
    settings().checkSecrets();
    std::vector<std::pair<QString, QString>> keys{{"username", settings().text(param::gatewayAccount).trimmed()},
                                                  {"password", settings().text(param::gatewayPassword).trimmed()}};
    keys.insert(keys.end(), more.begin(), more.end());
    QStringList query;
    for (const auto& [key, value] : keys)
        query << key + u'=' + big5::encode(value).toPercentEncoding();

    QUrl address = gateway();
    const QString folder = address.path();
    address.setPath(folder.endsWith(u'/') ? folder + page : folder + u'/' + page);
    address.setQuery(query.join(u'&'), QUrl::StrictMode);
    return address;
}

std::optional<QString> gatewayBalance()
{
    const QString key = "AccountPoint";
    const QString answer = big5::decode(webGet(gatewayRequest("SmQueryGet.asp"), 500ms));
    const qsizetype start = answer.indexOf(key);
    if (start < 0)
        return std::nullopt;
    return answer.mid(start + key.size(), 99).mid(1).remove(u'\r').remove(u'\n');
}

} // namespace zf

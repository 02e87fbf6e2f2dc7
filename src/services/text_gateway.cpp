/*
 * Builds the request addresses for the text message gateway and reads the balance out of its
 * answer. Nothing is sent here: callers get a QUrl and pass the answer's bytes back.
 */
#include "services/text_gateway.h"

#include "core/big5.h"
#include "core/error.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

constexpr int usualPort = 9600;

QUrl gateway()
{
    const QString named = settings().text(setting::gatewayAddress).trimmed();
    const bool isWhole = named.contains("://");
    QUrl address(isWhole ? named : "http://" + named);
    if (address.host().isEmpty() || !address.scheme().startsWith("http"))
        throw Error("尚未設定簡訊主機");
    // A bare host gets port 9600 unless it names one; an address with a scheme is left as it is.
    if (!isWhole)
        address.setPort(address.port(usualPort));
    return address;
}

} // namespace

QUrl gatewayRequest(const QString& page, const std::vector<std::pair<QString, QString>>& more)
{
    // An unreadable password reads as empty, so without this check the request would carry an
    // empty one.
    settings().checkSecrets();
    std::vector<std::pair<QString, QString>> keys{{"username", settings().text(param::gatewayAccount).trimmed()},
                                                  {"password", settings().text(param::gatewayPassword).trimmed()}};
    keys.insert(keys.end(), more.begin(), more.end());
    QStringList query;
    // Values are encoded by hand because QUrl would use UTF-8, not Big5. This also keeps '&' and
    // '=' inside a value from splitting the query.
    for (const auto& [key, value] : keys)
        query << key + u'=' + big5::encode(value).toPercentEncoding();

    QUrl address = gateway();
    const QString folder = address.path();
    address.setPath(folder.endsWith(u'/') ? folder + page : folder + u'/' + page);
    address.setQuery(query.join(u'&'), QUrl::StrictMode);
    return address;
}

QUrl gatewayBalanceRequest()
{
    return gatewayRequest("SmQueryGet.asp");
}

std::optional<QString> gatewayBalanceIn(const QByteArray& answer)
{
    const QString key = "AccountPoint";
    const QString text = big5::decode(answer);
    const qsizetype start = text.indexOf(key);
    if (start < 0)
        return std::nullopt;
    // The second mid() drops the character after the key: "AccountPoint=120" gives "120".
    return text.mid(start + key.size(), 99).mid(1).remove(u'\r').remove(u'\n');
}

} // namespace zf

#include "platform/web_client.h"

#include "core/error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace zf {

QByteArray webGet(const QUrl& address, std::chrono::milliseconds patience)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(patience, &waiting, &QEventLoop::quit);
    if (!reply->isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        throw Error("無法連線到主機 " + address.host());
    return reply->readAll();
}

} // namespace zf

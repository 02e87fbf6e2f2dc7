#include "platform/web_client.h"

#include "core/error.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace zf {

void webGet(const QUrl& address, std::chrono::milliseconds patience, QObject& receiver,
            std::function<void(const WebAnswer&)> answered)
{
    auto* network = new QNetworkAccessManager(&receiver);
    QNetworkReply* reply = network->get(QNetworkRequest(address));
    const QString host = address.host();
    const QPointer<QObject> alive(&receiver);
    const auto hand = [=, handed = std::make_shared<bool>(false), answered = std::move(answered)] {
        if (std::exchange(*handed, true))
            return;
        const bool arrived = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        const QByteArray body = arrived ? reply->readAll() : QByteArray();
        network->deleteLater();
        if (!alive)
            return;
        answered([=]() -> QByteArray {
            if (!arrived)
                throw Error("無法連線到主機 " + host);
            return body;
        });
    };
    QObject::connect(reply, &QNetworkReply::finished, network, hand);
    // Never before the caller's patience is over, as a coarse timer may end.
    QTimer::singleShot(patience, Qt::PreciseTimer, network, hand);
}

} // namespace zf

#include "touch/weighing.h"

namespace zf::touch {

QString weightText(const QString& parts)
{
    const QString catties = parts.section(u'.', 0, 0);
    const QString taels = parts.section(u'.', 1, 1);
    const QString tenths = parts.section(u'.', 2);
    const QString ofTaels = taels + "兩" + tenths;
    return catties.trimmed() == "0" ? ofTaels : catties + "斤" + ofTaels;
}

Weighing weigh(const ReadWeight& read, const ScaleRequest& request)
{
    Weighing result;
    Decimal weight;
    for (int attempt = 0; attempt < std::max(request.tries, 1) && weight.isZero(); ++attempt) {
        const QString reply = read(request.port);
        weight = Decimal::leading(reply.section(u',', 0, 0).trimmed());
        if (request.textReply)
            result.text = weightText(reply.section(u',', 1));
    }
    if (!weight.isZero())
        result.quantity = weight - request.tare;
    return result;
}

} // namespace zf::touch

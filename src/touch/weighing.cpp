/*
 * Turns scale replies into quantities, in two ways. weigh returns a plain weight less tare, with
 * the scale's own text if asked; weighInCatties applies the settings from cattySettings, handles
 * the carrier's weight and writes the remark. Both take the number before the first comma of a
 * reply and try again while it is zero, at least once in all. The port is reached only through the
 * reader passed in.
 */
#include "touch/weighing.h"

namespace zf::touch {

// The parts are split at points: "3.5.2" becomes 3斤5兩2, and "0.5.2" becomes 5兩2.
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
        // Overwritten on each try, so the text belongs to the same reply as the final weight.
        if (request.textReply)
            result.text = weightText(reply.section(u',', 1));
    }
    // The tare comes off only a real reading; otherwise a silent scale would give a negative
    // quantity.
    if (!weight.isZero())
        result.quantity = weight - request.tare;
    return result;
}

} // namespace zf::touch

namespace zf::touch {

// There are 16 taels to a catty: 37.3 taels are 2 catties and 5.3 taels, written 2斤5兩3.
QString cattyText(Decimal taels)
{
    const qint64 catties = (taels / 16).toInteger();
    const Decimal rest = taels - Decimal(catties) * 16;
    const qint64 wholeTaels = rest.toInteger();
    const qint64 tenths = ((rest - Decimal(wholeTaels)) * 10).toInteger();
    const QString ofTaels = QString::number(wholeTaels) + "兩" + QString::number(tenths);
    return catties == 0 ? ofTaels : QString::number(catties) + "斤" + ofTaels;
}

CattySettings cattySettings(CattyTile tile, const ParameterSource& parameters)
{
    const bool stopCheck = tile == CattyTile::StopCheck;
    // readsCatties and readsGrams exclude each other, as each belongs to a different tile.
    return {
        .port = parameters.number(param::scalePort),
        .tries = parameters.number(param::scaleTries),
        .cattyMode = parameters.is(param::scaleAnswersInText, '1'),
        .readsCatties = stopCheck && parameters.is(param::scaleReadsCatties, '1'),
        .readsGrams = !stopCheck && parameters.is(param::scaleUnit, '2'),
        .asksTare = parameters.is(stopCheck ? param::scaleAsksTare : param::secondScaleAsksTare, '1'),
        .notesTare = parameters.is(stopCheck ? param::scaleNotesTare : param::secondScaleNotesTare, '1'),
        .quantityDecimals = parameters.number(param::quantityDecimals),
    };
}

CattyWeighing weighInCatties(CattyTile tile, const CattySettings& settings, const CattyGoods& goods,
                             const ReadWeight& read, const std::function<Decimal()>& askTare)
{
    CattyWeighing result;
    if (!goods.weighed)
        return result;
    // Stays 0 if every try reads nothing; goods that are not weighed leave before this.
    result.quantity = 0;
    const bool stopCheck = tile == CattyTile::StopCheck;
    for (int attempt = 0; attempt < std::max(settings.tries, 1); ++attempt) {
        Decimal reading = Decimal::leading(read(settings.port).section(u',', 0, 0).trimmed());
        if (reading.isZero())
            continue;
        // The carrier's weight: entered at the counter, or the goods' own.
        const bool asked = settings.asksTare && goods.taremk;
        // Asked only after a reading that is not zero, and the loop ends with that reading, so the
        // clerk is asked at most once.
        Decimal tareWeight = asked ? askTare() : goods.gw;
        // Only the stop-check tile can leave the carrier on, when the goods are not marked.
        const bool takenOff = asked || goods.taremk || !stopCheck;
        // Works in taels and turns the result back to catties. On the second scale 750 grams are
        // 20 taels; a tare of 0.25 catty is 4, leaving 16 taels or quantity 1.
        if (settings.cattyMode) {
            if (stopCheck)
                reading = settings.readsCatties ? reading * 16 : reading;
            else
                reading = settings.readsGrams ? reading / 37.5_d : reading * 16;
            const Decimal tare = takenOff ? tareWeight * 16 : Decimal();
            const Decimal net = reading - tare;
            result.quantity = net / 16;
            // bareText keeps the plain weight, while the carrier's note below is added to the
            // remark alone.
            result.remark = result.bareText = cattyText(net);
            if (stopCheck)
                result.carriedTare = tare / 16;
            if (settings.notesTare && !tareWeight.isZero())
                result.remark += "載具重:" + tare.rounded(0).toString() + "兩";
        } else {
            if (stopCheck && settings.readsCatties)
                reading *= 16;
            // A carrier that its mark leaves on the reading is carried and noted all the same.
            result.quantity = takenOff ? reading - tareWeight : reading;
            if (stopCheck)
                result.carriedTare = tareWeight;
            if (settings.notesTare && !tareWeight.isZero())
                result.remark += "載具重:" + (stopCheck ? tareWeight.toString(settings.quantityDecimals)
                                                        : tareWeight.rounded(0).toString());
        }
        return result;
    }
    return result;
}

} // namespace zf::touch

/*
 * The steps of a touch draw on this shared state for scale readings, goods look-ups, warnings and
 * failure messages. The constructor settles the tables, decimals and language once, so that all
 * steps work by the same settings. weighs decides whether the scale is used at all and is to be
 * asked before weigh, which reads it.
 */
#include "touch/tiles/pick.h"

#include "core/mask.h"
#include "services/messages.h"

// What the steps of a touch share: the weighing, the attached lines, the goods look-ups, the failure's words and the
// second screen.
namespace zf::touch::picking {

// Members are initialised in the order the header declares them: parameters must stay ahead of
// decimals and english, and english ahead of attachedWord, as each is built from the earlier ones.
PickState::PickState(TileHost& host, const PickProfile& profile)
    : host(host), profile(profile), parameters(host.parameters()),
      data(profile.hostTablesOnly ? host.localData() : host.data()),
      slip(host.slip()), decimals{.quantity = parameters.number(param::quantityDecimals),
                                  .price = parameters.number(param::priceDecimals),
                                  .amount = parameters.number(param::amountDecimals)},
      english(parameters.is(param::englishMessages, '!')),
      attachedWord(english && profile.englishWords ? "Attach" : "附")
{
}

void PickState::warnOfSafetyStock(const GoodsTerms& terms, Decimal sold) const
{
    if (!parameters.is(profile.safetyStockWarning, '1'))
        return;
    // A stock of 10 less 8 sold leaves 2, which warns at a safety level of 3; a remainder equal to
    // the level does not.
    const Decimal left = terms.stock - sold;
    if (left < terms.safety)
        msgbox("S注意!銷售後庫存量: " + fixed(left, 13, decimals.quantity).trimmed() + " 將小於安全庫存");
}

std::string_view PickState::costField() const
{
    return profile.costRule && parameters.is(profile.standardCost, profile.standardCostMark) ? "scost" : "cost";
}

QString PickState::nameLookUp(const QString& goodno, std::string_view field) const
{
    return lookUp(data, parameters, goodsTable, "goodno", goodno, field);
}

QString PickState::goodsName(const QString& goodno) const
{
    return data.remote() ? nameLookUp(goodno, "goodname") : data.goodsName(goodno);
}

bool PickState::weighs(const GoodsTerms& terms) const
{
    // The scale mode matters only to a profile that has the mode switch and does not weigh in
    // catties.
    return terms.weighed && parameters.is(param::scaleOn, '1') && parameters.is(param::scaleKind, '0') &&
           (profile.catties || !profile.scaleModeSwitch || parameters.is(param::scaleMode, '0')) &&
           !(profile.honoursNoWeighing && host.noWeighing());
}

Weighing PickState::weigh(const GoodsTerms& terms)
{
    if (profile.catties) {
        const CattyWeighing weighing = weighInCatties(
            *profile.catties, cattySettings(*profile.catties, parameters),
            {.weighed = true, .gw = terms.tare, .taremk = terms.tareMark},
            [this](int port) { return host.readWeight(port); }, [this] { return host.askTare(); });
        // Kept on the state because the line's note and the second screen need it later; the
        // ordinary scale below does not set it.
        tare = {.carried = weighing.carriedTare, .bareText = weighing.bareText};
        return {.quantity = weighing.quantity, .text = weighing.remark};
    }
    const ScaleRequest request{
        .port = parameters.number(param::scalePort),
        .tries = parameters.number(param::scaleTries),
        .textReply = profile.alwaysTextReply || data.remote() || parameters.is(param::scaleAnswersInText, '1'),
        .tare = terms.tare,
    };
    // The touch:: prefix is needed, as the member of the same name hides the free function here.
    return touch::weigh([this](int port) { return host.readWeight(port); }, request);
}

void PickState::rescaleAttached(Decimal mainQuantity)
{
    for (SlipLine& line : slip.lines) {
        // gnote15 holds the quantity for one unit of the main goods: 2 with a main quantity of 3
        // gives 6. Starting from that ratio each time keeps rounding from building up over
        // repeated touches.
        if (line.prodno == goods.goodno && line.okind.trimmed() == attachedWord)
            line.tradeqty = (Decimal::leading(line.gnote15.trimmed()) * mainQuantity).rounded(decimals.quantity);
    }
}

void PickState::zeroReading()
{
    msgbox("S 讀取重量為0,請重試!");
}

QString FailureWords::told() const
{
    return message.isEmpty() ? "S 無法建立通道,請重新進入系統" + suffix : message;
}

void ScreenMark::write(const std::function<void()>& write)
{
    if (failed_)
        return;
    try {
        write();
    } catch (const RemoteFailure&) {
        // A RemoteFailure goes on to the caller and leaves the mark unset; other errors stop here,
        // so the touch can finish without the screen.
        throw;
    } catch (const Error& failure) {
        failed_ = true;
        msgbox("S 客戶顯示畫面無法更新:" + failure.message());
    }
}

} // namespace zf::touch::picking

#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/weighing.h"

// The lines that a touch makes or adds to: weighed goods, attached lines, the currency line and process goods.
namespace zf::touch::picking {

void Pick::zeroReading()
{
    msgbox("S 讀取重量為0,請重試!");
}

bool Pick::weighs(const GoodsTerms& terms) const
{
    return terms.weighed && parameters_.is(param::scaleOn, '1') && parameters_.is(param::scaleKind, '0') &&
           (profile_.catties || !profile_.scaleModeSwitch || parameters_.is(param::scaleMode, '0')) &&
           !(profile_.honoursNoWeighing && host_.noWeighing());
}

Weighing Pick::weigh(const GoodsTerms& terms)
{
    if (profile_.catties) {
        const CattyWeighing weighing = weighInCatties(
            *profile_.catties, cattySettings(*profile_.catties, parameters_),
            {.weighed = true, .gw = terms.tare, .taremk = terms.tareMark},
            [this](int port) { return host_.readWeight(port); }, [this] { return host_.askTare(); });
        carriedTare_ = weighing.carriedTare;
        bareText_ = weighing.bareText;
        return {.quantity = weighing.quantity, .text = weighing.remark};
    }
    const ScaleRequest request{
        .port = parameters_.number(param::scalePort),
        .tries = parameters_.number(param::scaleTries),
        .textReply = profile_.alwaysTextReply || data_.remote() || parameters_.is(param::scaleAnswersInText, '1'),
        .tare = terms.tare,
    };
    return touch::weigh([this](int port) { return host_.readWeight(port); }, request);
}

bool Pick::addToLine(const GoodsTerms& terms)
{
    const auto found = std::ranges::find_if(slip_.lines, [this](const SlipLine& line) {
        return line.goodno == resolved_ && line.okind.trimmed() != attachedWord_;
    });
    if (found == slip_.lines.end())
        return false;
    currentKey_ = found->pkno;
    Decimal added = 1;
    if (weighs(terms)) {
        added = weigh(terms).quantity;
        if (added.isZero())
            zeroReading();
    }
    touchQuantity_ = added;
    SlipLine& line = *found;
    line.tradeqty += added;
    if (profile_.localLineAmount)
        line.gamount = line.tradeqty * line.saleprice;
    else if (data_.remote() && profile_.serverLineAmount)
        line.gamount = (line.tradeqty * line.saleprice).rounded(decimals_.amount);
    if (profile_.baseQuantities)
        line.wtradeqty = line.tradeqty * orOne(terms.packQuantity);
    if (profile_.stopCheck)
        warnOfSafetyStock(terms, line.tradeqty);
    rescaleAttached(line.tradeqty);
    return true;
}

void Pick::rescaleAttached(Decimal mainQuantity)
{
    for (SlipLine& line : slip_.lines) {
        if (line.prodno == resolved_ && line.okind.trimmed() == attachedWord_)
            line.tradeqty = (Decimal::leading(line.gnote15.trimmed()) * mainQuantity).rounded(decimals_.quantity);
    }
}

void Pick::newLine(const GoodsTerms& terms, Decimal price, Decimal lineNo)
{
    Weighing weighing{.quantity = 1};
    if (weighs(terms)) {
        weighing = weigh(terms);
        if (weighing.isZero()) {
            zeroReading();
            touchQuantity_ = 0;
            currentKey_ = slip_.header.imaxno;
            return;
        }
    }
    touchQuantity_ = weighing.quantity;
    // A goods group takes no key of its own: its first member takes this one.
    if (profile_.stopCheck && terms.group) {
        currentKey_ = slip_.header.imaxno + 1;
        return;
    }
    currentKey_ = slip_.takeKey();
    if (parameters_.is(combinationOpensForm, '!') && terms.combination) {
        host_.addCombination();
        return;
    }
    if (profile_.lineFields == LineFields::Rental) {
        slip_.lines.push_back({.line_no = lineNo,
                               .goodno = resolved_,
                               .tradeqty = 1,
                               .saleprice = price,
                               .pkno = currentKey_,
                               .rentqty = 1,
                               .unitp = terms.unitp});
        return;
    }
    if (profile_.lineFields == LineFields::Currency) {
        slip_.lines.push_back(currencyLine(terms, lineNo));
        return;
    }
    SlipLine line{
        .line_no = lineNo,
        .goodno = resolved_,
        .tradeqty = profile_.stopCheck ? weighing.quantity.rounded(decimals_.quantity) : weighing.quantity,
        .saleprice = price,
        .saleprice2 = price,
        .cost = terms.cost,
        .stax = terms.levy,
        .rem = profile_.weighing ? weighing.text : QString(),
        .pkno = currentKey_,
    };
    if (profile_.billOfMaterials)
        line.bpkno = slip_.takeGroupKey();
    if (profile_.localLineAmount || (data_.remote() && profile_.serverLineAmount))
        line.gamount = weighing.quantity * price;
    if (profile_.stopCheck)
        line.gnote1 = carriedTare_.toString(4);
    if (terms.commission)
        line.rates = *terms.commission;
    if (profile_.baseQuantities) {
        line.goodno2 = nameLookUp(resolved_, "pgoodno");
        line.wtradeqty = weighing.quantity * orOne(terms.packQuantity);
    }
    slip_.lines.push_back(line);
    if (profile_.stopCheck)
        warnOfSafetyStock(terms, line.tradeqty);
}

SlipLine Pick::currencyLine(const GoodsTerms& terms, Decimal lineNo) const
{
    SlipLine line{.line_no = lineNo,
                  .goodno = resolved_,
                  .tradeqty = 1,
                  .saleprice = terms.listPrice,
                  .stax = terms.levy,
                  .pkno = currentKey_,
                  .amount = terms.listPrice};
    if (parameters_.is(param::currencyTileSlipCurrency, '1')) {
        const Decimal rate = slip_.header.exrate.isZero() ? Decimal(1) : slip_.header.exrate;
        line.oprice = line.oamount = parameters_.is(convertsToSlipCurrency, '1')
                                         ? (terms.listPrice / rate).rounded(host_.slipCurrencyPriceDecimals())
                                         : terms.listPrice;
    }
    return line;
}

bool Pick::enterProcessGoods(const GoodsTerms& terms, Decimal lineNo)
{
    // The bill of materials is the host's own, also in server mode.
    TileData& local = host_.localData();
    std::vector<MaterialLine> offered;
    for (Record row : local.select("prbitem", equals("goodno", resolved_))) {
        if (const int spec = row.shape().indexOf(QString("mkspec")); spec >= 0)
            row.setAt(spec, Value(QString()));
        const QString make =
            has(row, "mkno") ? local.text("makei", "mkno", row.value(QString("mkno")), "mkname") : QString();
        offered.push_back({.row = row, .mkname = make});
    }
    const MaterialsForm form =
        parameters_.is(param::materialsSelectionForm, '0') ? MaterialsForm::prbom1 : MaterialsForm::prbom1k;
    const std::optional<MaterialsSelection> selection = host_.selectMaterials(form, resolved_, offered);
    if (!selection)
        return false;
    std::erase_if(offered, [](const MaterialLine& line) { return !line.chosen; });
    QString keys;
    for (const MaterialLine& line : offered)
        keys += numberOf(line.row, "pkno").toString() + ",";
    keys = big5::left(keys, listWidth);

    currentKey_ = slip_.takeKey();
    const int group = slip_.takeGroupKey();
    slip_.lines.push_back({
        .line_no = lineNo,
        .goodno = resolved_,
        .tradeqty = selection->quantity,
        .saleprice = selection->amount,
        .saleprice2 = selection->amount,
        .cost = terms.cost,
        .stax = terms.levy,
        .pkno = currentKey_,
        .bpkno = group,
        .pklist1 = keys,
        .pklist2 = big5::left(selection->pklist2, listWidth),
        .pklist3 = big5::left(selection->pklist3, listWidth),
    });
    // The attached lines belong to the main line by the group alone, so accumulation never rescales them.
    Decimal next = lineNo;
    for (const MaterialLine& chosen : offered) {
        next += 1;
        slip_.lines.push_back({
            .line_no = next,
            .tradeqty = selection->quantity,
            .rem = big5::left(chosen.mkspec.trimmed(), remarkWidth),
            .okind = materialWord,
            .pkno = slip_.takeKey(),
            .bpkno = group,
            .goodname2 = "-" + chosen.mkname.trimmed(),
            .pklist1 = keys,
        });
    }
    int number = 0;
    for (SlipLine& line : slip_.lines)
        line.line_no = ++number;
    return true;
}

} // namespace zf::touch::picking

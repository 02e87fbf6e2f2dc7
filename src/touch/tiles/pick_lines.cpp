/*
 * One touch becomes slip lines here, either by raising the quantity of a line the goods already
 * have or by making new ones. addToLine returns false when there is no such line, which leaves
 * room for newLine; newLine hands over to currencyLine for profiles with currency fields. Process
 * goods go through enterProcessGoods, which asks the user for materials and writes a group of
 * lines. The key of the line concerned goes into state.touchedLine, where later steps find it.
 */
#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/weighing.h"

// The lines that a touch makes or adds to: weighed goods, attached lines, the currency line and process goods.
namespace zf::touch::picking {

bool addToLine(PickState& state, const GoodsTerms& terms)
{
    // The first line with the same goods code wins and its price is not compared, so a line whose
    // price was changed still takes the addition. Attached lines are passed over because their
    // quantity follows a main line.
    const auto found = std::ranges::find_if(state.slip.lines, [&state](const SlipLine& line) {
        return line.goodno == state.goods.goodno && line.okind.trimmed() != state.attachedWord;
    });
    if (found == state.slip.lines.end())
        return false;
    state.touchedLine.key = found->pkno;
    Decimal added = 1;
    // A zero reading tells the clerk and then carries on with 0 added. The line keeps its quantity
    // and the result is still true, since the goods do have a line.
    if (state.weighs(terms)) {
        added = state.weigh(terms).quantity;
        if (added.isZero())
            PickState::zeroReading();
    }
    state.touchedLine.quantity = added;
    SlipLine& line = *found;
    line.tradeqty += added;
    // The local amount takes precedence and stays unrounded; the server amount is rounded. With no
    // amount decimals, 1.235 at 33 is 40.755 locally and 41 for the server.
    if (state.profile.localLineAmount)
        line.gamount = line.tradeqty * line.saleprice;
    else if (state.data.remote() && state.profile.serverLineAmount)
        line.gamount = (line.tradeqty * line.saleprice).rounded(state.decimals.amount);
    // Three packs of 12 make a base quantity of 36; a pack quantity of zero counts as 1.
    if (state.profile.baseQuantities)
        line.wtradeqty = line.tradeqty * orOne(terms.packQuantity);
    if (state.profile.stopCheck)
        state.warnOfSafetyStock(terms, line.tradeqty);
    // This has to follow the addition, because attached quantities are worked out from the line's
    // new total and not from the amount added.
    state.rescaleAttached(line.tradeqty);
    return true;
}

void newLine(PickState& state, const GoodsTerms& terms, Decimal price, Decimal lineNo)
{
    Weighing weighing{.quantity = 1};
    if (state.weighs(terms)) {
        weighing = state.weigh(terms);
        // Leaving before takeKey means that a reading of nothing uses up no key and adds no line.
        if (weighing.isZero()) {
            PickState::zeroReading();
            state.touchedLine.quantity = 0;
            state.touchedLine.key = state.slip.header.imaxno;
            return;
        }
    }
    state.touchedLine.quantity = weighing.quantity;
    // A goods group takes no key of its own: its first member takes this one.
    if (state.profile.stopCheck && terms.group) {
        // The key is foretold, not taken: with imaxno at 7 the touch points at 8. Another key
        // taken before the group's first member would make touchedLine point at the wrong line.
        state.touchedLine.key = state.slip.header.imaxno + 1;
        return;
    }
    state.touchedLine.key = state.slip.takeKey();
    // The touch's key is already taken when the host is asked to add the combination, and no line
    // is pushed here.
    if (state.parameters.is(combinationOpensForm, '!') && terms.combination) {
        state.host.addCombination();
        return;
    }
    if (state.profile.lineFields == LineFields::Rental) {
        state.slip.lines.push_back({.line_no = lineNo,
                                    .goodno = state.goods.goodno,
                                    .tradeqty = 1,
                                    .saleprice = price,
                                    .pkno = state.touchedLine.key,
                                    .rentqty = 1,
                                    .unitp = terms.unitp});
        return;
    }
    if (state.profile.lineFields == LineFields::Currency) {
        // The price argument plays no part for these lines, as currencyLine works from the list
        // price. It reads the key from touchedLine, so takeKey has to come before it.
        state.slip.lines.push_back(currencyLine(state, terms, lineNo));
        return;
    }
    SlipLine line{
        .line_no = lineNo,
        .goodno = state.goods.goodno,
        .tradeqty = state.profile.stopCheck ? weighing.quantity.rounded(state.decimals.quantity) : weighing.quantity,
        .saleprice = price,
        .saleprice2 = price,
        .cost = terms.cost,
        .stax = terms.levy,
        .rem = state.profile.weighing ? weighing.text : QString(),
        .pkno = state.touchedLine.key,
    };
    if (state.profile.billOfMaterials)
        line.bpkno = state.slip.takeGroupKey();
    if (state.profile.localLineAmount || (state.data.remote() && state.profile.serverLineAmount))
        line.gamount = weighing.quantity * price;
    // The carried tare is what weigh left on the state after a weighing in catties, so the
    // weighing must come before the line is filled.
    if (state.profile.stopCheck)
        line.gnote1 = state.tare.carried.toString(4);
    if (terms.commission)
        line.rates = *terms.commission;
    if (state.profile.baseQuantities) {
        line.goodno2 = state.nameLookUp(state.goods.goodno, "pgoodno");
        line.wtradeqty = weighing.quantity * orOne(terms.packQuantity);
    }
    state.slip.lines.push_back(line);
    if (state.profile.stopCheck)
        state.warnOfSafetyStock(terms, line.tradeqty);
}

SlipLine currencyLine(const PickState& state, const GoodsTerms& terms, Decimal lineNo)
{
    SlipLine line{.line_no = lineNo,
                  .goodno = state.goods.goodno,
                  .tradeqty = 1,
                  .saleprice = terms.listPrice,
                  .stax = terms.levy,
                  .pkno = state.touchedLine.key,
                  .amount = terms.listPrice};
    if (state.parameters.is(param::currencyTileSlipCurrency, '1')) {
        // An exchange rate of zero counts as 1, which also avoids a division by zero. With
        // conversion on, a list price of 300 at a rate of 30 gives 10 in the slip's currency; with
        // it off, 300 is kept. The quantity is 1, so price and amount are equal.
        const Decimal rate = state.slip.header.exrate.isZero() ? Decimal(1) : state.slip.header.exrate;
        line.oprice = line.oamount = state.parameters.is(convertsToSlipCurrency, '1')
                                         ? (terms.listPrice / rate).rounded(state.host.slipCurrencyPriceDecimals())
                                         : terms.listPrice;
    }
    return line;
}

bool enterProcessGoods(PickState& state, const GoodsTerms& terms, Decimal lineNo)
{
    // The bill of materials is the host's own, also in server mode.
    TileData& local = state.host.localData();
    std::vector<MaterialLine> offered;
    for (Record row : local.select("prbitem", equals("goodno", state.goods.goodno))) {
        // The specification starts blank in the rows offered, where the table has that column; the
        // text for the attached lines' remarks is read from the offered entries after the
        // selection.
        if (const int spec = row.shape().indexOf(QString("mkspec")); spec >= 0)
            row.setAt(spec, Value(QString()));
        const QString make =
            has(row, "mkno") ? local.text("makei", "mkno", row.value(QString("mkno")), "mkname") : QString();
        offered.push_back({.row = row, .mkname = make});
    }
    const MaterialsForm form =
        state.parameters.is(param::materialsSelectionForm, '0') ? MaterialsForm::prbom1 : MaterialsForm::prbom1k;
    const std::optional<MaterialsSelection> selection = state.host.selectMaterials(form, state.goods.goodno, offered);
    // Cancelling leaves before any key is taken or line pushed, so the slip stays as it was.
    if (!selection)
        return false;
    std::erase_if(offered, [](const MaterialLine& line) { return !line.chosen; });
    QString keys;
    // Chosen rows 12 and 15 give "12,15,", with the closing comma. The main line and its attached
    // lines all store this same list.
    for (const MaterialLine& line : offered)
        keys += numberOf(line.row, "pkno").toString() + ",";
    keys = big5::left(keys, listWidth);

    // The main line takes its key before the attached lines do, so touchedLine stands for the main
    // line.
    state.touchedLine.key = state.slip.takeKey();
    const int group = state.slip.takeGroupKey();
    state.slip.lines.push_back({
        .line_no = lineNo,
        .goodno = state.goods.goodno,
        .tradeqty = selection->quantity,
        .saleprice = selection->amount,
        .saleprice2 = selection->amount,
        .cost = terms.cost,
        .stax = terms.levy,
        .pkno = state.touchedLine.key,
        .bpkno = group,
        .pklist1 = keys,
        .pklist2 = big5::left(selection->pklist2, listWidth),
        .pklist3 = big5::left(selection->pklist3, listWidth),
    });
    // The attached lines belong to the main line by the group alone, so accumulation never rescales them.
    Decimal next = lineNo;
    for (const MaterialLine& chosen : offered) {
        next += 1;
        state.slip.lines.push_back({
            .line_no = next,
            .tradeqty = selection->quantity,
            .rem = big5::left(chosen.mkspec.trimmed(), remarkWidth),
            .okind = materialWord,
            .pkno = state.slip.takeKey(),
            .bpkno = group,
            .goodname2 = "-" + chosen.mkname.trimmed(),
            .pklist1 = keys,
        });
    }
    // Numbering runs from 1 over the whole slip and replaces the numbers set above: three earlier
    // lines, a main line and two attached ones end as 1 to 6.
    int number = 0;
    for (SlipLine& line : state.slip.lines)
        line.line_no = ++number;
    return true;
}

} // namespace zf::touch::picking

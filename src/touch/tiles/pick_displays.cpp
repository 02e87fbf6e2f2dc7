/*
 * Once the lines of a touch are on the slip, the code here sums them, works out tax and total, and
 * brings the host's boxes, the pole or digit display and the second screen up to date. The boxes
 * also carry data between steps: slipTotals writes the amount as text and invoiceAmountsAndTax
 * parses it back, so the sums must come first. The resulting amount and tax, with the slip's
 * current line, then feed the displays.
 */
#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "core/mask.h"
#include "touch/display_jobs.h"
#include "touch/tiles/pole_showing.h"
#include "touch/tiles/screen_summary.h"
#include "touch/tiles/slip_totals.h"

// The slip's totals, its invoice amounts and tax, the current line and the customer displays after a touch.
namespace zf::touch::picking {
namespace {

/// The list-price tile keeps the amount in the current-name box and the tax in the line-number box.
Box amountBox(const PickProfile& profile)
{
    // showCurrentLine writes the same two boxes, so with AmountInNameBox any setting but
    // CurrentBoxes::None would let a goods name and line number replace the amount and tax.
    return profile.totals == Totals::AmountInNameBox ? Box::CurrentName : Box::Amount;
}

Box taxBox(const PickProfile& profile)
{
    return profile.totals == Totals::AmountInNameBox ? Box::CurrentLineNo : Box::Tax;
}

} // namespace

Decimal slipTotals(const PickState& state)
{
    const int currencyPlaces = state.host.slipCurrencyAmountDecimals();
    const SlipSums sums = slipSums(state.slip, state.profile, state.decimals, currencyPlaces);
    state.host.setBox(amountBox(state.profile), sums.amount.toString(state.decimals.amount));
    if (state.profile.totals == Totals::Slip) {
        state.host.setBox(Box::LineCount, QString::number(sums.lines));
        // Only the box gets the rounded quantity: with two decimals 1.2345 shows as 1.23, while
        // the caller still receives 1.2345.
        state.host.setBox(Box::TotalQuantity,
                          sums.quantity.rounded(state.decimals.quantity).toString(state.decimals.quantity));
    }
    if (state.profile.totals == Totals::AmountAndSlipCurrency &&
        state.parameters.is(param::currencyTileSlipCurrency, '1')) {
        // A blank currency code falls back to NTD, so the text starts with "NTD$ "; a code of USD
        // gives "USD$ ".
        const QString currency = state.slip.header.curtype.trimmed();
        state.host.setBox(Box::SlipCurrency, sums.inSlipCurrency.toString(currencyPlaces));
        state.host.setBox(Box::CurrentLineNo, (currency.isEmpty() ? QString("NTD") : currency) + "$ " +
                                                  withCommas(sums.inSlipCurrency, currencyPlaces));
    }
    return sums.quantity;
}

InvoiceFigures invoiceAmountsAndTax(const PickState& state, const std::optional<InvoiceAmounts>& byGoods)
{
    // Amount and tax are parsed from what the boxes show, so the tax rests on the amount at its
    // displayed decimals. The old tax has to be read here, before the new one replaces it in the
    // same box.
    const TaxBasis basis{.amount = Decimal::leading(state.host.box(amountBox(state.profile)).trimmed()),
                         .shownTax = Decimal::leading(state.host.box(taxBox(state.profile)).trimmed()),
                         .invoiceKind = state.host.box(Box::InvoiceKind).trimmed(),
                         .byGoods = byGoods,
                         .english = state.english};
    const SlipTax tax = slipTax(state.slip.header, state.profile, basis, state.decimals.amount);
    state.host.setBox(taxBox(state.profile), tax.tax.toString(state.decimals.amount));
    // An amount box of 1000 and a tax of 50 give a total of 1050.
    state.host.setBox(Box::Total, (tax.tax + basis.amount).toString(state.decimals.amount));
    return {.amount = basis.amount, .tax = tax};
}

void showCurrentLine(const PickState& state)
{
    // An empty slip has no line to index, so it must leave before the access to lines[current].
    // ShownOrZeros puts "0" in the number and quantity boxes, ShownOrBlank empties them, and other
    // settings leave the boxes as they were.
    if (state.slip.lines.empty()) {
        const bool zeros = state.profile.currentBoxes == CurrentBoxes::ShownOrZeros;
        if (zeros || state.profile.currentBoxes == CurrentBoxes::ShownOrBlank) {
            state.host.setBox(Box::CurrentName, QString());
            state.host.setBox(Box::CurrentLineNo, zeros ? "0" : "");
            state.host.setBox(Box::CurrentQuantity, zeros ? "0" : "");
        }
        return;
    }
    if (state.profile.currentBoxes == CurrentBoxes::None)
        return;
    // The slip's current index must point at an existing line by now, which is why the touch
    // chooses its line first.
    const SlipLine& line = state.slip.lines[state.slip.current];
    state.host.setBox(Box::CurrentName, big5::left(state.goodsName(line.goodno), 12));
    state.host.setBox(Box::CurrentLineNo, line.line_no.toString());
    state.host.setBox(Box::CurrentQuantity, countedQuantity(line, state.profile).toString());
}

PoleFigures figures(const PickState& state, Decimal amount, Decimal tax)
{
    // Without a current line the pointer is null: the name goes in empty and the total is still
    // tax plus amount.
    const SlipLine* line = state.slip.currentLine();
    return poleFigures(line, line ? state.goodsName(line->goodno) : QString(), tax + amount, state.profile,
                       state.decimals);
}

void showOnPole(const PickState& state, Decimal amount, Decimal tax)
{
    if (state.profile.digitDisplayOnly) {
        showOnDigitDisplay(state, amount, tax);
        return;
    }
    // No pole type means that nothing is sent and the display keeps its last content.
    const std::optional<char> type = poleType(state.profile, state.parameters);
    if (!type)
        return;
    const PoleShowing showing = poleShowing(*type, figures(state, amount, tax), state.slip.currentLine(), state.profile,
                                            state.parameters, state.data.remote());
    // The layout decides the device as well as the bytes, and just one of the two devices receives
    // them.
    if (showing.digits)
        sendToDigits(state.host, showing.bytes);
    else
        sendToPole(state.host, showing.bytes);
}

void showOnDigitDisplay(const PickState& state, Decimal amount, Decimal tax)
{
    const std::optional<QByteArray> bytes =
        digitsShowing(state.slip.currentLine(), tax + amount, state.decimals, state.parameters);
    if (bytes)
        sendToDigits(state.host, *bytes);
}

void showOnSecondScreen(const PickState& state, ScreenMark& screen, Decimal amount, Decimal tax, Decimal counted)
{
    if (!writesSecondScreen(state.profile, state.parameters))
        return;
    const SlipLine* current = state.slip.currentLine();
    // With Totals::Slip the item count is read back from the quantity box, so the screen agrees
    // with the rounded figure there and slipTotals must have run. The unit is looked up only for a
    // stopCheck profile with a current line, and is blank otherwise.
    const ScreenSummary summary = screenSummary(
        {.figures = figures(state, amount, tax),
         .current = current,
         // Where the boxes show no quantity, the count is the slip's own, unrounded.
         .itemCount = state.profile.totals == Totals::Slip
                          ? Decimal::leading(state.host.box(Box::TotalQuantity).trimmed())
                          : counted,
         .bareWeight = state.tare.bareText,
         .carriedTare = state.tare.carried,
         .unit = current && state.profile.stopCheck ? state.nameLookUp(current->goodno, "unit").trimmed() : QString()},
        state.profile, state.parameters);
    // The sales tile keeps the screen's lines itself and writes only the summary here.
    if (state.profile.sales) {
        screen.write([&] { state.host.secondScreen().showSummary(summary); });
        return;
    }
    // The whole slip is sent, not just the touched line. Names are fetched before screen.write is
    // entered, so an error in a look-up is not taken for a failure of the screen.
    std::vector<ScreenLine> lines;
    for (const SlipLine& line : state.slip.lines) {
        lines.push_back({.pkno = line.pkno,
                         .goodname2 = trimmedRight(state.goodsName(line.goodno)),
                         .okind = line.okind,
                         .rem = line.rem,
                         .tradeqty = line.tradeqty,
                         .saleprice = line.saleprice,
                         .prtmark = line.prtmark});
    }
    screen.write([&] { state.host.secondScreen().show(summary, lines); });
}

} // namespace zf::touch::picking

#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "core/mask.h"
#include "services/messages.h"
#include "touch/invoice_amounts.h"
#include "touch/tiles/pole_showing.h"
#include "touch/tiles/screen_summary.h"
#include "touch/tiles/slip_totals.h"

// The slip's totals, its invoice amounts and tax, the current line and the customer displays after a touch.
namespace zf::touch::picking {

void Pick::onScreen(const std::function<void()>& write)
{
    if (screenFailed_)
        return;
    try {
        write();
    } catch (const RemoteFailure&) {
        throw;
    } catch (const Error& failure) {
        screenFailed_ = true;
        msgbox("S 客戶顯示畫面無法更新:" + failure.message());
    }
}

void Pick::slipTotals()
{
    const int currencyPlaces = host_.slipCurrencyAmountDecimals();
    const SlipSums sums = slipSums(slip_, profile_, decimals_, currencyPlaces);
    slipQuantity_ = sums.quantity;
    host_.setBox(amountBox(), sums.amount.toString(decimals_.amount));
    if (profile_.totals == Totals::Slip) {
        host_.setBox(Box::LineCount, QString::number(sums.lines));
        host_.setBox(Box::TotalQuantity, sums.quantity.rounded(decimals_.quantity).toString(decimals_.quantity));
    }
    if (profile_.totals == Totals::AmountAndSlipCurrency && parameters_.is(param::currencyTileSlipCurrency, '1')) {
        const QString currency = slip_.header.curtype.trimmed();
        host_.setBox(Box::SlipCurrency, sums.inSlipCurrency.toString(currencyPlaces));
        host_.setBox(Box::CurrentLineNo, (currency.isEmpty() ? QString("NTD") : currency) + "$ " +
                                             withCommas(sums.inSlipCurrency, currencyPlaces));
    }
}

std::pair<Decimal, Decimal> Pick::invoiceAmountsAndTax()
{
    TaxBasis basis{.amount = Decimal::leading(host_.box(amountBox()).trimmed()),
                   .shownTax = Decimal::leading(host_.box(taxBox()).trimmed()),
                   .invoiceKind = host_.box(Box::InvoiceKind).trimmed(),
                   .english = english_};
    if (taxesByGoodsMarks(profile_, parameters_, data_.remote())) {
        try {
            basis.byGoods = touch::invoiceAmountsByGoods(data_, slip_, decimals_.amount);
        } catch (const RemoteFailure&) {
            if (profile_.sales)
                failureMessage_ = "S 通道無法建立，請重新進入系統。";
            throw;
        }
    }
    const SlipTax tax = slipTax(slip_.header, profile_, basis, decimals_.amount);
    slip_.header.taxamount = tax.taxable;
    if (profile_.zeroRateAmount)
        slip_.header.taxamount0 = tax.zeroRate;
    host_.setBox(taxBox(), tax.tax.toString(decimals_.amount));
    host_.setBox(Box::Total, (tax.tax + basis.amount).toString(decimals_.amount));
    host_.refreshLines();
    return {basis.amount, tax.tax};
}

void Pick::showCurrentLine()
{
    if (slip_.lines.empty()) {
        const bool zeros = profile_.currentBoxes == CurrentBoxes::ShownOrZeros;
        if (zeros || profile_.currentBoxes == CurrentBoxes::ShownOrBlank) {
            host_.setBox(Box::CurrentName, QString());
            host_.setBox(Box::CurrentLineNo, zeros ? "0" : "");
            host_.setBox(Box::CurrentQuantity, zeros ? "0" : "");
        }
        return;
    }
    slip_.current = currentLineAfter(slip_, profile_, currentKey_);
    if (profile_.currentBoxes == CurrentBoxes::None)
        return;
    const SlipLine& line = slip_.lines[slip_.current];
    host_.setBox(Box::CurrentName, big5::left(goodsName(line.goodno), 12));
    host_.setBox(Box::CurrentLineNo, line.line_no.toString());
    host_.setBox(Box::CurrentQuantity, countedQuantity(line, profile_).toString());
}

const SlipLine* Pick::currentLine() const
{
    return slip_.current >= 0 && slip_.current < std::ssize(slip_.lines) ? &slip_.lines[slip_.current] : nullptr;
}

PoleFigures Pick::figures(Decimal amount, Decimal tax)
{
    const SlipLine* line = currentLine();
    return poleFigures(line, line ? goodsName(line->goodno) : QString(), tax + amount, profile_, decimals_);
}

void Pick::showOnPole(Decimal amount, Decimal tax)
{
    if (profile_.digitDisplayOnly) {
        showOnDigitDisplay(amount, tax);
        return;
    }
    if (profile_.sales) {
        // The sales tile's pole stands back for its second screen.
        const char display = parameters_.flag(param::customerDisplay);
        if (twin() ? parameters_.is(profile_.poleDisplay, '1')
                   : parameters_.is(param::salesTileScreen, '0') && display >= '1' && display <= '9')
            showOnSalesPole(figures(amount, tax));
        return;
    }
    const std::optional<char> type = poleType(profile_, parameters_);
    if (!type)
        return;
    try {
        const PoleShowing showing =
            poleShowing(*type, figures(amount, tax), currentLine(), profile_, parameters_, data_.remote());
        if (showing.digits)
            host_.digitDisplay().write(showing.bytes);
        else
            sendOpening(host_.poleDisplayPort(), showing.bytes);
    } catch (const RemoteFailure&) {
        throw;
    } catch (const Error& failure) {
        // The slip is already right; only the customer misses the figures.
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

void Pick::showOnDigitDisplay(Decimal amount, Decimal tax)
{
    const std::optional<QByteArray> bytes = digitsShowing(currentLine(), tax + amount, decimals_, parameters_);
    if (!bytes)
        return;
    try {
        host_.digitDisplay().write(*bytes);
    } catch (const Error& failure) {
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

void Pick::showOnSecondScreen(Decimal amount, Decimal tax)
{
    if (!writesSecondScreen(profile_, parameters_))
        return;
    const SlipLine* current = currentLine();
    const ScreenSummary summary = screenSummary(
        {.figures = figures(amount, tax),
         .current = current,
         // Where the boxes show no quantity, the count is the slip's own, unrounded.
         .itemCount = profile_.totals == Totals::Slip ? Decimal::leading(host_.box(Box::TotalQuantity).trimmed())
                                                      : slipQuantity_,
         .bareWeight = bareText_,
         .carriedTare = carriedTare_,
         .unit = current && profile_.stopCheck ? nameLookUp(current->goodno, "unit").trimmed() : QString()},
        profile_, parameters_);
    // The sales tile keeps the screen's lines itself and writes only the summary here.
    if (profile_.sales) {
        onScreen([&] { host_.secondScreen().showSummary(summary); });
        return;
    }
    std::vector<ScreenLine> lines;
    for (const SlipLine& line : slip_.lines) {
        lines.push_back({.pkno = line.pkno,
                         .goodname2 = trimmedRight(goodsName(line.goodno)),
                         .okind = line.okind,
                         .rem = line.rem,
                         .tradeqty = line.tradeqty,
                         .saleprice = line.saleprice,
                         .prtmark = line.prtmark});
    }
    onScreen([&] { host_.secondScreen().show(summary, lines); });
}

} // namespace zf::touch::picking

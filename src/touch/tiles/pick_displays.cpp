#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "core/mask.h"
#include "services/messages.h"
#include "touch/invoice_amounts.h"

#include <span>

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

Decimal Pick::quantityOf(const SlipLine& line) const
{
    return profile_.lineFields == LineFields::Rental ? line.rentqty : line.tradeqty;
}

Decimal Pick::lineAmount(const SlipLine& line) const
{
    return (quantityOf(line) * line.saleprice).rounded(decimals_.amount);
}

void Pick::slipTotals()
{
    Decimal quantity;
    Decimal amount;
    Decimal inSlipCurrency;
    for (const SlipLine& line : slip_.lines) {
        if (!(profile_.billOfMaterials && line.okind.trimmed() == materialWord))
            quantity += quantityOf(line);
        // The server twin keeps every line's amount.
        amount += twin() ? line.gamount.rounded(decimals_.amount) : lineAmount(line);
        inSlipCurrency += (line.tradeqty * line.oprice).rounded(host_.slipCurrencyAmountDecimals());
    }
    slipQuantity_ = quantity;
    host_.setBox(amountBox(), amount.toString(decimals_.amount));
    if (profile_.totals == Totals::Slip) {
        host_.setBox(Box::LineCount, QString::number(slip_.lines.size()));
        host_.setBox(Box::TotalQuantity, quantity.rounded(decimals_.quantity).toString(decimals_.quantity));
    }
    if (profile_.totals == Totals::AmountAndSlipCurrency && parameters_.is(param::currencyTileSlipCurrency, '1')) {
        const int places = host_.slipCurrencyAmountDecimals();
        const QString currency = slip_.header.curtype.trimmed();
        host_.setBox(Box::SlipCurrency, inSlipCurrency.toString(places));
        host_.setBox(Box::CurrentLineNo,
                     (currency.isEmpty() ? QString("NTD") : currency) + "$ " + withCommas(inSlipCurrency, places));
    }
}

std::pair<Decimal, Decimal> Pick::invoiceAmountsAndTax()
{
    const QString taxWord = host_.box(Box::InvoiceKind).trimmed();
    const Decimal amount = Decimal::leading(host_.box(amountBox()).trimmed());
    Decimal tax = Decimal::leading(host_.box(taxBox()).trimmed());
    Decimal taxable = amount;
    Decimal zeroRate;
    const bool byMarks = profile_.invoiceByGoods &&
                         parameters_.is(profile_.invoiceAmounts, profile_.invoiceByGoodsMark) &&
                         (profile_.invoiceByGoodsOnServer || !data_.remote());
    if (byMarks) {
        try {
            const InvoiceAmounts amounts = touch::invoiceAmountsByGoods(data_, slip_, decimals_.amount);
            taxable = amounts.taxable;
            zeroRate = amounts.zeroRate;
        } catch (const RemoteFailure&) {
            if (profile_.sales)
                failureMessage_ = "S 通道無法建立，請重新進入系統。";
            throw;
        }
    }
    slip_.header.taxamount = taxable;
    if (profile_.zeroRateAmount)
        slip_.header.taxamount0 = zeroRate;
    // Without the marks the taxable amount is the slip amount and nothing is zero-rated.
    const Decimal taxed = taxable - zeroRate;
    switch (profile_.taxTrigger) {
    case TaxTrigger::InvoiceKind:
        if (taxWord == (english_ && profile_.englishWords ? "Plus_tax" : "三聯")) {
            const bool slipRate =
                profile_.taxRate == TaxRate::Slip || (profile_.taxRate == TaxRate::SlipByGoods && byMarks);
            const Decimal rate = slipRate ? slip_.header.taxrate * 0.01_d : 0.05_d;
            tax = (taxed * rate).rounded(decimals_.amount);
        }
        break;
    case TaxTrigger::TaxMark:
        if (slip_.header.taxmark == 1)
            tax = (amount * 0.05_d).rounded(decimals_.amount);
        break;
    case TaxTrigger::TaxKind:
        if (taxWord == "應稅") {
            tax = slip_.header.recptype == 1 ? (taxed * slip_.header.taxrate * 0.01_d).rounded(decimals_.amount)
                                             : Decimal();
        }
        break;
    }
    host_.setBox(taxBox(), tax.toString(decimals_.amount));
    host_.setBox(Box::Total, (tax + amount).toString(decimals_.amount));
    host_.refreshLines();
    return {amount, tax};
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
    const int index = profile_.lastLineCurrent ? -1 : slip_.indexOf(currentKey_);
    slip_.current = index < 0 ? static_cast<int>(slip_.lines.size()) - 1 : index;
    if (profile_.currentBoxes == CurrentBoxes::None)
        return;
    const SlipLine& line = slip_.lines[slip_.current];
    host_.setBox(Box::CurrentName, big5::left(goodsName(line.goodno), 12));
    host_.setBox(Box::CurrentLineNo, line.line_no.toString());
    host_.setBox(Box::CurrentQuantity, quantityOf(line).toString());
}

const SlipLine* Pick::currentLine() const
{
    return slip_.current >= 0 && slip_.current < std::ssize(slip_.lines) ? &slip_.lines[slip_.current] : nullptr;
}

PoleFigures Pick::figures(Decimal amount, Decimal tax)
{
    PoleFigures figures{.total = tax + amount, .decimals = decimals_};
    if (const SlipLine* line = currentLine()) {
        figures.name = goodsName(line->goodno);
        figures.quantity = quantityOf(*line);
        figures.price = line->saleprice;
        figures.lineAmount = lineAmount(*line);
    }
    return figures;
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
    if (!parameters_.is(profile_.poleDisplay, '1'))
        return;
    char type = parameters_.flag(profile_.poleType);
    // Without the eight-digit display every type but the 30-byte one is the two-line display.
    if (!profile_.digitPole)
        type = type == '0' ? '0' : '1';
    if (type != '0' && type != '1' && type != '2')
        return;
    try {
        const PoleFigures shown = figures(amount, tax);
        if (type == '2')
            host_.digitDisplay().write(digitBytes(shown, !parameters_.is(profile_.poleShowsTotal, '0')));
        else if (profile_.stopCheck && type == '0' && data_.remote())
            host_.digitDisplay().write(textDisplayBytes(withRemark(shown)));
        else if (profile_.stopCheck && type == '0')
            sendOpening(host_.poleDisplayPort(), textDisplayBytes(withRemark(shown)));
        else
            sendOpening(host_.poleDisplayPort(), type == '0' ? textDisplayBytes(shown) : twoLineBytes(shown));
    } catch (const RemoteFailure&) {
        throw;
    } catch (const Error& failure) {
        // The slip is already right; only the customer misses the figures.
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

void Pick::showOnDigitDisplay(Decimal amount, Decimal tax)
{
    const SlipLine* line = currentLine();
    if (!(parameters_.is(param::weighingTileDigitDisplay1, '1') &&
          parameters_.is(param::weighingTileDigitDisplay2, '1') && line))
        return;
    QString weighed = fixed(line->tradeqty, 13, decimals_.quantity).trimmed();
    if (parameters_.is(param::scaleReadsCatties, '1') && parameters_.is(param::scaleAnswersInText, '1'))
        weighed = weightDigits(line->rem);
    QByteArray bytes;
    switch (parameters_.flag(param::poleShowsTotal)) {
    case '0': bytes = digitBytes(fixed(line->saleprice, 14, decimals_.price).trimmed(), '1'); break;
    case '1': bytes = digitBytes(fixed(tax + amount, 14, decimals_.amount).trimmed(), '2'); break;
    case '2': bytes = digitBytes(weighed, '2'); break;
    default: return;
    }
    try {
        host_.digitDisplay().write(bytes);
    } catch (const Error& failure) {
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

PoleFigures Pick::withRemark(PoleFigures figures) const
{
    if (const SlipLine* line = currentLine(); line && parameters_.is(param::poleShowsRemark, '!'))
        figures.remark = line->rem.trimmed();
    return figures;
}

void Pick::showOnSecondScreen(Decimal amount, Decimal tax)
{
    // The sales tile keeps the screen's lines itself and writes only the summary here.
    const bool summaryOnly = profile_.sales.has_value();
    if (summaryOnly ? !parameters_.is(param::salesTileScreen, '1')
                    : !(parameters_.is(profile_.screenOn, '1') && parameters_.is(profile_.screenKind, '0')))
        return;
    const PoleFigures shown = figures(amount, tax);
    ScreenSummary summary{
        .line1 = trimmedRight(shown.name),
        // Where the boxes show no quantity, the count is the slip's own, unrounded.
        .itemCount =
            profile_.totals == Totals::Slip ? Decimal::leading(host_.box(Box::TotalQuantity).trimmed()) : slipQuantity_,
        .total = shown.total.rounded(decimals_.amount),
    };
    if (const SlipLine* line = currentLine()) {
        const bool weightText = profile_.stopCheck && parameters_.is(param::scaleAnswersInText, '1');
        summary.line2 = fixed(shown.quantity, 13, decimals_.quantity).trimmed() +
                        (weightText ? "(" + bareText_ + ") X " : QString(" X ")) +
                        fixed(shown.price, 14, decimals_.price).trimmed() + "=" +
                        fixed(shown.lineAmount, 14, decimals_.amount).trimmed();
        if (profile_.stopCheck) {
            const Decimal weighed = line->tradeqty.rounded(decimals_.quantity);
            summary.weights = ScreenWeights{.wqty1 = weighed + carriedTare_,
                                            .wqty2 = carriedTare_,
                                            .wqty3 = weighed,
                                            .wunit = nameLookUp(line->goodno, "unit").trimmed()};
        }
    }
    std::vector<ScreenLine> lines;
    for (const SlipLine& line : summaryOnly ? std::span<const SlipLine>() : std::span(slip_.lines)) {
        lines.push_back({.pkno = line.pkno,
                         .goodname2 = trimmedRight(goodsName(line.goodno)),
                         .okind = line.okind,
                         .rem = line.rem,
                         .tradeqty = line.tradeqty,
                         .saleprice = line.saleprice,
                         .prtmark = line.prtmark});
    }
    onScreen([&] {
        if (summaryOnly)
            host_.secondScreen().showSummary(summary);
        else
            host_.secondScreen().show(summary, lines);
    });
}

} // namespace zf::touch::picking

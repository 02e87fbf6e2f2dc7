/*
 * Works out the tax of a document and its lines. computeTax() sets the header's tax and total from
 * `amount`; spreadTax() reads those, so it must run after it, and divides the tax among the lines.
 * The rate comes from taxPercent(), which falls back on the standard by the TaxRate given.
 */
#include "trade/rules/tax.h"

#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

bool usesCustomRate()
{
    return settings().on(param::useCustomTaxRate);
}

Decimal shareOf(Decimal gross, TaxKind kind, Decimal percent, int places)
{
    // The net amount stays unrounded until the subtraction: 105 at 5 per cent gives 105 - 100 = 5.
    // Unset and exempt kinds get 0.
    if (kind == TaxKind::Included)
        return (gross - withoutTax(gross, percent)).rounded(places);
    return kind == TaxKind::Added ? addedTax(gross, percent, places) : Decimal();
}

} // namespace

int TaxRules::places() const
{
    return wholeUnits ? 0 : decimals();
}

TaxKind taxKindOf(const Record& header)
{
    return TaxKind{header[head::taxmark]};
}

Decimal taxPercent(const Record& header, TaxRate which)
{
    const Decimal own = header[head::taxrate];
    switch (which) {
    case TaxRate::Own: return own;
    case TaxRate::OwnOrStandard: return own.orElse(standardTaxPercent);
    case TaxRate::OwnIfCustom: return usesCustomRate() ? own : standardTaxPercent;
    case TaxRate::OwnIfCustomOrStandard: return usesCustomRate() ? own.orElse(standardTaxPercent) : standardTaxPercent;
    case TaxRate::Standard: break;
    }
    return standardTaxPercent;
}

Decimal defaultTaxPercent()
{
    return usesCustomRate() ? settings().number(param::customTaxRate).orElse(standardTaxPercent) : standardTaxPercent;
}

QString invoiceKindName(const Record& header)
{
    const TaxKind kind = taxKindOf(header);
    return kind == TaxKind::Added ? "三聯" : kind == TaxKind::Included ? "二聯" : "零稅";
}

Decimal addedTax(Decimal amount, Decimal percent, int places)
{
    return (amount * percent / 100).rounded(places);
}

Decimal includedTax(Decimal total, Decimal percent, int places)
{
    return total - withoutTax(total, percent).rounded(places);
}

Decimal withoutTax(Decimal gross, Decimal percent)
{
    return gross * 100 / (percent + 100);
}

void setTax(Record& header, Decimal tax)
{
    header.set(head::tax, tax);
    header.set(head::tamount, header[head::amount] + header[head::tax]);
}

void computeTax(Record& header, Decimal percent, int places)
{
    const Decimal typed = !settings().on(param::typedTax) ? Decimal() : header[head::tax];
    const bool added = taxKindOf(header) == TaxKind::Added;
    // Only the added kind computes a tax when none was typed. For the others the header's tax is
    // the typed one or 0, as an included tax is already in `amount`.
    setTax(header, added ? typed.orElse(addedTax(header[head::amount], percent, places)) : typed);
}

Decimal lineAmount(const Record& line)
{
    return (line[line::tradeqty] * line[line::saleprice]).rounded(amountDecimals());
}

Decimal sumOfLines(const Records& lines, const DecimalField& perUnit)
{
    const int places = amountDecimals();
    Decimal sum;
    // Rounds line by line to agree with lineAmount(): with 0 decimals, three products of 0.4 add
    // up to 0, not 1.
    for (const Record& line : lines)
        sum += (line[line::tradeqty] * line[perUnit]).rounded(places);
    return sum;
}

void spreadTax(Record& header, Records& lines, Decimal percent, const LinePricing& pricing)
{
    const TaxKind kind = taxKindOf(header);
    for (Record& line : lines)
        line.set(line::taxamt, shareOf(pricing.amount(line), kind, percent, pricing.places))
            .set(line::taxrate, percent);

    const bool included = kind == TaxKind::Included;
    header.set(head::tax2, included ? includedTax(header[head::tamount], percent, pricing.places) : Decimal());
    if (!included && kind != TaxKind::Added)
        return;
    const auto first = std::ranges::find_if(lines, [&pricing](const Record& line) {
        return !line[pricing.quantity].isZero() && !line[pricing.price].isZero();
    });
    // Three lines of 33 at 5 per cent, in whole units, get 2 each, together 6, while the header's
    // tax on 99 is 5; the first line takes the -1 and ends with 1. If no line has both quantity
    // and price, the difference stays.
    if (first != lines.end())
        first->add(line::taxamt, header[included ? head::tax2 : head::tax] - lines.sum(line::taxamt));
}

} // namespace zf

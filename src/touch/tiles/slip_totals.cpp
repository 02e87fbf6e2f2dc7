/*
 * Adds up a slip, works out its tax and picks the line to display, with the tile's PickProfile
 * choosing the rule at each step. The sums and the pole figures share countedQuantity and
 * countedAmount, so a line shows there with the quantity and amount it is counted by, except that
 * the twin sums stored amounts. Nothing here changes the slip.
 */
#include "touch/tiles/slip_totals.h"

namespace zf::touch {
namespace {

/// The attached lines of a process goods carry this word in both message sets.
const QString materialWord = QStringLiteral("附");

} // namespace

Decimal countedQuantity(const SlipLine& line, const PickProfile& profile)
{
    return profile.lineFields == LineFields::Rental ? Decimal(line.rentqty) : Decimal(line.tradeqty);
}

Decimal countedAmount(const SlipLine& line, const PickProfile& profile, int amountPlaces)
{
    return (countedQuantity(line, profile) * line.saleprice).rounded(amountPlaces);
}

SlipSums slipSums(const Slip& slip, const PickProfile& profile, const Decimals& decimals, int slipCurrencyPlaces)
{
    const bool twin = profile.sales && profile.sales->twin;
    SlipSums sums{.lines = int(slip.lines.size())};
    for (const SlipLine& line : slip.lines) {
        if (!(profile.billOfMaterials && line.okind.trimmed() == materialWord))
            sums.quantity += countedQuantity(line, profile);
        // Rounding line by line matters: two lines of 10.4 without decimals add up to 20, not 21.
        // Attached lines are left out of the quantity but still count here.
        sums.amount += twin ? line.gamount.rounded(decimals.amount) : countedAmount(line, profile, decimals.amount);
        // Uses the trade quantity even for rental lines.
        sums.inSlipCurrency += (line.tradeqty * line.oprice).rounded(slipCurrencyPlaces);
    }
    return sums;
}

bool taxesByGoodsMarks(const PickProfile& profile, const ParameterSource& parameters, bool remote)
{
    // A remote host takes the marks only if the profile allows them on the server.
    return profile.invoiceByGoods && parameters.is(profile.invoiceAmounts, profile.invoiceByGoodsMark) &&
           (profile.invoiceByGoodsOnServer || !remote);
}

SlipTax slipTax(const SlipHeader& header, const PickProfile& profile, const TaxBasis& basis, int amountPlaces)
{
    // Without the marks the taxable amount is the slip amount and nothing is zero-rated.
    SlipTax result{.taxable = basis.byGoods ? basis.byGoods->taxable : basis.amount,
                   .zeroRate = basis.byGoods ? basis.byGoods->zeroRate : Decimal(),
                   .tax = basis.shownTax};
    const Decimal taxed = result.taxable - result.zeroRate;
    switch (profile.taxTrigger) {
    case TaxTrigger::InvoiceKind:
        // The kind is compared as a word, so it must be in the language that the host shows.
        if (basis.invoiceKind == (basis.english && profile.englishWords ? "Plus_tax" : "三聯")) {
            const bool slipRate = profile.taxRate == TaxRate::Slip ||
                                  (profile.taxRate == TaxRate::SlipByGoods && basis.byGoods.has_value());
            // The slip's rate is a percentage: taxable 1000 with 200 zero-rated at rate 5 gives
            // 40. Otherwise a fixed 5% applies.
            const Decimal rate = slipRate ? header.taxrate * 0.01_d : 0.05_d;
            result.tax = (taxed * rate).rounded(amountPlaces);
        }
        break;
    case TaxTrigger::TaxMark:
        // Taxes the whole slip amount, zero-rated goods included.
        if (header.taxmark == 1)
            result.tax = (basis.amount * 0.05_d).rounded(amountPlaces);
        break;
    case TaxTrigger::TaxKind:
        // Any receipt type but 1 sets the tax to 0 here instead of keeping the shown one.
        if (basis.invoiceKind == "應稅")
            result.tax = header.recptype == 1 ? (taxed * header.taxrate * 0.01_d).rounded(amountPlaces) : Decimal();
        break;
    }
    return result;
}

int currentLineAfter(const Slip& slip, const PickProfile& profile, int touchedKey)
{
    // A key that is not found falls back to the last line, and on an empty slip 0 - 1 gives the
    // -1.
    const int index = profile.lastLineCurrent ? -1 : slip.indexOf(touchedKey);
    return index < 0 ? int(slip.lines.size()) - 1 : index;
}

PoleFigures poleFigures(const SlipLine* current, const QString& name, Decimal total, const PickProfile& profile,
                        const Decimals& decimals)
{
    PoleFigures figures{.total = total, .decimals = decimals};
    // Without a line only the total and the decimals are set.
    if (current) {
        figures.name = name;
        figures.quantity = countedQuantity(*current, profile);
        figures.price = current->saleprice;
        figures.lineAmount = countedAmount(*current, profile, decimals.amount);
    }
    return figures;
}

} // namespace zf::touch

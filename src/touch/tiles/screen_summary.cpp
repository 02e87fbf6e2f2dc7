/*
 * Decides whether a tile writes the second screen and builds what it shows from figures already
 * worked out for the pole display.
 */
#include "touch/tiles/screen_summary.h"

#include "core/big5.h"
#include "core/mask.h"
#include "touch/tile_parameters.h"

namespace zf::touch {

bool writesSecondScreen(const PickProfile& profile, const ParameterSource& parameters)
{
    // A sales profile follows its own switch alone; the others need the screen on and of kind '0'.
    if (profile.sales)
        return parameters.is(param::salesTileScreen, '1');
    return parameters.is(profile.screenOn, '1') && parameters.is(profile.screenKind, '0');
}

ScreenSummary screenSummary(const SummaryTerms& terms, const PickProfile& profile, const ParameterSource& parameters)
{
    const PoleFigures& shown = terms.figures;
    const Decimals& decimals = shown.decimals;
    ScreenSummary summary{
        .line1 = trimmedRight(shown.name), .itemCount = terms.itemCount, .total = shown.total.rounded(decimals.amount)};
    // Without a current line only the name, count and total are filled.
    if (!terms.current)
        return summary;
    const bool weightText = profile.stopCheck && parameters.is(param::scaleAnswersInText, '1');
    // Quantity 2 at price 15 reads "2 X 15=30" without decimals; a text weight goes in brackets
    // after the quantity.
    summary.line2 = fixed(shown.quantity, 13, decimals.quantity).trimmed() +
                    (weightText ? "(" + terms.bareWeight + ") X " : QString(" X ")) +
                    fixed(shown.price, 14, decimals.price).trimmed() + "=" +
                    fixed(shown.lineAmount, 14, decimals.amount).trimmed();
    if (profile.stopCheck) {
        // The line holds the net weight, so net 2.5 and tare 0.5 give wqty1 3.0.
        const Decimal weighed = terms.current->tradeqty.rounded(decimals.quantity);
        summary.weights = ScreenWeights{
            .wqty1 = weighed + terms.carriedTare, .wqty2 = terms.carriedTare, .wqty3 = weighed, .wunit = terms.unit};
    }
    return summary;
}

} // namespace zf::touch

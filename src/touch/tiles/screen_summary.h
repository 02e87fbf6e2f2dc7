#pragma once

#include "touch/customer_display.h"
#include "touch/second_screen.h"
#include "touch/slip.h"
#include "touch/tiles/goods_pick.h"

// What a goods tile's second screen sums up after a touch.
namespace zf::touch {

/// The tile writes the second screen: the sales tile its summary, the others the summary and the slip's lines.
bool writesSecondScreen(const PickProfile& profile, const ParameterSource& parameters);

/// What the summary tells besides the pole's figures. The weighed goods of the stop-check tile add their weights:
/// the tare carried and the weight as the scale wrote it, and the goods' unit.
struct SummaryTerms {
    PoleFigures figures;
    const SlipLine* current = nullptr;
    Decimal itemCount;
    QString bareWeight;
    Decimal carriedTare;
    QString unit;
};

/// The current line's name and its quantity times price, the item count and the total rounded.
ScreenSummary screenSummary(const SummaryTerms& terms, const PickProfile& profile, const ParameterSource& parameters);

} // namespace zf::touch

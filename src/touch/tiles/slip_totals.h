#pragma once

#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"
#include "touch/slip.h"
#include "touch/tiles/goods_pick.h"

#include <optional>

// The slip's totals and tax after a touch, as each tile's profile counts them.
namespace zf::touch {

/// What a line counts toward the slip's quantity: a rental line its rental quantity.
Decimal countedQuantity(const SlipLine& line, const PickProfile& profile);
/// The counted quantity times the price, rounded on its own.
Decimal countedAmount(const SlipLine& line, const PickProfile& profile, int amountPlaces);

struct SlipSums {
    int lines = 0;
    /// Of every line but the attached lines of a process goods; not rounded.
    Decimal quantity;
    /// Each line's amount rounded on its own; the server twin's from the amounts that its lines keep.
    Decimal amount;
    /// Each line's quantity times its price in the slip's currency, rounded on its own.
    Decimal inSlipCurrency;
};
SlipSums slipSums(const Slip& slip, const PickProfile& profile, const Decimals& decimals, int slipCurrencyPlaces);

/// The tile takes the invoice amounts from the goods' tax marks.
bool taxesByGoodsMarks(const PickProfile& profile, const ParameterSource& parameters, bool remote);

/// What the tax is worked from besides the slip: the slip amount and the tax as the host's boxes show them, the word
/// of the invoice kind, and the amounts by the goods' tax marks where the tile takes them.
struct TaxBasis {
    Decimal amount;
    Decimal shownTax;
    QString invoiceKind;
    std::optional<InvoiceAmounts> byGoods;
    bool english = false;
};

struct SlipTax {
    Decimal taxable;
    Decimal zeroRate;
    Decimal tax;
};
/// The invoice's taxable and zero-rate amounts and the tax by the tile's trigger and rate. Where the trigger does not
/// hold, the tax stays as shown.
SlipTax slipTax(const SlipHeader& header, const PickProfile& profile, const TaxBasis& basis, int amountPlaces);

/// The line that the host's boxes show after a touch: the touched one, unless the tile shows the last line or the touch
/// left none; -1 on an empty slip.
int currentLineAfter(const Slip& slip, const PickProfile& profile, int touchedKey);

/// What the pole shows of the current line, named so, and of the slip's total.
PoleFigures poleFigures(const SlipLine* current, const QString& name, Decimal total, const PickProfile& profile,
                        const Decimals& decimals);

} // namespace zf::touch

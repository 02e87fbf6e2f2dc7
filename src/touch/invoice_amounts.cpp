/*
 * Adds up a slip's taxable and zero-rate amounts line by line, looking up the goods of each line
 * for the marks that decide where it counts.
 */
#include "touch/invoice_amounts.h"

namespace zf::touch {

Decimal lineAmount(const SlipLine& line, int amountPlaces)
{
    // Rounding each line matters: at zero places two lines of 0.4 add up to 0, not 1.
    return (line.tradeqty * line.saleprice).rounded(amountPlaces);
}

InvoiceAmounts invoiceAmountsByGoods(TileData& data, const Slip& slip, int amountPlaces)
{
    InvoiceAmounts amounts;
    for (const SlipLine& line : slip.lines) {
        const std::optional<Record> goods = data.find("goods", "goodno", line.goodno);
        const auto mark = [&](std::string_view field) { return goods ? numberOf(*goods, field) : Decimal(); };
        const Decimal amount = lineAmount(line, amountPlaces);
        if (mark("notaxmk").isZero())
            amounts.taxable += amount;
        if (mark("staxmk") == 1 && mark("shmark").isZero())
            amounts.taxable -= (line.tradeqty * mark("stax")).rounded(amountPlaces);
        if (mark("zmark") == 1)
            amounts.zeroRate += amount;
    }
    return amounts;
}

} // namespace zf::touch

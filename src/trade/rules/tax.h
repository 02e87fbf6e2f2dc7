#pragma once

#include "data/record.h"

#include <functional>

namespace zf {

int amountDecimals();

/// `taxmark`. Any other value is taxed like Exempt.
enum class TaxKind { Unset, Added, Included, Exempt };

inline constexpr int standardTaxPercent = 5;

/// Which rate a step works with. The documents differ in this only when their own rate is 0 or not in use.
enum class TaxRate {
    Standard,
    Own,
    OwnOrStandard,
    OwnIfCustom, ///< While the firm uses a custom rate; else the standard.
    OwnIfCustomOrStandard,
};

struct TaxRules {
    /// The header's tax is in whole units, whatever the amount decimals.
    bool wholeUnits = true;
    TaxRate whileEditing = TaxRate::OwnIfCustom;
    TaxRate atSave = TaxRate::OwnIfCustom;
    /// Nothing when the lines get no shares of the tax.
    std::optional<TaxRate> ofLines = TaxRate::OwnIfCustom;
    /// Of amounts, of the lines' taxes and of `tax2`.
    int (*decimals)() = amountDecimals;

    int places() const;
};

TaxKind taxKindOf(const Record& header);
Decimal taxPercent(const Record& header, TaxRate which);
/// What a new document starts with.
Decimal defaultTaxPercent();
/// As lists name it: "三聯", "二聯" or "零稅".
QString invoiceKindName(const Record& header);

Decimal addedTax(Decimal amount, Decimal percent, int places);
/// Tax contained in a tax-included total.
Decimal includedTax(Decimal total, Decimal percent, int places);
/// Not rounded.
Decimal withoutTax(Decimal gross, Decimal percent);

/// Sets `tax`, and `tamount` to the header's `amount` plus that.
void setTax(Record& header, Decimal tax);
/// Computes both from `amount`. A tax that the firm lets users type is kept, unless it is 0.
void computeTax(Record& header, Decimal percent, int places);

/// Quantity times price, rounded to the amount decimals.
Decimal lineAmount(const Record& line);
/// The sum of quantity times that field, each product so rounded.
Decimal sumOfLines(const Records& lines, const DecimalField& perUnit);
/// How a kind prices its lines: the amount of a line, and the quantity and price that it is the product of.
struct LinePricing {
    std::function<Decimal(const Record&)> amount;
    DecimalField quantity;
    DecimalField price;
    int places = amountDecimals();
};
/// Gives each line its share of the tax, so that they add up to the header's, and sets `tax2`. The rounding difference
/// goes to the first line with both a quantity and a price.
void spreadTax(Record& header, Records& lines, Decimal percent, const LinePricing& pricing);

} // namespace zf

#pragma once

#include "framework/window.h"
#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"

namespace zf {

class DocumentWindow;

/// The columns that the lines of documents have in common, with their rules. Each call adds the next column.
class LineColumns {
public:
    explicit LineColumns(DocumentWindow& window) : window_(window) {}

    /// F5 in it goes to the account month, where the header has one.
    Input& lineNumber();
    /// Takes a barcode too where the firm allows it; a right-click opens the query with the party's code. `unknown`
    /// decides on a code that is not on file, and by default refuses it with a message.
    Input& goodsCode(const QString& caption, const QString& query, std::function<bool(Input&)> unknown = {});
    /// How the three switches of the goods' group, colour and size columns are read.
    enum class AttributeSwitches {
        /// '0' hides and '1' shows; when any holds something else, all three are shown.
        Together,
        /// Only '0' hides its column.
        EachAlone,
    };
    /// The goods' group, colour and size, as far as the firm shows them. Returns the first.
    Input& groupColourAndSize(AttributeSwitches read = AttributeSwitches::Together);
    /// With the line's remark behind it, which a right-click edits in that dialog (or only shows, while browsing).
    Input& goodsName(const QString& caption, const QString& remarkDialog, const TextField& remark = line::rem,
                     const QString& gap = "  ", Input::When opens = Input::When::Editing);
    Input& unit();
    /// A right-click opens the calculator. This and price() bring the subtotal up to date.
    Input& quantity(const QString& caption, const QString& calculator, Input::When opens = Input::When::Editing);
    Input& price(const QString& caption);
    Input& amount(const QString& caption);

    // Of documents that sell: the three prices follow each other.

    Input& standardPrice();
    Input& discount();
    Input& discountedPrice(const QString& caption);
    /// With a PercentDialog, a right-click takes it as a percentage of the goods' cost.
    Input& cost(const QString& percentDialog = {});

    // What a price cell's gestures do.

    /// One of the party's earlier prices of the line's goods, chosen in that list.
    std::optional<Decimal> askEarlierPrice(const QString& list, const PriceHistory& history);
    /// A right-click in the column sets the price and the discount from a percentage of `saleprice2`.
    void priceByPercent(Input& column, const QString& percentDialog);

private:
    void priceFromDiscount();

    DocumentWindow& window_;
};

} // namespace zf

#pragma once

#include "touch/orders/order_host.h"

namespace zf::touch {

/// The tastes of a taste-code list, in the taste table's order: their names joined by commas and the sum of their
/// added prices. A code that the table no longer holds adds nothing.
struct TasteChoice {
    QString names;
    Decimal addedPrice;
};
TasteChoice tasteChoice(OrderData& data, const QString& tasteCodes, const Sql& filter = {},
                        const Sql& order = Sql("tasteno"));
/// The taste-code list with the taste switched on, appended unless it is there, or off, every entry of it dropped.
QString switchTaste(const QString& tasteCodes, const QString& tasteno, bool on);
/// A taste button's added price ("+10", "-5", nothing for 0), its frame sunken while chosen, and Arial with English
/// messages.
void showTaste(OrderButton& button, int priceDecimals, bool english);
/// On the list: a plain search for the taste's code of 10 characters.
bool onTasteList(const QString& tasteCodes, const QString& tasteno);

/// What the flavour dialog holds of the choice: the taste-code list, the names, their added price and the flavour
/// set on show.
struct FlavourState {
    QString pmemo;
    QString prem;
    Decimal paddprice;
    QString pnowthno;
};

/// The flavour dialog, which shows one flavour set's tastes on its 35 buttons.
class FlavourHost {
public:
    static constexpr int buttons = 35;
    virtual ~FlavourHost() = default;
    virtual OrderData& data() = 0;
    /// Button 1 to 35; the dialog fills the taste code, name, added price and chosen mark of those it uses.
    virtual OrderButton& button(int number) = 0;
    virtual FlavourState& state() = 0;
    virtual const ParameterSource& parameters() const = 0;
    virtual Decimals decimals() const = 0;
    /// stextbox2: the chosen tastes' names.
    virtual void showNames(const QString& names) = 0;
};

/// The flavour dialog's buttons: a touch switches its taste on or off within the set's limits and shows all that is
/// chosen. The limits are kept on the host's own tables only.
class FlavourButtons {
public:
    /// Takes over the touches of the dialog's buttons.
    explicit FlavourButtons(FlavourHost& host);

    /// False when the server's tastes could not be read, after saying so.
    bool touch(OrderButton& button);
    /// The button shows its name, its added price and whether it is chosen.
    void show(OrderButton& button) const;

private:
    FlavourHost& host_;
};

} // namespace zf::touch

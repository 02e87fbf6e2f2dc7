#pragma once

#include "touch/orders/order_host.h"

namespace zf::touch {

/// The panels of the option dialog (sizes, seasoning groups and their items) and of the set-meal dialog (set-meal
/// groups and their items).
enum class OptionPanel { Sizes, SeasoningGroups, SeasoningItems, SetMealGroups, SetMealItems };

/// The boxes in which the dialogs show what is chosen, by their names there.
enum class OptionBox {
    Names,          ///< stextbox1: the size's name, or the set-meal items'
    SeasoningNames, ///< stextbox2
    Price,          ///< stextbox3: the size's price, or what the set-meal items add
    SeasoningPrice, ///< stextbox4
};

/// The state of a dialog that the buttons read and move: the goods whose options are chosen, the group on show, and
/// where each paged panel stands.
struct OptionState {
    /// 10 characters.
    QString ptsmenuno;
    int ptskno = 0;
    int ptsgno = 0;
    /// '0' the goods' own seasoning groups, another its kind's.
    char podatatype = '0';
    /// The group whose items show, 20 characters, and the key of its first item.
    QString ptsgsno;
    int ptsgxno = 0;
    Paging seasoningGroups;
    Paging seasoningItems;
    Paging setMealGroups;
    Paging setMealItems;

    Paging& paging(OptionPanel panel);
};

/// The caption font of cleared buttons and the back colours of cleared groups and items.
struct OptionLooks {
    QString fontName;
    int fontSize = 12;
    QColor groupBack;
    QColor itemBack;
};

/// The option or set-meal dialog that places the option buttons; it fills the choices of the goods being ordered.
class OptionHost {
public:
    virtual ~OptionHost() = default;
    virtual OrderData& data() = 0;
    virtual ButtonPanel& panel(OptionPanel panel) = 0;
    virtual OptionState& state() = 0;
    virtual OptionChoices& choices() = 0;
    virtual const OptionLooks& looks() const = 0;
    virtual const ParameterSource& parameters() const = 0;
    virtual Decimals decimals() const = 0;
    virtual bool mobileStation() const = 0;
    virtual void setBox(OptionBox box, const QString& text) = 0;
    /// The quantity dialog, opened at `at` with the quantity to start from; that quantity when nothing else is given.
    virtual Decimal askQuantity(const QPoint& at, Decimal start) = 0;
    /// Every button shows its price and marks anew.
    virtual void refresh() = 0;
};

} // namespace zf::touch

#pragma once

#include "services/messages.h"
#include "touch/customer_display.h"
#include "touch/orders/order_button.h"
#include "touch/orders/order_data.h"
#include "touch/parameter_source.h"
#include "touch/touch_host.h"

#include <QPoint>

#include <optional>
#include <type_traits>

namespace zf::touch {

/// The three panels of the ordering window's three-level layout, and the pager's `ppmode` of each.
enum class Level { Menu = 1, Kind = 2, Goods = 3 };

/// The ordering window's state that the buttons read and move between touches.
struct MenuState {
    /// The current menu and kind, and the first goods row that the last menu or kind touch showed.
    QString ptsmenuno;
    int ptskno = 0;
    int ptsgno = 0;
    Paging menus;
    Paging kinds;
    Paging goods;
    /// The taste-code list of the line being seasoned, by which a page of tastes marks its buttons.
    QString lcGnow_omemo;

    Paging& paging(Level level) { return level == Level::Menu ? menus : level == Level::Kind ? kinds : goods; }
};

/// The looks that the ordering window gives its panels.
struct OrderLooks {
    /// The rows' own colours and fonts show only when set.
    bool rowStyling = false;
    /// The font text for rows that give none.
    QString defaultFontText;
    QString fontName;
    int fontSize = 12;
    QColor menuBack;
    QColor kindBack;
    QColor goodsBack;

    PanelLook panel(Level level) const
    {
        return {fontName, fontSize, level == Level::Menu ? menuBack : level == Level::Kind ? kindBack : goodsBack};
    }
};

/// The boxes of the ordering window that the goods and taste buttons read or write, by their names there.
enum class OrderBox {
    Customer,      ///< fgetkey2
    Amount,        ///< getkey6: before tax
    Tax,           ///< getkey7
    InvoiceKind,   ///< getkey11: "三聯" works the tax out from the amount
    LastGoods,     ///< stextbox1
    Total,         ///< stextbox3: tax included
    DiscountTotal, ///< stextbox4
    TotalQuantity, ///< stextbox5
    LineCount,     ///< stextbox8
    LastQuantity,  ///< stextbox10
};

/// What the option and set-meal dialogs leave of the picks for one goods, under the names the dialogs fill.
struct OptionChoices {
    /// The option dialog was confirmed.
    bool lRet = false;
    /// The chosen size: its price, its record and its name.
    Decimal lnSizeprice;
    QString lcSmemo;
    QString lcSmemon;
    /// The chosen seasonings: their record, their names and what they add to the price.
    QString lcOmemo;
    QString lcOmemon;
    Decimal lnOaddprice;
    /// The chosen set-meal items: their record with quantities, their names and what they add.
    QString lcPmemo;
    QString lcPmemon;
    Decimal lnPaddprice;
};

/// What the option and set-meal dialogs are opened with.
struct OptionRequest {
    /// Where the dialog stands: the counter station's place, or the corner on a mobile station.
    QPoint at;
    int kindKey = 0;
    int goodsKey = 0;
    /// 10 characters.
    QString menu;
    /// '0' the goods' own seasoning groups, '1' its kind's.
    char seasoningSource = '0';
};

/// What the quantity promotion offers: another goods, or more of the same, at a promotion price.
struct ItemOffer {
    QString boughtName;
    QString goodno;
    QString goodname;
    Decimal cost;
    Decimal listprice;
    int kindKey = 0;
    Decimal promprice;
    Decimal promdis;
    /// How many bought earn how many offered.
    Decimal required;
    Decimal granted;
    Decimal qualifying;
    /// The most that the quantity bought earns.
    Decimal lnMaxqty;
};

struct ItemAnswer {
    bool accepted = false;
    Decimal quantity = 1;
};

/// One goods that a combination promotion lets the clerk add, with what its menu row gives it.
struct CombinationRow {
    QString promno;
    Decimal line_no;
    QString tsmno2;
    int gpkno2 = 0;
    Decimal tradeqty;
    Decimal tradeqty2;
    int bommark = 0;
    Decimal promprice;
    Decimal promdis;
    QString goodname2;
    QString mkdname;
    Decimal saleprice;
    /// What the clerk takes, and how many.
    bool chkmark = false;
    Decimal selqty;
};

struct CombinationOffer {
    QString mainName;
    Decimal required;
    Decimal combinable;
    Decimal qualifying;
    std::vector<CombinationRow> rows;
};

/// What the flavour dialog is opened with for a menu item, and what it leaves when confirmed.
struct FlavourRequest {
    QString menu;
    int item = 0;
    QString name;
};
struct FlavourChoice {
    QString tasteCodes;
    QString names;
    Decimal addedPrice;
};

/// What the lines of an order are marked with: attached items, the service charge and discounts.
struct LineKindNames {
    QString attach = QStringLiteral("附");
    QString service = QStringLiteral("服務費");
    QString discount = QStringLiteral("折");
};

/// Runs a touch's reads and writes: a server that cannot be read is said once and ends the touch with false. What
/// the touch did until then stays.
template <class Work>
bool sayingFailure(Work work)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            work();
            return true;
        } else {
            return work();
        }
    } catch (const RemoteFailure&) {
        msgbox(channelFailure);
        return false;
    }
}

/// A price as the buttons show it, "NT$120", in the currency that the parameters name; nothing for 0.
QString currencyPrice(const ParameterSource& parameters, Decimal price, int places);

/// The window that places the ordering buttons. The buttons never save: the slip is the window's.
class OrderHost : public TouchHost {
public:
    /// The host's own tables, or the server's.
    virtual OrderData& data() = 0;
    virtual ButtonPanel& panel(Level level) = 0;
    virtual MenuState& state() = 0;
    virtual const OrderLooks& looks() const = 0;
    /// Every button shows its price and marks anew.
    virtual void refresh() = 0;

    /// The edition code of the installation, which orders the second layout's lists on the server.
    virtual QString editionCode() const = 0;
    /// The words that mark attached, service-charge and discount lines with English messages.
    virtual LineKindNames englishKindNames() const = 0;
    virtual Decimals decimals() const = 0;
    /// A mobile ordering station opens the mobile forms of the dialogs and no quantity keypad.
    virtual bool mobileStation() const = 0;

    virtual QString box(OrderBox box) const = 0;
    virtual void setBox(OrderBox box, const QString& text) = 0;
    /// The line grid shows the slip anew.
    virtual void refreshGrid() = 0;
    /// The focus goes to the grid's first or second column.
    virtual void focusGrid(int column) = 0;
    /// The grid activates the cell a row below the one it marks, and marks that row.
    virtual void advanceGrid() = 0;
    /// The window's quantity keypad for the current line.
    virtual void openQuantityKeypad() = 0;

    /// The option dialog for a goods' size and seasonings; the set-meal dialog for a set meal's items. Each fills the
    /// choices as its buttons are touched.
    virtual void chooseOptions(const OptionRequest& request, OptionChoices& choices) = 0;
    virtual void chooseSetMeal(const OptionRequest& request, OptionChoices& choices) = 0;
    virtual ItemAnswer offerItem(const ItemOffer& offer) = 0;
    /// Marks the rows that the clerk takes.
    virtual void pickCombination(CombinationOffer& offer) = 0;

    /// The second layout's dialogs: the quantity of an item (0 when cancelled), its flavours (nothing when not
    /// confirmed) and the pairing chosen among the offers (`promo` rows; blank for none).
    virtual Decimal askItemQuantity() = 0;
    virtual std::optional<FlavourChoice> chooseFlavours(const FlavourRequest& request) = 0;
    virtual QString choosePairing(const Records& offers) = 0;
};

} // namespace zf::touch

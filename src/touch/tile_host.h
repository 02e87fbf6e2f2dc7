#pragma once

#include "core/decimal.h"
#include "touch/tile_data.h"
#include "touch/touch_host.h"

#include <optional>
#include <vector>

namespace zf::touch {

/// The boxes of the host's slip form that the tiles read or write, by their object names there.
enum class Box {
    Customer,        ///< fgetkey2: the slip's customer code
    Entry,           ///< stextbox4: where the clerk types a goods code
    EntryStatus,     ///< stextbox5
    LineCount,       ///< stextbox8
    TotalQuantity,   ///< stextbox9
    Amount,          ///< getkey6: before tax
    Tax,             ///< getkey7
    InvoiceKind,     ///< getkey11: "三聯" adds the tax on top
    Total,           ///< stextbox3: tax included
    SlipCurrency,    ///< getkey8: the total in the slip's currency
    CurrentName,     ///< stextbox1
    CurrentLineNo,   ///< stextbox2
    CurrentQuantity, ///< stextbox10
    TimeInHours,     ///< stextbox11: the slip's time units in sixtieths
};

/// A goods or one of its pack units, as the unit choice offers them.
struct PackUnit {
    QString goodno;
    QString goodname;
    QString unit;
    /// The goods that the unit packs.
    QString pgoodno;
    /// How many of the parent one unit holds; never 0.
    Decimal pqty;
    /// The unit of the goods touched.
    QString ounit;
    QString gbarcode;
    Decimal listprice;
};

/// What the add-on dialog of a quantity promotion is given.
struct AddOnOffer {
    /// The goods bought.
    QString boughtName;
    /// The add-on goods, which the dialog may let the user change.
    QString goodno;
    QString goodname;
    Decimal cost;
    Decimal listprice;
    Decimal quantity = 1;
    /// The most that the quantity bought earns.
    Decimal maxQuantity;
    Decimal promprice;
    Decimal promdis;
    /// How many bought earn how many add-ons.
    Decimal required;
    Decimal granted;
};

struct AddOnChoice {
    QString goodno;
    Decimal quantity;
};

/// A promotion that runs now for a goods, as the reminder lists it.
struct Reminder {
    QString promono;
    QDate pbdate;
    QDate pedate;
    QString promorem;
};

/// A first-level line of a process goods' bill of materials, as the selection form offers it.
struct MaterialLine {
    /// The line as stored, its spec blanked.
    Record row;
    /// The name of the line's make; blank when the make is not on file.
    QString mkname;
    /// The form sets these on each line that the user chose.
    bool chosen = false;
    QString mkspec;
    /// Free for the form's use.
    Decimal saleprice;
    QString mkspec2;
    QString pklist2;
    QString pklist3;
};

/// What the user confirmed in the selection form of a process goods.
struct MaterialsSelection {
    /// Of the main line and of every attached line.
    Decimal quantity;
    /// The main line's unit price.
    Decimal amount;
    QString pklist2;
    QString pklist3;
};

/// The two selection forms of a process goods; the installation chooses one.
enum class MaterialsForm { prbom1, prbom1k };

/// The window that places goods tiles: it holds the slip in memory and saves or abandons it; a touch changes only
/// the slip, the host's boxes and the customer displays.
class TileHost : public TouchHost {
public:
    virtual QString box(Box box) const = 0;
    virtual void setBox(Box box, const QString& text) = 0;
    virtual void focus(Box box) = 0;
    /// The lines changed: the grid shows them again.
    virtual void refreshLines() = 0;
    /// The host's own step for the current line, after a touch.
    virtual void followUp() = 0;

    /// The tables a tile reads: the host's own, or the server's in server mode.
    virtual TileData& data() = 0;
    /// The decimals of unit prices and amounts in the slip's currency.
    virtual int slipCurrencyPriceDecimals() const = 0;
    virtual int slipCurrencyAmountDecimals() const = 0;

    /// Tiles show pictures with name boxes instead of name labels.
    virtual bool showPictures() const = 0;
    virtual bool showPrices() const = 0;
    /// Stops the basic tile from weighing.
    virtual bool noWeighing() const = 0;

    /// Asks the cashier for the weight of the carrier on the scale; 0 when none is given.
    virtual Decimal askTare() = 0;
    /// Opens the combination goods form, which works on the open slip, in place of a new line.
    virtual void addCombination() = 0;
    /// Asks how many people a ticket goods is for.
    virtual Decimal askHeadCount() = 0;
    /// The working date of the slip, which may differ from the computer's.
    virtual QDate workingDate() const = 0;
    /// Shows the picture of the goods just touched, where the host has a place for it.
    virtual void showGoodsPicture(const QString& path) = 0;
    /// The host's processing step for the current line, for goods that need one.
    virtual void processLine() = 0;
    /// Offers the add-on that a quantity promotion earned; nothing when the clerk declined.
    virtual std::optional<AddOnChoice> offerAddOn(const AddOnOffer& offer) = 0;
    /// The host's own tables, which the promotion reminder reads also in server mode.
    virtual TileData& localData() = 0;
    /// Shows the cashier the promotions that run now for the goods.
    virtual void remindOfPromotions(const std::vector<Reminder>& reminders) = 0;
    /// Lets the cashier choose one of the goods' combination promotions (`promo` rows); its number, blank for none.
    virtual QString chooseCombination(const Records& candidates) = 0;
    /// Lets the cashier pick members of a goods group (`goods` rows); their codes, nothing when cancelled.
    virtual std::optional<QStringList> pickGroupMembers(const Records& members, const QString& group) = 0;
    /// Where the focus goes before a combination promotion is offered.
    virtual void focusAfterPromotion() = 0;
    /// Lets the user choose one of a goods' pack units; nothing when the choice was cancelled.
    virtual std::optional<QString> choosePackUnit(const std::vector<PackUnit>& candidates, const QString& goodno) = 0;
    /// Lets the user choose lines of a process goods' bill of materials, marking them in `lines`; nothing when the
    /// selection was cancelled.
    virtual std::optional<MaterialsSelection> selectMaterials(MaterialsForm form, const QString& goodno,
                                                              std::vector<MaterialLine>& lines) = 0;
};

} // namespace zf::touch

#pragma once

#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"
#include "touch/second_screen.h"
#include "touch/tile_host.h"
#include "touch/tiles/goods_pick.h"
#include "touch/tiles/slip_totals.h"

#include <functional>
#include <optional>
#include <vector>

// What the files of the goods tiles' touch share: the touch itself, one object for one pass of the steps.
namespace zf::touch::picking {

inline constexpr std::string_view goodsTable = "goods";
inline const QString promotionWord = "促";
inline const QString discountWord = "折";
/// The attached lines of a process goods carry this word in both message sets.
inline const QString materialWord = "附";
inline constexpr int remarkWidth = 40;
inline constexpr int listWidth = 250;
/// '1': the currency tile converts the list price into the slip's currency.
inline constexpr Parameter convertsToSlipCurrency = place('2', 344);

struct GoodsTerms {
    QString kindno;
    Decimal factor = 1;
    Decimal listPrice;
    /// Of levels 1 to 9.
    std::array<Decimal, 9> dealerPrices{};
    /// The lowest deal price.
    Decimal lowest;
    QString photo;
    /// Has components to put on the slip, and a processing step at the host.
    bool components = false;
    bool processing = false;
    Decimal cost;
    Decimal levy;
    bool combination = false;
    bool weighed = false;
    Decimal tare;
    std::optional<std::array<Decimal, 5>> commission;
    Decimal packQuantity;
    QDate promotionFrom;
    QDate promotionTo;
    Decimal promotionPrice;
    bool tareMark = false;
    Decimal stock;
    Decimal safety;
    bool group = false;
    bool noDiscount = false;
    /// Made to order from a bill of materials.
    bool process = false;
    /// The rental unit.
    QString unitp;
};

/// A promotion row, as both promotion tables give it.
struct Period {
    Record row;

    bool weekdaysUnset() const
    {
        for (int day = 1; day <= 7; ++day) {
            if (!numberOf(row, "day" + std::to_string(day)).isZero())
                return false;
        }
        return true;
    }
    bool on(QDate date) const { return numberOf(row, "day" + std::to_string(date.dayOfWeek())) == 1; }
};

inline Decimal factorOf(Decimal percent)
{
    return percent.isZero() ? Decimal(1) : percent * 0.01_d;
}

inline Decimal orOne(Decimal quantity)
{
    return quantity.isZero() ? Decimal(1) : quantity;
}

/// The customer's terms, read once when the touch begins.
struct Customer {
    QString code;
    int dealerLevel = 0;
    Decimal factor = 1;
};

/// The goods that the tile stands for, as the pass resolves it before any line is written.
struct TouchedGoods {
    /// The code that the tile carries, trimmed.
    QString tileCode;
    /// What that code resolved to: by barcode, combined barcode or a chosen pack unit.
    QString goodno;
    GoodsTerms terms;
    /// The number that a new line of the touch takes.
    Decimal lineNo;
};

/// The line that the line steps made or added to.
struct TouchedLine {
    /// Its key; the slip's last key when a zero reading made none, -1 after a touch that was refused.
    int key = 0;
    /// 1, or the weight; 0 after a zero reading.
    Decimal quantity;
};

/// What a weighing in catties took off for the carrier, and its weight text without the tare note.
struct CattyTare {
    Decimal carried;
    QString bareText;
};

/// What a failed query says: the usual words with the mark of the step, or words of the step's own.
struct FailureWords {
    QString suffix;
    QString message;

    QString told() const;
};

/// A second screen that could not be written is left alone for the rest of the touch. The displays take the touch as
/// const and this apart, by reference: a write that fails is the one thing they set.
class ScreenMark {
public:
    /// The slip is already right; a screen that cannot be written only misses the rest of this touch, and the clerk
    /// hears of it once.
    void write(const std::function<void()>& write);

private:
    bool failed_ = false;
};

/// What the steps of one touch share: the host, its slip and the tile's profile, and what the steps have found, in a
/// part for each step that writes it.
struct PickState {
    PickState(TileHost& host, const PickProfile& profile);

    // Fixed for the touch. The host and what it holds (its boxes, its slip, its tables) are reached by reference, so
    // constness does not guard them: the displays read the touch and the slip and write only the boxes and devices,
    // and the touch's own steps store on the slip.
    TileHost& host;
    const PickProfile& profile;
    const ParameterSource& parameters;
    TileData& data;
    Slip& slip;
    const Decimals decimals;
    const bool english;
    const QString attachedWord;

    Customer customer;
    TouchedGoods goods;
    TouchedLine touchedLine;
    CattyTare tare;
    FailureWords failure;
    ScreenMark screen;

    /// The sales tile's twin on the server's tables.
    bool twin() const { return profile.sales && profile.sales->twin; }
    bool weighs(const GoodsTerms& terms) const;
    Weighing weigh(const GoodsTerms& terms);
    static void zeroReading();
    /// The attached lines of the touched goods follow its line's quantity.
    void rescaleAttached(Decimal mainQuantity);
    void warnOfSafetyStock(const GoodsTerms& terms, Decimal sold) const;
    std::string_view costField() const;
    /// A field of the goods by the name look-up of the mode: in server mode a failure is retried and gives a blank.
    QString nameLookUp(const QString& goodno, std::string_view field) const;
    QString goodsName(const QString& goodno) const;
};

// The lines that a touch makes or adds to.

/// Adds the touch to the goods' own line, when the slip has one.
bool addToLine(PickState& state, const GoodsTerms& terms);
void newLine(PickState& state, const GoodsTerms& terms, Decimal price, Decimal lineNo);
/// At the list price, and also in the slip's currency when the slip keeps one.
SlipLine currencyLine(const PickState& state, const GoodsTerms& terms, Decimal lineNo);
/// A process goods: a main line and an attached line for each bill-of-materials line that the user chose, all in
/// one line group, and the slip numbered anew. False when the selection was cancelled.
bool enterProcessGoods(PickState& state, const GoodsTerms& terms, Decimal lineNo);

// The totals and the displays after a touch. They read the touch and write to the host.

/// The slip's sums, into the host's boxes; the quantity counted, unrounded.
Decimal slipTotals(const PickState& state);
/// The slip amount as the host's box holds it, and the invoice's amounts and tax, which the touch stores on the slip.
struct InvoiceFigures {
    Decimal amount;
    SlipTax tax;
};
/// Shows the tax and the total and gives what they were worked from.
InvoiceFigures invoiceAmountsAndTax(const PickState& state, const std::optional<InvoiceAmounts>& byGoods);
/// The boxes of the slip's current line, which the touch has chosen.
void showCurrentLine(const PickState& state);
PoleFigures figures(const PickState& state, Decimal amount, Decimal tax);
void showOnPole(const PickState& state, Decimal amount, Decimal tax);
/// The eight-digit display alone: the unit price, the total, or the quantity, weighed or not.
void showOnDigitDisplay(const PickState& state, Decimal amount, Decimal tax);
void showOnSecondScreen(const PickState& state, ScreenMark& screen, Decimal amount, Decimal tax, Decimal counted);

/// The sales tile's own steps, and its server twin's: combined barcodes, the stop-sale list, six price rules, tiers,
/// processing, components, both promotion tables, its pole layouts and the lines of its second screen.
class SalesTouch {
public:
    explicit SalesTouch(PickState& state) : state_(state) {}

    /// The goods code of a tile that may carry a combined barcode: goods, price and remark in slices of it.
    QString resolveCombined(const QString& code);
    /// The stop-sale list holds the goods on the working date.
    bool stoppedForSale();
    /// The six price rules of the sales tile, and whether the price is the customer's own.
    Decimal salesPrice();
    /// The picture, the line, its tiers, processing and components, and the promotions.
    void salesLine();
    void showOnPole(Decimal amount, Decimal tax);

private:
    /// The sales tile keeps the second screen's lines in step with the slip's as it writes them.
    bool screenLinesOn() const;
    std::optional<QString> goodsCodeOf(const QString& code);
    void priceFromCustomerList();
    void lastSalePrice();
    void showPicture();
    /// False when the scale read nothing and no line was touched.
    bool putOnSlip();
    /// The server twin keeps every line's amount with its price and quantity.
    void setAmount(SlipLine& line) const;
    void quantityTiers();
    void addComponents();
    /// The first row of the promotion table that holds for the goods at this moment.
    std::optional<Period> activePeriod(std::string_view table);
    static bool inHours(const Record& row, const QString& time);
    void promotions();
    void applyFirstPromotion(SlipLine& line, const Record& row, Decimal given);
    void secondPromotion();
    /// Takes back this touch alone: the line it made with its components, or what it added to a line.
    void refuse();
    ScreenLine screenLine(const SlipLine& line);
    void refreshScreenLines(const std::vector<SlipLine>& lines);
    void appendScreenLine(const SlipLine& line);
    /// The sales tile's pole display in its layouts, or its eight-digit display.
    void showOnSalesPole(const PoleFigures& figures);
    /// 1, or the net weight of a weighed goods; 0 after a reading of nothing.
    Decimal salesQuantity();
    SlipLine& touched() { return *state_.slip.line(state_.touchedLine.key); }
    const SalesSteps& sales() const { return *state_.profile.sales; }
    const GoodsTerms& terms() const { return state_.goods.terms; }

    PickState& state_;
    Decimal price_;
    /// The price is the customer's own, so that promotions compete with it.
    bool priority_ = false;
    QString remarkSlice_;
    Decimal barcodePrice_;
    bool combinedBarcode_ = false;
    QString weighingText_ = "   ";
    bool madeLine_ = false;
    /// The touched line before this touch, to put back when the touch is refused.
    std::optional<SlipLine> before_;
    std::vector<int> componentKeys_;
    bool tierPriced_ = false;
};

/// One touch of a goods tile: one pass of the steps that the profile chooses, on the host's slip.
class Pick {
public:
    Pick(TileHost& host, const PickProfile& profile);

    /// False when a goods no longer sold was refused.
    bool run(const QString& tileCode);
    const PickState& state() const { return state_; }

private:
    void backToEntry();
    void promotionsAndGroup(const GoodsTerms& terms);
    void readCustomer();
    /// The goods code of a tile that may name the goods by its barcode.
    QString resolve(const QString& code);
    void choosePackUnit();
    GoodsTerms termsOf(const Record& goods) const;
    Decimal priceFor(const GoodsTerms& terms);
    void countHeads();
    /// The slip's amounts by the goods' tax marks, where the tile takes them. Throws RemoteFailure, after the sales
    /// tile has put its own words for it.
    std::optional<InvoiceAmounts> amountsByGoods();
    void storeInvoiceAmounts(const SlipTax& tax);

    PickState state_;
    std::optional<SalesTouch> sales_;
    bool appendedByPromotions_ = false;
};

} // namespace zf::touch::picking

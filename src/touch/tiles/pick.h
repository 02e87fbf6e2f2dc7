#pragma once

#include "touch/customer_display.h"
#include "touch/second_screen.h"
#include "touch/tile_host.h"
#include "touch/tiles/goods_pick.h"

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

/// One touch of a goods tile: one pass of the steps that the profile chooses, on the host's slip.
class Pick {
public:
    Pick(TileHost& host, const PickProfile& profile);

    /// False when a goods no longer sold was refused.
    bool run(const QString& tileCode);

    /// What a failed query says: the usual words with the mark of the step, or words of the step's own.
    QString failureSuffix_;
    QString failureMessage_;

private:
    // The pass.
    void backToEntry();
    void promotionsAndGroup(const GoodsTerms& terms);
    void warnOfSafetyStock(const GoodsTerms& terms, Decimal sold) const;
    void readCustomer();
    /// The goods code of a tile that may name the goods by its barcode.
    QString resolve(const QString& code);
    void choosePackUnit();
    GoodsTerms termsOf(const Record& goods) const;
    Decimal priceFor(const GoodsTerms& terms);
    std::string_view costField() const;
    /// A field of the goods by the name look-up of the mode: in server mode a failure is retried and gives a blank.
    QString nameLookUp(const QString& goodno, std::string_view field);
    QString goodsName(const QString& goodno);
    void countHeads();

    // Lines.
    bool weighs(const GoodsTerms& terms) const;
    Weighing weigh(const GoodsTerms& terms);
    /// Adds the touch to the goods' own line, when the slip has one.
    bool addToLine(const GoodsTerms& terms);
    void rescaleAttached(Decimal mainQuantity);
    void newLine(const GoodsTerms& terms, Decimal price, Decimal lineNo);
    /// At the list price, and also in the slip's currency when the slip keeps one.
    SlipLine currencyLine(const GoodsTerms& terms, Decimal lineNo) const;
    /// A process goods: a main line and an attached line for each bill-of-materials line that the user chose, all in
    /// one line group, and the slip numbered anew. False when the selection was cancelled.
    bool enterProcessGoods(const GoodsTerms& terms, Decimal lineNo);
    static void zeroReading();

    // The sales tile's own steps.
    /// The sales tile keeps the second screen's lines in step with the slip's as it writes them.
    bool screenLinesOn() const;
    /// The goods code of a tile that may carry a combined barcode: goods, price and remark in slices of it.
    QString resolveCombined(const QString& code);
    std::optional<QString> goodsCodeOf(const QString& code);
    /// The stop-sale list holds the goods on the working date.
    bool stoppedForSale();
    /// The six price rules of the sales tile, and whether the price is the customer's own.
    Decimal salesPrice();
    void priceFromCustomerList();
    void lastSalePrice();
    void showPicture();
    /// Steps 10 and 11: false when the scale read nothing and no line was touched.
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
    /// Steps 10 to 18 of the sales tile: the picture, the line, its tiers, processing and components, and the
    /// promotions.
    void salesLine();
    /// 1, or the net weight of a weighed goods; 0 after a reading of nothing.
    Decimal salesQuantity();
    SlipLine& touched() { return *slip_.line(currentKey_); }
    bool twin() const { return profile_.sales && profile_.sales->twin; }
    const SalesSteps& sales() const { return *profile_.sales; }

    // Totals and displays.
    /// The slip is already right; a screen that cannot be written only misses the rest of this touch, and the clerk
    /// hears of it once.
    void onScreen(const std::function<void()>& write);
    /// The slip's sums, into the host's boxes.
    void slipTotals();
    /// The slip amount as the host's box holds it, and the tax.
    std::pair<Decimal, Decimal> invoiceAmountsAndTax();
    void showCurrentLine();
    const SlipLine* currentLine() const;
    PoleFigures figures(Decimal amount, Decimal tax);
    void showOnPole(Decimal amount, Decimal tax);
    /// The eight-digit display alone: the unit price, the total, or the quantity, weighed or not.
    void showOnDigitDisplay(Decimal amount, Decimal tax);
    void showOnSecondScreen(Decimal amount, Decimal tax);
    Box amountBox() const { return profile_.totals == Totals::AmountInNameBox ? Box::CurrentName : Box::Amount; }
    Box taxBox() const { return profile_.totals == Totals::AmountInNameBox ? Box::CurrentLineNo : Box::Tax; }

    TileHost& host_;
    const PickProfile& profile_;
    const ParameterSource& parameters_;
    TileData& data_;
    Slip& slip_;
    Decimals decimals_;
    bool english_ = false;
    QString attachedWord_;
    int dealerLevel_ = 0;
    Decimal customerFactor_ = 1;
    QString resolved_;
    QString tileCode_;
    int currentKey_ = 0;
    Decimal touchQuantity_;
    Decimal slipQuantity_;
    Decimal lineNo_;
    QString customer_;
    GoodsTerms terms_;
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
    Decimal carriedTare_;
    QString bareText_;
    bool appendedByPromotions_ = false;
    bool screenFailed_ = false;
    bool tierPriced_ = false;
};

} // namespace zf::touch::picking

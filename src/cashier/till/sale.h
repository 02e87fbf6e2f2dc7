#pragma once

#include "data/cursor.h"
#include "schema/views.h"
#include "trade/rules/tax.h"

#include <QStringList>

namespace zf {
struct MatrixPick;
}

namespace zf::cashier {

/// What the next confirmed entry of the till's entry box means. It rests at AddGoods.
enum class EntryMode {
    AddGoods,
    EditLine,
    DeleteLine,
    LineDiscount,
    SaleDiscount,
    Allowance,
    TaxId,
    Customer,
};

/// The word shown beside the entry box: "新增項目", "修改項次" …
QString wordOf(EntryMode mode);

/// How a percent off the whole sale is given.
enum class DiscountMethod {
    None = 0,
    /// One line of the discount goods, priced at minus the part taken off.
    Line = 1,
    /// One line of the discount goods at minus a typed amount.
    Amount = 2,
    /// Every line's price lowered.
    Prices = 3,
};

/// The screen's summary of the lines. The counts of goods sold and taken back leave out the discount lines.
struct SaleCounts {
    int items = 0;
    Decimal quantity;
    Decimal soldQuantity;
    Decimal soldAmount;
    /// Shown positive.
    Decimal returnedQuantity;
    Decimal returnedAmount;
};

/// The line last rung up or touched, as the till shows it beside the entry box.
struct ShownLine {
    int number = 0;
    QString name;
    Decimal quantity;
};

/// One sale at the till, on the header and lines that the window shows. Each step is a rule of the front desk and
/// shows nothing itself: what the cashier is to be told comes back as messages, each with its kind letter.
class Sale {
public:
    Sale(Cursor& header, Cursor& lines) : lines(lines), header_(header) {}

    Record& header() { return header_.current(); }
    const Record& header() const { return header_.current(); }
    Cursor& lines;

    bool returnMode = false;
    SaleCounts counts;
    ShownLine shown;
    /// The customer's outstanding balance, as 目前未收 shows it.
    Decimal unpaid;

    static QString discountGoods();
    bool isDiscountLine(const Record& line) const { return line[opitem::goodno].trimmed() == discountGoods(); }

    /// The front desk's first values in a header that the kind has started: warehouse, staff, customer, date and
    /// time, tax kind and rate, account month. Resets the counts and return mode.
    void start();

    /// The time of the checkout. The account month follows the date, which may have passed midnight since the sale
    /// began.
    void stamp(const QDateTime& now);

    /// The one summary of the lines: subtotal, invoice amounts, tax and total by the tax kind, and the counts. The
    /// current line stays current.
    void recount();
    TaxKind taxKind() const;
    /// Also recomputes the tax and total.
    void setTaxKind(TaxKind kind);

    /// The unit price of a goods for the sale's customer, by the front desk's price rule.
    Decimal priceOf(const Record& goods) const;
    /// Rings one piece up by goods code or barcode, onto a line of its own or the goods' line. An empty entry only
    /// renews the marks and counts.
    QStringList ringUp(const QString& entry);
    /// `colormk` of every line: 1 when no stored line sold its goods to this customer.
    void markFirstOrders();

    // The command words of the entry box, each for a value typed in its mode.

    /// The index of the line so numbered, or nothing.
    std::optional<int> lineNumbered(const Decimal& number) const;
    QStringList deleteLineNumbered(const Decimal& number);
    /// On the current line: the percent of its price that is charged.
    void discountCurrentLine(const Decimal& percent);
    /// A percent charged of the whole sale; refused unless it is above 0 and at most 100.
    void discountSale(const Decimal& percent, DiscountMethod method);
    void allow(const Decimal& amount);
    void setTaxId(const QString& text) { header().set(outp::idno, text); }
    /// The message of the suspended-customer rule, or nothing when the code passes without a word.
    enum class Suspension { Passes, Asks, Refused };
    Suspension suspension(const QString& code) const;
    QStringList changeCustomer(const QString& code);
    /// The customer panel's: the code, with its tax id unless the customer was just added, its balance and account
    /// month, and this sale's delivery address. The lines keep their prices and the sale its tax kind.
    void takeOver(const Record& customer, const QString& address, bool withTaxId);

    /// The till's 刪除: the current line. Returns a message when there is none.
    QStringList deleteCurrentLine();
    /// The quantity and price panel's 確定 on the line of that number.
    void editLine(int lineNumber, const Decimal& quantity, const Decimal& price, const QString& remark);

    /// The lines of a pick of sizes and colours, priced for the customer unless a price was typed; in return mode
    /// negative, and merged by goods. Every line of the sale then gets a new key.
    void addPick(const MatrixPick& pick);

    /// Adds a line of the goods, or a piece to its line: the path of both the entry box and the size matrix.
    void addPiece(const Record& goods, const Decimal& price, QStringList& messages);

private:
    Record& appendLine(const QString& goodsCode, const Decimal& quantity, const Decimal& price);
    void appendDiscountLine(const Decimal& price);
    void renumber();
    void showLine(const Record& line);
    void takeCustomer(const QString& code);
    /// By the closing day of the customer, on the sale's date; one not on file closes with the month.
    QString accountMonthOf(const QString& code) const;

    Cursor& header_;
};

/// Where the firm takes the customer's own tax kind and the customer has none of the three.
enum class KindUnknown {
    /// A new sale gets a two-part invoice.
    TwoPart,
    /// A customer changed on a sale leaves its kind as it is.
    Kept,
    /// An invoice asked for at the payment: a customer not on file gets a two-part one, one on file whose kind is
    /// none of the three gets no kind.
    TwoPartIfMissing,
};

/// A sale's tax kind by the firm's rule, for that customer; nothing when the rule leaves the kind as it is.
std::optional<TaxKind> taxKindFor(const QString& customer, KindUnknown unknown = KindUnknown::TwoPart);

/// The front desk's staff code for the user logged in.
QString cashierStaff();

/// Whole-sale discount lines spread over the lines before each, into their `disprice`, in whole units.
void spreadDiscounts(Records& lines, const QString& discountGoods);

} // namespace zf::cashier

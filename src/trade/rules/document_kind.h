#pragma once

#include "data/cursor.h"
#include "master/parties/party.h"
#include "services/numbering.h"
#include "trade/rules/fields.h"
#include "trade/rules/tax.h"

namespace zf {

/// A header with its lines.
struct Document {
    Record header;
    Records lines;
};

/// The rules of one kind of trade document, from its first values to its effect on stock. It needs no window.
///
/// A kind is a Description, and a subclass where it has rules of its own.
class DocumentKind {
public:
    enum class Stock { Out = -1, Unmoved, In };

    struct Description {
        View header;
        View lines;
        const Party& party;
        DateField date;
        Numbering::Kind numbering;
        TaxRules tax;
        Stock stock = Stock::Unmoved;
        /// The save sorts the lines by their numbers and numbers them 1, 2, 3 …
        bool renumbersLines = true;
        /// The tax's rounding difference goes to the first line by number, not to the first as they stood.
        bool sortsBeforeTax = false;
        bool dropsUnnumberedLines = false;
        bool dropsLinesWithoutQuantity = true;
        /// What the user types as the quantity and the price; the line's amount is their product.
        DecimalField quantity = line::tradeqty;
        DecimalField price = line::saleprice;
    };

    explicit DocumentKind(Description description) : is(std::move(description)) {}
    virtual ~DocumentKind() = default;

    const Description is;

    const Table& headerTable() const { return *is.header.table; }
    const Table& lineTable() const { return *is.lines.table; }
    TextField key() const { return TextField(is.header.key); }

    /// With the first values and no lines.
    Document blank(QDate date = {}) const;
    /// The header is not stored when there is no such document.
    Document read(const QString& number) const;
    /// Tax kind, currency and rates of a new document.
    virtual void startHeader(Record& header) const;

    virtual Decimal amountOf(const Record& line) const { return lineAmount(line); }
    Decimal subtotal(const Records& lines) const;
    /// Turns tax-included prices into prices without tax, so that the total stays.
    void excludeTax(Record& header, Records& lines) const;

    /// What a save does before it writes: drops the empty lines, computes totals and taxes, renumbers.
    void complete(Record& header, Records& lines) const;
    /// Copies the header's number, date, party and currency into the lines.
    void stampLines(const Record& header, Records& lines) const;

    // Inside a transaction. They work from what is stored now, not from what a window once read.

    /// Writes a completed document, and moves stock and balances. Of a stored one (`read` is its header as it was read)
    /// the stored version is taken back first, and the fields that were not edited stay as another workstation left
    /// them.
    void write(const Record& read, const Record& header, Records lines) const;
    /// Takes the stored document back and deletes it.
    void erase(const Record& header) const;

    /// All of a save, for callers without a window; a document without a number takes the next. Returns the number.
    /// The number is taken in a transaction of its own, as a window takes it. Throws Error, and then has written
    /// nothing but the number it took, which stays used.
    QString save(Document document) const;

protected:
    /// After the empty lines are gone, before anything is summed.
    virtual void completeLine(Record& line) const;
    /// After `amount` is set: further totals.
    virtual void completeHeader(Record&, const Records&) const {}

    /// Just before the line's quantity moves, and before it is taken back.
    virtual void beforeMoving(const Record& /*header*/, const Record& /*line*/, bool /*isNew*/) const {}
    virtual void beforeTakingBack(const Record& /*header*/, const Record& /*line*/) const {}
    /// The whole document's effect on balances; `sign` is -1 when it is taken back.
    virtual void moveBalances(const Record& /*header*/, int /*sign*/) const {}

private:
    Record storedHeader(const Record& header) const;
    Records storedLines(const QString& number) const;
    void takeBack(const Record& stored) const;
    Record merged(Record stored, const Record& read, const Record& edited) const;
};

} // namespace zf

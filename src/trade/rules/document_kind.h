#pragma once

#include "data/cursor.h"
#include "master/parties/party.h"
#include "services/numbering.h"
#include "trade/rules/effects.h"
#include "trade/rules/fields.h"
#include "trade/rules/tax.h"

namespace zf {

/// The rules of one kind of trade document, from its first values to its effects. It needs no window.
///
/// A kind is a Description, and a subclass where it has rules of its own.
class DocumentKind {
public:
    struct Description {
        View header;
        View lines;
        const Party& party;
        DateField date;
        Numbering::Kind numbering;
        TaxRules tax;
        /// What a stored document of the kind does beyond its own rows, in the order of applying them.
        Effects effects = {};
        /// The save sorts the lines by their numbers and numbers them 1, 2, 3 …
        bool renumbersLines = true;
        /// The tax's rounding difference goes to the first line by number, not to the first as they stood.
        bool sortsBeforeTax = false;
        bool dropsUnnumberedLines = false;
        bool dropsLinesWithoutQuantity = true;
        /// Without tax the lines' sum is the header's `tamount`, and there is no `amount`.
        bool taxed = true;
        /// What the lines take from the header besides its number, date and party.
        std::vector<Field> stamped = {head::curtype, head::exrate};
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
    /// What a save or a delete writes: the header and line tables and those of the effects.
    Tables written() const { return writtenBy({&headerTable(), &lineTable()}, is.effects); }

    enum class Change { Edit, Delete };
    /// Why a stored document may not be changed so, or nothing when it may. A window asks before it offers the change;
    /// write() and erase() ask again of the document as it is stored, whoever calls them.
    virtual std::optional<QString> refusal(const Record& /*stored*/, Change) const { return std::nullopt; }

    /// With the first values and no lines.
    Document blank(QDate date = {}) const;
    /// The header is not stored when there is no such document.
    Document read(const QString& number) const;
    /// Tax kind, currency and rates of a new document.
    virtual void startHeader(Record& header) const;

    /// What the subtotal and the line's share of the tax are taken of.
    virtual Decimal amountOf(const Record& line) const { return lineAmount(line); }
    Decimal subtotal(const Records& lines) const;
    /// Turns tax-included prices into prices without tax, so that the total stays.
    void excludeTax(Record& header, Records& lines) const;

    /// What a save does before it writes: drops the empty lines, computes totals and taxes, renumbers.
    void complete(Record& header, Records& lines) const;
    /// Copies the header's number, date, party and currency into the lines.
    void stampLines(const Record& header, Records& lines) const;

    // Inside a transaction on written(). They work from what is stored now, not from what a window once read, and
    // throw when the kind refuses the change.

    /// Writes a completed document and applies its effects. Of a stored one (`read` is its header as it was read) the
    /// stored version is taken back first, and the fields that were not edited stay as another workstation left them;
    /// the effects see the header so merged.
    void write(const Record& read, const Record& edited, Records lines) const;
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
    /// After the empty lines are gone, before each line is completed: what depends on the header, such as serials.
    virtual void completeLines(Record& /*header*/, Records& /*lines*/) const {}
    /// Before anything is written: throws Error for lines that this kind may not store.
    virtual void refuseLines(const Records& /*lines*/) const {}
    /// Before the stored lines make way for the new: what the new take over from them.
    virtual void carryOver(const Records& /*stored*/, Records& /*lines*/) const {}
    /// After the stored document is taken back, before its header goes: rows of its own beside the lines.
    virtual void eraseMore(const Record& /*stored*/) const {}

private:
    Record storedHeader(const Record& header) const;
    Records storedLines(const QString& number) const;
    void refuseUnless(const Record& stored, Change change) const;
    void takeBack(const Record& stored, const Records& lines) const;
    Record merged(Record stored, const Record& read, const Record& edited) const;
};

} // namespace zf

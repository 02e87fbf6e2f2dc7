#pragma once

#include "data/database.h"
#include "master/parties/party.h"
#include "schema/views.h"
#include "services/numbering.h"
#include "trade/rules/effects.h"

namespace zf {

extern const Numbering::Kind receiptNumbering;
extern const Numbering::Kind paymentNumbering;

/// What is still to be paid on a sales slip or a purchase.
Decimal openAmount(const Record& document);

/// Adds a payment and an allowance to a stored sales slip or purchase, or with negative amounts takes them back, and
/// brings its `unpay` and `clsmark` up to date. Inside a transaction. Returns the document as it now is; one that is
/// not on file is left alone.
Record settle(const Table& documents, const QString& number, Decimal paid, Decimal allowance);
/// After an edit of a stored sales slip or purchase: one that write-offs have touched keeps its `unpay` and `clsmark`
/// true to its new total. Inside a transaction.
void resettle(const Table& documents, const QString& number);

/// Raises the customer's `usecredit`. Inside a transaction.
void raiseOutstanding(const QString& customer, Decimal amount);

/// A sales slip's effect on its customer's `usecredit`: its total, rounded to whole units first, so that taking the
/// slip back undoes exactly what saving it did.
std::shared_ptr<const Effect> raisingOutstanding();
/// After a change, a document of that table that write-offs have touched keeps its `unpay` and `clsmark` true to its
/// new total. What the write-offs paid stays theirs, so there is nothing to take back.
std::shared_ptr<const Effect> resettling(const Table& documents);

/// `getunpay`: what the customer's slips leave open, less the returns not yet offset, in the home currency.
Decimal unpaidBalance(const QString& customer);

/// A write-off with the documents it settles and the returns it offsets.
struct WriteOff {
    Record header;
    Records settled;
    Records offset;
};

/// What tells receipts from payments. Their headers and lines have the same fields, but for the party's code.
struct WriteOffSide {
    const Party& party;
    View header;
    /// The documents settled by amounts, and the returns offset whole.
    View settled;
    View offset;
    const Table& documents;
    const Table& returns;
    Numbering::Kind numbering;
    /// Receipts take the documents of earlier account months too; payments those of the month only.
    bool takesEarlierMonths;
    /// Said when a line's document belongs to another party.
    QString otherParty;
    /// Both settle the documents and offset the returns; receipts also lower the customer's `usecredit`.
    EffectsOn<WriteOff> effects;

    /// What a write-off's transaction writes: its own tables and those of its effects.
    Tables written() const { return writtenBy({header.table, settled.table, offset.table}, effects); }
};

const WriteOffSide& receipts();
const WriteOffSide& payments();

/// The cash, cheques, allowance, prepayment and returns of a write-off's header.
Decimal writeOffTotal(const Record& header);

WriteOff blankWriteOff(const WriteOffSide& side);
/// Its header is not stored when there is none.
WriteOff readWriteOff(const WriteOffSide& side, const QString& number);
/// A write-off without the lines that settle nothing, numbered as its header.
WriteOff completed(WriteOff writeOff);
/// Whether every line's document is on file for the header's party, or not on file at all, and no return is offset by
/// another stored write-off.
bool belongsTogether(const WriteOffSide& side, const WriteOff& writeOff);
/// Inside a transaction: takes back what the stored write-off of that number did, then stores and applies this one.
/// Throws when a return has been offset by another write-off meanwhile.
void writeWriteOff(const WriteOffSide& side, const WriteOff& writeOff);
/// Inside a transaction: takes back what it did, and deletes it.
void eraseWriteOff(const WriteOffSide& side, const QString& number);

/// What a party still has open: documents whose balance is not 0 and returns not yet offset.
struct OpenItems {
    Records documents;
    Records returns;
};
/// For that account month, when it is not blank, and in the currency, when the firm deals in several.
OpenItems openItems(const WriteOffSide& side, const QString& party, const QString& month, const QString& currency);

/// Spreads the allowance and then the total over the lines, in their order, up to each document's balance.
void allocate(Records& settled, Decimal allowance, Decimal total,
              const std::function<Decimal(const QString&)>& balance);

} // namespace zf

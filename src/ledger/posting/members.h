#pragma once

#include "data/record.h"
#include "framework/controls/input.h"
#include "master/parties/party.h"
#include "services/settings/parameters.h"

#include <functional>
#include <optional>

namespace zf::ledger::posting {

enum class Grouping { PerDocument = 1, All = 2, PerParty = 3 };

/// An amount that a template line can name by its source number: the batch row's field that holds it, less another
/// when the source is a difference.
struct AmountSource {
    int number;
    DecimalField field;
    std::optional<DecimalField> less = std::nullopt;
};

/// One of the amounts that a converted total is made of. A part kept `fromFirstDocument` is, in a group per party,
/// its first document's alone.
struct TotalPart {
    DecimalField field;
    int sign = 1;
    bool fromFirstDocument = false;
};

/// A document's tax taken from its lines of one goods code, when the firm keeps the tax as a line.
struct TaxGoods {
    YesNo on;
    Parameter code;
    const Table* lines;
    TextField document;
    TextField goods;
    FieldOf<Decimal> quantity;
    FieldOf<Decimal> price;
};

/// Customers or suppliers, and their own accounts.
struct PartyAccounts {
    /// Their codes and names, and the word that their captions begin with.
    const Party& party;
    Lookup lookup;
    TextField accountsKey;
    TextField account1;
    TextField account2;
    /// The party's field of a voucher header.
    TextField voucher;

    QString codeCaption() const { return party.word + "代號"; }
    QString nameCaption() const { return party.word + "名稱"; }
};

const PartyAccounts& customerAccounts();
const PartyAccounts& supplierAccounts();

/// What a memo of one voucher line is made from.
struct MemoParts {
    Grouping grouping;
    /// The template line's remark, as stored.
    QString remark;
    /// The party's name part: its first eight bytes, blank-padded; nothing for a party not on file.
    QString name;
    /// The document that names the group, as the batch holds it.
    QString number;
    /// The group's account month, trimmed and filled to four characters; blank without months.
    QString month;
    /// The invoice number of a document of grouping 1, trimmed.
    QString invoice;
    /// Grouping 1 with the amounts converted: the document's currency and the rate used.
    std::optional<std::pair<QString, Decimal>> converted;
};

/// What one kind of posting is: its batch tables, the documents it reads and stamps, the party and its own accounts,
/// the amounts its templates name and the texts it shows. The batch rows of every member share the field names of
/// their header and lines except the document's number and date, the party and the amounts.
struct Member {
    QString caption;
    const Table* header;
    const Table* documents;
    const Table* lines;
    /// `tseqno`'s counter of the transfer numbers and their head letter; the header's key, which they pass over.
    TextField counter;
    TextField batchKey;
    QString head;

    // The documents posted.
    const Table* stored;
    TextField documentKey;
    DateField documentDate;
    TextField documentParty;
    TextField documentVoucher;
    /// The invoice number of a document, for the memo of grouping 1; left out by members without invoices.
    std::optional<TextField> invoice;
    /// The account month of a document, when batches choose and group by it.
    std::optional<TextField> documentMonth;

    // The batch.
    /// The document's number in the batch rows and voucher lines: `tradeno` or `cashino`.
    TextField number;
    /// The document's date in the batch rows.
    DateField date;
    /// The party's field of the header, the batch rows and the lines: `ctmno` or `supno`.
    TextField party;
    const PartyAccounts* parties;
    /// The account month of the header, rows and lines, with `documentMonth`.
    std::optional<TextField> month;
    /// What a load copies from a document besides its number, date and party, by name.
    std::vector<Field> copied;
    /// The switch that works the tax of a two-part document back out of its total.
    std::optional<YesNo> includedTax;
    std::optional<TaxGoods> taxGoods;
    /// The header's totals of the ticked rows: each row field's sum goes to its header field.
    std::vector<std::pair<DecimalField, DecimalField>> tickedTotals;

    /// The document's total as stored, and what a converted one adds up.
    DecimalField total;
    std::vector<TotalPart> parts;
    std::vector<AmountSource> sources;

    std::function<QString(const MemoParts&)> memo;

    QString defaultTemplate;
    QString voucherSource;
    /// "銷貨單", as the messages about one name it.
    QString documentName;
};

const Member& salesMember();
const Member& salesReturnMember();
const Member& receiptMember();
const Member& purchaseMember();
const Member& purchaseReturnMember();
const Member& paymentMember();

} // namespace zf::ledger::posting

/*
 * Describes the six kinds of posting as data, one Member each, so that the steps of a posting can
 * be written once for all of them. Trade documents go through tradeDocumentMember and write-offs
 * through writeOffMember; both start from memberOf, which finds a kind's field names in each
 * member's own tables and picks the customer or supplier side. The memo functions become the
 * member's callback, wrapped by convertedMemo for trade documents. Members are built on first call
 * from the constant lists below, so none may be asked for while another file's static objects are
 * still being initialised.
 */
#include "ledger/posting/members.h"

#include "core/big5.h"
#include "master/lookups.h"
#include "schema/tables.h"

#include <functional>

namespace zf::ledger::posting {
namespace {

namespace row = outpacc1;
namespace head = outpacc;

/// Ten places with four decimals, as the memos write a rate.
QString rateText(Decimal rate)
{
    // 31.5 becomes "31.5000" behind three blanks. Justifying does not cut, so a rate longer than
    // ten characters stays whole and widens the memo.
    return rate.toString(4).rightJustified(10);
}

// The memos, byte for byte as each member has always written them.

/// Name part, "-" and the number; in grouping 1 the invoice number after another "-".
QString documentMemo(const MemoParts& parts)
{
    // Only the number is trimmed. The name part keeps its blank padding, so the "-" stands in the
    // same column for every party on file; for a party not on file the memo begins with the "-".
    const QString memo = parts.name + "-" + parts.number.trimmed();
    // Without the empty check, a document lacking an invoice number would end in a bare "-".
    return parts.grouping == Grouping::PerDocument && !parts.invoice.isEmpty() ? memo + "-" + parts.invoice : memo;
}

/// A return's number keeps the width it is stored in.
QString returnMemo(const MemoParts& parts)
{
    // The other groupings borrow the plain memo, which trims the number. It adds no invoice there,
    // because it does so in grouping 1 alone.
    return parts.grouping == Grouping::PerDocument ? parts.name + "-" + big5::padRight(parts.number, 10)
                                                   : documentMemo(parts);
}

/// Whether a write-off's memo in a group per party and month keeps the remark at its whole width.
enum class GroupRemark { Trimmed, WholeWidth };

/// A write-off's memo begins with the template line's remark, trimmed.
QString writeOffMemo(const MemoParts& parts, GroupRemark groupRemark)
{
    switch (parts.grouping) {
    case Grouping::PerDocument: {
        // Name and month follow each other without a separator; both come filled to a fixed width.
        // The number is padded to ten so that a currency after it starts at a fixed place.
        const QString memo = parts.remark.trimmed() + parts.name + parts.month + "-" + big5::padRight(parts.number, 10);
        if (!parts.converted)
            return memo;
        // The rate brings its own left padding: for USD at 31.5 the currency is followed by four
        // blanks, one written here and three from rateText.
        return memo + " " + parts.converted->first + " " + rateText(parts.converted->second);
    }
    // One voucher holds the whole batch here and may span several months, so the memo names no
    // month. The number goes in as the batch holds it, untrimmed.
    case Grouping::All: return parts.remark.trimmed() + parts.name + "-" + parts.number;
    case Grouping::PerParty: {
        // A remark of four bytes is followed by six blanks at whole width, and directly by the
        // name when trimmed.
        const QString remark =
            groupRemark == GroupRemark::WholeWidth ? big5::padRight(parts.remark, 10) : parts.remark.trimmed();
        return remark + parts.name + parts.month + "-" + parts.number;
    }
    }
    // Reached only by a grouping outside the enum; the switch covers every named one.
    return {};
}

// These fields belong to the sales batch rows, but all four trade members share the list, so each
// of their tables must have fields of the same names.
const std::vector<Field> documentCopied{row::taxmark, row::amount, row::tax, row::tamount, row::exrate, row::curtype};
// What a converted total adds up unless a member brings its own list. The total itself is left
// out, since it is the result.
const std::vector<TotalPart> documentParts{{row::amount}, {row::tax}};
// The numbers are what template lines refer to, so changing one redirects the lines that use it. A
// member with its own list replaces this one whole and must repeat the numbers it still wants.
const std::vector<AmountSource> documentSources{{1, row::amount}, {2, row::tax}, {3, row::tamount}};

/// The goods lines of a kind of document, by their namesake fields, from which a document's tax is taken when the firm
/// keeps it as a line.
TaxGoods taxGoodsIn(const Table& lines, YesNo on, Parameter code)
{
    // Indexing a table with another table's field gives the field of the same name in that table.
    // The table's address is kept, so it must live as long as the member.
    return {.on = on,
            .code = code,
            .lines = &lines,
            .document = lines[opitem::tradeno],
            .goods = lines[opitem::goodno],
            .quantity = lines[opitem::tradeqty],
            .price = lines[opitem::saleprice]};
}

/// Where a member puts blanks around the currency and the rate that end a converted document's memo: each has always
/// spaced them its own way.
struct Conversion {
    const char* lead = "";
    const char* beforeCurrency = "";
    // Comes on top of the rate's own left padding, unless trimmedRate takes that padding away.
    const char* beforeRate = " ";
    bool trimmedRate = false;
};

std::function<QString(const MemoParts&)> convertedMemo(QString (*memo)(const MemoParts&), Conversion spacing)
{
    // Captures by value, because the callback outlives this call; the spacing's pointers must
    // therefore point to string literals or other lasting text.
    return [memo, spacing](const MemoParts& parts) {
        const QString plain = memo(parts);
        // A memo without conversion is returned untouched, so the lead is not put before it
        // either.
        if (!parts.converted)
            return plain;
        const QString rate = rateText(parts.converted->second);
        // At USD 31.5 a sale ends in "USD 31.5000" directly after its number, while a sales return
        // puts five blanks between currency and rate: two from beforeRate and three from the
        // untrimmed rate.
        return spacing.lead + plain + spacing.beforeCurrency + parts.converted->first + spacing.beforeRate +
               (spacing.trimmedRate ? rate.trimmed() : rate);
    };
}
// Each pair reads from a batch row and writes to the header; swapped, it would name the fields of
// the wrong table.
const std::vector<std::pair<DecimalField, DecimalField>> documentTotals{
    {row::amount, head::amountt}, {row::tax, head::taxt}, {row::tamount, head::tamountt}};

namespace paid = cashiac1;
// Every amount that the parts and sources below read is in this list; an amount added to either
// must be added here too, or a load will not fill it in the batch row.
const std::vector<Field> writeOffCopied{paid::monthsec, paid::cashpay, paid::checkpay, paid::dispay, paid::prepay,
                                        paid::backpay,  paid::totpay,  paid::curtype,  paid::exrate};
// The five parts make up a converted totpay, which is why totpay is not among them.
const std::vector<TotalPart> writeOffParts{
    {paid::cashpay}, {paid::checkpay}, {paid::dispay}, {paid::prepay}, {paid::backpay}};
// Prepay and backpay have no header total here, so the cash, check and dispay totals need not add
// up to the header's paytot.
const std::vector<std::pair<DecimalField, DecimalField>> writeOffTotals{{paid::cashpay, cashiacc::cashtot},
                                                                        {paid::checkpay, cashiacc::checktot},
                                                                        {paid::dispay, cashiacc::distot},
                                                                        {paid::totpay, cashiacc::paytot}};

/// The sources of a write-off; the prepayment's number differs between receipts and payments.
std::vector<AmountSource> writeOffSources(int prepayment)
{
    // Source 21 is a difference, the total less its cash: 1000 paid with 300 in cash gives 700.
    // The prepayment's number must differ from the fixed ones, or two sources would answer to one
    // number.
    return {{3, paid::totpay},
            {4, paid::cashpay},
            {5, paid::checkpay},
            {6, paid::dispay},
            {7, paid::backpay},
            {prepayment, paid::prepay},
            {21, paid::totpay, paid::cashpay}};
}

} // namespace

const PartyAccounts& customerAccounts()
{
    // Kept for the whole run, because each customer-side member stores this object's address.
    static const PartyAccounts accounts{.party = customers(),
                                        .lookup = lookups::customer,
                                        .accountsKey = ctmitem::ctmno,
                                        .account1 = ctmitem::itemno1,
                                        .account2 = ctmitem::itemno2,
                                        .voucher = acc::ctmno};
    return accounts;
}

const PartyAccounts& supplierAccounts()
{
    static const PartyAccounts accounts{.party = suppliers(),
                                        .lookup = lookups::supplier,
                                        .accountsKey = supitem::supno,
                                        .account1 = supitem::itemno1,
                                        .account2 = supitem::itemno2,
                                        .voucher = acc::supno};
    return accounts;
}

namespace {

// Decides three things for a member: its party field, its party accounts and, for trade documents,
// whether the output or the input tax parameters apply.
enum class Side { Customers, Suppliers };

/// What every member has of its own: its tables, the counter and head letter of its batches, and the words of its
/// vouchers. Each member names every one, so that two of a kind cannot change places.
struct OwnTables {
    QString caption;
    const Table& header;
    const Table& documents;
    const Table& lines;
    TextField counter;
    QString head;
    const Table& stored;
    Side side;
    QString defaultTemplate;
    QString voucherSource;
};

/// The fields that a kind's header, batch documents and stored documents name alike, by their namesakes in the kind.
struct Namesakes {
    // The batch key is looked up in the header and the voucher field in the stored documents; key,
    // date and party are looked up in both the stored documents and the batch rows.
    TextField batchKey;
    TextField key;
    DateField date;
    TextField customer;
    TextField supplier;
    TextField voucher;
};

/// What follows from the tables alone, the same for every member.
Member memberOf(const OwnTables& own, const Namesakes& names)
{
    const bool customers = own.side == Side::Customers;
    // Only the chosen side's field is looked up, so a customer table needs no supplier field and
    // the other way round.
    const TextField& party = customers ? names.customer : names.supplier;
    // Fields not named here stay empty. The two builders below must still fill in the total,
    // parts, sources, memo and document name, and those optional fields that their kind has.
    return {
        .caption = own.caption,
        .header = &own.header,
        .documents = &own.documents,
        .lines = &own.lines,
        .counter = own.counter,
        .batchKey = own.header[names.batchKey],
        .head = own.head,
        .stored = &own.stored,
        .documentKey = own.stored[names.key],
        .documentDate = own.stored[names.date],
        .documentParty = own.stored[party],
        .documentVoucher = own.stored[names.voucher],
        .number = own.documents[names.key],
        .date = own.documents[names.date],
        .party = own.documents[party],
        .parties = customers ? &customerAccounts() : &supplierAccounts(),
        .defaultTemplate = own.defaultTemplate,
        .voucherSource = own.voucherSource,
    };
}

/// What the posting of a trade document has beyond its tables.
struct TradeDocument {
    OwnTables tables;
    const Table& goodsLines;
    bool invoiced = false;
    // Returns and purchases rely on these defaults; sales overrides both lists to bring in freight
    // and discount.
    std::vector<TotalPart> parts = documentParts;
    std::vector<AmountSource> sources = documentSources;
    std::function<QString(const MemoParts&)> memo;
    QString documentName;
};

Member tradeDocumentMember(const TradeDocument& own)
{
    const OwnTables& tables = own.tables;
    // The names come from the sales tables, and from the purchase table for the supplier, yet they
    // serve returns as well: memberOf exchanges them for the namesakes in the member's own tables.
    Member member = memberOf(tables, {.batchKey = outpacc::tranno,
                                      .key = outp::tradeno,
                                      .date = outp::tradedate,
                                      .customer = outp::ctmno,
                                      .supplier = inp::supno,
                                      .voucher = outp::accno});
    // Left unset for returns.
    if (own.invoiced)
        member.invoice = tables.stored[outp::recpno];
    member.copied = documentCopied;
    member.includedTax = param::postIncludedTax;
    // The goods lines are the member's own; the side only chooses which switch and which goods
    // code govern them.
    member.taxGoods = tables.side == Side::Customers
                          ? taxGoodsIn(own.goodsLines, param::outputTaxFromGoods, param::outputTaxGoods)
                          : taxGoodsIn(own.goodsLines, param::inputTaxFromGoods, param::inputTaxGoods);
    member.tickedTotals = documentTotals;
    member.total = tables.documents[outpacc1::tamount];
    member.parts = own.parts;
    member.sources = own.sources;
    member.memo = own.memo;
    member.documentName = own.documentName;
    return member;
}

/// What the posting of a receipt or a payment has beyond its tables.
struct WriteOffDocument {
    OwnTables tables;
    /// The source number of the prepayment, which the two count differently.
    int prepaymentSource;
    GroupRemark groupRemark;
};

Member writeOffMember(const WriteOffDocument& own)
{
    const OwnTables& tables = own.tables;
    Member member = memberOf(tables, {.batchKey = cashiacc::tranno,
                                      .key = cashin::cashino,
                                      .date = cashin::datadate,
                                      .customer = cashin::ctmno,
                                      .supplier = cashout::supno,
                                      .voucher = cashin::accno});
    // Both month fields are set together, the stored one and the batch one. With them, grouping 3
    // splits a party by month: receipts of one customer for two months make two vouchers, while
    // trade documents, having no month, make one per party.
    member.documentMonth = tables.stored[cashin::monthsec];
    member.month = tables.documents[cashiac1::monthsec];
    member.copied = writeOffCopied;
    member.tickedTotals = writeOffTotals;
    member.total = tables.documents[cashiac1::totpay];
    member.parts = writeOffParts;
    member.sources = writeOffSources(own.prepaymentSource);
    // Copies the remark setting, since the description passed in is gone by the time a memo is
    // written.
    member.memo = [remark = own.groupRemark](const MemoParts& parts) { return writeOffMemo(parts, remark); };
    member.documentName = "沖帳單";
    return member;
}

} // namespace

const Member& salesMember()
{
    // The discount is subtracted in the converted total but is a positive amount as source 6.
    // Amount 1000, tax 50, freight 20 and discount 30 make 1040.
    static const Member member = tradeDocumentMember({
        .tables = {.caption = "銷貨資料轉帳管理系統",
                   .header = outpacc::table,
                   .documents = outpacc1::table,
                   .lines = outpacc2::table,
                   .counter = tseqno::outpseqno,
                   .head = "A",
                   .stored = outp::table,
                   .side = Side::Customers,
                   .defaultTemplate = "01",
                   .voucherSource = "銷貨轉帳"},
        .goodsLines = opitem::table,
        .invoiced = true,
        // A merged customer's freight and discount are those of its first slip.
        .parts = {{outpacc1::amount}, {outpacc1::tax}, {outpacc1::tfreight, 1, true}, {outpacc1::distamo, -1, true}},
        .sources = {{1, outpacc1::amount},
                    {2, outpacc1::tax},
                    {3, outpacc1::tamount},
                    {6, outpacc1::distamo},
                    {10, outpacc1::tfreight}},
        .memo = convertedMemo(documentMemo, {.lead = "  ", .trimmedRate = true}),
        .documentName = "銷貨單",
    });
    return member;
}

const Member& salesReturnMember()
{
    // No invoice, parts or sources are named, so the memo carries no invoice number and the
    // converted total is amount plus tax.
    static const Member member = tradeDocumentMember({
        .tables = {.caption = "銷貨退回資料轉帳管理系統",
                   .header = outbacc::table,
                   .documents = outbacc1::table,
                   .lines = outbacc2::table,
                   .counter = tseqno::outbseqno,
                   .head = "B",
                   .stored = outback::table,
                   .side = Side::Customers,
                   .defaultTemplate = "04",
                   .voucherSource = "銷退轉帳"},
        .goodsLines = obitem::table,
        .memo = convertedMemo(returnMemo, {.beforeRate = "  "}),
        .documentName = "銷退單",
    });
    return member;
}

const Member& receiptMember()
{
    // Keeps the remark at whole width in a group per party, unlike payments, so the two kinds'
    // memos line up differently.
    static const Member member = writeOffMember({
        .tables = {.caption = "應收沖帳資料轉帳管理系統",
                   .header = cashiacc::table,
                   .documents = cashiac1::table,
                   .lines = cashiac2::table,
                   .counter = tseqno::cashiseqno,
                   .head = "E",
                   .stored = cashin::table,
                   .side = Side::Customers,
                   .defaultTemplate = "05",
                   .voucherSource = "收沖轉帳"},
        .prepaymentSource = 8,
        .groupRemark = GroupRemark::WholeWidth,
    });
    return member;
}

const Member& purchaseMember()
{
    // Has invoices like sales, but keeps the default parts: its converted total knows neither
    // freight nor discount.
    static const Member member = tradeDocumentMember({
        .tables = {.caption = "進貨資料轉帳管理系統",
                   .header = inpacc::table,
                   .documents = inpacc1::table,
                   .lines = inpacc2::table,
                   .counter = tseqno::inpseqno,
                   .head = "C",
                   .stored = inp::table,
                   .side = Side::Suppliers,
                   .defaultTemplate = "02",
                   .voucherSource = "進貨轉帳"},
        .goodsLines = ipitem::table,
        .invoiced = true,
        .memo = convertedMemo(documentMemo, {.beforeCurrency = " ", .trimmedRate = true}),
        .documentName = "進貨單",
    });
    return member;
}

const Member& purchaseReturnMember()
{
    // Differs from the sales return's memo only in the two blanks before the currency, which
    // follow a number already padded to ten.
    static const Member member = tradeDocumentMember({
        .tables = {.caption = "進貨退出資料轉帳管理系統",
                   .header = inpbacc::table,
                   .documents = inpbacc1::table,
                   .lines = inpbacc2::table,
                   .counter = tseqno::inpbseqno,
                   .head = "D",
                   .stored = inpback::table,
                   .side = Side::Suppliers,
                   .defaultTemplate = "03",
                   .voucherSource = "進退轉帳"},
        .goodsLines = ibitem::table,
        .memo = convertedMemo(returnMemo, {.beforeCurrency = "  ", .beforeRate = "  "}),
        .documentName = "進退單",
    });
    return member;
}

const Member& paymentMember()
{
    // Shares every source number with receipts except the prepayment's, so a template line naming
    // source 8 matches nothing in this list.
    static const Member member = writeOffMember({
        .tables = {.caption = "應付沖帳資料轉帳管理系統",
                   .header = cashoacc::table,
                   .documents = cashoac1::table,
                   .lines = cashoac2::table,
                   .counter = tseqno::cashoseqno,
                   .head = "F",
                   .stored = cashout::table,
                   .side = Side::Suppliers,
                   .defaultTemplate = "06",
                   .voucherSource = "付沖轉帳"},
        .prepaymentSource = 9,
        .groupRemark = GroupRemark::Trimmed,
    });
    return member;
}

} // namespace zf::ledger::posting

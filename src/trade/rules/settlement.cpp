/*
 * Carries write-offs, which are receipts from customers and payments to suppliers, over to the
 * documents they settle, the returns they offset and the customer's `usecredit`. A WriteOffSide
 * names one side's tables and effects, so the same functions serve both. Saving takes the stored
 * write-off's effects back, replaces its rows and applies the new effects; deleting only takes
 * back and removes. Effects on documents add signed amounts through settle(), while those on
 * returns set the whole state through offsetReturn(). A write-off has to pass through completed()
 * first, because writeWriteOff() stores and applies its lines just as it gets them.
 */
#include "trade/rules/settlement.h"

#include "core/big5.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

// The lines of both sides have the same fields.
using cashtra::cashino;
using cashtra::tdis;
using cashtra::tpay;
using cashtra::tradeno;
using cashtrb::cashmark;

// Sets the fields outright instead of adding to them, so a repeated call changes nothing more.
// With a total of 500, offsetting gives a `paymark` of 2, 500 paid, 0 unpaid and `clsmark` "Y";
// taking it back gives 1, 0, 500 and "N". A return that is not on file is skipped.
void offsetReturn(const Table& returns, const QString& number, bool offset)
{
    const Record stored = db().find(returns[head::tradeno], number);
    if (!stored.isStored())
        return;
    const Decimal total = stored[head::tamount];
    Record changed = stored;
    changed.set(outback::paymark, offset ? 2 : 1)
        .set(outback::tpay, offset ? total : 0)
        .set(outback::tdis, 0)
        .set(head::moneypay, offset ? total : 0)
        .set(head::discount, 0)
        .set(head::unpay, offset ? 0 : total)
        .set(head::clsmark, offset ? "Y" : "N");
    db().update(returns, stored, changed);
}

class RaisingOutstanding : public Effect {
public:
    Tables writes() const override { return {&ctm::table}; }
    void apply(const Document& slip, int sign) const override
    {
        raiseOutstanding(slip.header[outp::ctmno], slip.header[outp::tamount].rounded() * sign);
    }
};

/// Writes the documents of that table alone.
template <class Stored>
class OnDocuments : public EffectOn<Stored> {
public:
    explicit OnDocuments(const Table& documents) : documents(documents) {}

    Tables writes() const override { return {&documents}; }

protected:
    // Held by reference, so the table must outlive the effect.
    const Table& documents;
};

class Resettling : public OnDocuments<Document> {
public:
    using OnDocuments::OnDocuments;

    void apply(const Document& document, int sign) const override
    {
        // Taking back needs no step here. resettle() reads the document from its table, so the new
        // header must be stored before this effect runs.
        if (sign > 0)
            resettle(documents, document.header[head::tradeno]);
    }
};

/// Each settled document is paid its share, less the allowance, and allowed the allowance.
class SettlingDocuments : public OnDocuments<WriteOff> {
public:
    using OnDocuments::OnDocuments;

    void apply(const WriteOff& writeOff, int sign) const override
    {
        for (const Record& line : writeOff.settled) {
            // `tpay` includes the allowance. A line with a `tpay` of 100 and a `tdis` of 5 adds 95
            // to `moneypay` and 5 to `discount`, which together lower the balance by 100; a sign
            // of -1 reverses both.
            const Decimal paid = line[tpay] - line[tdis];
            settle(documents, line[tradeno], paid * sign, line[tdis] * sign);
        }
    }
};

/// A return is offset whole.
class OffsettingReturns : public OnDocuments<WriteOff> {
public:
    using OnDocuments::OnDocuments;

    void apply(const WriteOff& writeOff, int sign) const override
    {
        // `cashmark` is not looked at here: each line present counts as offset, which holds once
        // completed() has dropped the unmarked ones.
        for (const Record& line : writeOff.offset)
            offsetReturn(documents, line[tradeno], sign > 0);
    }
};

/// What a receipt takes comes off its customer's `usecredit`, in whole units as a slip put it on.
class LoweringOutstanding : public EffectOn<WriteOff> {
public:
    Tables writes() const override { return {&ctm::table}; }
    void apply(const WriteOff& receipt, int sign) const override
    {
        // Rounding comes before the sign, so both directions move the same amount: a `totpay` of
        // 250.4 lowers `usecredit` by 250 and, taken back, raises it by 250.
        raiseOutstanding(receipt.header[cashin::ctmno], -receipt.header[cashin::totpay].rounded() * sign);
    }
};

/// The number of another stored write-off that offsets the return, or blank.
QString otherOffset(const WriteOffSide& side, const QString& number, const QString& returnNumber)
{
    const Table& lines = *side.offset.table;
    // The write-off's own number is left out, or saving it again would find its own stored line
    // and be refused.
    return db().first(lines, lines[tradeno] == returnNumber && lines[cashino] != number)[cashino];
}

} // namespace

const Numbering::Kind receiptNumbering{.scheme = param::receiptNumbering,
                                       .head = param::receiptHead,
                                       .key = cashin::cashino,
                                       .serialCounter = stseqno::ocashseqno,
                                       .periodCounter = chiseqno::seqno,
                                       .lastScheme = Numbering::Scheme::Monthly,
                                       .otherwise = Numbering::Scheme::Monthly};

const Numbering::Kind paymentNumbering{.scheme = param::paymentNumbering,
                                       .head = param::paymentHead,
                                       .key = cashout::cashino,
                                       .serialCounter = stseqno::icashseqno,
                                       .lastScheme = Numbering::Scheme::Serial};

// Goes below 0 when more was paid than the total. For a total of 1000 with 600 paid and 50 allowed
// it is 350.
Decimal openAmount(const Record& document)
{
    return document[head::tamount] - document[head::moneypay] - document[head::discount];
}

// The amounts are added to what the document holds at the moment, so several write-offs can each
// pay a part and each take back just its own.
Record settle(const Table& documents, const QString& number, Decimal paid, Decimal allowance)
{
    const Record stored = db().find(documents[head::tradeno], number);
    if (!stored.isStored())
        return stored;
    Record settled = stored;
    settled.add(head::moneypay, paid).add(head::discount, allowance);
    // Compares with `amount` plus `tax`, while `unpay` comes from `tamount`; the two agree as long
    // as `tamount` is that sum, as setTax() leaves it. Only an exact match closes: 1000 plus 50
    // tax is closed by 1000 paid and 50 allowed, but an overpaid document gets "N".
    const bool closed = settled[head::amount] + settled[head::tax] == settled[head::moneypay] + settled[head::discount];
    settled.set(head::unpay, openAmount(settled)).set(head::clsmark, closed ? "Y" : "N");
    db().update(documents, stored, settled);
    return settled;
}

void resettle(const Table& documents, const QString& number)
{
    // settle() fills `clsmark` with "Y" or "N", so a blank one marks a document that it has not
    // touched. Adding 0 and 0 just recomputes: if a slip paid in full at 100 is edited to 120,
    // `unpay` becomes 20 and "Y" turns into "N".
    if (!isBlank(db().find(documents[head::tradeno], number)[head::clsmark]))
        settle(documents, number, 0, 0);
}

void raiseOutstanding(const QString& customer, Decimal amount)
{
    // The database adds to the current value, so no figure read earlier is written back over it. A
    // negative amount lowers it.
    db().add(ctm::usecredit, amount, ctm::ctmno == customer);
}

std::shared_ptr<const Effect> raisingOutstanding()
{
    return std::make_shared<const RaisingOutstanding>();
}

std::shared_ptr<const Effect> resettling(const Table& documents)
{
    return std::make_shared<const Resettling>(documents);
}

Decimal unpaidBalance(const QString& customer)
{
    if (isBlank(customer))
        return 0;
    // Each document is converted and rounded by itself before the sum, so the result can differ
    // from converting the total once. The bound values must stay in the order of the question
    // marks: first the 1 that replaces a rate of 0, then the decimals. An open 100 at a rate of 30
    // counts as 3000.
    const auto sum = [](const Sql& amount, const Table& table, const Sql& which) {
        return db().decimal("SELECT sum(dec_mul(" + amount +
                            Sql(", iif(exrate = 0, ?, exrate), ?)) FROM", Decimal(1), amountDecimals()) + table +
                            where(which));
    };
    // A `paymark` of 1 picks the returns still open; offsetReturn() sets 2 on those already used,
    // which would otherwise be deducted twice. The result is negative when the open returns
    // outweigh the slips.
    return sum("tamount - moneypay - discount", outp::table, outp::ctmno == customer) -
           sum("tamount", outback::table, outback::ctmno == customer && outback::paymark == 1);
}

const WriteOffSide& receipts()
{
    // Built at the first call and shared from then on. `otherParty` must keep its two leading
    // characters "S ", because writeWriteOff() cuts off exactly two before it throws the text.
    static const WriteOffSide side{.party = customers(),
                                   .header = views::cashin_v,
                                   .settled = views::cashtra_v,
                                   .offset = views::cashtrb_v,
                                   .documents = outp::table,
                                   .returns = outback::table,
                                   .numbering = receiptNumbering,
                                   .takesEarlierMonths = true,
                                   .otherParty = "S 客戶代號與明細銷貨資料不合,請檢查,或重代銷貨資料",
                                   .effects = {std::make_shared<const SettlingDocuments>(outp::table),
                                               std::make_shared<const OffsettingReturns>(outback::table),
                                               std::make_shared<const LoweringOutstanding>()}};
    return side;
}

const WriteOffSide& payments()
{
    // Has no effect on an outstanding balance, as `usecredit` belongs to customers. Its
    // `otherParty` needs the same two leading characters as that of the receipts.
    static const WriteOffSide side{.party = suppliers(),
                                   .header = views::cashout_v,
                                   .settled = views::cashotra_v,
                                   .offset = views::cashotrb_v,
                                   .documents = inp::table,
                                   .returns = inpback::table,
                                   .numbering = paymentNumbering,
                                   .takesEarlierMonths = false,
                                   .otherParty = "S 廠商代號與明細進貨資料不合,請檢查,或重代進貨資料",
                                   .effects = {std::make_shared<const SettlingDocuments>(inp::table),
                                               std::make_shared<const OffsettingReturns>(inpback::table)}};
    return side;
}

Decimal writeOffTotal(const Record& header)
{
    // The `cashin` fields serve for a payment's header as well, since both headers have the same
    // fields. The allowance counts towards the total, in line with `tpay`, which contains it.
    return header[cashin::cashpay] + header[cashin::checkpay] + header[cashin::dispay] + header[cashin::prepay] +
           header[cashin::backpay];
}

WriteOff blankWriteOff(const WriteOffSide& side)
{
    return {Record(*side.header.table), Records(*side.settled.table), Records(*side.offset.table)};
}

WriteOff readWriteOff(const WriteOffSide& side, const QString& number)
{
    const auto linesOf = [&number](const View& view) {
        const Table& lines = *view.table;
        // The row id settles the order among lines with the same document number, so they come
        // back in the same order at each reading.
        return db().select(lines, lines[cashino] == number, listOf({lines[tradeno], rowIdOf(lines)}));
    };
    return {db().find(side.header.key, number), linesOf(side.settled), linesOf(side.offset)};
}

// Works on its own copy and returns that. The header must already have its final number, which is
// copied into the lines here. As `tpay` includes the allowance, a line that is settled by
// allowance alone, with 5 in both `tpay` and `tdis`, is kept.
WriteOff completed(WriteOff writeOff)
{
    const QString number = writeOff.header[cashino];
    writeOff.settled.removeIf([](const Record& line) { return isBlank(line[tradeno]) || line[tpay].isZero(); });
    writeOff.offset.removeIf([](const Record& line) { return isBlank(line[tradeno]) || !line[cashmark]; });
    writeOff.settled.setAll(cashino, number);
    writeOff.offset.setAll(cashino, number);
    return writeOff;
}

bool belongsTogether(const WriteOffSide& side, const WriteOff& writeOff)
{
    const QString party = writeOff.header[side.party.code].trimmed();
    const auto ofParty = [&](const Table& table, const QString& number) {
        const Record document = db().find(table[head::tradeno], number);
        // A document no longer on file passes, because settle() and offsetReturn() skip it too.
        // Codes are compared without surrounding blanks.
        return !document.isStored() || document[side.party.code].trimmed() == party;
    };
    for (const Record& line : writeOff.settled) {
        if (!ofParty(side.documents, line[tradeno]))
            return false;
    }
    for (const Record& line : writeOff.offset) {
        // Only marked lines are tested, so a write-off can be checked before completed() has
        // removed the others.
        if (line[cashmark] && (!ofParty(side.returns, line[tradeno]) ||
                               !isBlank(otherOffset(side, writeOff.header[cashino], line[tradeno]))))
            return false;
    }
    return true;
}

void writeWriteOff(const WriteOffSide& side, const WriteOff& writeOff)
{
    const Table& headers = *side.header.table;
    const QString number = writeOff.header[cashino];
    const WriteOff stored = readWriteOff(side, number);
    // Whether the header was read from the file tells an edit from a new write-off. An edit whose
    // stored row is gone, or a new one whose number has been taken, is refused before anything is
    // written.
    if (stored.header.isStored() != writeOff.header.isStored())
        throw ConflictError(writeOff.header.isStored() ? "此單據已被其他工作站刪除" : "此編號已存在檔內");

    if (stored.header.isStored()) {
        // What is taken back comes from the rows as stored now, not from the edited copy, so it
        // matches what was applied. If a line goes from 100 to 80, the document first loses 100
        // and then gains 80 at the end. The old lines are deleted next, so that the new ones do
        // not stand beside them.
        applyAll(side.effects, stored, -1);
        db().remove(*side.settled.table, (*side.settled.table)[cashino] == number);
        db().remove(*side.offset.table, (*side.offset.table)[cashino] == number);
        // The voucher number is the posting's, which may have stamped it since the write-off was read.
        Record header = writeOff.header;
        header.set(cashin::accno, stored.header[cashin::accno]);
        db().update(headers, stored.header, header);
    } else {
        db().insert(headers, writeOff.header);
    }
    for (const Record& line : writeOff.offset) {
        // Earlier steps have already written by now, so the exception must make the caller's
        // transaction roll back.
        if (!isBlank(otherOffset(side, number, line[tradeno])))
            throw ConflictError(side.otherParty.mid(2));
        db().insert(*side.offset.table, line);
    }
    for (const Record& line : writeOff.settled)
        db().insert(*side.settled.table, line);
    applyAll(side.effects, writeOff, 1);
}

void eraseWriteOff(const WriteOffSide& side, const QString& number)
{
    // Whoever deleted it meanwhile has taken it back too.
    const WriteOff stored = readWriteOff(side, number);
    if (!stored.header.isStored())
        return;
    // Uses the stored lines, which were read before the rows are deleted below.
    applyAll(side.effects, stored, -1);
    db().remove(*side.settled.table, (*side.settled.table)[cashino] == number);
    db().remove(*side.offset.table, (*side.offset.table)[cashino] == number);
    db().remove(*side.header.table, stored.header);
}

OpenItems openItems(const WriteOffSide& side, const QString& party, const QString& month, const QString& currency)
{
    const auto inCurrency = [&](const Table& table) -> Sql {
        if (!settings().on(param::foreignCurrencies))
            return {};
        // A document without a currency is in the home currency, as far as the shorter name reaches.
        const QString own = currency.trimmed(), home = homeCurrency().trimmed();
        // With a home currency "NTD", a wanted "NT" is compared over two characters and also finds
        // documents with a blank currency, while "USD" does not. A blank wanted currency reaches 0
        // characters, so it matches as well.
        const int reach = std::min(own.size(), home.size());
        const Sql blank = own.left(reach) == home.left(reach) ? table[head::curtype] == "" : Sql();
        return (table[head::curtype] == currency) || blank;
    };
    const auto inMonth = [&](const Table& table, bool earlierToo) -> Sql {
        if (isBlank(month))
            return {};
        // A blank month lifts the limit. Earlier months are included only for the documents of a
        // side that takes them; returns are asked for with false on both sides.
        return earlierToo ? table[head::monthsec] <= month : table[head::monthsec] == month;
    };
    const Table& documents = side.documents;
    const Table& returns = side.returns;
    // Takes the balance from the same three fields as openAmount(), not from the stored `unpay`.
    // Overpaid documents, with a balance below 0, are listed too.
    const Sql open =
        Sql(documents[head::tamount]) + "-" + documents[head::moneypay] + "-" + documents[head::discount] + "<> 0";
    return {db().select(documents,
                        documents[side.party.code] == party && open && inMonth(documents, side.takesEarlierMonths) &&
                            inCurrency(documents),
                        listOf({documents[head::tradeno], rowIdOf(documents)})),
            db().select(returns,
                        returns[side.party.code] == party && returns[outback::paymark] == 1 &&
                            inMonth(returns, false) && inCurrency(returns),
                        listOf({returns[head::tradeno], rowIdOf(returns)}))};
}

// `total` includes the allowance and should not be less than it, or a payment comes out negative.
// With an allowance of 120, a total of 200 and balances of 100 and 150, the first line gets a
// `tdis` of 100 and a `tpay` of 100, leaving 20 and 100; the second gets a `tdis` of 20 and a
// `tpay` of 100, of which 80 is payment.
void allocate(Records& settled, Decimal allowance, Decimal total, const std::function<Decimal(const QString&)>& balance)
{
    for (Record& line : settled) {
        const Decimal owed = balance(line[tradeno]);
        Decimal lineAllowance, linePayment;
        if (allowance >= owed) {
            lineAllowance = owed;
            allowance -= owed;
            total -= owed;
        } else {
            lineAllowance = allowance;
            allowance = 0;
            if (total >= owed) {
                linePayment = owed - lineAllowance;
                total -= owed;
            } else {
                linePayment = total - lineAllowance;
                total = 0;
            }
        }
        line.set(tdis, lineAllowance).set(tpay, lineAllowance + linePayment);
        // Lines after the one that uses up the total are not touched and keep the amounts they
        // had.
        if (total <= 0)
            return;
    }
}

} // namespace zf

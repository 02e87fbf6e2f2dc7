/*
 * Defines the two kinds of sales slip and works out shortages, cash receipts and the conversion
 * between sales unit and stock unit. Both kinds start from one description, which moves stock out,
 * raises the outstanding sum and resettles; they differ in which quantity and price the user types
 * and in how the amount and cost come about. A unit slip completes a line through
 * `convertToStockUnit`, which reads the typed figure through `salesQuantity`, and
 * `sellInStockUnit` goes the opposite way. The sixteenths setting affects both directions, so they
 * must change together.
 */
#include "sales/slips/sales_slip.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/settlement.h"
#include "trade/rules/stock.h"

namespace zf {
namespace {

class Slip : public DocumentKind {
public:
    /// One written by a consignment sale is changed through that sale alone.
    std::optional<QString> refusal(const Record& stored, Change change) const override
    {
        // Trimmed first, so a field holding only spaces counts as no consignment sale and the
        // change is allowed.
        const QString consignmentSale = stored[outp::upno].trimmed();
        if (consignmentSale.isEmpty())
            return std::nullopt;
        return change == Change::Edit ? "若要修改此單據,請將寄櫃銷貨單號:" + consignmentSale + " 修改即可"
                                      : "若要刪除此單據,請將寄櫃銷貨單號:" + consignmentSale + " 刪除即可";
    }

protected:
    using DocumentKind::DocumentKind;

    static Description described(TaxRules tax)
    {
        return {.header = views::outp_v,
                .lines = views::opitem_v,
                .party = customers(),
                .date = outp::tradedate,
                .numbering = {.scheme = param::slipNumbering,
                              .head = param::slipHead,
                              .key = outp::tradeno,
                              .serialCounter = stseqno::outseqno,
                              .periodCounter = oseqno::seqno,
                              .lastScheme = Numbering::Scheme::DailyShort},
                .tax = tax,
                .effects = {movingStock({.direction = StockMovement::Direction::Out, .beforeEach = noteLastSale}),
                            raisingOutstanding(), resettling(outp::table)}};
    }

private:
    static void noteLastSale(const Record& header, const Record& line, int sign)
    {
        // A call whose sign is zero or negative leaves `lastout` as it is, so taking a line back
        // does not restore an earlier date.
        if (sign > 0)
            noteLastMovement(goods::lastout, line[line::goodno], header[outp::tradedate]);
    }
};

class StandardSlip : public Slip {
public:
    StandardSlip() : Slip(described({.wholeUnits = false})) {}

private:
    void completeHeader(Record& header, const Records& lines) const override
    {
        header.set(outp::costamt, sumOfLines(lines, line::cost));
    }
};

class UnitSlip : public Slip {
public:
    // `inSalesUnits` gets its own copy of the description, so its changes do not reach the
    // standard slip.
    UnitSlip() : Slip(inSalesUnits(described({true, TaxRate::Standard, TaxRate::Standard, std::nullopt}))) {}

    // Works from what the user typed, not from the derived stock figures, because the rounded
    // ratio would show in the amount. With 3 sales units to 1 stock unit, 3 at 10 make 30; through
    // the stock unit it would be 0.99999 at 30, or 29.9997.
    Decimal amountOf(const Record& line) const override
    {
        return (salesQuantity(line) * line[line::saleprice2]).rounded(amountDecimals());
    }

private:
    static Description inSalesUnits(Description slip)
    {
        slip.dropsUnnumberedLines = true;
        slip.quantity = line::pqty1;
        slip.price = line::saleprice2;
        return slip;
    }

    void completeLine(Record& line) const override { convertToStockUnit(line); }
};

// Both the switch and the line's own `punit1` decide, so `punit1` must be set before anything that
// asks this.
bool countsSixteenths(const Record& line)
{
    return settings().on(param::sixteenths) && line[line::punit1] == settings().text(param::sixteenthsUnit);
}

} // namespace

const DocumentKind& salesSlips()
{
    static const StandardSlip kind;
    return kind;
}

const DocumentKind& unitSalesSlips()
{
    static const UnitSlip kind;
    return kind;
}

std::vector<Shortage> shortagesOf(const Record& header, const Records& lines)
{
    const auto quantityOf = [](const QString& code, const Records& rows) {
        Decimal sum;
        for (const Record& row : rows)
            sum += row[line::goodno] == code ? row[line::tradeqty] : 0;
        return sum;
    };
    Document stored = header.isStored() ? salesSlips().read(header[outp::tradeno]) : salesSlips().blank();
    // If the slip has moved to another warehouse, its stored lines give nothing back to the new
    // one.
    if (stored.header[outp::stno] != header[outp::stno])
        stored.lines.clear();

    std::vector<Shortage> shortages;
    QStringList seen;
    // Each goods code is judged once, by its sum over the slip: two lines of 3 against a stock of
    // 5 are one shortage, though either would pass alone.
    for (const Record& row : lines) {
        const QString code = row[line::goodno];
        if (seen.contains(code))
            continue;
        seen << code;
        auto inStock = stockIn(header[outp::stno], code);
        // With 2 in stock and 5 on the stored version, a changed slip may take up to 7.
        if (inStock)
            *inStock += quantityOf(code, stored.lines);
        if (!inStock || quantityOf(code, lines) > *inStock)
            shortages.push_back({code, inStock});
    }
    return shortages;
}

Decimal collectCash(const QString& slipNumber, Decimal taken, Decimal change)
{
    const QDate slipDate = db().find(outp::tradeno, slipNumber)[outp::tradedate];
    const QString receiptNumber = Numbering(receiptNumbering).next(slipDate, Draw::Take);
    Record slip;
    db().transactionOn(receipts().written(), [&] {
        // Read again inside the transaction, since another workstation may have deleted the slip
        // after its date was read for the receipt number.
        slip = db().find(outp::tradeno, slipNumber);
        if (!slip.isStored())
            throw ConflictError("此單據已被其他工作站刪除");
        if (!change.isZero()) {
            const QString remark = slip[outp::remark].trimmed() + " 找零:" + change.toString(amountDecimals());
            db().update(outp::table, {{outp::remark, remark}}, outp::tradeno == slipNumber);
        }

        WriteOff receipt = blankWriteOff(receipts());
        receipt.header.assign(slip, {outp::ctmno, outp::curtype, outp::exrate, outp::monthsec})
            .set(cashin::cashino, receiptNumber)
            .set(cashin::datadate, slip[outp::tradedate])
            .set(cashin::totpay, taken)
            .set(cashin::cashpay, taken);
        receipt.settled.append()
            .set(cashtra::cashino, receiptNumber)
            .set(cashtra::tradeno, slipNumber)
            .set(cashtra::tpay, taken);
        writeWriteOff(receipts(), receipt);
        // The returned balance has to come from the row as it stands after the write-off.
        slip = db().find(outp::tradeno, slipNumber);
    });
    return openAmount(slip);
}

Decimal salesQuantity(const Record& line)
{
    const Decimal typed = line[line::pqty1];
    if (!countsSixteenths(line))
        return typed;
    // Only two decimals count and further ones are cut off: 3.08 gives 3 + 8/16 = 3.5, and so does
    // 3.085.
    const Decimal whole = typed.truncated();
    return whole + ((typed - whole) * 100).truncated() / 16;
}

void convertToStockUnit(Record& line, Ratio ratio)
{
    const Decimal stockUnits = line[line::pquan1];
    const Decimal salesUnits = line[line::pquan2].orElse(1);
    // Exact multiplies before it divides. With `pquan1` 1 and `pquan2` 3, a quantity of 3 gives 1,
    // while the five-place ratio 0.33333 gives 0.99999.
    const Decimal quantity = ratio == Ratio::Exact ? salesQuantity(line) * stockUnits / salesUnits
                                                   : salesQuantity(line) * (stockUnits / salesUnits).rounded(5);
    // The price goes by the inverse ratio: 120 for a sales unit of 12 stock units becomes 10. A
    // zero `pquan1` gives price 0 instead of a division by zero.
    line.set(line::tradeqty, quantity)
        .set(line::saleprice, stockUnits.isZero() ? 0 : line[line::saleprice2] * salesUnits / stockUnits);
}

void sellInStockUnit(Record& line)
{
    // The order of the chain matters: `punit1` copies `unit` after it has been filled, and
    // `countsSixteenths` below reads `punit1`.
    line.fill(line::unit, lookUp(goods::goodno, line[line::goodno])[goods::unit])
        .set(line::punit1, line[line::unit])
        .set(line::pquan1, 1)
        .set(line::pquan2, 1)
        .set(line::saleprice2, line[line::saleprice]);
    const Decimal quantity = line[line::tradeqty];
    const Decimal whole = quantity.truncated();
    // The reverse of `salesQuantity`, to the nearest sixteenth: 1.5 becomes 1.08. A fraction may
    // round up to 16, so 1.99 becomes 1.16, which reads back as 2.
    line.set(line::pqty1, countsSixteenths(line) ? whole + ((quantity - whole) * 16).rounded() / 100 : quantity);
}

} // namespace zf

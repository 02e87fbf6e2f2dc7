/*
 * Defines placements, returns and sales of consigned goods as document kinds and checks whether
 * the goods they take are there. Each kind joins its views, numbering and price field to a list of
 * effects, which run with a positive `sign` when a document is applied and a negative one when it
 * is taken back. The effects meet in the counter rows of `cgoods`, found by customer and goods.
 * The shortage check sums the lines per goods and compares them with own stock or the counter,
 * adding back what the stored version already took.
 */
#include "consignment/documents/consignment_kinds.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/settlement.h"
#include "trade/rules/stock.h"

namespace zf {
namespace {

Sql counterRow(const QString& customer, const QString& goodsCode)
{
    return cgoods::ctmno == customer && cgoods::goodno == goodsCode;
}

/// Counter stock moves by `sign` times the line's quantity; a row is made only when a document is applied.
void moveCounterStock(const QString& customer, const QString& goodsCode, Decimal quantity, const Record* pricedBy)
{
    const Sql row = counterRow(customer, goodsCode);
    // `add` tells whether it met a row. Only without one does the code go on to insert, so a
    // customer and goods pair is not given a second row.
    if (db().add(cgoods::tradeqty, quantity, row)) {
        if (pricedBy)
            db().update(cgoods::table,
                        {{cgoods::discrate, (*pricedBy)[cabitem::discrate]},
                         {cgoods::price, (*pricedBy)[cabitem::saleprice]},
                         {cgoods::saleprice2, (*pricedBy)[cabitem::saleprice2]}},
                        row);
        return;
    }
    // The new row starts at the moved quantity, which may be below zero: a return of 3 for goods
    // without a counter row stores -3.
    Record added(cgoods::table);
    added.set(cgoods::ctmno, customer).set(cgoods::goodno, goodsCode).set(cgoods::tradeqty, quantity);
    if (pricedBy)
        added.set(cgoods::discrate, (*pricedBy)[cabitem::discrate])
            .set(cgoods::price, (*pricedBy)[cabitem::saleprice])
            .set(cgoods::saleprice2, (*pricedBy)[cabitem::saleprice2]);
    db().insert(cgoods::table, added);
}

/// Each line's quantity onto or off the counter of the customer it names.
class CounterStock : public Effect {
public:
    enum class Prices {
        Always,    ///< Each applied line leaves its prices in the row.
        OfNewRows, ///< Only a row that it makes.
    };

    CounterStock(int direction, Prices prices) : direction_(direction), prices_(prices) {}

    Tables writes() const override { return {&cgoods::table}; }

    void apply(const Document& document, int sign) const override
    {
        for (const Record& line : document.lines) {
            const QString customer = line[cabitem::ctmno];
            const QString goodsCode = line[cabitem::goodno];
            // Two signs multiply: a return has direction -1, so 5 pieces count as -5 when it is
            // applied and as 5 when it is taken back.
            const Decimal quantity = line[cabitem::tradeqty] * direction_ * sign;
            // Taking back changes only the quantity of an existing row and leaves its prices
            // alone. On applying, the row's existence is asked before the move, which would create
            // it. Two lines of the same new goods leave the first line's prices with `OfNewRows`,
            // the last line's with `Always`.
            if (sign < 0)
                db().add(cgoods::tradeqty, quantity, counterRow(customer, goodsCode));
            else if (prices_ == Prices::Always || !db().exists(cgoods::table, counterRow(customer, goodsCode)))
                moveCounterStock(customer, goodsCode, quantity, &line);
            else
                moveCounterStock(customer, goodsCode, quantity, nullptr);
        }
    }

private:
    int direction_;
    Prices prices_;
};

/// A placement line that refills a sale line raises what has been shipped against it.
class Refilling : public Effect {
public:
    Tables writes() const override { return {&upoitem::table}; }

    void apply(const Document& document, int sign) const override
    {
        for (const Record& line : document.lines) {
            // `upkno` is matched with the sale line's lasting `pkno`, not with its `line_no`,
            // which changes with its position. A line of 2 adds 2 to `shipqty` when applied and
            // takes 2 off when taken back.
            if (!isBlank(line[cabitem::upno]))
                db().add(upoitem::shipqty, line[cabitem::tradeqty] * sign,
                         upoitem::upno == line[cabitem::upno] && upoitem::pkno == line[cabitem::upkno]);
        }
    }
};

/// A returned line raises what has come back of the distribution line that it names.
class ReturnedDistribution : public Effect {
public:
    Tables writes() const override { return {&cs_dsitem::table}; }

    void apply(const Document& document, int sign) const override
    {
        for (const Record& line : document.lines) {
            if (!isBlank(line[upitem::dsno]))
                db().add(cs_dsitem::upbqty, line[upitem::tradeqty] * sign,
                         cs_dsitem::dsno == line[upitem::dsno] && cs_dsitem::dpkno == line[upitem::dpkno]);
        }
    }
};

/// The accessories that go with a placement, each at its own warehouse: '-' handed out, any other sign taken back.
/// They are stored with the placement and follow its customer and date.
class Accessories : public Effect {
public:
    Tables writes() const override { return {&cabitembl::table, &cgoods::table, &goods::table, &dgoods::table}; }

    void apply(const Document& document, int sign) const override
    {
        const Record& header = document.header;
        // The accessories are read from the database and not from `document`, so their rows must
        // still exist when the placement is taken back.
        const Sql ofPlacement = cabitembl::cabino == header[cabinet::cabino];
        // The update comes before the select so that the loop fills the counter of the present
        // customer. Taking back skips it, because the rows still name the customer they were
        // applied for.
        if (sign > 0)
            db().update(cabitembl::table,
                        {{cabitembl::ctmno, header[cabinet::ctmno]}, {cabitembl::datadate, header[cabinet::datadate]}},
                        ofPlacement);
        for (const Record& line : db().select(cabitembl::table, ofPlacement, cabitembl::line_no)) {
            // With '-' and 3 pieces this is 3: applying takes 3 from the line's warehouse and puts
            // 3 on the counter, and taking back does the reverse. Another sign gives -3 and turns
            // both movements round.
            const Decimal handedOut = line[cabitembl::tradeqty] * (line[cabitembl::ttype] == "-" ? 1 : -1);
            const QString goodsCode = line[cabitembl::goodno];
            moveStock(line[cabitembl::stno], goodsCode, -handedOut * sign);
            if (sign > 0)
                moveCounterStock(line[cabitembl::ctmno], goodsCode, handedOut, nullptr);
            else
                db().add(cgoods::tradeqty, -handedOut, counterRow(line[cabitembl::ctmno], goodsCode));
        }
    }
};

/// The sale's sales slip: open for receivables and posting, but it moves neither stock nor `usecredit`. Taking it
/// back drops its lines and keeps its header, so that what receipts and posting wrote there stays.
class ConsignmentSlip : public Effect {
public:
    Tables writes() const override { return {&outp::table, &opitem::table}; }

    void apply(const Document& document, int sign) const override
    {
        const QString number = document.header[upoi::tradeno];
        // Header and lines are stored under this number, so a sale cannot be applied without it.
        // Taking back lets a blank number pass and removes nothing.
        if (isBlank(number)) {
            if (sign > 0)
                throw Error("銷貨單號不可為空白");
            return;
        }
        if (sign < 0) {
            db().remove(opitem::table, opitem::tradeno == number);
            return;
        }
        writeHeader(document);
        // The slip counts its lines from 1, whatever serials the sale's lines carry. The `set`
        // calls follow `assign` so that copied values do not replace theirs. A sale line with list
        // 100 and net 80 gives a slip line with `saleprice` 80 and `saleprice2` 100.
        for (int serial = 1; const Record& line : document.lines) {
            Record slipLine(opitem::table);
            slipLine.assign(line);
            // The slip names its prices the other way round.
            slipLine.set(opitem::saleprice, line[upoitem::saleprice2])
                .set(opitem::saleprice2, line[upoitem::saleprice])
                .set(opitem::pkno, serial++)
                .set(opitem::tradeno, number);
            db().insert(opitem::table, slipLine);
        }
    }

private:
    static void writeHeader(const Document& document)
    {
        const Record& sale = document.header;
        // A stored header is the starting point, so fields that are not set below keep their
        // values when the sale is saved again.
        const Record stored = db().find(outp::tradeno, sale[upoi::tradeno]);
        Record slip = stored.isStored() ? stored : Record(outp::table);
        slip.assign(sale, {upoi::tradeno, upoi::ctmno, upoi::salesno, upoi::taxmark, upoi::addresss, upoi::recpno,
                           upoi::stno, upoi::curtype, upoi::tradedate, upoi::monthsec, upoi::paymdate, upoi::exrate,
                           upoi::remark, upoi::tax, upoi::amount, upoi::tax2, upoi::taxrate})
            .set(outp::upno, sale[upoi::upno])
            .set(outp::imaxno, document.lines.size())
            .set(outp::pcashdate, formatDate(sale[upoi::paydate]))
            .set(outp::stmark, 1)
            .set(outp::tamount, sale[upoi::amount] + sale[upoi::tax]);
        if (stored.isStored())
            db().update(outp::table, stored, slip);
        else
            db().insert(outp::table, slip);
    }
};

/// Consignment lines name their prices `saleprice` (list) and `saleprice2` (net).
class ConsignmentKind : public DocumentKind {
public:
    using DocumentKind::DocumentKind;

    Decimal amountOf(const Record& line) const override
    {
        // The net price counts, rounded for each line to the kind's own decimals: with two, 3
        // pieces at 1.333 give 4.00.
        return (line[cabitem::tradeqty] * line[cabitem::saleprice2]).rounded(is.tax.decimals());
    }

    void startHeader(Record& header) const override
    {
        if (is.taxed)
            return DocumentKind::startHeader(header);
        header.set(head::curtype, homeCurrency()).set(head::exrate, 1);
    }

protected:
    void completeHeader(Record& header, const Records& lines) const override
    {
        if (header.has(cabinet::totqty))
            header.set(cabinet::totqty, lines.sum(cabitem::tradeqty));
    }
};

/// Lines without a serial get the next of the header's `imaxno`, which placements point to.
class SerialLines : public ConsignmentKind {
public:
    using ConsignmentKind::ConsignmentKind;

protected:
    void completeLines(Record& header, Records& lines) const override
    {
        for (Record& line : lines) {
            // Zero marks a line without a serial. With `imaxno` at 7, two such lines get 8 and 9
            // and the header ends at 9. The counter only rises here, so a deleted line's number is
            // not given out again and a placement's `upkno` cannot come to mean another line.
            if (line[cabitem::pkno] == 0) {
                header.set(cabinet::imaxno, header[cabinet::imaxno] + 1);
                line.set(cabitem::pkno, header[cabinet::imaxno]);
            }
        }
    }
};

class PlacementKind : public SerialLines {
public:
    PlacementKind()
        : SerialLines(
              {.header = views::cabinet_v,
               .lines = views::cabitem_v,
               .party = customers(),
               .date = cabinet::datadate,
               .numbering = {.scheme = param::placementNumbering,
                             .head = param::placementHead,
                             .key = cabinet::cabino,
                             .serialCounter = csseqno::cabseqno,
                             .periodCounter = cbseqno::seqno,
                             .lastScheme = Numbering::Scheme::Monthly,
                             .otherwise = Numbering::Scheme::Monthly},
               .tax = {.wholeUnits = false},
               .effects = {movingStock({.direction = StockMovement::Direction::Out, .takesBackIntoNewRows = true}),
                           std::make_shared<const CounterStock>(1, CounterStock::Prices::Always),
                           std::make_shared<const Refilling>(), std::make_shared<const Accessories>()},
               .renumbersLines = false,
               .dropsLinesWithoutQuantity = false,
               .taxed = false,
               .stamped = {},
               .price = cabitem::saleprice2})
    {
    }

protected:
    void completeLines(Record& header, Records& lines) const override
    {
        // `pkno` stays with a line once given, while `line_no` is its present position and is
        // counted anew each time.
        SerialLines::completeLines(header, lines);
        lines.renumber(cabitem::line_no);
    }

    void eraseMore(const Record& stored) const override
    {
        // Accessories are not among the document's own lines, so they are removed here. This has
        // to come after the `Accessories` effect is taken back, since it reads them to know what
        // to move.
        db().remove(cabitembl::table, cabitembl::cabino == stored[cabinet::cabino]);
    }
};

// Moves goods from the counter back to own stock. `OfNewRows` keeps a return from replacing the
// prices that a placement or a sale left in the counter row.
class ReturnKind : public ConsignmentKind {
public:
    ReturnKind()
        : ConsignmentKind(
              {.header = views::upob_v,
               .lines = views::upitem_v,
               .party = customers(),
               .date = upob::tradedate,
               .numbering = {.scheme = param::consignmentReturnNumbering,
                             .head = param::consignmentReturnHead,
                             .key = upob::upno,
                             .serialCounter = csseqno::upobseqno,
                             .periodCounter = upseqno::seqno,
                             .lastScheme = Numbering::Scheme::Monthly,
                             .otherwise = Numbering::Scheme::Monthly},
               .tax = {.wholeUnits = false},
               .effects = {std::make_shared<const CounterStock>(-1, CounterStock::Prices::OfNewRows),
                           movingStock({.direction = StockMovement::Direction::In, .takesBackIntoNewRows = true}),
                           std::make_shared<const ReturnedDistribution>()},
               .renumbersLines = false,
               .taxed = false,
               .stamped = {upob::stno},
               .price = upitem::saleprice2})
    {
    }

protected:
    void completeLines(Record&, Records& lines) const override { lines.renumber(upitem::line_no); }
};

// Handed to the sale kind as a function and not as a number: the kind is built once, but the
// setting is read at each call.
int saleAmountDecimals()
{
    return settings().digit(param::consignmentSaleAmountDecimals);
}

class SaleKind : public SerialLines {
public:
    SaleKind()
        : SerialLines({.header = views::upoi_v,
                       .lines = views::upoitem_v,
                       .party = customers(),
                       .date = upoi::tradedate,
                       .numbering = {.scheme = param::consignmentSaleNumbering,
                                     .head = param::consignmentSaleHead,
                                     .key = upoi::upno,
                                     .serialCounter = csseqno::upoiseqno,
                                     .periodCounter = upoiseqno::seqno,
                                     .lastScheme = Numbering::Scheme::Monthly,
                                     .otherwise = Numbering::Scheme::Monthly},
                       .tax = {.wholeUnits = false, .decimals = saleAmountDecimals},
                       // What the slip's receipts leave open follows its new total, as a slip's own edit does.
                       .effects = {std::make_shared<const CounterStock>(-1, CounterStock::Prices::Always),
                                   std::make_shared<const ConsignmentSlip>(), resettling(outp::table)},
                       .renumbersLines = false,
                       .stamped = {upoi::tradeno},
                       .price = upoitem::saleprice2})
    {
    }

protected:
    void completeLines(Record& header, Records& lines) const override
    {
        SerialLines::completeLines(header, lines);
        lines.renumber(upoitem::line_no);
    }

    /// A collector's file may bring codes that are not on file; its lines reach the sales slip and the counters.
    void refuseLines(const Records& lines) const override
    {
        // Unknown codes are gathered first and named once each, so that a single message tells the
        // user about all of them.
        QStringList unknown;
        for (const Record& line : lines) {
            const QString code = line[upoitem::goodno];
            if (!unknown.contains(code) && !db().exists(goods::goodno, code))
                unknown << code;
        }
        if (!unknown.isEmpty())
            throw Error("貨品代號不在檔內,無法存檔: " + unknown.join("、"));
    }

    /// Placements raise `shipqty` while the sale is open in a window, whose copy of it is then stale.
    void carryOver(const Records& stored, Records& lines) const override
    {
        for (Record& line : lines) {
            const auto same = std::ranges::find_if(stored, [&](const Record& row) { return row.id() == line.id(); });
            // The stored value replaces the window's: if the window still has 0 and placements
            // have shipped 5, the line keeps 5. A new line, or one whose stored row is gone, gets
            // 0.
            line.set(upoitem::shipqty, line.isStored() && same != stored.end() ? (*same)[upoitem::shipqty] : 0);
        }
    }

    void eraseMore(const Record& stored) const override
    {
        // Taking back the slip effect leaves the `outp` header in place, so erasing the sale has
        // to remove it. A blank number is skipped because it names no slip.
        if (!isBlank(stored[upoi::tradeno]))
            db().remove(outp::table, outp::tradeno == stored[upoi::tradeno]);
    }
};

/// What the lines take of each goods, in the order in which the goods first come.
std::vector<std::pair<QString, Decimal>> takenPerGoods(const Records& lines)
{
    std::vector<std::pair<QString, Decimal>> taken;
    // Goods on several lines are judged by their sum: A 2, B 1, A 3 gives A 5 and B 1. Checked
    // singly, 2 and 3 would both pass against a stock of 4.
    for (const Record& line : lines) {
        const QString code = line[cabitem::goodno];
        auto found = std::ranges::find(taken, code, &std::pair<QString, Decimal>::first);
        if (found == taken.end())
            taken.emplace_back(code, line[cabitem::tradeqty]);
        else
            found->second += line[cabitem::tradeqty];
    }
    return taken;
}

Decimal storedQuantity(const Records& stored, const QString& goodsCode)
{
    Decimal sum;
    for (const Record& line : stored)
        sum += line[cabitem::goodno] == goodsCode ? line[cabitem::tradeqty] : 0;
    return sum;
}

} // namespace

const DocumentKind& placements()
{
    // One object serves the whole program. `consignmentShortages` tells the kinds apart by
    // address, so a copy of this one would be checked as if it were a sale.
    static const PlacementKind kind;
    return kind;
}

const DocumentKind& consignmentReturns()
{
    static const ReturnKind kind;
    return kind;
}

const DocumentKind& consignmentSales()
{
    static const SaleKind kind;
    return kind;
}

const Numbering::Kind& consignmentSlipNumbering()
{
    return salesSlips().is.numbering;
}

std::vector<Shortage> consignmentShortages(const DocumentKind& kind, const Record& header, const Records& lines)
{
    const bool placing = &kind == &placements();
    const bool checked = placing                          ? settings().on(param::checkStockOnSale)
                         : &kind == &consignmentReturns() ? settings().on(param::checkStockOnConsignmentReturn)
                                                          : settings().on(param::checkStockOnConsignmentSale);
    if (!checked)
        return {};

    // The quantities on hand already lack what the stored version took, so that version is read
    // from the database; `lines` may have been changed since.
    const Document stored = header.isStored() ? kind.read(header[kind.key()]) : kind.blank();
    // A placement takes from own stock at its warehouse, the others from the customer's counter.
    const TextField& where = placing ? head::stno : kind.is.party.code;
    // The old quantity helps only if it comes back to the same warehouse or customer. With 2 held
    // and 5 stored, 7 may be taken; after a change of customer, only what the new counter holds.
    const bool givesBack = stored.header.isStored() && stored.header[where] == header[where];

    std::vector<Shortage> shortages;
    for (const auto& [code, taken] : takenPerGoods(lines)) {
        std::optional<Decimal> held;
        if (placing) {
            // Empty means that there is no stock figure for the goods. If the stored version took
            // some of them, the figure counts as 0 and that quantity is added.
            held = stockIn(header[head::stno], code);
            if (givesBack && (held || !storedQuantity(stored.lines, code).isZero()))
                held = held.value_or(0) + storedQuantity(stored.lines, code);
        } else {
            const Record row = db().first(cgoods::table, counterRow(header[kind.is.party.code], code));
            if (row.isStored())
                held = row[cgoods::tradeqty] + (givesBack ? storedQuantity(stored.lines, code) : 0);
        }
        // Goods without a row are reported whatever quantity is taken. Otherwise the shortage
        // carries `held` with the given-back quantity included, and the message shows that figure.
        if (!held || taken > *held)
            shortages.push_back({code, held});
    }
    return shortages;
}

// Without a held quantity the message says that stock is short but names no figure.
QString shortageMessage(const Shortage& shortage)
{
    return "S 目前" + shortage.goodsCode.trimmed() +
           (shortage.inStock ? "的庫存數為" + shortage.inStock->toString(0) + "不足" : "的庫存數不足");
}

} // namespace zf

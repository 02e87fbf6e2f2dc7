/*
 * Holds the rules of a stock count: what the books say, how lines are built and numbered, and how
 * a count is stored with its effect on stock. A line's difference, tradeqty, is what moves stock,
 * so saving over an existing count first takes back the stored differences and lines and then
 * applies the new ones. writeCount and eraseCount open no transaction; their callers wrap them in
 * one over the tables of countWritten.
 */
#include "inventory/counts/stock_count.h"

#include "core/big5.h"
#include "core/mask.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/stock.h"

namespace zf {
namespace {

// The limit of 100'000 in nextCountNumber follows from this width, so both have to change
// together.
constexpr int serialDigits = 5;

Sql linesOf(const QString& number)
{
    return sgitem::tradeno == number;
}

/// Each line puts its difference into its own warehouse.
const Effects& countEffects()
{
    static const Effects effects{
        movingStock({.direction = StockMovement::Direction::In, .warehouse = StockMovement::Warehouse::OfLine})};
    return effects;
}

/// The lines of that number, also any stored without their header.
void takeBack(const QString& number)
{
    // Has to come before the removal, since it reads the lines that are to be undone.
    applyAll(countEffects(), {db().find(sgoods::tradeno, number), db().select(sgitem::table, linesOf(number))}, -1);
    db().remove(sgitem::table, linesOf(number));
}

/// The highest serial among the stored counts of that head: six characters, the head and five digits.
qint64 highestStoredSerial(const QString& head)
{
    // Below 0, so that with no matching count stored even serial 0 is accepted.
    qint64 highest = -1;
    const Sql ofHead = startsWith(sgoods::tradeno, head);
    for (const Record& count : db().select(sgoods::table, ofHead)) {
        const QString number = count[sgoods::tradeno].trimmed();
        const QString digits = number.mid(1);
        // With head A, A00012 counts as 12, while A12 and A0001X are passed over.
        if (number.size() == 1 + serialDigits && number.startsWith(head) &&
            std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
            highest = std::max(highest, digits.toLongLong());
    }
    return highest;
}

} // namespace

Decimal bookQuantity(const QString& warehouse, const QString& goodsCode, const QString& countNumber)
{
    Decimal booked = stockIn(warehouse, goodsCode).value_or(0);
    // With 12 in stock, of which this count's stored line added 2, the book says 10.
    if (!isBlank(countNumber))
        booked -= db().decimal("SELECT coalesce(sum(tradeqty), 0) FROM sgitem" +
                               where(linesOf(countNumber) && sgitem::stno == warehouse && sgitem::goodno == goodsCode));
    return booked;
}

Decimal countedCost(const QString& goodsCode)
{
    const Record goods = lookUp(goods::goodno, goodsCode);
    return goods[settings().on(param::costRule) ? goods::cost : goods::scost];
}

Record& addCountLine(Records& lines, const QString& goodsCode, const QString& warehouse, Decimal book)
{
    // Counted equals book until another figure is set, so an untouched line moves no stock.
    return lines.append()
        .set(sgitem::goodno, goodsCode)
        .set(sgitem::stno, warehouse)
        .set(sgitem::baseqty, book)
        .set(sgitem::factqty, book)
        .set(sgitem::tradeqty, 0);
}

Records countLinesOfStock(const QString& warehouse, const QString& countNumber)
{
    Records lines(sgitem::table);
    // A blank warehouse leaves the condition empty and takes the stock of every warehouse.
    const Sql chosen = isBlank(warehouse) ? Sql() : dgoods::stno == warehouse;
    for (const Record& row : db().select(dgoods::table, chosen, listOf({dgoods::goodno, dgoods::stno}))) {
        const QString code = row[dgoods::goodno];
        const QString stored = row[dgoods::stno];
        addCountLine(lines, code, stored, bookQuantity(stored, code, countNumber))
            .set(sgitem::cost, lookUp(goods::goodno, code)[goods::cost]);
    }
    lines.renumber(sgitem::pkno);
    return lines;
}

void completeCount(Record& header, Records& lines)
{
    lines.removeIf([](const Record& line) { return isBlank(line[sgitem::goodno]); });
    // Worked out again here, so the stored difference fits the two quantities whatever was edited
    // last.
    for (Record& line : lines)
        line.set(sgitem::tradeno, header[sgoods::tradeno])
            .set(sgitem::tradeqty, line[sgitem::factqty] - line[sgitem::baseqty]);
}

QString nextCountNumber(Draw draw)
{
    const QString head = big5::left(settings().text(param::stockCountHead), 1);
    const QString number = serialNumber(seqno::chkstockno, head, sgoods::tradeno, draw);
    // A preview does not look at the stored counts, so the number taken later can be higher.
    if (draw == Draw::Peek)
        return number;

    // Counts typed or brought in under serial numbers that the counter has not reached yet.
    const qint64 highest = highestStoredSerial(number.left(1));
    // A drawn A00007 with A00012 stored is too low; A00013 is given instead and written to the
    // counter.
    if (number.mid(1).toLongLong() > highest)
        return number;
    if (highest + 1 >= qint64(100'000))
        throw Error("流水號 " + number.left(1) + "99999 已用完,請在參數設定更換起始字元並重設目前編號");
    const QString corrected = number.left(1) + zeroPadded(highest + 1, serialDigits);
    db().transaction([&] { db().update(seqno::table, {{seqno::chkstockno, corrected}}, {}); });
    return corrected;
}

Tables countWritten()
{
    return writtenBy({&sgoods::table, &sgitem::table}, countEffects());
}

void writeCount(const Record& read, const Record& header, const Records& lines)
{
    const QString number = header[sgoods::tradeno];
    const Record stored = read.isStored() ? db().first(sgoods::table, rowIdOf(sgoods::table) + Sql("= ?", read.id()))
                                          : db().find(sgoods::tradeno, number);
    if (read.isStored() && !stored.isStored())
        throw ConflictError("此單據已被其他工作站刪除");
    // Must precede the inserts: the new lines carry the same number and would be removed too. An
    // old difference of 2 and a new one of -1 lower the stock by 3 in all.
    takeBack(number);
    if (read.isStored())
        db().update(sgoods::table, read, header, Conflicts::Refuse);
    else if (stored.isStored())
        db().update(sgoods::table, stored, header);
    else
        db().insert(sgoods::table, header);
    for (const Record& line : lines)
        db().insert(sgitem::table, line);
    applyAll(countEffects(), {header, lines}, 1);
}

void eraseCount(const QString& number)
{
    takeBack(number);
    db().remove(sgoods::table, sgoods::tradeno == number);
}

QString saveCount(Document count)
{
    auto& [header, lines] = count;
    if (isBlank(header[sgoods::tradeno]))
        header.set(sgoods::tradeno, nextCountNumber(Draw::Take));
    completeCount(header, lines);
    header.set(sgoods::imaxno, lines.empty() ? 0 : std::ranges::max(lines, {}, [](const Record& line) {
                   return line[sgitem::pkno];
               })[sgitem::pkno]);
    // The blank record stands for a count that was never read, so writeCount searches by number
    // and overwrites a header it finds.
    db().transactionOn(countWritten(), [&] { writeCount(Record(sgoods::table), header, lines); });
    return header[sgoods::tradeno];
}

} // namespace zf

/*
 * Gathers the rows for the purchase reports. documentLines reads the lines of one kind with their
 * names, and totalsByGoods builds on it by turning lines into home currency and adding them up by
 * goods. totalsBySupplier reads the headers instead, as its sums are of whole documents. The
 * caller's Chosen makes a condition for whichever table it is given, so one choice serves
 * purchases and returns alike.
 */
#include "purchasing/purchase_reports.h"

#include "core/big5.h"
#include "purchasing/purchase_documents.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <map>

namespace zf {
namespace {

// Columns made for the totals by supplier, with purchases and returns kept apart.
constexpr DecimalField inpamt{"inpamt", type::decimal(14, 4)};
constexpr DecimalField inptax{"inptax", type::decimal(14, 4)};
constexpr DecimalField inpbamt{"inpbamt", type::decimal(14, 4)};
constexpr DecimalField inpbtax{"inpbtax", type::decimal(14, 4)};
constexpr DecimalField intax{"intax", type::decimal(14, 4)};
constexpr TextField supname{"supname", type::text(20)};
constexpr TextField monthsec{"monthsec", type::text(6)};

// The left joins keep a line whose supplier, goods or header is gone. The goods' unit is named
// gunit to stand apart from the line's own columns. The header's tax comes with every line, so it
// repeats within a document.
Sql linesWithNames(const DocumentKind& kind)
{
    const Table& lines = kind.lineTable();
    const Table& headers = kind.headerTable();
    return Sql("SELECT") + lines + ".*," + listOf({sup::supname, goods::goodname}) + ", goods.unit AS gunit," +
           headers[head::tax] + "FROM" + lines + "LEFT JOIN sup ON" + (sup::supno == lines[kind.is.party.code]) +
           "LEFT JOIN goods ON" + (goods::goodno == lines[line::goodno]) + "LEFT JOIN" + headers + "ON" +
           (headers[kind.key()] == lines[kind.is.lines.key]);
}

/// In place of the stock's amount, the line's in the home currency.
void priceInHomeCurrency(Records& rows, int sign)
{
    for (Record& row : rows) {
        // 3 at 10 with a rate of 32 give 960, or -960 and a quantity of -3 for a return. The
        // amount must be worked out before the quantities change sign, or the two signs would
        // cancel out.
        const Decimal amount = row[line::tradeqty] * row[line::saleprice] * row[head::exrate].orElse(1);
        row.set(line::saleprice, amount.rounded(amountDecimals()) * sign);
        for (const DecimalField& quantity : {line::tradeqty, line::pqty1, line::pqty2, line::pqty4})
            row.set(quantity, row[quantity] * sign);
    }
}

} // namespace

Records requisitionLines(const Sql& chosen)
{
    return db().select(poitem::table, chosen, listOf({poitem::prepono, poitem::datadate, rowIdOf(poitem::table)}));
}

Records documentLines(const DocumentKind& kind, const Chosen& chosen, LineOrder order)
{
    const Table& lines = kind.lineTable();
    const Sql date = lines[kind.is.date];
    // The row id comes last in both orders, so that equal rows keep a fixed order.
    const Sql sorted = order == LineOrder::ByDate
                           ? listOf({date, lines[kind.is.lines.key], rowIdOf(lines)})
                           : listOf({lines[line::goodno], date, lines[kind.is.party.code], rowIdOf(lines)});
    Records rows = db().query(linesWithNames(kind) + where(chosen(lines)) + "ORDER BY" + sorted);
    // The tax stays on the last line of each document: three lines with a tax of 50 come out as 0,
    // 0 and 50, and a sum over the rows counts it once. This needs the lines of a document next to
    // each other, which the order by date and number gives.
    if (order == LineOrder::ByDate) {
        const TextField number = kind.key();
        for (int row = 0; row + 1 < rows.size(); ++row) {
            if (rows[row][number] == rows[row + 1][number])
                rows[row].set(head::tax, 0);
        }
    }
    return rows;
}

Records totalsByGoods(const Chosen& chosen, bool returnsToo)
{
    Records rows = documentLines(purchases(), chosen, LineOrder::ByGoods);
    // Has to come before the adding up, since the lines may be in different currencies. From here
    // on saleprice holds an amount, not a price.
    priceInHomeCurrency(rows, 1);
    if (returnsToo) {
        Records returned = documentLines(purchaseReturns(), chosen, LineOrder::ByGoods);
        priceInHomeCurrency(returned, -1);
        // Returns go behind the purchases with their signs turned: 10 bought for 100 and 2
        // returned for 20 add up to 8 and 80.
        rows.append(returned);
    }

    std::map<QString, Record, big5::Less> byGoods;
    for (const Record& row : rows) {
        // A code's first line becomes its total row, so columns that are not summed, such as the
        // name, come from that line. It already holds its own numbers and must not be added again.
        auto [found, isNew] = byGoods.try_emplace(row[line::goodno], row);
        if (!isNew) {
            for (const DecimalField& sum : {line::tradeqty, line::saleprice, line::pqty1, line::pqty2, line::pqty4})
                found->second.add(sum, row[sum]);
        }
    }
    // Takes the shape of the rows, so that the result has its columns even when nothing was
    // chosen.
    Records totals(rows.shape());
    for (const auto& [code, row] : byGoods)
        totals.append(row);
    return totals;
}

Records totalsBySupplier(const Chosen& chosen)
{
    Records totals(Shape{sup::supno, supname, inpamt, inptax, inpbamt, inpbtax, intax, inp::tradedate, monthsec});
    std::map<QString, Record, big5::Less> bySupplier;
    const auto add = [&](const Table& headers, const DecimalField& amount, const DecimalField& tax, int sign) {
        for (const Record& document : db().select(headers, chosen(headers), rowIdOf(headers))) {
            auto [found, isNew] = bySupplier.try_emplace(document[inp::supno], totals.shape());
            Record& row = found->second;
            // The date and month are those of the supplier's first document read here. The
            // supplier is looked up once, not for each document.
            if (isNew)
                row.assign(document, {inp::supno, inp::tradedate, inp::monthsec})
                    .set(supname, lookUp(sup::supno, document[inp::supno])[sup::supname]);
            // Both kinds are added as positive numbers in their own columns, and the sign counts
            // in intax alone: a tax of 50 on purchases and 10 on returns gives 40.
            row.add(amount, document[head::amount])
                .add(tax, document[head::tax])
                .add(intax, document[head::tax] * sign);
        }
    };
    // Purchases go first, so a return gives the date and month only for a supplier without a
    // chosen purchase.
    add(inp::table, inpamt, inptax, 1);
    add(inpback::table, inpbamt, inpbtax, -1);
    for (const auto& [code, row] : bySupplier)
        totals.append(row);
    return totals;
}

} // namespace zf

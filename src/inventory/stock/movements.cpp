/*
 * Builds the SQL that presents the lines of seven kinds of document as one list of stock
 * movements. sources() holds, for each kind, the tables, the join and the direction; selection()
 * turns one entry into a SELECT, and movements() joins those asked for with UNION ALL. That
 * matches columns by position, so each SELECT must yield the same columns in the same order, under
 * the names that movementColumns() and the callers read.
 */
#include "inventory/stock/movements.h"

#include "schema/consignment_tables.h"
#include "schema/trade_tables.h"

namespace zf {
namespace {

struct Source {
    Movement kind;
    const Table* lines;
    const Table* header;
    /// Joins the header to its lines.
    Field key;
    Field headerKey;
    /// Of the line, and of the header.
    Field lineDate;
    Field headerDate;
    Field party;
    /// Of the header, unless the line keeps its own.
    Field warehouse;
    int sign;
};

const std::vector<Source>& sources()
{
    // The sign gives the direction of a quantity: a purchase return of 3 becomes -3, a sales
    // return of 3 stays 3.
    static const std::vector<Source> all{
        {Movement::Sale, &opitem::table, &outp::table, opitem::tradeno, outp::tradeno, opitem::tradedate,
         outp::tradedate, opitem::ctmno, outp::stno, -1},
        {Movement::Purchase, &ipitem::table, &inp::table, ipitem::tradeno, inp::tradeno, ipitem::tradedate,
         inp::tradedate, ipitem::supno, inp::stno, 1},
        {Movement::PurchaseReturn, &ibitem::table, &inpback::table, ibitem::tradeno, inpback::tradeno,
         ibitem::tradedate, inpback::tradedate, ibitem::supno, inpback::stno, -1},
        {Movement::SalesReturn, &obitem::table, &outback::table, obitem::tradeno, outback::tradeno, obitem::tradedate,
         outback::tradedate, obitem::ctmno, outback::stno, 1},
        {Movement::Placement, &cabitem::table, &cabinet::table, cabitem::cabino, cabinet::cabino, cabitem::datadate,
         cabinet::datadate, cabitem::ctmno, cabinet::stno, -1},
        {Movement::ConsignmentReturn, &upitem::table, &upob::table, upitem::upno, upob::upno, upitem::tradedate,
         upob::tradedate, upitem::ctmno, upob::stno, 1},
        {Movement::Count,
         &sgitem::table,
         &sgoods::table,
         sgitem::tradeno,
         sgoods::tradeno,
         sgoods::datadate,
         sgoods::datadate,
         {},
         sgitem::stno,
         1},
    };
    return all;
}

/// A header's field, blank where the header is missing.
Sql orBlank(const Field& field)
{
    return "coalesce(" + Sql(field) + ", '')";
}

Sql selection(const Source& source, const MovementQuery& query)
{
    const bool sale = source.kind == Movement::Sale;
    const bool count = source.kind == Movement::Count;
    const Field& date = query.datedByHeader || count ? source.headerDate : source.lineDate;
    // A header's date may be NULL from the LEFT JOIN and so falls back on a null QDate; the line's
    // own date is used as it stands.
    const Sql dated = date.table == source.lines->name ? Sql(date) : "coalesce(" + Sql(date) + Sql(", ?)", QDate());
    const Sql party = source.party.name.empty() ? Sql("''") : Sql(source.party);
    // Looked up through sgitem::tradeqty in whichever lines table is at hand, so each of them
    // needs a column of that name; goodno below works alike.
    const Sql quantity = Sql((*source.lines)[sgitem::tradeqty]) + (source.sign < 0 ? Sql("* -1") : Sql());
    const Sql warehouse = count ? Sql(source.warehouse) : orBlank(source.warehouse);

    Sql chosen;
    // NULL counts as 1: a slip with an empty stmark is left out just like one without a header.
    if (sale && !query.consignmentSlips)
        chosen = Sql("coalesce(outp.stmark, 1) <> 1");
    if (!query.linesWithoutHeader)
        chosen = chosen && Sql(source.headerKey) + "IS NOT NULL";

    return Sql("SELECT ? AS kind,", static_cast<int>(source.kind)) + (*source.lines)[sgitem::goodno] + "AS goodno," +
           warehouse + "AS stno," + Sql(source.key) + "AS tradeno," + dated + "AS tradedate," + party + "AS partyno," +
           quantity + "AS tradeqty," + rowIdOf(*source.lines) + "AS lineid FROM" + *source.lines + "LEFT JOIN" +
           *source.header + "ON" + source.headerKey + "=" + source.key + where(chosen);
}

} // namespace

Sql movements(const MovementQuery& query)
{
    Sql all;
    for (const Source& source : sources()) {
        // The query must name at least one kind, or an empty pair of parentheses results; naming
        // one twice adds nothing.
        if (std::ranges::find(query.sources, source.kind) == query.sources.end())
            continue;
        all = all.isEmpty() ? selection(source, query) : all + "UNION ALL" + selection(source, query);
    }
    return "(" + all + ")";
}

Sql movementColumns()
{
    return "kind AS [kind:integer], goodno, stno, tradeno, tradedate AS [tradedate:date], partyno, tradeqty AS "
           "[tradeqty:decimal], lineid AS [lineid:integer]";
}

const Table& linesOf(Movement kind)
{
    // Relies on every Movement having an entry in sources(), since the search result is used
    // without a test for the end; a new kind needs its entry first.
    return *std::ranges::find(sources(), kind, &Source::kind)->lines;
}

} // namespace zf

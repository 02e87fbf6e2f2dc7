/*
 * Gathers placements, accessories, returns, sales and distributions into rows of one shape and
 * delivers them as a sorted list or side by side with a running balance. A Source describes one
 * table, with its columns renamed to the common names. linesOf reads one source for a given
 * period, openingRows adds up what lies before the start, and gathered puts both together. Both
 * public functions sort that result, and the side by side form depends on its sort order to fill
 * rows from left to right.
 */
#include "consignment/reports/counter_movements.h"

#include "data/database.h"
#include "schema/tables.h"

namespace zf {
namespace {

// gmark2 takes the caption of a row's source and gmark3 its code. ctmno2, ctmname2 and gmark are
// filled by the distribution query alone.
constexpr TextField gmark2{"gmark2", type::text(20)};
constexpr TextField gmark3{"gmark3", type::text(1)};
constexpr TextField ctmno2{"ctmno2", type::text(10)};
constexpr TextField ctmname2{"ctmname2", type::text(50)};
constexpr TextField gmark{"gmark", type::text(1)};

const Shape& movementShape()
{
    static const Shape shape{cabitem::goodno,
                             goods::goodname,
                             upitem::ctmno,
                             ctm::ctmname,
                             upitem::tradedate,
                             upitem::tradeno,
                             gmark2,
                             cabitem::tradeqty,
                             cabitem::saleprice,
                             cabitem::discrate,
                             cabitem::saleprice2,
                             gmark3,
                             ctmno2,
                             ctmname2,
                             gmark,
                             cs_dsitem::rem};
    return shape;
}

// The code decides both the sort order within a day and the column in the side by side form. The
// columns text goes into the query as it stands, so it has to remain a constant written here.
struct Source {
    const char* caption;
    const char* code;
    const Table& table;
    DateField date;
    TextField customer;
    /// The columns beside the names, each named as the movement rows name it.
    const char* columns;
};

// In the order in which their rows come before they are sorted.
const Source placed{"寄售上櫃",
                    "1",
                    cabitem::table,
                    cabitem::datadate,
                    cabitem::ctmno,
                    "cabitem.goodno, cabitem.ctmno, cabitem.datadate AS [tradedate:date], cabitem.cabino AS "
                    "[tradeno:text], cabitem.tradeqty, cabitem.saleprice, cabitem.discrate, cabitem.saleprice2"};
// Returns and sales take goods off the counter, so their quantities are negated: a return of 3
// becomes -3 and can simply be added to the balance.
const Source returned{"寄售退回",
                      "2",
                      upitem::table,
                      upitem::tradedate,
                      upitem::ctmno,
                      "upitem.goodno, upitem.ctmno, upitem.tradedate, upitem.upno AS [tradeno:text], "
                      "-upitem.tradeqty AS [tradeqty:decimal], upitem.saleprice, upitem.discrate, upitem.saleprice2"};
const Source sold{"寄售銷貨",
                  "3",
                  upoitem::table,
                  upoitem::tradedate,
                  upoitem::ctmno,
                  "upoitem.goodno, upoitem.ctmno, upoitem.tradedate, upoitem.upno AS [tradeno:text], "
                  "-upoitem.tradeqty AS [tradeqty:decimal], upoitem.saleprice, upoitem.discrate, upoitem.saleprice2"};
// Accessories share code 1 with placements, so they fall into the placement columns and are told
// apart only by their caption. A '+' line of 2 counts as -2, other types keep their sign. No
// prices are selected.
const Source accessories{
    "寄售上櫃配件",
    "1",
    cabitembl::table,
    cabitembl::datadate,
    cabitembl::ctmno,
    "cabitembl.goodno, cabitembl.ctmno, cabitembl.datadate AS [tradedate:date], cabitembl.cabino AS "
    "[tradeno:text], CASE WHEN cabitembl.ttype = '+' THEN -cabitembl.tradeqty ELSE "
    "cabitembl.tradeqty END AS [tradeqty:decimal]"};
// The customer is the giving side, octmno; the receiving side goes into ctmno2. The mark is V when
// the distributed quantity does not exceed upbqty: 5 against 8 gives V, 9 against 8 gives a blank.
// The receiver alias exists only through the join that linesOf adds for this source.
const Source distributed{"配貨",
                         "6",
                         cs_dsitem::table,
                         cs_dsitem::datadate,
                         cs_dsitem::octmno,
                         "cs_dsitem.goodno, cs_dsitem.octmno AS [ctmno:text], cs_dsitem.datadate AS [tradedate:date], "
                         "cs_dsitem.dtqty AS [tradeqty:decimal], cs_dsitem.ictmno AS [ctmno2:text], cs_dsitem.rem, "
                         "CASE WHEN cs_dsitem.dtqty <= cs_dsitem.upbqty THEN 'V' ELSE '' END AS [gmark:text], "
                         "receiver.ctmname AS [ctmname2:text]"};

constexpr DateField tdate1{"tdate1", type::date}, tdate2{"tdate2", type::date}, tdate3{"tdate3", type::date},
    tdate4{"tdate4", type::date}, tdate6{"tdate6", type::date};
constexpr DecimalField qty1{"qty1", type::decimal(14, 4)}, qty2{"qty2", type::decimal(14, 4)},
    qty3{"qty3", type::decimal(14, 4)}, qty4{"qty4", type::decimal(14, 4)}, qty5{"qty5", type::decimal(14, 4)},
    qty6{"qty6", type::decimal(14, 4)}, qty7{"qty7", type::decimal(14, 4)};
// By place: placement, return, sale, count, distribution.
const std::array<DateField, 5> dates{tdate1, tdate2, tdate3, tdate4, tdate6};
// The index is the place less one, so a distribution at place 5 uses tdate6 and qty6. None of the
// sources has code 4, which leaves tdate4 and qty4 unset. The opening qty5 and the balance qty7
// have no date and are written separately.
const std::array<DecimalField, 5> quantities{qty1, qty2, qty3, qty4, qty6};

const Shape& matrixShape()
{
    static const Shape shape{cabitem::goodno, upitem::ctmno, ctm::ctmname, tdate1, qty1,          tdate2, qty2,
                             tdate3,          qty3,          tdate4,       qty4,   qty5,          ctmno2, ctmname2,
                             tdate6,          qty6,          gmark,        qty7,   cs_dsitem::rem};
    return shape;
}

Records linesOf(const Source& source, const MovementChoice& choice, const Sql& period)
{
    const Sql table(source.table);
    // The comparison is by address, so it holds only for a reference to distributed itself, not
    // for a copy. ctm is already joined for the source's customer, hence the second join under
    // another name.
    const Sql receiver =
        &source == &distributed ? Sql("LEFT JOIN ctm receiver ON receiver.ctmno = cs_dsitem.ictmno") : Sql();
    // Indexing the source's table with the cabitem field finds the column of that name there,
    // which lets one query text serve each source.
    const Records found =
        db().query("SELECT" + Sql::trusted(source.columns) + ", goods.goodname, ctm.ctmname FROM" + table +
                   "LEFT JOIN goods ON goods.goodno =" + Sql(source.table[cabitem::goodno]) +
                   "LEFT JOIN ctm ON ctm.ctmno =" + Sql(source.customer) + receiver +
                   where(period && between(source.table[cabitem::goodno], choice.goodsFrom, choice.goodsTo) &&
                         between(source.customer, choice.customersFrom, choice.customersTo)) +
                   "ORDER BY" + rowIdOf(source.table));
    Records rows(movementShape());
    for (const Record& line : found)
        rows.append(line).set(gmark2, source.caption).set(gmark3, source.code);
    return rows;
}

/// One row for each goods and customer with lines before the period, carrying the first line's names.
Records openingRows(const MovementChoice& choice)
{
    Records opening(movementShape());
    // With no start date nothing can lie before the period.
    if (!choice.from.isValid())
        return opening;
    // Distributions are left out because they do not count towards the balance.
    for (const Source* source : {&placed, &returned, &sold, &accessories}) {
        for (const Record& line : linesOf(*source, choice, Sql(source->date) + Sql("< ?", choice.from))) {
            // The search walks the opening rows for each line, so the work grows with lines times
            // pairs of goods and customer.
            const auto same = std::ranges::find_if(opening, [&](const Record& row) {
                return row[cabitem::goodno] == line[cabitem::goodno] && row[upitem::ctmno] == line[upitem::ctmno];
            });
            if (same != opening.end()) {
                // Only the quantity is added; names and prices stay those of the first line.
                // Placing 10, returning 3 and selling 4 leaves an opening quantity of 3.
                same->add(cabitem::tradeqty, line[cabitem::tradeqty]);
                continue;
            }
            // Without a date and with code 0 the row sorts ahead of the pair's movements, which
            // the running balance needs. Date and number of the first line would mean nothing for
            // a sum.
            opening.append(line)
                .set(upitem::tradedate, QDate())
                .set(upitem::tradeno, QString())
                .set(gmark2, "上期庫存")
                .set(gmark3, "0");
        }
    }
    return opening;
}

Records gathered(const MovementChoice& choice, bool withDistributions)
{
    Records rows(movementShape());
    for (const Source* source : {&placed, &returned, &sold, &accessories, &distributed}) {
        if (source != &distributed || withDistributions)
            rows.append(linesOf(*source, choice, between(source->date, choice.from, choice.to)));
    }
    rows.append(openingRows(choice));
    return rows;
}

} // namespace

Records counterMovements(const MovementChoice& choice)
{
    Records rows = gathered(choice, false);
    rows.sortBy({cabitem::goodno, upitem::ctmno, upitem::tradedate, upitem::tradeno});
    return rows;
}

Records counterMovementsAcross(const MovementChoice& choice)
{
    Records rows = gathered(choice, true);
    // Within a day the code comes before anything else, so placements precede returns and returns
    // precede sales, and a day's movements can share one row.
    rows.sortBy({cabitem::goodno, upitem::ctmno, upitem::tradedate, gmark3});

    Records across(matrixShape());
    QString previous;
    Decimal balance;
    // rightmost is the last place filled in the current row, and standsAlone keeps later movements
    // out of a row that holds an opening quantity.
    int rightmost = 0;
    bool standsAlone = false;
    for (const Record& row : rows) {
        // The line break keeps codes apart that would run together: A1 with 2 and A with 12 are
        // different pairs. It also makes the pair never empty, so the first row always differs
        // from the blank previous.
        const QString pair = row[cabitem::goodno] + u'\n' + row[upitem::ctmno];
        if (pair != previous)
            balance = 0;
        const QString code = row[gmark3];
        const Decimal quantity = row[cabitem::tradeqty];
        if (code != "6")
            balance += quantity;
        // Placement 1, return 2, sale 3, count 4, distribution 5.
        const int place = code == "6" ? 5 : code.toInt();
        // A movement needs a free place to the right. A placement and a sale fill places 1 and 3
        // of one row; a further placement finds 3 >= 1 and starts the next.
        if (place == 0 || across.empty() || pair != previous || rightmost >= place || standsAlone) {
            across.append().assign(row, {cabitem::goodno, upitem::ctmno, ctm::ctmname});
            rightmost = 0;
            standsAlone = false;
        }
        Record& written = across.back();
        if (place == 0) {
            written.set(qty5, quantity);
            // An opening quantity of zero does not claim its row, so the pair's first movement is
            // written beside it.
            standsAlone = !quantity.isZero();
        } else {
            written.set(dates[place - 1], row[upitem::tradedate]).set(quantities[place - 1], quantity);
            rightmost = place;
        }
        if (place == 5)
            written.assign(row, {ctmno2, ctmname2, gmark, cs_dsitem::rem});
        // Each movement overwrites the balance, so a row shows it as of its last one. After an
        // opening of 3, a placement of 5 and a sale of 2 sharing a row leave 6.
        written.set(qty7, balance);
        previous = pair;
    }
    return across;
}

} // namespace zf

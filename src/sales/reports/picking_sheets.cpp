/*
 * Reads the quantities sold by customer and goods in one query and spreads them over sheets with a
 * column for each customer. The loop depends on the query's order by customer: a change of
 * customer code moves on to the next column, and past the last column to a new sheet. Each
 * quantity then goes into the current column on the row of its goods.
 */
#include "sales/reports/picking_sheets.h"

#include "services/look_up.h"

namespace zf {
namespace {

// Columns count from 0 and their names from 1, in two digits: column 0 is `n01`, column 14 is
// `n15`.
Field quantityColumn(int column)
{
    return Field::named(QString("n%1").arg(column + 1, 2, 10, QChar(u'0')), type::decimal(13, 3));
}

Shape sheetShape()
{
    std::vector<Field> fields{goods::goodno};
    for (int column = 0; column < customersOnASheet; ++column)
        fields.push_back(quantityColumn(column));
    fields.push_back(goods::goodname);
    return Shape(fields);
}

} // namespace

std::vector<PickingSheet> pickingSheets(const PickingAsked& asked)
{
    const QString representative = asked.representative.trimmed();
    const Records sold =
        db().query("SELECT opitem.ctmno, opitem.goodno, sum(opitem.tradeqty) AS [tradeqty:decimal] FROM opitem"
                   " JOIN outp ON outp.tradeno = opitem.tradeno" +
                   where(asked.period.covers(opitem::tradedate) && asked.customers.covers(opitem::ctmno) &&
                         asked.warehouses.covers(outp::stno) &&
                         (representative.isEmpty() ? Sql() : outp::salesno == representative) &&
                         contains(outp::sender, asked.sender.trimmed())) +
                   "GROUP BY opitem.ctmno, opitem.goodno ORDER BY opitem.ctmno, opitem.goodno");

    const Shape shape = sheetShape();
    std::vector<PickingSheet> sheets;
    int column = -1;
    for (const Record& sale : sold) {
        const QString customer = sale[opitem::ctmno];
        // With no sheet yet `column` is still -1, so the empty test has to come first.
        if (sheets.empty() || sheets.back().customerCodes[column] != customer) {
            // After column 14 the remainder is 0, so the sixteenth customer opens the second
            // sheet.
            column = (column + 1) % customersOnASheet;
            if (column == 0)
                sheets.push_back({Records(shape), {}, {}});
            sheets.back().customerCodes[column] = customer;
            sheets.back().customerNames[column] = lookUp(ctm::ctmno, customer)[ctm::ctmname];
        }
        Records& rows = sheets.back().rows;
        // Searched on the current sheet only; goods that an earlier customer here bought share
        // that row.
        Record* row = rows.find(goods::goodno, sale[opitem::goodno]);
        if (!row) {
            const QString code = sale[opitem::goodno];
            row = &rows.append()
                       .set(goods::goodno, code)
                       .set(goods::goodname, lookUp(goods::goodno, code)[goods::goodname]);
        }
        row->set(quantityColumn(column), sale[opitem::tradeqty]);
    }
    if (sheets.empty())
        sheets.push_back({Records(shape), {}, {}});
    return sheets;
}

} // namespace zf

/*
 * Describes a quotation to the general document code: its views, party, date and numbering, and
 * the profit figures it adds. completeLine gives a line its unit profit, and completeHeader sums
 * the lines' cost and profit and sets the rate. quotations() hands out one shared instance, built
 * at the first call.
 */
#include "sales/quotations/quotation.h"

namespace zf {
namespace {

class Quotation : public DocumentKind {
public:
    Quotation()
        : DocumentKind({.header = views::quot_v,
                        .lines = views::qitem_v,
                        .party = customers(),
                        .date = quot::datadate,
                        .numbering = {.scheme = param::quotationNumbering,
                                      .head = param::quotationHead,
                                      .key = quot::quotno,
                                      .serialCounter = stseqno::quoseqno},
                        .tax = {},
                        .dropsLinesWithoutQuantity = false})
    {
    }

private:
    void completeLine(Record& line) const override
    {
        DocumentKind::completeLine(line);
        line.set(qitem::profit, unitProfit(line));
    }

    void completeHeader(Record& header, const Records& lines) const override
    {
        // The subtotal is read, not summed here, so it must be set already. Profit 200 on 1000
        // gives a rate of 0.2, a fraction; a zero subtotal skips the division.
        const Decimal subtotal = header[quot::amount];
        const Decimal profit = sumOfLines(lines, qitem::profit);
        header.set(quot::totcost, sumOfLines(lines, qitem::cost))
            .set(quot::totprofit, profit)
            .set(quot::prate, subtotal.isZero() ? Decimal() : profit / subtotal);
    }
};

} // namespace

const DocumentKind& quotations()
{
    static const Quotation kind;
    return kind;
}

Decimal unitProfit(const Record& line)
{
    return line[qitem::saleprice] - line[qitem::cost];
}

} // namespace zf

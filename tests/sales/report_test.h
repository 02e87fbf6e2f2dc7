/*
 * Builds sales documents with a chosen day, customer and header and stores them, so that report
 * tests can work on known figures. The helpers for slips and returns pass through one save
 * routine, which makes the document, dates it, gives the lines their costs, applies the caller's
 * header change and then stores it. The ranges serve as selections for reports.
 */
#pragma once

#include "sales/quotations/quotation.h"
#include "sales/reports/report_rows.h"
#include "sales/returns/sales_return.h"
#include "sales/slip_test.h"

#include <functional>

namespace zf::test {

/// Changes a document's header before it is saved.
using Header = std::function<void(Record&)>;

inline Header withField(const Field& field, const Value& value)
{
    return [=](Record& header) { header.set(field, value); };
}

/// Documents of chosen days and headers, for the sales reports.
class ReportTest : public SlipTest {
protected:
    static QString save(const DocumentKind& kind, QDate day, const QString& party, const std::vector<Line>& lines,
                        const Header& header = {})
    {
        Document document = documentOf(kind, party, lines);
        document.header.set(kind.is.date, day);
        // As the window records it when the goods are entered.
        for (Record& line : document.lines)
            line.set(line::cost, lookUp(goods::goodno, line[line::goodno])[goods::cost]);
        // Runs after the day is set and just before saving, so a Header can override the day as
        // well as add fields.
        if (header)
            header(document.header);
        return kind.save(document);
    }
    static QString sellOn(QDate day, const QString& customer, const std::vector<Line>& lines, const Header& header = {})
    {
        return save(salesSlips(), day, customer, lines, header);
    }
    static QString takeBackOn(QDate day, const QString& customer, const std::vector<Line>& lines,
                              const Header& header = {})
    {
        return save(salesReturns(), day, customer, lines, header);
    }

    static Header taxFree()
    {
        return [](Record& header) { header.set(head::taxmark, static_cast<int>(TaxKind::Exempt)); };
    }

    // "~" sorts after ASCII digits and letters, so the upper end takes in codes made of those.
    static Bounds all() { return {QString(), QString("~")}; }
    static Bounds days(QDate from, QDate to) { return {from, to}; }
    static Bounds may() { return days({2024, 5, 1}, {2024, 5, 31}); }
};

} // namespace zf::test

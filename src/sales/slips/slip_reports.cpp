/*
 * Turns a sales slip into a Report: the name of a layout, the variables of the header and the
 * rows. The public functions prepare the rows and choose layout and page length; lineByLine then
 * assembles the report, while the colour grid is assembled in colourSlipReport. Both take their
 * header from withHeader. The firm's settings are read at each call, so a changed setting counts
 * from the next report on.
 */
#include "sales/slips/slip_reports.h"

#include "core/big5.h"
#include "sales/slips/sales_slip.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

/// The values of `param::slipLayout` that mean something here.
enum Layout : char { Standard = '0', EightFooterLines = '2', Form300, A5, ShortPages = '7', BySize };

constexpr int usualLinesPerPage = 10;

// Gives the raw character of the setting, which may be none of the Layout values; the functions
// that use it need a default.
char chosenLayout()
{
    return settings().flag(param::slipLayout);
}

bool onPreprintedForms()
{
    return settings().flag(param::formStyle) == '2';
}

QString layoutName()
{
    // Preprinted forms take precedence over the chosen layout.
    if (onPreprintedForms())
        return "rpoutfmt7s";
    switch (chosenLayout()) {
    case EightFooterLines: return "rpoutfmt8";
    case Form300: return "rpoutfmts300";
    case A5: return "rpoutfmta5";
    default: return "rpoutfmt7";
    }
}

int linesPerPage()
{
    const char layout = chosenLayout();
    if (layout == EightFooterLines || layout == ShortPages)
        return 5;
    // The enumerators count on from '2', so Form300 is '3' and A5 is '4'. Thus '0', '3', '5' and
    // '6' give ten lines, '2' and '7' have given five above, and A5, BySize or an unknown value
    // gives 0.
    return layout >= Standard && layout < ShortPages && layout != A5 ? usualLinesPerPage : 0;
}

/// The colour grid knows the ISO numbers and the user fields by names with one more letter.
Report withHeader(QString layout, const Record& slip, Prices prices, bool withFooter, bool longNames = false)
{
    // Place, address and attention come from the customer's record, not from the slip, so a later
    // change there shows on a reprint.
    const Record customer = lookUp(ctm::ctmno, slip[outp::ctmno]);
    const bool priced = prices == Prices::Printed;
    Report report{.layout = std::move(layout), .master = slip};
    report.variables = salesHeaderVariables(slip, priced);
    // The flags lSalesUnits and lBySize start as false here; unitSlipReport and slipReport turn on
    // their own afterwards.
    report.variables.insert({{longNames ? "cOIsod" : "OIsod", settings().text(param::slipIsoDocument)},
                             {longNames ? "cOIsos" : "OIsos", settings().text(param::slipIsoRevision)},
                             {"ctradeno", slip[outp::tradeno]},
                             {"cctmno", slip[outp::ctmno]},
                             {"nTaxmark", slip[outp::taxmark]},
                             {"nTcostamt", slip[outp::costamt]},
                             {"cPayment", slip[outp::payment]},
                             {"cSender", slip[outp::sender]},
                             {"cSigno", slip[outp::signo]},
                             {"nTotpquan1", 0},
                             {"lSalesUnits", false},
                             {"lBySize", false},
                             {"cCtmpo", ""},
                             {"cPlaceno", customer[ctm::placeno]},
                             {"cAddressr", customer[ctm::addressr]},
                             {"cAttention", customer[ctm::attention]}});
    // The names count from 1 but the fields from 0: cUdfkey1 is udfkey1 itself, cUdfkey5 the
    // fourth field after it.
    for (int number = 1; number <= 5; ++number)
        report.variables[(longNames ? "lcUdfkey" : "cUdfkey") + QString::number(number)] =
            slip[outp::udfkey1.plus(number - 1)];
    addFooterLines(report.variables, withFooter ? slip[outp::signo] : QString());
    return report;
}

Report lineByLine(QString layout, Document slip, Prices prices, int pageLength)
{
    // The header is read before the next line moves the lines out of the slip.
    Report report = withHeader(std::move(layout), slip.header, prices, chosenLayout() != Standard);
    report.rows = std::move(slip.lines);
    // Zeroed before the padding, so the filler rows are not given a price of 0.
    if (prices == Prices::Zeroed)
        report.rows.setAll(line::saleprice, 0);
    padToPages(report.rows, pageLength);
    return report;
}

} // namespace

Report slipReport(Document slip, Prices prices)
{
    if (chosenLayout() != BySize)
        return lineByLine(layoutName(), std::move(slip), prices, linesPerPage());
    Report report = lineByLine(layoutName(), {slip.header, byGroupAndPrice(slip.lines)}, prices, usualLinesPerPage);
    // The grouped lines no longer match the numbers they had on the slip.
    report.rows.renumber(line::line_no);
    report.variables["lBySize"] = true;
    return report;
}

Report batchSlipReport(Document slip, Prices prices)
{
    slip.lines = slip.lines.with({outp::taxmark});
    slip.lines.setAll(outp::taxmark, slip.header[outp::taxmark]);
    // Slips are not grouped here, even under BySize. A5 gets five lines, where linesPerPage would
    // give 0.
    return lineByLine(layoutName(), std::move(slip), prices, chosenLayout() == A5 ? 5 : linesPerPage());
}

Report unitSlipReport(Document slip, Prices prices)
{
    constexpr DecimalField salesamt{"salesamt", type::decimal()};
    slip.lines = slip.lines.with({salesamt});
    for (Record& row : slip.lines) {
        // A line without a sales quantity first gets one from its stock quantity, because the
        // amount below is worked out from the completed row.
        if (row[line::pqty1].isZero())
            sellInStockUnit(row);
        row.set(salesamt, unitSalesSlips().amountOf(row));
    }
    // Copied now, since the slip is moved away in the next statement.
    QString rest = slip.header[outp::remark];
    Report report =
        lineByLine(onPreprintedForms() ? "rpoutfmt7s" : "rpoutfmt7", std::move(slip), prices, usualLinesPerPage);
    report.variables["lSalesUnits"] = true;
    // Indices 2 to 4 are the third to fifth rows, fewer if the report is shorter, and their own
    // remarks are replaced. A remark of 25 Latin letters puts 20 in the third row, 5 in the fourth
    // and nothing in the fifth. The rest is shortened by the characters taken, as a width in Big5
    // and a length in QString can differ.
    for (int row = 2; row < std::min(5, report.rows.size()); ++row) {
        const QString part = big5::left(rest, 20);
        report.rows[row].set(line::rem, part);
        rest.remove(0, part.size());
    }
    return report;
}

Report colourSlipReport(Document slip, Prices prices)
{
    Report report = withHeader("rpoutp", slip.header, prices, settings().on(param::footerOnColourSlip), true);
    SizeGrid grid = foldBySize(slip.lines);
    // The grid brings its own total, which has to be cleared along with the prices before its
    // variables are merged.
    if (prices == Prices::Zeroed) {
        grid.rows.setAll(line::saleprice, 0);
        grid.variables["nTotm1"] = 0;
    }
    padToPages(grid.rows, usualLinesPerPage, goods::goodname);
    report.rows = std::move(grid.rows);
    report.variables.merge(grid.variables);
    return report;
}

Report checkoutSlipReport(Document slip)
{
    if (!settings().on(param::printSlipByColour))
        return lineByLine(layoutName(), std::move(slip), Prices::Printed, usualLinesPerPage);
    // Taken before the slip is moved. The till decides on the footer by the slip layout, whereas
    // colourSlipReport goes by footerOnColourSlip, hence the second call of addFooterLines.
    const QString footer = chosenLayout() != Standard ? slip.header[outp::signo] : QString();
    Report report = colourSlipReport(std::move(slip), Prices::Printed);
    addFooterLines(report.variables, footer);
    return report;
}

} // namespace zf

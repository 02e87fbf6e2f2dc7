/*
 * Turns a return into a report for two print dialogs. Both builders start from the shared header
 * variables and then shape the rows: one merges or pads them for the layout the firm has set, the
 * other folds the sizes of an item into one row. The dialogs are given the builder and pass it the
 * document and the choice on prices.
 */
#include "sales/returns/sales_return.h"
#include "sales/windows.h"
#include "trade/printing/document_print.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

constexpr int linesPerPage = 10;

/// The values of `param::salesReturnLayout`.
enum Layout : char { Standard = '0', A5, Form300, BySize };

// `lBySize` starts as false so that each layout finds it set; returnReport turns it on for the
// merged rows.
Report withHeader(QString layout, const Record& back, Prices prices)
{
    ReportVariables variables = salesHeaderVariables(back, prices == Prices::Printed);
    variables.insert({{"cTradeno", back[outback::tradeno]},
                      {"cCtmno", back[outback::ctmno]},
                      {"nTamount", back[outback::tamount]},
                      {"lBySize", false}});
    return {.layout = std::move(layout), .variables = std::move(variables), .master = back};
}

Report returnReport(Document back, Prices prices)
{
    // BySize has no layout of its own and, like a value outside the enum, prints on the standard
    // one.
    const char layout = settings().flag(param::salesReturnLayout);
    Report report = withHeader(layout == A5        ? "rpoutbackfmta5"
                               : layout == Form300 ? "rpoutbackfmt300"
                                                   : "rpoutbackfmt",
                               back.header, prices);
    report.rows = layout == BySize ? byGroupAndPrice(back.lines) : std::move(back.lines);
    // Zeroed after the merge, which still needs the real prices to work with.
    if (prices == Prices::Zeroed)
        report.rows.setAll(line::saleprice, 0);
    padToPages(report.rows, linesPerPage);
    if (layout == BySize) {
        // After the padding, so the filler rows are in the list when the numbers are given.
        report.rows.renumber(line::line_no);
        report.variables["lBySize"] = true;
    }
    return report;
}

Report colourReturnReport(Document back, Prices prices)
{
    Report report = withHeader("rpoutb", back.header, prices);
    // One row for each item, colour and price, as the slip's size prints merge them, and no filler rows.
    SizeGrid grid = foldBySize(back.lines);
    report.rows = std::move(grid.rows);
    report.variables.merge(grid.variables);
    return report;
}

} // namespace

void selling::registerReturnPrints()
{
    registerWindow(DocumentPrint{.name = "poutpback",
                                 .caption = "銷退單列印選擇",
                                 .numberCaption = "退貨單號",
                                 .kind = &salesReturns(),
                                 .report = returnReport,
                                 .noPricesNote = "單價及總價皆印0,標準報表格式可自行調整"});
    // No choice without prices is offered because colourReturnReport leaves the line prices as
    // they are.
    registerWindow(DocumentPrint{.name = "poutbcolor",
                                 .caption = "銷退單資料列印",
                                 .numberCaption = "退貨單號",
                                 .kind = &salesReturns(),
                                 .report = colourReturnReport,
                                 .offersNoPrices = false});
}

} // namespace zf

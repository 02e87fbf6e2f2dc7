/*
 * Builds the data for the printed consignment returns, placements and sales and registers the
 * windows that offer them. A report function turns the chosen document and the price choice into a
 * layout name, its rows and the layout's variables. The colour versions run the plain function
 * first, then change the layout and replace the rows with a size grid folded from the document's
 * own lines. registerPrints ties each function to a window name and a document kind.
 */
#include "consignment/documents/consignment_kinds.h"
#include "consignment/windows.h"
#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/printing/document_print.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

/// Each field of the header as the layout's variable of that name.
void takeVariables(Report& report, const Record& header, const std::vector<std::pair<QString, Field>>& names)
{
    // A name that the report already holds is overwritten here.
    for (const auto& [variable, field] : names)
        report.variables[variable] = header.value(field);
}

/// A return's lines print ten to a page, with their header's fields and the names beside them.
Report returnReport(Document consignmentReturn, Prices)
{
    // The lines are read again instead of being taken from the document, because the layout wants
    // goods, customer and header columns beside each line. The left joins keep a line whose
    // customer, goods, header or salesman is not on file, and the row id fixes the print order.
    const Records rows =
        db().query("SELECT upitem.*, upob.salesno, upob.rem, upob.cabino, upob.tamount, upob.totqty, ctm.ctmname, "
                   "sales.salesname, goods.goodname FROM upitem LEFT JOIN upob ON upob.upno = upitem.upno "
                   "LEFT JOIN ctm ON ctm.ctmno = upitem.ctmno LEFT JOIN goods ON goods.goodno = upitem.goodno "
                   "LEFT JOIN sales ON sales.salesno = upob.salesno" +
                   where(upitem::upno == consignmentReturn.header[upob::upno]) + "ORDER BY" + rowIdOf(upitem::table));
    Report report{.layout = "rpupob", .rows = rows};
    // Without lines there is no first row to read, so an empty record of the same shape stands in
    // and the variables below are still set.
    const Record first = rows.empty() ? Record(rows.shape()) : rows[0];
    // The header's fields repeat in each joined row, so the first row is enough. The columns are
    // named by text because they come from several tables: ctmno, upno, tradedate and stno belong
    // to the line, cabino, rem and the totals to the header.
    for (const auto& [variable, field] : std::vector<std::pair<QString, QString>>{{"cCabino", "cabino"},
                                                                                  {"cCtmno", "ctmno"},
                                                                                  {"cCtmname", "ctmname"},
                                                                                  {"cSalesno", "salesno"},
                                                                                  {"cSalesname", "salesname"},
                                                                                  {"cRem", "rem"},
                                                                                  {"cUpno", "upno"},
                                                                                  {"dTradedate", "tradedate"},
                                                                                  {"cStno", "stno"},
                                                                                  {"nTamount", "tamount"},
                                                                                  {"nTotqty", "totqty"}})
        report.variables[variable] = first.value(field);
    // Only the report's copy of the rows is padded, after the variables were read. The colour
    // version throws these rows away, padding included, when bySize puts its grid in their place.
    padToPages(report.rows, 10);
    return report;
}

Report placementReport(Document placement, Prices prices)
{
    // The reference stays good although the lines are moved out of the document below, since the
    // move leaves the header alone.
    const Record& header = placement.header;
    const Record customer = lookUp(ctm::ctmno, header[cabinet::ctmno]);
    // The price choice picks only the layout; the rows are handed on with the prices they came
    // with.
    Report report{.layout = prices == Prices::Zeroed ? "rpcabinet2" : "rpcabinet",
                  .rows = std::move(placement.lines),
                  .master = header};
    takeVariables(report, header,
                  {{"cCabino", cabinet::cabino},
                   {"dDatadate", cabinet::datadate},
                   {"cCtmno", cabinet::ctmno},
                   {"cAddresss", cabinet::addresss},
                   {"cRem", cabinet::rem},
                   {"cRem2", cabinet::rem2},
                   {"cSendtype", cabinet::sendtype},
                   {"cSender", cabinet::sender},
                   {"cDeptno", cabinet::deptno},
                   {"cCaseno", cabinet::caseno},
                   {"cTkindno", cabinet::tkindno},
                   {"cRctmname", cabinet::rctmname},
                   {"cRtel1", cabinet::rtel1},
                   {"cRattention", cabinet::rattention},
                   {"cErpuser", cabinet::erpuser}});
    // These come from the customer's master record, while the receiver's name, telephone and
    // contact above are those kept in the placement's header.
    report.variables.insert({{"cCtmname", customer[ctm::ctmname]},
                             {"cTel1", customer[ctm::tel1]},
                             {"cFax1", customer[ctm::fax1]},
                             {"cAttention", customer[ctm::attention]}});
    return report;
}

Report saleReport(Document sale, Prices)
{
    const Record& header = sale.header;
    // The query adds the goods name and unit to each line, so the document's own lines are not
    // used here. Goods not on file leave those two columns empty instead of dropping the line.
    Report report{.layout = "rpupoi",
                  .rows = db().query("SELECT upoitem.*, goods.goodname, goods.unit FROM upoitem LEFT JOIN goods ON "
                                     "goods.goodno = upoitem.goodno" +
                                     where(upoitem::upno == header[upoi::upno]) + "ORDER BY" + rowIdOf(upoitem::table)),
                  .master = header};
    takeVariables(report, header,
                  {{"cUpno", upoi::upno},
                   {"dTradedate", upoi::tradedate},
                   {"cCtmno", upoi::ctmno},
                   {"cRem", upoi::rem},
                   {"cRemark", upoi::remark},
                   {"cAmount", upoi::amount},
                   {"cTax", upoi::tax},
                   {"cTamount", upoi::tamount},
                   {"cMonthsec", upoi::monthsec},
                   {"cDeptno", upoi::deptno},
                   {"cTradeno", upoi::tradeno}});
    // The header gives only the customer number, so the name has to be looked up.
    report.variables["cCtmname"] = lookUp(ctm::ctmno, header[upoi::ctmno])[ctm::ctmname];
    return report;
}

/// The separator of the firm's printed codes, which purchases and the placement and return prints share.
QString printedSeparator()
{
    // Blank and "0" both count as not set: " / " gives "/", while "0" or spaces alone give "-".
    const QString chosen = settings().text(param::printedCodeSeparator).trimmed();
    return chosen.isEmpty() || chosen == "0" ? QString("-") : chosen;
}

/// A row for each goods group and colour with the quantities by size, valued line by line at the net price.
Report bySize(Report report, const Records& lines, const Field& number, const QString& separator)
{
    // The fold works on the document's lines and not on report.rows, which may hold padding by
    // now. The document number is passed as a further grouping field.
    SizeGrid grid = foldBySize(lines, separator, {.alsoBy = number});
    // Grouped by the whole key, each row still hands the layouts the key's first 15 characters, as they expect.
    const Field key = Field::named("citemno");
    // The cut must follow the fold. Two keys that differ only after the 15th character stay two
    // rows, though both then show the same citemno.
    for (Record& row : grid.rows)
        row.set(key, big5::left(row.value(key).toText(), 15));
    // The cabitem field serves all three kinds of document, as return and sale lines carry a
    // saleprice2 column too.
    grid.variables["nTotm1"] = sumOfLines(lines, cabitem::saleprice2);
    report.rows = std::move(grid.rows);
    report.variables.merge(grid.variables);
    return report;
}

Report colourReturnReport(Document consignmentReturn, Prices prices)
{
    // The document is passed as a copy, so its lines are still there for the fold below.
    Report report = returnReport(consignmentReturn, prices);
    report.layout = "rpupobcolor";
    return bySize(std::move(report), consignmentReturn.lines, upitem::upno, printedSeparator());
}

Report colourPlacementReport(Document placement, Prices prices)
{
    // The lines must be copied before the next statement, which moves the document away and with
    // it the lines that the fold needs.
    const Records lines = placement.lines;
    Report report = placementReport(std::move(placement), prices);
    // This replaces the layout chosen by price, so both price choices print on rpcabcolor.
    report.layout = "rpcabcolor";
    return bySize(std::move(report), lines, cabitem::cabino, printedSeparator());
}

Report colourSaleReport(Document sale, Prices prices)
{
    // Copied ahead of the move for the same reason as in colourPlacementReport.
    const Records lines = sale.lines;
    Report report = saleReport(std::move(sale), prices);
    report.layout = "rpupoicolor";
    // Sales split their codes by codeSeparator, not by the printed separator that the other two
    // colour prints use.
    return bySize(std::move(report), lines, upoitem::upno, codeSeparator());
}

} // namespace

void consignment::registerPrints()
{
    using Print = Report (*)(Document, Prices);
    // The two return windows share captions, document kind and pick list, and differ only in
    // window name and report function.
    for (const auto& [name, report] :
         {std::pair<const char*, Print>{"pupob", returnReport}, {"pupobcolor", colourReturnReport}})
        registerWindow(DocumentPrint{.name = name,
                                     .caption = "貨品退回列印",
                                     .numberCaption = "退回單號",
                                     .kind = &consignmentReturns(),
                                     .report = report,
                                     .offersNoPrices = false,
                                     .pickList = "seekupob"});
    // placementReport is the one function here whose result depends on the price choice, and this
    // registration alone leaves offersNoPrices at its default and offers a line order.
    registerWindow(DocumentPrint{.name = "pcabinet",
                                 .caption = "寄櫃單列印",
                                 .numberCaption = "寄櫃單號",
                                 .kind = &placements(),
                                 .report = placementReport,
                                 .noPricesNote = "",
                                 .offersLineOrder = true});
    // These initialisers go by position, so they depend on the order in which DocumentPrint
    // declares its members: name, caption, number caption, kind and report come first.
    registerWindow(DocumentPrint{"pupoi", "寄售銷貨單列印", "寄售銷貨單", &consignmentSales(), saleReport, false});
    registerWindow(DocumentPrint{"pcabcolor", "寄櫃單列印", "寄櫃單號", &placements(), colourPlacementReport, false});
    registerWindow(
        DocumentPrint{"pupoicolor", "寄售銷貨單列印", "寄售銷貨單", &consignmentSales(), colourSaleReport, false});
}

} // namespace zf

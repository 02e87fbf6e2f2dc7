/*
 * Builds the printed forms of purchases, returns and requisitions. Each window registered here
 * hands a Document to a report function, which fills a Report with a layout, the header, named
 * variables and rows. Purchases and returns share withHeader and come in two shapes: lists that
 * print the lines as they are, and matrices that fold them by size. Requisitions fill in their own
 * variables.
 */
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "services/look_up.h"
#include "services/procedures/capital_amount.h"
#include "trade/printing/document_print.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

// The list prints alone pad their rows to it; the matrices and the requisition do not.
constexpr int linesPerPage = 10;

/// What the prints of purchases and their returns hand their layouts of the header.
Report withHeader(QString layout, const Record& header, Prices prices)
{
    // The name and telephone numbers are the supplier's present ones, while the address is the one
    // kept in the document.
    const Record supplier = lookUp(sup::supno, header[inp::supno]);
    const bool priced = prices == Prices::Printed;
    const Decimal total = header[inp::amount] + header[inp::tax];
    Report report{.layout = std::move(layout), .master = header};
    // The inp fields also read the header of a return, so both must have them; payment and
    // otradeno are asked for first, as a header may lack them. Without prices the amounts are 0
    // and the amount in words is empty, but the variables are still there. cIIsod and cIIsos start
    // empty, and matrixReport fills them.
    report.variables = {{"cTradeno", header[inp::tradeno]},
                        {"cCurtype", header[inp::curtype]},
                        {"cSupno", header[inp::supno]},
                        {"dTradedate", header[inp::tradedate]},
                        {"cSupname", supplier[sup::supname]},
                        {"cTel", supplier[sup::tel1]},
                        {"cFax", supplier[sup::fax1]},
                        {"cRecpno", header[inp::recpno]},
                        {"cAddresss", header[inp::addresss]},
                        {"cStno", header[inp::stno]},
                        {"nAmount", priced ? header[inp::amount] : 0},
                        {"nTax", priced ? header[inp::tax] : 0},
                        {"cCapprice", priced ? capitalAmount(total) : QString()},
                        {"cMonthsec", header[inp::monthsec]},
                        {"cSendtype", header[inp::sendtype]},
                        {"cRemark", header[inp::remark]},
                        {"cPayment", header.has(inp::payment) ? header[inp::payment] : QString()},
                        {"cOtradeno", header.has(inpback::otradeno) ? header[inpback::otradeno] : QString()},
                        {"cPono", header[inp::pono]},
                        {"cIIsod", ""},
                        {"cIIsos", ""}};
    return report;
}

// Takes the document by value so that its lines can be moved out. Prices are always printed here,
// whatever the window was asked for.
Report listReport(QString layout, Document document)
{
    Report report = withHeader(std::move(layout), document.header, Prices::Printed);
    report.rows = std::move(document.lines);
    padToPages(report.rows, linesPerPage);
    return report;
}

/// The purchase prints split codes at their own separator, and otherwise at the one that the codes are made with.
QString printedSeparator()
{
    const QString chosen = settings().text(param::printedCodeSeparator).trimmed();
    // "0" means the same as an empty setting: no separator of its own.
    return chosen.isEmpty() || chosen == "0" ? codeSeparator() : chosen;
}

// Lines that differ in size become one row with its quantities side by side, so the separator must
// be the one that splits the goods codes rightly.
Report matrixReport(QString layout, Document document, Prices prices)
{
    Report report = withHeader(std::move(layout), document.header, prices);
    SizeGrid grid = foldBySize(document.lines, printedSeparator());
    // The prices have to go before the rows and variables leave the grid below. withHeader has
    // already blanked the header's amounts, and nTotm1 would otherwise still give the total away.
    if (prices == Prices::Zeroed) {
        grid.rows.setAll(line::saleprice, 0);
        grid.variables["nTotm1"] = 0;
    }
    report.rows = std::move(grid.rows);
    report.variables.merge(grid.variables);
    // Set after the merge, so that they replace the empty values from withHeader. Returns print
    // the same two settings as purchases.
    report.variables["cIIsod"] = settings().text(param::purchaseIsoDocument);
    report.variables["cIIsos"] = settings().text(param::purchaseIsoRevision);
    return report;
}

QString layoutBy(const Switch& parameter, const QString& standard, const QString& a5, const QString& form300)
{
    // Every value other than '0' and '1' falls to the last layout.
    const char chosen = settings().flag(parameter);
    return chosen == '0' ? standard : chosen == '1' ? a5 : form300;
}

// The prices argument is there to fit DocumentPrint and is ignored. Moving the lines out leaves
// the header untouched, so the reference to it stays good. The total is the stored tamount, not a
// sum made here as in withHeader.
Report requisitionReport(Document requisition, Prices)
{
    const Record& header = requisition.header;
    const Record supplier = lookUp(sup::supno, header[prepo::supno]);
    Report report{.layout = "rpprepo", .rows = std::move(requisition.lines), .master = header};
    report.variables = {{"cPrepono", header[prepo::prepono]}, {"dDatadate", header[prepo::datadate]},
                        {"cSupno", header[prepo::supno]},     {"cSupname", supplier[sup::supname]},
                        {"cTel", supplier[sup::tel1]},        {"cFax", supplier[sup::fax1]},
                        {"cSalesno", header[prepo::salesno]}, {"cSalesname", ""},
                        {"cPayment", header[prepo::payment]}, {"cCurtype", header[prepo::curtype]},
                        {"nAmount", header[prepo::amount]},   {"nTax", header[prepo::tax]},
                        {"nTamount", header[prepo::tamount]}, {"cRem", header[prepo::rem]}};
    return report;
}

} // namespace

void purchasing::registerPurchasePrints()
{
    // The layout comes as a function, not as a name, so that the setting is read at each print and
    // a change takes effect without registering the window again.
    const auto list = [](const char* name, const char* caption, const char* numberCaption, const DocumentKind& kind,
                         std::function<QString()> layout) {
        return DocumentPrint{
            .name = name,
            .caption = caption,
            .numberCaption = numberCaption,
            .kind = &kind,
            .report = [layout](Document document, Prices) { return listReport(layout(), std::move(document)); },
            .offersNoPrices = false};
    };
    registerWindow(list("pinput", "進貨單列印", "進貨單號", purchases(),
                        [] { return layoutBy(param::purchaseLayout, "rpinpfmt2", "rpinpfmta5", "rpinpfmt300"); }));
    registerWindow(list("pinpback", "進退單列印", "進退單號", purchaseReturns(),
                        [] { return layoutBy(param::purchaseReturnLayout, "rpibpfmt", "rpibpfmta5", "rpibpfmt300"); }));
    // The matrix prints have a fixed layout and pass the chosen prices on. This one leaves
    // offersNoPrices at its default, where the other prints here turn it off.
    registerWindow(DocumentPrint{
        .name = "pinpcolor",
        .caption = "進貨單資料列印",
        .numberCaption = "進貨單號",
        .kind = &purchases(),
        .report = [](Document document, Prices prices) { return matrixReport("rpinp", std::move(document), prices); }});
    // Differs from the purchase matrix in its kind and layout, and in not offering a print without
    // prices.
    registerWindow(DocumentPrint{
        .name = "pinpbcolor",
        .caption = "進退單列印",
        .numberCaption = "進退單號",
        .kind = &purchaseReturns(),
        .report = [](Document document, Prices prices) { return matrixReport("rpinpb", std::move(document), prices); },
        .offersNoPrices = false});
    registerWindow(DocumentPrint{.name = "pprepo",
                                 .caption = "請購單列印",
                                 .numberCaption = "請購單號",
                                 .kind = &requisitions(),
                                 .report = requisitionReport,
                                 .offersNoPrices = false});
}

} // namespace zf

/*
 * Prints one quotation in a general layout or one with photographs. The window reads the document
 * by the key it was opened with, and quotationReport turns it into rows and named variables for
 * the report. Figures, terms and delivery address come from the quotation's header, whereas the
 * customer's name, telephone numbers and contact are looked up when printing, so a reprint can
 * show newer customer details than the first print did.
 */
#include "framework/report_window.h"
#include "sales/quotations/quotation.h"
#include "sales/windows.h"
#include "trade/printing/print_rows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// The values follow the position of the choices in layout_, which starts at 1: 一般 is 1 and 照片 is
// 2. Reordering either list alone would print the wrong layout.
enum class QuotationLayout { General = 1, Photographs };

Report quotationReport(Document quotation, QuotationLayout layout)
{
    // A reference into the document, which stays valid below because only the lines are moved out
    // of it.
    const Record& header = quotation.header;
    const Record customer = lookUp(ctm::ctmno, header[quot::ctmno]);
    Report report{.layout = layout == QuotationLayout::General ? "rpquot" : "rpquotf",
                  .rows = std::move(quotation.lines),
                  .variables = {{"cQuotno", header[quot::quotno]},
                                {"cCurtype", header[quot::curtype]},
                                {"nAmount", header[quot::amount]},
                                {"nTax", header[quot::tax]},
                                {"nTamount", header[quot::tamount]},
                                {"cRem", header[quot::rem]},
                                {"cVaidity", header[quot::vaidity]},
                                {"cSalesno", header[quot::salesno]},
                                {"cCtmno", header[quot::ctmno]},
                                {"dDatadate", header[quot::datadate]},
                                {"cPayment", header[quot::payment]},
                                {"cAddresss", header[quot::addresss]},
                                {"cSalesname", lookUp(sales::salesno, header[quot::salesno])[sales::salesname]},
                                {"cCtmname", customer[ctm::ctmname]},
                                {"cTel1", customer[ctm::tel1]},
                                {"cFax1", customer[ctm::fax1]},
                                {"cMobtel", customer[ctm::mobtel]},
                                {"cEmail", customer[ctm::email]},
                                {"cAddressc", customer[ctm::addressc]},
                                {"cAttention", customer[ctm::attention]}},
                  .master = header};
    // Variable names count from 1 but field offsets from 0: number 3 fills cUdfkey3 from
    // udfkey1.plus(2).
    for (int number = 1; number <= 5; ++number)
        report.variables["cUdfkey" + QString::number(number)] = header[quot::udfkey1.plus(number - 1)];
    if (layout == QuotationLayout::General) {
        // Only the general layout is filled up with rows. A negative setting is passed on as 0.
        const qint64 perPage = settings().number(param::quotationFillerLines).toInteger();
        padToPages(report.rows, perPage > 0 ? static_cast<int>(perPage) : 0);
    }
    return report;
}

class QuotationPrintWindow : public ReportWindow {
public:
    explicit QuotationPrintWindow(const Opening& opening) : ReportWindow(opening, "報價單列印選擇")
    {
        setBody(Column{Row{number_, Stretch{}}, Row{layout_, Stretch{}}});
    }

private:
    void run(const Output& output) override
    {
        // Read afresh from the database key, not from the input, which is read-only and merely
        // shows that key. A key without a stored quotation ends in the message, and no report is
        // run.
        Document quotation = quotations().read(opening().key);
        if (quotation.header.isStored())
            runReport(quotationReport(std::move(quotation), QuotationLayout{layout_.integer()}), output);
        else
            msgbox("S 無資料");
    }

    Input& number_ = input("fgetkey1", "報價單號", {quot::quotno.type, opening().key}).readOnly();
    Input& layout_ = options("opkey1", "報表格式", {"一般", "照片"}, {type::integer(), 1});
};

} // namespace

void selling::registerQuotationPrints()
{
    registerWindow<QuotationPrintWindow>("pquot", sampleDocument(quotations()));
}

} // namespace zf

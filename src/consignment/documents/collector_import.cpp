/*
 * Replaces a consignment sale's lines with lines built from a collector text file. The window
 * takes a SaleImport from its opening, confirms any overwrite and picks the file, then
 * importedSaleLines reads and prices it. The result travels back through the lines pointer, not
 * through the window's outcome.
 */
#include "consignment/documents/collector_import.h"

#include "consignment/documents/line_pricing.h"
#include "consignment/windows.h"
#include "core/big5.h"
#include "inventory/counts/collector.h"
#include "inventory/counts/collector_window.h"
#include "schema/views.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

class SaleImportWindow : public CollectorFileWindow {
public:
    explicit SaleImportWindow(const Opening& opening)
        : CollectorFileWindow(opening), sale_(opening.argumentAs<SaleImport>())
    {
    }

private:
    void importFile() override
    {
        // The pointer must be non-null and outlive the window, since the caller's own records are
        // edited in place.
        Records& lines = *sale_.lines;
        // Rows without a goods number don't count as data, so a sale of blank rows is replaced
        // without asking.
        if (std::ranges::any_of(lines, [](const Record& line) { return !isBlank(line[upoitem::goodno]); }) &&
            !confirm("Y此寄櫃單已有資料,是否刪除重新抓入"))
            return finish();
        const auto path = textFilePath();
        if (!path)
            return;
        if (!CollectorLayout::ofFirm().readsAnything()) {
            msgbox("S 參數寄櫃匯入檔案格式至少要選擇一個");
            return;
        }
        // Read whole before anything changes, so that a faulty file leaves the sale as it was.
        const Records imported = importedSaleLines(*path, sale_.customer, sale_.exchangeRate);
        lines.clear();
        lines.append(imported);
        finish(Outcome::chosen({}));
    }

    SaleImport sale_;
};

} // namespace

Records importedSaleLines(const QString& path, const QString& customer, Decimal exchangeRate)
{
    const ConsignmentPricing rule{.mode = settings().flag(param::consignmentSalePriceRule),
                                  .customer = customer,
                                  .history = &consignmentSaleHistory,
                                  .costAtRate = exchangeRate};
    Records lines(upoitem::table);
    for (const Reading& reading : readCollectorFile(CollectorLayout::ofFirm(), path)) {
        Record& line = lines.append()
                           .set(upoitem::line_no, lines.size())
                           .set(upoitem::goodno, reading.goodsCode)
                           .set(upoitem::tradeqty, reading.quantity)
                           .set(upoitem::stno, reading.warehouse);
        // The rule is handed only the line, so goods, quantity and warehouse are filled in first.
        rule.price(line);
    }
    return lines;
}

void consignment::registerCollectorImport()
{
    registerWindow<SaleImportWindow>("chkupiin");
}

} // namespace zf

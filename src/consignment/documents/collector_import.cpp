#include "consignment/documents/collector_import.h"

#include "consignment/documents/line_pricing.h"
#include "consignment/windows.h"
#include "core/big5.h"
#include "inventory/counts/collector.h"
#include "master/shapes/file_field.h"
#include "platform/paths.h"
#include "schema/views.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

class SaleImportWindow : public Window {
public:
    explicit SaleImportWindow(const Opening& opening)
        : Window(opening, {.caption = "盤點資料匯入"}), sale_(opening.argumentAs<SaleImport>())
    {
        path_.onEntered([this] {
            if (isBlank(path_.text()))
                path_.setValue(QString("C:\\TEMP\\"));
        });
        Button& import = button("importbtn", "匯入", [this] { importFile(); }).icon("import").key('I');
        Button& quit = button("quitbtn", "", [this] { finish(); }).icon("quit").tip("離開");
        setBody(Column{Group{Form{{withBrowseButton(path_, "*.*")}}}, Row{Stretch{}, import, quit}});
    }

private:
    void importFile()
    {
        Records& lines = *sale_.lines;
        if (std::ranges::any_of(lines, [](const Record& line) { return !isBlank(line[upoitem::goodno]); }) &&
            !confirm("Y此寄櫃單已有資料,是否刪除重新抓入"))
            return finish();
        const QString path = path_.text().trimmed();
        if (!path.toUpper().contains(".TXT")) {
            msgbox("S所選擇匯入的檔案,與選擇的標準型態不一致,無法匯入");
            return;
        }
        if (!CollectorLayout::ofFirm().readsAnything()) {
            msgbox("S 參數寄櫃匯入檔案格式至少要選擇一個");
            return;
        }
        // Read whole before anything changes, so that a faulty file leaves the sale as it was.
        const Records imported = importedSaleLines(resolvePath(path), sale_.customer, sale_.exchangeRate);
        lines.clear();
        lines.append(imported);
        finish(Outcome::chosen({}));
    }

    SaleImport sale_;
    Input& path_ = input("getkey1", "匯入檔案名稱", type::text(50));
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
        rule.price(line);
    }
    return lines;
}

void consignment::registerCollectorImport()
{
    registerWindow<SaleImportWindow>("chkupiin");
}

} // namespace zf

/*
 * Works out what a dispatch ticket needs before printing: the receipt printers that take it, and
 * the sale's lines merged into numbered rows. Lines are grouped in a map keyed on fixed-width
 * text, so the map's order becomes the row order. Line numbers and goods names are filled in after
 * the grouping, once for each row.
 */
#include "cashier/dispatch_ticket.h"

#include "core/big5.h"
#include "services/settings/settings.h"

#include <map>

namespace zf::cashier {
namespace {

struct PrinterSettings {
    const Parameter& name;
    const Parameter& copies;
    const Parameter& layout;
};

const PrinterSettings printerSettings[] = {
    {param::receiptPrinterName1, param::receiptCopies1, param::receiptLayout1},
    {param::receiptPrinterName2, param::receiptCopies2, param::receiptLayout2},
    {param::receiptPrinterName3, param::receiptCopies3, param::receiptLayout3},
    {param::receiptPrinterName4, param::receiptCopies4, param::receiptLayout4},
};

/// A layout setting never edited holds only noughts.
QString layoutOf(const QString& setting)
{
    // Only the first ten characters are tested, so a longer run of noughts counts as well; a
    // shorter one does not and is used as a layout name.
    return setting.left(10) == QString(10, '0') ? QString("rpoutfmtg") : setting.trimmed();
}

QString keyOf(const TicketLine& line)
{
    // Padding keeps the parts apart: code "A" with remark "B1" and code "AB" with remark "1" get
    // different keys. The price is aligned right with a fixed scale, so 9 sorts before 10 although
    // the keys are compared as text.
    return big5::padRight(line.goodsCode, 20) + big5::padRight(line.remark, 40) +
           big5::padLeft(line.price.toString(4), 14);
}

} // namespace

std::vector<TicketPrinter> ticketPrinters(const Settings& settings)
{
    std::vector<TicketPrinter> printers;
    for (const PrinterSettings& each : printerSettings) {
        const QString name = settings.text(each.name).trimmed();
        const int copies = settings.text(each.copies).trimmed().toInt();
        if (!name.isEmpty() && copies > 0)
            printers.push_back(
                {name, copies, layoutOf(settings.read(each.layout.string, each.layout.position, each.layout.width))});
    }
    return printers;
}

std::vector<TicketRow> ticketRows(const std::vector<TicketLine>& lines,
                                  const std::function<QString(const QString&)>& goodsName)
{
    std::map<QString, TicketRow, big5::Less> byKey;
    for (int index = 0; index < int(lines.size()); ++index) {
        const TicketLine& line = lines[index];
        // try_emplace leaves a row that is already there untouched, so firstLine stays that of the
        // first line. The new row carries no quantity because the next statement adds it for first
        // and repeated lines alike: 2 and then 3 give 5.
        auto [row, added] = byKey.try_emplace(
            keyOf(line),
            TicketRow{.firstLine = index, .goodsCode = line.goodsCode, .remark = line.remark, .price = line.price});
        row->second.quantity += line.quantity;
    }
    std::vector<TicketRow> rows;
    for (auto& [key, row] : byKey) {
        row.lineNo = int(rows.size()) + 1;
        row.goodsName = goodsName(row.goodsCode);
        rows.push_back(row);
    }
    return rows;
}

} // namespace zf::cashier

/*
 * Shows Qt's page setup dialog and turns what was chosen into a flat table of records, each with a
 * source, a name and a value. askPageSetup makes a printer for the one call, runs the dialog on it
 * and, once that is accepted, hands it to valuesOf. There the layout, the margins and the
 * printer's details are read first and then laid out in three groups named after Windows'
 * structures, each appended by list.
 */
#include "services/messages.h"
#include "services/reports/printers.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zf {
namespace {

constexpr TextField sourceField{"src", type::text(20)};
constexpr TextField nameField{"name", type::text(40)};
constexpr TextField valueField{"value", type::text(80)};

struct Entry {
    /// Empty when the label is English in both sets.
    QString chinese;
    QString english;
    Value value;
};

// Appends one row for each entry, in the order given, so the rows of one source stay together. An
// entry with an empty Chinese label is named by its English one alone; the others offer the
// Chinese with the English in brackets.
void list(Records& rows, const char* source, const std::vector<Entry>& entries)
{
    for (const auto& [chinese, english, value] : entries) {
        rows.append()
            .set(sourceField, source)
            .set(nameField, chinese.isEmpty() ? english : bilingual(chinese + u'(' + english + u')', english))
            .set(valueField, value.isNumber() ? value.toDecimal().toString(2) : value.toText());
    }
}

/// In the units, and with the codes, of Windows' own records; 0 for what Qt doesn't tell.
Records valuesOf(const QPrinter& printer)
{
    constexpr int deviceModeSize = 156;
    QPageLayout page = printer.pageLayout();
    // Margins come back in the layout's own unit, so this has to come before they are read.
    page.setUnits(QPageLayout::Millimeter);
    // Rounded rather than cut, so that 12.7 mm is 1270 even if the product falls a hair short of
    // it.
    const auto hundredths = [](double millimetres) { return qRound(millimetres * 100); };
    const auto tenths = [](double millimetres) { return qRound(millimetres * 10); };
    // This follows the orientation and the page size below doesn't: A4 on its side is 297 by 210
    // here, but 210 by 297 in upright.
    const QSizeF turned = page.fullRect().size();
    const QSizeF upright = page.pageSize().size(QPageSize::Millimeter);
    const QMarginsF least = page.minimumMargins();
    const QMarginsF margins = page.margins();
    const QPrinterInfo info(printer);

    Records rows({sourceField, nameField, valueField});
    // The paper's sides are rounded to hundredths and then divided, so 210 mm becomes 21000 and is
    // listed as 2100.
    list(rows, "PAGESETUPDLG",
         {{"紙張寬", "Paper width", Decimal(hundredths(turned.width())) / 10},
          {"紙張高", "Paper height", Decimal(hundredths(turned.height())) / 10},
          {"最小左邊界", "MinMargin left", hundredths(least.left())},
          {"最小上邊界", "MinMargin top", hundredths(least.top())},
          {"最小右邊界", "MinMargin right", hundredths(least.right())},
          {"最小下邊界", "MinMargin bottom", hundredths(least.bottom())},
          {"左邊界", "Margin left", hundredths(margins.left())},
          {"上編界", "Margin top", hundredths(margins.top())},
          {"右編界", "Margin right", hundredths(margins.right())},
          {"下編界", "Margin bottom", hundredths(margins.bottom())}});
    // The printer's name is cut to 32 characters in this group; the next one has it in full.
    list(rows, "DEVMODE",
         {{"印表機名稱", "Device name", printer.printerName().left(32)},
          {"紙張名稱", "Form name", page.pageSize().name()},
          {"驅動程式版本", "Driver version", 0},
          {{}, "DEVMODE structure size", deviceModeSize},
          {"方向性", "Orientation", page.orientation() == QPageLayout::Portrait ? 1 : 2},
          {"頁號", "Paper size", page.pageSize().windowsId()},
          {"紙張長", "Paper length", tenths(upright.height())},
          {"紙張寬", "Paper width", Decimal(tenths(upright.width())) / 10},
          {"度量", "Scale", 100},
          {"列印份數", "Copies", printer.copyCount()},
          {"預設來源", "Default source", static_cast<int>(printer.paperSource())},
          {"列印品質", "Print quality", printer.resolution()},
          {"Y解析度", "Y resolution", printer.resolution()},
          {"媒體", "Media type", 0},
          {{}, "Ditherting type", 0}});
    list(rows, "DEVNAMES",
         {{"驅動程式", "Device driver name", info.makeAndModel()},
          {"印表機名稱", "Device name", printer.printerName()},
          {"輸出埠", "Output port", info.location()},
          {"預設印表機", "The printer is default", info.isDefault() ? 1 : 0}});
    return rows;
}

} // namespace

std::optional<Records> askPageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    if (QPageSetupDialog(&printer, QApplication::activeWindow()).exec() != QDialog::Accepted)
        return {};
    return valuesOf(printer);
}

} // namespace zf

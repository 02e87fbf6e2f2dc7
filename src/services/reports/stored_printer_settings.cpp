/*
 * Brings the printer settings inside layout files into line with the current printer, or removes
 * them from the whole rpt folder. Both work on the layout's JSON and write a file back only when
 * it has a printer entry.
 */
#include "services/reports/stored_printer_settings.h"

#include "core/files.h"
#include "platform/paths.h"
#include "report/layout/layout_file.h"
#include "services/messages.h"
#include "services/reports/printers.h"
#include "services/settings/settings.h"

#include <QDir>
#include <QPrinter>

namespace zf {

void storePrinterSettings(const QString& layoutFile)
{
    if (!settings().on(param::writePaperSizeToLayouts))
        return;
    QJsonObject layout = report::readLayoutJson(layoutFile);
    QJsonObject stored = layout.value("printer").toObject();
    if (stored.isEmpty())
        return;

    const QPrinter& printer = currentPrinter();
    const QPageSize paper = printer.pageLayout().pageSize();
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const QJsonObject now{{"paperSize", paper.windowsId()},
                          {"paperWidth", size.width()},
                          {"paperLength", size.height()},
                          {"source", printer.paperSource()},
                          {"copies", std::max(printer.copyCount(), 1)}};
    // Only keys the layout already has are updated: one that stores just copies gets the new
    // number and no paper size.
    for (const QString& key : now.keys()) {
        if (stored.contains(key))
            stored[key] = now[key];
    }
    layout["printer"] = stored;
    writeFile(layoutFile, report::layoutText(layout));
}

QStringList clearStoredPrinterSettings()
{
    const QDir folder(resolvePath("rpt"));
    if (!folder.exists())
        return {"找不到資料夾 " + QDir::toNativeSeparators(folder.path())};

    QStringList failures;
    // Two passes, so that reports come first and the files starting with lp after them, each group
    // counted from 1.
    for (const bool labels : {false, true}) {
        int number = 0;
        for (const QFileInfo& file : folder.entryInfoList({"*.json"}, QDir::Files)) {
            if (file.fileName().startsWith("lp", Qt::CaseInsensitive) != labels)
                continue;
            msgbox(QString(labels ? "C整理標籤中...請稍候!%1" : "C整理報表中...請稍候!%1").arg(++number, 10));
            try {
                // take removes the entry and returns it, or Undefined when there was none, and
                // then the file is not rewritten.
                if (QJsonObject layout = report::readLayoutJson(file.filePath()); !layout.take("printer").isUndefined())
                    writeFile(file.filePath(), report::layoutText(layout));
            } catch (const Error& error) {
                // Caught inside the loop, so the remaining files are still handled.
                failures << error.message();
            }
        }
    }
    return failures;
}

} // namespace zf

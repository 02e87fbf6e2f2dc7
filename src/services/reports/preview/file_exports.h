#pragma once

#include "report/export/exports.h"

#include <QKeySequence>

class QWidget;

namespace zf {

/// A kind of file that the preview window turns a report into.
struct FileFormat {
    /// Also the name of its button.
    QString code;
    /// Its entry in the dialog's list.
    QString name;
    QString ending;
    QString icon;
    QString toolTip;
    /// Of its button in the preview's toolbar.
    QKeySequence key;
    QString hint;
    /// Null for pictures, which are one file to a page.
    void (*write)(const report::Document&, const QString& path, const report::PageDone&) = nullptr;
    /// A typed range is shown once more before the file is written.
    bool showsRange = true;
};

/// In the toolbar's order.
std::vector<FileFormat> fileFormats();

/// Asks for a name and the pages, and writes the file. Throws an Error that names the file.
void exportToFile(const report::Document& document, const FileFormat& format, QWidget* parent);

} // namespace zf

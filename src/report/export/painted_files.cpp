/*
 * Paints a document into a PDF built in memory, or one of its pages into a JPEG, and passes the
 * finished bytes to writeFile.
 */
#include "core/files.h"
#include "report/engine/painting.h"
#include "report/export/exports.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

namespace zf::report {

void exportPdf(const Document& document, const QString& path, const PageDone& onPage)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title);
    if (!paintPages(writer, document, onPage))
        throw Error("無法寫入檔案 " + QDir::toNativeSeparators(path));
    // Edits the bytes the writer left in `pdf`, so it belongs after painting and before writing.
    givePrintedTextBack(pdf, document);
    writeFile(path, pdf);
}

void exportJpg(const Document& document, int index, const QString& path)
{
    constexpr int dotsPerInch = 150;
    constexpr int quality = 80;
    writeFile(path, encoded(pageImage(document, index, dotsPerInch), "JPG", quality));
}

} // namespace zf::report

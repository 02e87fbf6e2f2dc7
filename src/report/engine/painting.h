#pragma once

#include "report/engine/document.h"

#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace zf::report {

/// Draws the page from the painter's origin; `scale` is the device's pixels to a millimetre.
void paintPage(QPainter& painter, const Document& document, const Page& page, double scale);

/// `index` counts from 0.
QImage pageImage(const Document& document, int index, int dotsPerInch = 110);

/// A picture or a barcode by itself, for the formats that cannot draw.
QImage markImage(const Document& document, const Mark& mark);
/// Null when the file is missing or no picture.
QImage pictureOf(const Document& document, const Mark& mark);
QByteArray encoded(const QImage& image, const char* format, int quality = -1);

/// Every page, on paper of its own size unless the document's printer settings name one. False when the device failed.
/// On a thread other than the windows', with fonts of its own (`Typeface::OfThisThread`).
[[nodiscard]] bool paintPages(QPagedPaintDevice& device, const Document& document,
                              const std::function<void()>& onPage = {});

} // namespace zf::report

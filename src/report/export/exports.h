#pragma once

#include "report/engine/document.h"

namespace zf::report {

// Each throws an Error that names the file, and then leaves an earlier file of that name as it was.

using PageDone = std::function<void()>;

void exportPdf(const Document& document, const QString& path, const PageDone& onPage = {});
/// A PDF that Qt painted `document` into, printed or exported, made to give back the text that was printed.
void givePrintedTextBack(QByteArray& pdf, const Document& document);
/// .xlsx: a sheet row for each printed line.
void exportWorkbook(const Document& document, const QString& path, const PageDone& onPage = {});
/// Rich text, which word processors open under the ending .doc too.
void exportWordDocument(const Document& document, const QString& path, const PageDone& onPage = {});
void exportHtml(const Document& document, const QString& path, const PageDone& onPage = {});
/// Big5, in columns.
void exportText(const Document& document, const QString& path, const PageDone& onPage = {});
/// `index` counts from 0.
void exportJpg(const Document& document, int index, const QString& path);

inline constexpr auto portableEnding = "ZFR";

/// The pages with their pictures, to be opened elsewhere: plain XML when the path ends in .xml, else packed.
void exportPortable(const Document& document, const QString& path, const PageDone& onPage = {});
Document openPortable(const QString& path);

} // namespace zf::report

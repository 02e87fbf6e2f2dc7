#pragma once

#include "framework/report_window.h"
#include "trade/rules/document_kind.h"

namespace zf {

enum class Prices { Printed, Zeroed };

/// The print window of one stored document, whose number is the opening's key.
struct DocumentPrint {
    QString name;
    QString caption;
    QString numberCaption;
    const DocumentKind* kind;
    std::function<Report(Document, Prices)> report;
    bool offersNoPrices = true;
    /// Beside "不印單價".
    QString noPricesNote = "(金額欄印0元)";
    /// "依項次排序", unticked at first: the lines as they were entered unless it is ticked.
    bool offersLineOrder = false;
    /// Makes the number typable, checked against the file and chosen from this list; a blank number prints nothing.
    const char* pickList = "";
};

void registerWindow(const DocumentPrint& print);

/// "不印單價", for a batch print's window.
Input& noPricesBox(Window& window);
Piece withZeroNote(Input& noPricesBox, const QString& note = "(金額欄印0元)");
Prices pricesOf(const Input& noPricesBox);

/// Prints each as a run of its own, until F4 or a failure stops it.
void printEach(const DocumentKind& kind, const Sql& condition, const std::function<Report(Document)>& report,
               const Output& output);

} // namespace zf

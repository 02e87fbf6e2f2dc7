#pragma once

#include "data/record.h"

namespace zf {

/// Where a handheld collector writes the goods code, the quantity and the warehouse of a reading, as the firm set it.
/// The consignment sale reads the same files.
struct CollectorLayout {
    struct Column {
        bool used = false;
        /// From 1, in Big5 bytes.
        int start = 0;
        int length = 0;
    };
    Column goods;
    Column quantity;
    Column warehouse;

    static CollectorLayout ofFirm();
    bool readsAnything() const { return goods.used || quantity.used || warehouse.used; }
    /// Why it cannot be used, or nothing.
    std::optional<QString> fault() const;
};

/// One line of a collector file. A column that is not used stays blank or 0.
struct Reading {
    QString goodsCode;
    Decimal quantity;
    QString warehouse;
};

/// Only the first 250 bytes of a line count. Throws an Error that says what in the line does not fit the layout.
Reading readCollectorLine(const CollectorLayout& layout, const QString& line);

/// Big5 or UTF-8. Throws an Error for the user, naming the line, when the file cannot be read, when a line does not fit
/// the layout, or when it holds a quantity that no count line could.
std::vector<Reading> readCollectorFile(const CollectorLayout& layout, const QString& path);

/// One count line for each goods and warehouse read, in that order, counted as the sum of its readings. A reading of
/// a barcode counts for its goods when the firm matches barcodes; the book quantity leaves out what the count of
/// `countNumber` has moved.
Records countLinesOfReadings(const std::vector<Reading>& readings, const QString& countNumber);

/// Puts the counted lines into a count's lines. Merging sets the figures of the first line of the same goods and
/// warehouse, or adds a line; it leaves the lines that the file does not mention.
enum class Arrival { Replace, Merge };
void takeCountedLines(Records& lines, const Records& counted, Arrival arrival);

} // namespace zf

#pragma once

#include <QString>

#include <optional>

namespace zf {

/// Pages are counted from 1. With a 0 at either end it means every page.
struct PageRange {
    int first = 0;
    int last = 0;

    friend bool operator==(const PageRange&, const PageRange&) = default;
};

/// "5-9" as it was typed: a missing number is 0, and nothing is swapped.
PageRange parsePageRange(const QString& text);
/// As the preview takes a typed range: from page 1 when there is no first, one page when there is no last, and in
/// order.
PageRange tidied(PageRange range);

/// `getppage`. Nothing when the printing is cancelled; else the numbers as they were typed, or 0 and 0 for all.
std::optional<PageRange> askPageRange(const QString& caption);
/// The same, but a typed range is tidied.
std::optional<PageRange> askTidyPageRange(const QString& caption);

/// `getpageno`, the older prompt: it cannot be cancelled, and puts a reversed range right with a message.
PageRange askPageNumbers(int pageCount);

} // namespace zf

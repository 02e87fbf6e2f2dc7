/*
 * Writes a filled Workbook through libxlsxwriter. save has the library build a draft in a
 * temporary folder, and the target is written from the draft's bytes once every step has
 * succeeded. Cells go through write, which picks the library call by the kind of value, and take
 * their formats from a Formats that gives equal styles one shared format. Rows and columns drop
 * from counting from 1 to the library's counting from 0 in save.
 */
#include "report/export/workbook.h"

#include "core/error.h"
#include "core/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace zf::report {
namespace {

// The most characters an .xlsx cell can hold. The library refuses a longer string, and save would
// then throw, so write cuts the text here.
constexpr int longestText = 32767;

// The formats belong to the workbook and are freed when it closes, so the pointers must not be
// used after that.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const Workbook::Style& style)
    {
        // Searched one by one, as Style can be compared for equality but has no order or hash.
        const auto found = std::ranges::find(known_, style, &Known::first);
        return found != known_.end() ? found->second : known_.emplace_back(style, make(style)).second;
    }

private:
    using Known = std::pair<Workbook::Style, lxw_format*>;

    lxw_format* make(const Workbook::Style& style) const
    {
        // Both tables follow the order of their enums, so a new enumerator needs its entry here.
        static constexpr std::array lines{LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
        static constexpr std::array aligns{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        const auto line = [](Workbook::Line kind) { return lines.at(static_cast<size_t>(kind)); };

        lxw_format* format = workbook_add_format(book_);
        if (!style.font.isEmpty())
            format_set_font_name(format, qUtf8Printable(style.font));
        // A smaller size, with 0 as the default, leaves the library's own.
        if (style.size >= 1)
            format_set_font_size(format, style.size);
        if (style.bold)
            format_set_bold(format);
        if (style.italic)
            format_set_italic(format);
        if (style.wrap)
            format_set_text_wrap(format);
        if (style.atTop)
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        // The library takes plain RGB, so the alpha byte is masked off: 0xFFDDEEFF becomes
        // 0xDDEEFF.
        if (style.fill)
            format_set_bg_color(format, style.fill & RGB_MASK);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, qUtf8Printable(style.numberFormat));
        format_set_align(format, aligns.at(static_cast<size_t>(style.align)));
        format_set_left(format, line(style.left));
        format_set_top(format, line(style.top));
        format_set_right(format, line(style.right));
        format_set_bottom(format, line(style.bottom));
        return format;
    }

    lxw_workbook* book_;
    std::vector<Known> known_;
};

lxw_error write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Workbook::Cell& cell, Formats& formats)
{
    // A date that is not valid falls through and is written as text.
    if (const QDate date = cell.value.kind() == Value::Kind::Date ? cell.value.toDate() : QDate(); date.isValid()) {
        // Changed in a copy, because the cell is const; the date format then gets an entry of its
        // own in `formats`.
        Workbook::Style style = cell.style;
        style.numberFormat = "yyyy/mm/dd";
        lxw_datetime day{date.year(), date.month(), date.day()};
        return worksheet_write_datetime(sheet, row, column, &day, formats.of(style));
    }
    lxw_format* format = formats.of(cell.style);
    if (cell.span > 1)
        worksheet_merge_range(sheet, row, column, row, column + cell.span - 1, "", format);
    if (cell.value.isNumber())
        return worksheet_write_number(sheet, row, column, cell.value.toDecimal().toDouble(), format);
    return worksheet_write_string(sheet, row, column, qUtf8Printable(cell.value.toText().left(longestText)), format);
}

} // namespace

void Workbook::save(const QString& path) const
{
    // Made aside, so that a failure leaves an earlier file whole.
    const QTemporaryDir folder;
    const QString draft = folder.filePath("book.xlsx");
    lxw_workbook* book = workbook_new(QFile::encodeName(draft));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    worksheet_gridlines(sheet, gridLines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    // One page wide, and as many pages tall as the rows need.
    worksheet_fit_to_pages(sheet, 1, 0);
    for (const auto& [column, width] : widths)
        worksheet_set_column(sheet, column - 1, column - 1, width, nullptr);

    Formats formats(book);
    bool whole = true;
    // &= does not short-circuit, so the remaining cells are still written after one fails.
    for (const auto& [place, cell] : cells)
        whole &= write(sheet, place.first - 1, place.second - 1, cell, formats) == LXW_NO_ERROR;
    // Closing comes first in the condition because it also frees the book, which has to happen
    // even when a cell failed.
    if (workbook_close(book) != LXW_NO_ERROR || !whole)
        throw Error("無法寫入檔案 " + QDir::toNativeSeparators(path));
    // Reads the draft while `folder` is alive, since its destructor deletes the folder.
    writeFile(path, readFile(draft));
}

} // namespace zf::report

/*
 * Reads a fixed-width, CSV or worksheet file into typed rows, given the fields that its columns
 * stand for. A reader for each format cuts the file into cells and passes them, with the row's
 * number, to a RowCollector, which checks and converts them. A row that does not fit ends the
 * reading with an Error, so the caller gets the rows of the whole file or none.
 */
#include "master/import/import_file.h"

#include "core/big5.h"
#include "core/error.h"
#include "core/files.h"
#include "platform/xls_reader.h"
#include "services/messages.h"

#include <QRegularExpression>

namespace zf {
namespace {

constexpr int memoWidth = 250;

[[noreturn]] void refuse(qsizetype row, const QString& reason)
{
    throw Error(QString("匯入檔第 %1 列%2").arg(row).arg(reason));
}

/// Turns the cells of each row into values.
class RowCollector {
public:
    explicit RowCollector(const std::vector<Field>& fields) : fields_(fields), rows_(Shape(fields)) {}

    void add(qsizetype number, const QStringList& cells)
    {
        progress_.advance();
        // A row may have fewer cells than there are fields, and the rest stay unset. It may have
        // more only if the extra cells are blank.
        const qsizetype used = std::min<qsizetype>(cells.size(), std::ssize(fields_));
        if (!std::all_of(cells.begin() + used, cells.end(), isBlank))
            refuse(number, "的資料多於所設定的欄位");
        // This follows the check for extra cells, so a row without a key is still refused when it
        // has data beyond the last field.
        if (cells.isEmpty() || isBlank(cells.first()))
            return;
        // Cut to fit, it might be the code of another row.
        if (big5::width(trimmedRight(cells.first())) > fields_.front().type.width)
            refuse(number, QString("的代號「%1」太長").arg(cells.first()));

        Record& row = rows_.append();
        try {
            for (int column = 0; column < used; ++column)
                row.setAt(column, valueOf(cells[column], fields_[column]));
        } catch (const Error& error) {
            // valueOf knows only the field, so the row number is put in front of its message here.
            refuse(number, ": " + error.message());
        }
    }

    Records take() { return std::move(rows_); }

private:
    static Value valueOf(const QString& cell, const Field& field)
    {
        if (field.type.kind == Value::Kind::Text)
            return field.type.width == 0 ? big5::left(cell, memoWidth) : cell;
        const QString text = cell.trimmed();
        // A blank cell gives an empty value, not an error and not zero.
        if (text.isEmpty())
            return {};
        if (field.type.kind == Value::Kind::Date) {
            if (const auto date = parseDate(text, DateStyle::YearFirst))
                return *date;
            throw Error(QString("欄位 %1 的「%2」不是日期").arg(field.nameText(), text));
        }
        if (const auto number = Decimal::parse(text))
            return *number;
        throw Error(QString("欄位 %1 的「%2」不是數字").arg(field.nameText(), text));
    }

    // A reference: the list of fields has to outlive the collector.
    const std::vector<Field>& fields_;
    Records rows_;
    Progress progress_{"讀取匯入檔"};
};

/// The file as text with plain line feeds.
QString textOfFile(const QString& path)
{
    QString text = big5::decodeFile(readFile(path));
    // Pairs go first; otherwise each "\r\n" would become two line feeds and the row numbers in
    // messages would be wrong.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');

    const auto foreign = std::ranges::find_if(std::as_const(text), [](QChar c) {
        return c == QChar::ReplacementCharacter || (c < u' ' && c != u'\n' && c != u'\t');
    });
    // The row is the number of line feeds before the character plus one: after two line feeds it
    // is row 3.
    if (foreign != text.cend())
        refuse(std::count(text.cbegin(), foreign, u'\n') + 1, "含有不是 Big5 文字的內容");
    return text;
}

void readFixedWidth(const QString& text, const std::vector<Field>& fields, RowCollector& rows)
{
    // Text that ends with a line feed gives an empty last line, which has no cells and so passes
    // the check for a cut-off file.
    const QStringList lines = text.split(u'\n');
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        QString rest = lines[number - 1];
        QStringList cells;
        for (auto field = fields.begin(); field != fields.end() && !rest.isEmpty(); ++field) {
            const int width = ImportColumn(*field).width;
            cells << big5::left(rest, width);
            rest.remove(0, cells.last().size());
            // A cell can come out short with text still following when a two-byte character lies
            // across the column's end: at width 5, three Chinese characters yield only two, which
            // are 4 wide.
            if (!rest.isEmpty() && big5::width(cells.last()) < width)
                refuse(number, QString("的欄位 %1 與設定的長度不符").arg(field->nameText()));
        }
        // Editors drop the blanks at the end of a line, but only a file that was cut off also lacks the line's end.
        if (number == lines.size() && !cells.isEmpty() && cells.size() < std::ssize(fields))
            refuse(number, "不完整");
        // What remains after the last field goes along as an extra cell, so that add refuses it
        // unless it is blank.
        rows.add(number, rest.isEmpty() ? cells : cells << rest);
    }
}

/// Takes one row off `text`. A value in quotes may hold commas, line ends and doubled quotes.
std::optional<QStringList> takeCsvRow(QStringView& text)
{
    QStringList cells{QString()};
    bool quoted = false;
    qsizetype at = 0;
    for (; at < text.size() && (quoted || text[at] != u'\n'); ++at) {
        // Within quotes a doubled quote must be tested before a closing one: "5"" pipe" in quotes
        // gives 5" pipe. A quote opens a quoted value only at the start of a cell; further on, as
        // in an unquoted 5", it is plain text.
        const QChar c = text[at];
        if (c == u'"' && quoted && text.sliced(at + 1).startsWith(u'"'))
            cells.last() += text[++at];
        else if (c == u'"' && (quoted || cells.last().isEmpty()))
            quoted = !quoted;
        else if (c == u',' && !quoted)
            cells.emplace_back();
        else
            cells.last() += c;
    }
    // Takes the line feed along with the row. Past the end, mid gives an empty view, which ends
    // the loop in readCsv. Quotes still open here mean that the text ran out within a value.
    text = text.mid(at + 1);
    return quoted ? std::nullopt : std::optional(cells);
}

void readCsv(QStringView text, qsizetype columnCount, RowCollector& rows)
{
    // The number counts rows, not lines, so after a quoted value with line ends it is lower than
    // the line number in an editor.
    for (qsizetype number = 1; !text.isEmpty(); ++number) {
        const auto cells = takeCsvRow(text);
        if (!cells)
            refuse(number, "的引號沒有結束");
        // An empty line still yields one blank cell, so it has to be passed over before the count
        // of cells is checked.
        if (number == 1 || std::ranges::all_of(*cells, isBlank))
            continue;
        if (cells->size() < columnCount)
            refuse(number, "的資料少於所設定的欄位");
        rows.add(number, *cells);
    }
}

void readWorksheet(const QList<QStringList>& sheet, const Field& key, RowCollector& rows)
{
    // The first row counts as headings when its first cell is the key's field name, in upper or
    // lower case, or ends in 代號 or 編號. Otherwise it is read as data.
    const QRegularExpression keyHeading("^" + key.nameText() + "$|[代編]號$",
                                        QRegularExpression::CaseInsensitiveOption);
    const bool hasHeadings = sheet.value(0).value(0).trimmed().contains(keyHeading);
    for (qsizetype index = hasHeadings ? 1 : 0; index < sheet.size(); ++index)
        rows.add(index + 1, sheet[index]);
}

} // namespace

// These widths are what the window shows and also where readFixedWidth cuts a line. Dates take 8,
// text without a width takes memoWidth, and a number without a width counts as an integer of 4.
ImportColumn::ImportColumn(const Field& field) : letter("N"), width(field.type.width), decimals(field.type.decimals)
{
    if (field.type.kind == Value::Kind::Text) {
        letter = "C";
        width = width > 0 ? width : memoWidth;
    } else if (field.type.kind == Value::Kind::Date) {
        letter = "D";
        width = 8;
    } else if (width == 0) {
        letter = "I";
        width = 4;
    }
}

Records readImportFile(const QString& path, ImportFormat format, const std::vector<Field>& fields)
{
    // The list must hold at least the key, because its first field is read without a check.
    RowCollector rows(fields);
    switch (format) {
    case ImportFormat::Text: readFixedWidth(textOfFile(path), fields, rows); break;
    case ImportFormat::Csv: readCsv(textOfFile(path), std::ssize(fields), rows); break;
    case ImportFormat::Xls: readWorksheet(readFirstWorksheet(path), fields.front(), rows); break;
    }
    return rows.take();
}

} // namespace zf

#include "services/reports/list/spreadsheet_list.h"

#include "core/big5.h"
#include "platform/desktop.h"
#include "services/messages.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "services/temporary.h"

#include <QScopeGuard>

namespace zf {
namespace {

using Style = report::Workbook::Style;
using Line = report::Workbook::Line;

constexpr double usualWidth = 8.38;
constexpr double hiddenWidth = 0.01;
constexpr int boxedRow = 2;
constexpr int wrappedWithoutLines = -99;
const QStringList fontNames{"標楷體", "新細明體", "GRAMAN"};

int numberIn(QStringView text)
{
    return static_cast<int>(Decimal::leading(text).toInteger());
}

/// 0 when the code's digit is none of 1 to 3.
int digitOf(const SheetFont& font, int place)
{
    const int digit = numberIn(font.code.mid(place, 1));
    return digit <= 3 ? digit : 0;
}

Style styleOf(int family, int weight, int size)
{
    return {.font = fontNames.at(family - 1),
            .size = static_cast<double>(size),
            .bold = weight == 2,
            .italic = weight == 3};
}

Style heading(int size, bool bold, report::Align align = report::Align::Center)
{
    return {.font = fontNames.first(), .size = static_cast<double>(size), .bold = bold, .align = align};
}

void drawBorders(Style& style, int type, bool isFirst, bool isLast)
{
    const auto draw = [](Line& edge, bool wanted) { edge = wanted ? Line::Thin : edge; };
    const bool betweenColumns = type == 1 || type == 3;
    const bool aroundRow = type >= 2 && type <= 4;
    draw(style.left, betweenColumns || (type == boxedRow && isFirst));
    draw(style.right, betweenColumns || (type == boxedRow && isLast));
    draw(style.top, aroundRow || type == 7);
    draw(style.bottom, aroundRow || type == 8);
}

} // namespace

std::optional<SheetColumn> SheetColumn::parse(const QString& spec)
{
    constexpr int commas = 7;
    constexpr int captionStart = 18;
    if (spec.count(u',') < commas)
        return {};
    return SheetColumn{.caption = spec.section(u',', 0, commas - 1).mid(captionStart),
                       .field = spec.section(u',', commas),
                       .width = Decimal::leading(spec.mid(4, 4)).toDouble(),
                       .kind = spec[0],
                       .decimals = numberIn(spec.mid(2, 1)),
                       .font = {spec.mid(9, 2), numberIn(spec.mid(12, 2))},
                       .spacing = numberIn(spec.mid(15, 2))};
}

SpreadsheetList::SpreadsheetList(ListDefinition list, report::Source source)
    : definition(std::move(list)), source_(std::move(source))
{
    state.groupSums.resize(definition.columns.size());
    state.sums.resize(definition.columns.size());
    book.gridLines = false;
    for (int number = 1; const SheetColumn& column : definition.columns)
        book.widths[number++] = column.kind == u'X' ? hiddenWidth : column.width > 0 ? column.width : usualWidth;
}

void SpreadsheetList::call(const ListHook& hook)
{
    if (hook)
        hook(*this);
}

Value SpreadsheetList::evaluate(const QString& expression)
{
    report::Expression& parsed = expressions_[expression];
    if (!parsed)
        parsed = report::parseExpression(expression);
    const Value value = evaluator_.value(parsed, {state.current, {0, source_.rows.size()}});
    if (!evaluator_.unsetNames().isEmpty())
        throw Error("沒有這個欄位或變數: " + *evaluator_.unsetNames().begin());
    return value;
}

void SpreadsheetList::run()
{
    const QString notice =
        bilingual("C MS.Excel資料轉檔中,請稍待...........", "C MS.Excel please wait for data conversion....");
    msgbox(notice);
    const auto done = qScopeGuard(clearNotice);
    Progress progress(notice.sliced(2), source_.rows.size());

    const bool isGrouped = definition.groupedColumns > 0 && columnCount() > 0;
    Value groupValue = isGrouped ? evaluate(definition.columns.front().field) : Value();
    writeTitle();
    while (state.current < source_.rows.size() && !state.stopping) {
        if (!isBlank(definition.stopWhen) && !evaluate(definition.stopWhen).isEmpty())
            break;
        writeCurrentRow();
        ++state.current;
        if (isGrouped)
            closeGroupIfEnded(groupValue);
        progress.advance();
    }
    finish();
}

void SpreadsheetList::writeCurrentRow()
{
    ++state.count;
    ++state.countInGroup;
    state.rowText = "#";
    for (int number = 1; const SheetColumn& column : definition.columns) {
        const bool repeats = number++ <= definition.groupedColumns && !state.beginsGroup;
        state.rowText += QString("%1,%2,%3#")
                             .arg(column.font.code, 2)
                             .arg(column.font.size, 2, 10, QChar(u'0'))
                             .arg(repeats ? "NULL" : column.field);
    }
    call(definition.beforeRow);
    writeRow(state.rowText, definition.lineType, columnCount());
    call(definition.afterRow);

    for (size_t index = 0; index < definition.columns.size(); ++index) {
        if (const SheetColumn& column = definition.columns[index]; column.isSummed()) {
            const Decimal amount = evaluate(column.field).toDecimal().rounded(column.decimals);
            state.groupSums[index] += amount;
            state.sums[index] += amount;
        }
    }
}

void SpreadsheetList::closeGroupIfEnded(Value& groupValue)
{
    const Value next = evaluate(definition.columns.front().field);
    if (state.current < source_.rows.size() && next == groupValue) {
        state.beginsGroup = false;
        return;
    }
    ++state.groupsClosed;
    call(definition.afterGroup);
    groupValue = next;
    state.beginsGroup = true;
    state.countInGroup = 0;
    std::ranges::fill(state.groupSums, 0);
}

void SpreadsheetList::finish()
{
    call(definition.atEnd);
    const QString path = temporaryFile(".xlsx");
    book.save(path);
    desktop().openDocument(path);
}

void SpreadsheetList::writeLine(int column, const QString& text, Style style)
{
    book.at(state.row++, std::max(column, 1)) = {text, std::move(style)};
    ++state.rowsSinceTitle;
}

void SpreadsheetList::writeTitle()
{
    state.rowsSinceTitle = 0;
    if (definition.inPlaceOfFirm)
        call(definition.inPlaceOfFirm);
    else
        writeFirm();

    if (definition.inPlaceOfTitle)
        call(definition.inPlaceOfTitle);
    else
        writeLine(definition.titleColumn, definition.title, heading(14, true));

    for (const QString& line : definition.headLines) {
        Style style = heading(11, false, report::Align::ByKind);
        style.numberFormat = "@";
        style.wrap = line.startsWith(u'!');
        writeLine(1, line.sliced(style.wrap), style);
    }
    if (definition.headLines.isEmpty())
        call(definition.inPlaceOfHeadLines);

    if (definition.hasCaptions)
        writeCaptions();
    else
        call(definition.inPlaceOfCaptions);
}

void SpreadsheetList::writeFirm()
{
    const auto firms = [](const Global& global) { return settings().text(global).trimmed(); };
    writeLine(definition.titleColumn, firms(setting::companyName), heading(18, true));
    if (const QString address = firms(setting::companyAddress); !address.isEmpty()) {
        writeLine(definition.titleColumn,
                  address + "     TEL:" + firms(setting::companyTelephone) + "     FAX:" + firms(setting::companyFax),
                  heading(9, false));
    }
    writeLine(1, "列印日期:" + formatDate(workingDate()) + "/頁次:" + QString::number(state.page),
              heading(10, false, report::Align::ByKind));
}

void SpreadsheetList::writeCaptions()
{
    for (int number = 1; const SheetColumn& column : definition.columns) {
        const SheetFont& font = column.font;
        Style style = styleOf(std::max(digitOf(font, 0), 1), digitOf(font, 1), font.size > 0 ? font.size : 11);
        style.top = style.bottom = Line::Medium;
        style.left = style.right = Line::Thin;
        book.at(state.row, number++) = {column.caption, style};
    }
    ++state.row;
    ++state.rowsSinceTitle;
}

SheetCell SpreadsheetList::parseCell(const QString& text)
{
    if (text == "@")
        return {.bare = true};
    SheetCell cell{.font = {text.left(2), numberIn(text.mid(3, 2))}};
    const QString value = text.mid(6);
    if (value.startsWith(u'$'))
        cell.value = Decimal::leading(value.sliced(1).trimmed());
    else if (value.startsWith(u'@'))
        cell.value = value.sliced(1);
    else if (value.startsWith(u'!'))
        cell.value = parseDate(value.sliced(1), source_.dateStyle).value_or(QDate());
    else if (value != "NULL")
        cell.value = evaluate(value);
    return cell;
}

void SpreadsheetList::writeRow(const QString& text, int lineType, int columnCount)
{
    std::vector<SheetCell> cells;
    for (const QString& cell : text.split(u'#').mid(1, std::max(columnCount, 0))) {
        if (cell.isEmpty())
            break;
        cells.push_back(parseCell(cell));
    }
    writeRow(cells, lineType, columnCount);
}

void SpreadsheetList::writeRow(const std::vector<SheetCell>& cells, int lineType, int columnCount)
{
    for (int column = 1; column <= std::min(columnCount, static_cast<int>(cells.size())); ++column) {
        const SheetCell& cell = cells[column - 1];
        report::Workbook::Cell& written = book.at(state.row, column);
        if (cell.value) {
            if (digitOf(cell.font, 0) && digitOf(cell.font, 1))
                written.style = styleOf(digitOf(cell.font, 0), digitOf(cell.font, 1), cell.font.size);
            written.value = *cell.value;
            written.style.numberFormat = cell.value->kind() == Value::Kind::Text ? "@" : "";
        }
        written.style.wrap = written.style.atTop = lineType < 0 && !cell.bare;
        if (lineType == 0 || lineType == wrappedWithoutLines)
            continue;
        drawBorders(written.style, std::abs(lineType), column == 1, column == columnCount);
        if (column == columnCount) // Keeps a long text from running over the last line.
            book.at(state.row, column + 1).value = " ";
    }
    ++state.row;
    ++state.rowsSinceTitle;
}

std::vector<SheetCell> SpreadsheetList::sumCells(const std::vector<Decimal>& sums) const
{
    std::vector<SheetCell> cells;
    for (size_t index = 0; const SheetColumn& column : definition.columns) {
        const Decimal sum = sums[index++].rounded(column.decimals);
        cells.push_back({column.isSummed() ? std::optional<Value>(sum) : std::nullopt, column.font});
    }
    cells.resize(std::max<size_t>(cells.size(), 2));
    return cells;
}

void SpreadsheetList::writeSubtotal()
{
    std::vector<SheetCell> cells = sumCells(state.groupSums);
    cells[0] = {.bare = true};
    cells[1].value = bilingual("小計:共%1 筆", "Subtotal:%1 records").arg(state.countInGroup, 4);
    writeRow(cells, definition.lineType == 0 ? 0 : boxedRow, columnCount());
}

void SpreadsheetList::writeTotal()
{
    std::vector<SheetCell> cells = sumCells(state.sums);
    cells[0].value = bilingual("總計:共%1 筆", "Total:%1 records").arg(state.count, 4);
    writeRow(cells, boxedRow, columnCount());
}

} // namespace zf

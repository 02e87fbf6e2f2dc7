/*
 * Turns a handheld collector's text file into stock count lines. The layout comes from the firm's
 * settings and can be checked with fault() before it is used; readCollectorFile then cuts the file
 * into readings, countLinesOfReadings sums them by goods and warehouse and compares the sums with
 * the book stock, and takeCountedLines puts the result into a count. Bad input ends in an Error
 * before that last step, which is the only one that changes the count's lines.
 */
#include "inventory/counts/collector.h"

#include "core/big5.h"
#include "core/files.h"
#include "inventory/counts/stock_count.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <QRegularExpression>

namespace zf {
namespace {

constexpr int readWidth = 250;
/// `factqty` of the import holds no more.
const Decimal largestCount = *Decimal::parse(u"99999.9999");

CollectorLayout::Column columnOf(const YesNo& used, const Parameter& start, const Parameter& length)
{
    return {settings().on(used), static_cast<int>(settings().number(start).toInteger()),
            static_cast<int>(settings().number(length).toInteger())};
}

QString cut(const QString& line, const CollectorLayout::Column& column)
{
    return column.used ? big5::mid(line, column.start, column.length).trimmed() : QString();
}

/// A sign, digits and at most one point; blank reads as 0. A collector writes nothing else there, so "1,000", "1e3"
/// or a full-width digit means that the layout does not fit the file.
Decimal quantityOf(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)$)");
    // The pattern below needs at least one digit, so blank has to be answered before it.
    if (text.isEmpty())
        return {};
    if (const auto quantity = Decimal::parse(text); quantity && number.match(text).hasMatch())
        return *quantity;
    throw Error(QString("的數量「%1」不是數字").arg(text));
}

QString goodsOfReading(const QString& read)
{
    const QString code = big5::left(read, 20);
    if (!settings().on(param::labelsCarryBarcode))
        return code;
    // The first row wins when the reading is the code of one goods and the barcode of another.
    // With no match the code itself goes on, so an unknown goods still gets its count line.
    const Record goods = db().first(goods::table, goods::goodno == code || goods::gbarcode == big5::left(read, 25),
                                    rowIdOf(goods::table));
    return goods.isStored() ? goods[goods::goodno] : code;
}

} // namespace

CollectorLayout CollectorLayout::ofFirm()
{
    return {columnOf(param::collectorHasGoods, param::collectorGoodsStart, param::collectorGoodsLength),
            columnOf(param::collectorHasQuantity, param::collectorQuantityStart, param::collectorQuantityLength),
            columnOf(param::collectorHasWarehouse, param::collectorWarehouseStart, param::collectorWarehouseLength)};
}

std::optional<QString> CollectorLayout::fault() const
{
    if (!readsAnything())
        return "S 參數匯入檔案格式至少要選擇一個";
    for (const Column* column : {&goods, &quantity, &warehouse}) {
        // The last byte of a column is start + length - 1. Start 241 with length 10 ends at 250
        // and passes; start 242 gives 252, above 251, and is refused.
        if (column->used && (column->start < 1 || column->length < 1 || column->start + column->length > readWidth + 1))
            return "S 參數匯入檔案格式的起始位置或擷取字元個數不正確,請檢查";
    }
    return std::nullopt;
}

Reading readCollectorLine(const CollectorLayout& layout, const QString& line)
{
    // Cutting comes first, so control characters beyond the width do not matter; a tab within it
    // is refused.
    const QString read = big5::left(line, readWidth);
    // Bytes of another file, or of another code page, which would make goods codes that nobody typed.
    if (std::ranges::any_of(read, [](QChar c) { return c < u' ' || c == u'\x7F' || c == QChar::ReplacementCharacter; }))
        throw Error("含有不是 Big5 文字的內容");
    // The import keeps three decimals of a reading.
    const Decimal quantity = layout.quantity.used ? quantityOf(cut(read, layout.quantity)).rounded(3) : Decimal();
    return {cut(read, layout.goods), quantity, cut(read, layout.warehouse)};
}

std::vector<Reading> readCollectorFile(const CollectorLayout& layout, const QString& path)
{
    const auto refuse = [](qsizetype number, const QString& reason) {
        return Error(QString("匯入檔案第%1行%2,無法匯入").arg(number).arg(reason));
    };
    // CRLF goes first, or it would turn into two line breaks. One empty piece after the last break
    // is dropped; a blank line further up stays and is read like the others.
    QStringList lines = big5::decodeFile(readFile(path)).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    std::vector<Reading> readings;
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        try {
            readings.push_back(readCollectorLine(layout, lines[number - 1]));
        } catch (const Error& error) {
            throw refuse(number, error.message());
        }
        // This stands outside the try, so its message is not wrapped in a second line number. With
        // three decimals left, 99999.999 is the highest quantity that passes.
        if (readings.back().quantity.abs() > largestCount)
            throw refuse(number, "的數量超過99999.9999");
    }
    return readings;
}

Records countLinesOfReadings(const std::vector<Reading>& readings, const QString& countNumber)
{
    // Its order is also the order of the count lines. Codes that big5::compare finds equal share
    // one total.
    struct Key {
        QString goods;
        QString warehouse;
        bool operator<(const Key& other) const
        {
            const int byGoods = big5::compare(goods, other.goods);
            return byGoods != 0 ? byGoods < 0 : big5::compare(warehouse, other.warehouse) < 0;
        }
    };
    std::map<Key, Decimal> counted;
    for (const Reading& reading : readings)
        counted[{goodsOfReading(reading.goodsCode), big5::left(reading.warehouse, 10)}] += reading.quantity;

    Records lines(sgitem::table);
    for (const auto& [key, total] : counted) {
        // The sum needs its own check: two readings of 60000 each pass, but their 120000 does not
        // fit.
        if (total.abs() > largestCount)
            throw Error(QString("貨品%1的盤點總數超過99999.9999,無法匯入").arg(key.goods));
        const Decimal book = bookQuantity(key.warehouse, key.goods, countNumber);
        // addCountLine starts with the book quantity as counted and no difference; both are
        // overwritten. Counted 12 against a book of 10 gives 2.
        addCountLine(lines, key.goods, key.warehouse, book)
            .set(sgitem::factqty, total)
            .set(sgitem::tradeqty, total - book)
            .set(sgitem::cost, lookUp(goods::goodno, key.goods)[goods::cost].rounded(priceDecimals()));
    }
    lines.renumber(sgitem::pkno);
    return lines;
}

void takeCountedLines(Records& lines, const Records& counted, Arrival arrival)
{
    if (arrival == Arrival::Replace) {
        lines.clear();
        lines.append(counted);
        return;
    }
    const std::vector<Field> figures{sgitem::factqty, sgitem::baseqty, sgitem::tradeqty, sgitem::cost};
    for (const Record& row : counted) {
        const auto same = std::ranges::find_if(lines, [&row](const Record& line) {
            return line[sgitem::goodno] == row[sgitem::goodno] && line[sgitem::stno] == row[sgitem::stno];
        });
        // A line that is found keeps its number, as pkno is not among the figures. A new one gets
        // 0, which the count window takes as not yet numbered.
        if (same != lines.end())
            same->assign(row, figures);
        else
            lines.append(row).set(sgitem::pkno, 0);
    }
}

} // namespace zf

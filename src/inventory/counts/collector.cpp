#include "inventory/counts/collector.h"

#include "core/big5.h"
#include "inventory/counts/stock_count.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

#include <QFile>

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

/// Blanks, a sign, digits and one point; whatever follows is ignored.
Decimal quantityOf(const QString& text)
{
    qsizetype end = 0;
    bool point = false;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && (text[end].isDigit() || (text[end] == u'.' && !point))) {
        point = point || text[end] == u'.';
        ++end;
    }
    return Decimal::parse(text.left(end)).value_or(0);
}

QString goodsOfReading(const QString& read)
{
    const QString code = big5::left(read, 20);
    if (!settings().on(param::labelsCarryBarcode))
        return code;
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
        if (column->used && (column->start < 1 || column->length < 1 || column->start + column->length > readWidth + 1))
            return "S 參數匯入檔案格式的起始位置或擷取字元個數不正確,請檢查";
    }
    return std::nullopt;
}

Reading readCollectorLine(const CollectorLayout& layout, const QString& line)
{
    const QString read = big5::left(line, readWidth);
    // The import keeps three decimals of a reading.
    const Decimal quantity = layout.quantity.used ? quantityOf(cut(read, layout.quantity)).rounded(3) : Decimal();
    return {cut(read, layout.goods), quantity, cut(read, layout.warehouse)};
}

std::vector<Reading> readCollectorFile(const CollectorLayout& layout, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("無法讀取匯入檔案 " + path);
    std::vector<Reading> readings;
    for (int number = 1; !file.atEnd(); ++number) {
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        const Reading reading = readCollectorLine(layout, big5::decode(bytes));
        if (reading.quantity.abs() > largestCount)
            throw Error(QString("匯入檔案第%1行的數量超過99999.9999,無法匯入").arg(number));
        readings.push_back(reading);
    }
    return readings;
}

Records countLinesOfReadings(const std::vector<Reading>& readings, const QString& countNumber)
{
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
        if (total.abs() > largestCount)
            throw Error(QString("貨品%1的盤點總數超過99999.9999,無法匯入").arg(key.goods));
        const Decimal book = bookQuantity(key.warehouse, key.goods, countNumber);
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
        if (same != lines.end())
            same->assign(row, figures);
        else
            lines.append(row).set(sgitem::pkno, 0);
    }
}

} // namespace zf

/*
 * Creates the goods that the sample documents trade in, and draws pictures for some of them.
 * addGoods() first stores sizes and colours, then expands each Style into a goods group with a
 * line for each colour and size, adds the accessories, and last gives every goods row a barcode.
 * addGoodsPhotos() is a separate step that reads the stored goods back, writes a JPG for each
 * chosen one and records its path.
 */
#include "core/error.h"
#include "core/mask.h"
#include "master/groups/colours.h"
#include "master/groups/goods_group.h"
#include "master/groups/matrix.h"
#include "master/groups/sizes.h"
#include "platform/paths.h"
#include "sample/firm.h"
#include "sample/subjects.h"
#include "schema/views.h"

#include <QPainter>

namespace zf::sample {
namespace {

// What addGroup() needs to make a whole goods group; sizeGroup must name one of the groups that
// addSizesAndColours() stores, since the sizes are read from there.
struct Style {
    QString code;
    QString name;
    QString kind;
    QString unit;
    QString supplier;
    QString sizeGroup;
    QStringList colours;
    Decimal price;
    Decimal cost;
};

void addSizesAndColours()
{
    Cursor groups(views::sizegroup_v);
    for (const auto& [code, sizes] : std::vector<std::pair<QString, QStringList>>{
             {"TOP", {"S", "M", "L", "XL"}}, {"WAIST", {"28", "30", "32", "34"}}, {"LADY", {"S", "M", "L"}}}) {
        Record& group = groups.append().set(sizegroup::sgroupno, code);
        // The sizes go into consecutive columns from size1 on, so TOP fills four of them and LADY
        // three.
        for (int position = 0; position < sizes.size(); ++position)
            group.set(sizegroup::size1.plus(position), sizes[position]);
    }
    // The loop above does not set sizelist, yet addGroup() reads it from the database and splits
    // it at commas. The groups must therefore be completed and committed before the first goods
    // group is made.
    completeSizeGroups(groups, groups[0]);
    groups.commit();

    addRows(scolor::table, {scolor::colorno, scolor::cspec},
            {{"WH", "白色"},
             {"BK", "黑色"},
             {"GY", "灰色"},
             {"NV", "深藍"},
             {"BL", "淺藍"},
             {"RD", "紅色"},
             {"PK", "粉紅"},
             {"GN", "墨綠"},
             {"KH", "卡其"},
             {"BE", "米色"},
             {"YL", "芥黃"}});
    finishSavingColours();
}

/// An EAN-13 of the range that is free for use inside a firm.
QString barcode(int serial)
{
    const QString digits = "200" + zeroPadded(serial, 9);
    int sum = 0;
    // The weights alternate 1 and 3 from the left. Serial 1 gives the digits 200000000001, whose
    // sum is 2 + 3 = 5, so the check digit is 5 and the code 2000000000015.
    for (int index = 0; index < digits.size(); ++index)
        sum += digits[index].digitValue() * (index % 2 == 0 ? 1 : 3);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten, which keeps
    // the check to one digit.
    return digits + QString::number((10 - sum % 10) % 10);
}

Record pricesOf(const Style& style)
{
    Record prices(goods::table);
    prices.set(goods::listprice, style.price).set(goods::cost, style.cost).set(goods::scost, style.cost);
    // The five price levels are 90, 85, 80, 75 and 70 percent of the list price: a price of 490
    // gives 441 at the first level and 343 at the last.
    for (int level = 0; level < 5; ++level)
        prices.set(goods::listprice1.plus(level), (style.price * (90 - 5 * level) / 100).rounded());
    return prices.set(goods::safeqty, 5);
}

void addGroup(const Style& style)
{
    Record group(gitem::table);
    group.set(gitem::gitemno, style.code).set(gitem::gname, style.name).set(gitem::kindno, style.kind);
    group.set(gitem::unit, style.unit).set(gitem::supno, style.supplier).set(gitem::sgroupno, style.sizeGroup);
    group.set(gitem::model, "青禾").set(gitem::size1, "春夏").set(gitem::datadate, QDate(2024, 2, 19));

    std::vector<MatrixCell> cells;
    // Cells are gathered colour by colour, so three colours in a group of four sizes make twelve
    // cells, the first four all of the first colour.
    for (const QString& colour : style.colours) {
        for (const QString& size : db().find(sizegroup::sgroupno, style.sizeGroup)[sizegroup::sizelist].split(u','))
            cells.push_back({colour, size});
    }
    Records lines{Shape(goods::table)};
    addGroupLines(lines, cells, pricesOf(style));
    // A fault comes back as text and an empty text means success. Throwing here keeps the inserts
    // below from running for a faulty group.
    if (const QString fault = completeGroupLines(group, lines); !fault.isEmpty())
        throw Error(fault);

    db().insert(gitem::table, group);
    for (Record& line : lines)
        db().insert(goods::table, line);
}

// clang-format off
void addAccessories()
{
    using namespace goods;
    // Each accessory is its own group, with the same code in goodno and gitemno. Rows that end
    // after gw leave punit1, pquan1 and packing unset.
    addRows(table, {goodno, gitemno, goodname, spec, kindno, unit, supno, listprice, cost, scost, safeqty, stocks,
                    gw, punit1, pquan1, packing}, {
        {"AC001", "AC001", "純棉短襪", "22-26cm", "配件", "雙", "V004", 80, 32, 32, 60, "A-01", 0.05_d, "打", 12, "12雙一包"},
        {"AC002", "AC002", "毛巾底運動襪", "24-28cm", "配件", "雙", "V004", 120, 48.5_d, 48, 36, "A-02", 0.08_d, "打", 12, "12雙一包"},
        {"AC003", "AC003", "牛皮編織腰帶", "寬3cm", "配件", "條", "V003", 690, 280, 280, 10, "B-01", 0.25_d},
        {"AC004", "AC004", "亞麻圍巾", "180x60cm", "配件", "條", "V002", 580, 215, 215, 10, "B-02", 0.2_d},
        {"AC005", "AC005", "帆布托特包", "38x34cm", "配件", "個", "V002", 450, 160, 160, 20, "C-01", 0.45_d, "箱", 50, "50個一箱"},
        {"AC006", "AC006", "水洗棒球帽", "可調式", "配件", "個", "V003", 390, 135, 135, 12, "C-02", 0.12_d},
    });
}
// clang-format on

/// By the colour part of a group's goods code; the accessories are of undyed fibre.
QColor colourOf(const QString& goodno)
{
    static const std::map<QString, QColor> colours{
        {"WH", QColor(0xf7f7f2)}, {"BK", QColor(0x2a2a2a)}, {"NV", QColor(0x1f2d52)}};
    // Section 1 of TS101-WH-S is WH. A code without a hyphen, such as AC001, has no such section
    // and falls through to the default brown.
    const auto found = colours.find(goodno.section(u'-', 1, 1));
    return found != colours.end() ? found->second : QColor(0xb39067);
}

QString photoPath(const Record& item)
{
    // The same relative path is stored in photopath and passed to resolvePath() for writing, so
    // the record and the file cannot drift apart.
    return "jpg\\" + item[goods::goodno] + ".jpg";
}

QImage photoOf(const Record& item)
{
    // Not square, so that a print that stretches it shows.
    QImage photo(480, 360, QImage::Format_RGB32);
    photo.fill(QColor(0xe8e5df));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x857f73), 4));
    painter.setBrush(colourOf(item[goods::goodno]));
    painter.drawRoundedRect(QRectF(150, 40, 180, 200), 28, 28);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(QColor(0x303030));
    painter.drawText(QRectF(0, 256, 480, 80), Qt::AlignCenter, item[goods::goodname]);
    return photo;
}

} // namespace

void addGoods()
{
    addSizesAndColours();
    addGroup({"TS101", "圓領純棉T恤", "上衣", "件", "V001", "TOP", {"WH", "BK", "NV"}, 490, 180});
    addGroup({"SH201", "牛津長袖襯衫", "上衣", "件", "V003", "TOP", {"WH", "BL"}, 980, 390});
    addGroup({"JN301", "直筒牛仔褲", "褲裝", "條", "V002", "WAIST", {"NV", "BK"}, 1480, 620});
    addGroup({"DR401", "亞麻綁帶洋裝", "洋裝", "件", "V003", "LADY", {"BE", "GN"}, 1880, 760});
    addGroup({"JK501", "輕量防風外套", "外套", "件", "V001", "TOP", {"KH", "BK"}, 2280, 950});
    addAccessories();

    // The barcode is made from the row's id, which exists only once the row is stored, hence a
    // second pass over all goods.
    for (const Record& row : db().select(goods::table))
        db().update(goods::table, row, Record(row).set(goods::gbarcode, barcode(static_cast<int>(row.id()))));
}

void addGoodsPhotos()
{
    const Records items = db().select(goods::table, goods::gitemno == "TS101" || goods::kindno == "配件");
    // All pictures are written before the transaction starts, so a failed save throws while no
    // record yet points to a picture.
    for (const Record& item : items) {
        if (!photoOf(item).save(resolvePath(photoPath(item)), "JPG"))
            throw Error("cannot write the picture of " + item[goods::goodno]);
    }
    db().transaction([&] {
        for (const Record& item : items)
            db().update(goods::table, item, Record(item).set(goods::photopath, photoPath(item)));
    });
}

} // namespace zf::sample

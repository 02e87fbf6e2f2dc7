/*
 * Builds a Layout from JSON in which inheritance between files is already settled. parseLayout()
 * reads the top level and passes the parts on to readers of their own. Keys removes what is read,
 * so whatever remains at the end is reported as a mistake. Style runs from the outside in: a
 * reader starts from the Box of the level above and overwrites what its own keys set. Shorthand
 * for bands, rows and cells is first spelled out in full, so that the readers need to know one
 * form only.
 */
#include "report/layout/layout.h"

#include <QColor>
#include <QJsonArray>

namespace zf::report {
namespace {

/// An object of the file. A key that nobody has asked for in the end is a slip of the pen, and is reported.
class Keys {
public:
    Keys(const QJsonValue& value, const QString& what) : unread_(value.toObject())
    {
        // Undefined passes and leaves an empty object, so a missing part reads as one with nothing
        // set.
        if (!value.isObject() && !value.isUndefined())
            throw LayoutFault("應寫成 { }", what);
        unread_.remove("note");
    }

    bool has(const QString& key) const { return unread_.contains(key); }
    // Takes the key out, and the typed getters do so through it. A second read of the same key
    // therefore gets the default, while has() leaves the key in place.
    QJsonValue any(const QString& key) { return unread_.take(key); }

    QString text(const QString& key, const QString& otherwise = {})
    {
        return typed(key, QJsonValue::String, "應為文字").toString(otherwise);
    }
    double number(const QString& key, double otherwise = 0)
    {
        const double value = typed(key, QJsonValue::Double, "應為數字").toDouble(otherwise);
        // The range holds for whole() too, which reads through this. length() does not check it,
        // so an x may be negative and count from the right.
        if (value < 0 || value > 10'000)
            throw LayoutFault("數字超出範圍", key);
        return value;
    }
    // Cuts off decimals: 2.7 becomes 2.
    int whole(const QString& key, int otherwise = 0) { return static_cast<int>(number(key, otherwise)); }
    bool flag(const QString& key, bool otherwise = false)
    {
        return typed(key, QJsonValue::Bool, "應為 true 或 false").toBool(otherwise);
    }
    QJsonArray list(const QString& key) { return typed(key, QJsonValue::Array, "應寫成 [ ]").toArray(); }

    Expression expression(const QString& key, Expression otherwise = {})
    {
        return has(key) ? parseExpression(text(key)) : otherwise;
    }

    template <class T>
    T choice(const QString& key, const std::map<QString, T>& choices, T otherwise)
    {
        if (!has(key))
            return otherwise;
        const QString name = text(key);
        if (!choices.contains(name))
            throw LayoutFault(key + " 沒有這個選項", name);
        return choices.at(name);
    }

    std::optional<Length> length(const QString& key)
    {
        const QJsonValue value = any(key);
        if (value.isUndefined())
            return {};
        if (value.isDouble())
            return Length{value.toDouble()};
        bool valid = value.toString().endsWith(u'%');
        const double percent = valid ? value.toString().chopped(1).toDouble(&valid) : 0;
        if (!valid)
            throw LayoutFault("應為數字或百分比", key);
        return Length{percent, true};
    }

    QRgb colour(const QString& key, QRgb otherwise)
    {
        if (!has(key))
            return otherwise;
        const QString name = text(key);
        if (name != "none" && !QColor::isValidColorName(name))
            throw LayoutFault("沒有這種顏色", name);
        // 0 stands for no colour. The others come from rgb() with an opaque alpha, so black is not
        // mistaken for none.
        return name == "none" ? 0 : QColor(name).rgb();
    }

    void finish() const
    {
        // Must run after the last read, or keys still to be read would count as mistakes. It names
        // just one of those left.
        if (!unread_.isEmpty())
            throw LayoutFault("無法辨識的設定", unread_.begin().key());
    }

private:
    QJsonValue typed(const QString& key, QJsonValue::Type type, const char* complaint)
    {
        const QJsonValue value = any(key);
        // A missing key passes, and the getters then fall back to their defaults. A null does not
        // pass, being a value of another type.
        if (!value.isUndefined() && value.type() != type)
            throw LayoutFault(complaint, key);
        return value;
    }

    QJsonObject unread_;
};

Qt::Edges edgesOf(const QString& name)
{
    static const std::map<QChar, Qt::Edge> letters{
        {u't', Qt::TopEdge}, {u'b', Qt::BottomEdge}, {u'l', Qt::LeftEdge}, {u'r', Qt::RightEdge}};
    Qt::Edges edges;
    // "tb" gives the top and bottom lines. A letter given twice changes nothing, and an empty name
    // gives no lines.
    for (const QChar letter : name == "all" ? "tblr" : name == "none" ? "" : name) {
        if (!letters.contains(letter))
            throw LayoutFault("框線應為 all、none 或 t b l r 的組合", name);
        edges |= letters.at(letter);
    }
    return edges;
}

/// A band hands its style down to its rows, and a row to its cells, in a Box that holds nothing else.
Box styled(Keys& keys, Box box)
{
    // The keys fall back to what the box already holds from the level above, so a cell's own
    // setting wins over those of its row, its band and the layout.
    Look& look = box.look;
    look.font = keys.text("font", look.font);
    // At least one point, so that a line of text has some height.
    look.size = std::max(keys.number("size", look.size), 1.0);
    look.bold = keys.flag("bold", look.bold);
    look.italic = keys.flag("italic", look.italic);
    look.wrap = keys.flag("wrap", look.wrap);
    look.align =
        keys.choice("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}, look.align);
    look.colour = keys.colour("color", look.colour);
    look.fill = keys.colour("fill", look.fill);
    // The question with has() matters: a missing border read as empty text would wipe out the
    // inherited lines.
    look.borders = keys.has("border") ? edgesOf(keys.text("border")) : look.borders;
    look.lineWidth = keys.number("lineWidth", look.lineWidth);
    box.mask = keys.has("mask") ? parseMask(keys.text("mask")) : box.mask;
    box.blankZero = keys.flag("blankZero", box.blankZero);
    box.boldWhen = keys.expression("boldWhen", box.boldWhen);
    box.labelWidth = keys.number("labelWidth", box.labelWidth);
    return box;
}

Box readBox(Keys& keys, const Box& style, const QString& path)
{
    Box box = styled(keys, style);
    box.path = path;
    // "field" is a single expression without braces, "text" a template. When both are given,
    // "text" stays unread and finish() reports it.
    if (keys.has("field")) {
        const QString field = keys.text("field");
        box.text = Template::of(parseExpression(field), field);
    } else {
        box.text = Template::parse(keys.text("text"));
    }
    // A barcode wins over a picture. The flag is read in either case, so that its key does not
    // count as left over.
    box.content =
        keys.choice("barcode", {{"code39", Content::Code39}, {"code128", Content::Code128}, {"ean", Content::Ean}},
                    keys.flag("picture") ? Content::Picture : Content::Text);
    box.label = Template::parse(keys.text("label"));
    // These two are not handed down: without a key of its own the box has no condition.
    box.when = keys.expression("when");
    box.once = keys.expression("once");
    box.width = keys.length("width");
    // Stays empty when it is not given, which differs from a height of 0.
    if (keys.has("height"))
        box.height = keys.number("height");
    return box;
}

/// Calls `read` for each object of the list; for one with "repeat", that many times with 1, 2, 3 … in place of '#'.
void eachOf(const QJsonArray& list, const QString& path, const std::function<void(Keys&, const QString&)>& read)
{
    for (qsizetype index = 0; index < list.size(); ++index) {
        // Serves only to read the count. The rest of its keys stay unread, which is why finish()
        // is not called on it.
        Keys probe(list[index], path.section(u'/', -1));
        const int repeat = probe.whole("repeat");
        // An object without "repeat" is read once and keeps its '#'. With 3, "qty#" is read as
        // qty1, qty2 and qty3.
        for (int number = 1; number <= std::max(repeat, 1); ++number) {
            // Each round needs a fresh copy, because the replacement below uses up the '#'.
            QJsonObject object = list[index].toObject();
            object.remove("repeat");
            for (auto entry = object.begin(); repeat > 0 && entry != object.end(); ++entry) {
                // Only strings directly in the object change, not those in lists or objects inside
                // it. The colours are left out because '#' belongs to codes such as "#ff0000".
                if (entry->isString() && entry.key() != "color" && entry.key() != "fill")
                    *entry = entry->toString().replace(u'#', QString::number(number));
            }
            Keys keys(object, path);
            // The path counts the entries of the file, so the copies made by "repeat" share one.
            read(keys, path + u'/' + QString::number(index));
            // Done here for rows, cells, items, columns and groups, so their readers must not
            // leave any of their own keys for later.
            keys.finish();
        }
    }
}

Row readRow(Keys& keys, const Box& bandStyle, const QString& path)
{
    const Box style = styled(keys, bandStyle);
    Row row{.height = keys.number("height"), .when = keys.expression("when")};
    eachOf(keys.list("cells"), path + "/cells", [&](Keys& cell, const QString& cellPath) {
        row.cells.push_back(readBox(cell, style, cellPath));
        // Read here and not in readBox(), so that a span on an item or a column is reported as
        // unknown.
        row.cells.back().span = cell.whole("span");
    });
    return row;
}

Band readBand(const QJsonValue& value, const Box& layoutStyle, const QString& path)
{
    // A missing band arrives as Undefined and comes out empty.
    Keys keys(spelledOutBand(value), path);
    const Box style = styled(keys, layoutStyle);
    Band band{.path = path, .height = keys.number("height"), .when = keys.expression("when")};
    band.newPage = keys.flag("newPage");
    eachOf(keys.list("rows"), path + "/rows",
           [&](Keys& row, const QString& rowPath) { band.rows.push_back(readRow(row, style, rowPath)); });
    eachOf(keys.list("items"), path + "/items", [&](Keys& item, const QString& itemPath) {
        Box& box = band.items.emplace_back(readBox(item, style, itemPath));
        // x may be negative or a percentage; y is a plain number from 0 up.
        box.x = item.length("x").value_or(Length());
        box.y = item.number("y");
    });
    keys.finish();
    return band;
}

Column readColumn(Keys& keys, const Box& style, const QString& path)
{
    Column column{.title = Template::parse(keys.text("title")),
                  .over = Template::parse(keys.text("over")),
                  .cell = readBox(keys, style, path),
                  .include = keys.expression("include")};
    const QJsonValue total = keys.any("total");
    // Text is an expression of its own and true asks for the sum of the column's value. With
    // anything else the column has no total.
    if (total.isString()) {
        column.total = Template::of(parseExpression(total.toString()), total.toString());
    } else if (total.toBool()) {
        const Expression value = column.cell.text.soleValue();
        // Text with words around its value cannot be summed, so the cell has to be exactly one
        // value. The title is given as the culprit, since its text can be found in the file.
        if (!value)
            throw LayoutFault("要合計的欄需有 field", column.title.source);
        // For the field "amount" this makes the same term and the same source as writing
        // "sum(amount)".
        column.total = Template::of(std::make_shared<const Term>(Term{.op = Term::Op::Sum, .operands = {value}}),
                                    "sum(" + column.cell.text.source + u')');
    }
    return column;
}

std::optional<Template> totalCaption(const QJsonValue& value, const QString& usual)
{
    // A missing key or true gives the usual caption, text gives itself, and false gives no row.
    // This works because toBool() and toString() return their default for a value of another kind.
    return value.toBool(true) ? std::optional(Template::parse(value.toString(usual))) : std::nullopt;
}

Group readGroup(Keys& keys, const Box& style, const QString& path)
{
    // The header is spelled out here and again in readBand(). That is harmless as long as a band
    // already in full form comes out unchanged.
    return {.by = parseExpression(keys.text("by")),
            .header = readBand(spelledOutGroupHeader(keys.any("header")), style, path + "/header"),
            .footer = readBand(keys.any("footer"), style, path + "/footer"),
            .total = totalCaption(keys.any("total"), "小計"),
            .totalWhen = keys.expression("totalWhen"),
            .newPage = keys.flag("newPage"),
            .restartPages = keys.flag("restartPages")};
}

Paper readPaper(Keys& keys)
{
    Paper paper{paperSize(keys.text("paper", "A4"))};
    const QJsonValue margins = keys.any("margins");
    // One number sets all four margins; a list goes left, top, right, bottom.
    if (margins.isDouble())
        paper.margins = QMarginsF(1, 1, 1, 1) * margins.toDouble();
    else if (margins.toArray().size() == 4)
        paper.margins = {margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(), margins[3].toDouble()};
    else if (!margins.isUndefined())
        throw LayoutFault("應為一個數字或 [左, 上, 右, 下]", "margins");

    // A4 with margins of 12 leaves 186 by 273. A roll is excused from the check of the height,
    // which for it is 0 less the margins.
    const QSizeF body = paper.size.shrunkBy(paper.margins);
    if (body.width() <= 0 || (!paper.isRoll() && body.height() <= 0))
        throw LayoutFault("邊界比紙張還大", "margins");
    return paper;
}

// Has Keys of its own, not from eachOf(), and so must finish them itself. readPrinter() does the
// same.
Labels readLabels(Keys keys)
{
    const Labels labels{std::max(keys.whole("across"), 1),
                        {keys.number("width"), keys.number("height")},
                        {keys.number("gap"), keys.number("rowGap")}};
    keys.finish();
    // isEmpty() holds when either side is zero, so width and height are both needed. The gaps may
    // stay 0.
    if (labels.size.isEmpty())
        throw LayoutFault("標籤需有 width 與 height", "labels");
    return labels;
}

PrinterSettings readPrinter(Keys keys)
{
    PrinterSettings printer{.name = keys.text("name"),
                            .copies = keys.whole("copies"),
                            .paper = {keys.number("paperWidth"), keys.number("paperLength")}};
    // A source of 0 in the file is a value; without the key the printer's source stays empty.
    if (keys.has("source"))
        printer.source = keys.whole("source");
    // The driver's code of the paper says nothing that width and length don't.
    keys.whole("paperSize");
    keys.finish();
    return printer;
}

std::map<QString, Template> readDefinitions(Keys& keys)
{
    // Either one text or a list of lines. A single string turns into a list of one, so both can be
    // joined the same way.
    const QJsonValue subtitle = keys.any("subtitle");
    std::map<QString, Template> definitions{
        {"_title", Template::parse(keys.text("title"))},
        {"_subtitle", Template::parse(subtitle.toVariant().toStringList().join(u'\n'))}};
    const QJsonObject own = keys.any("define").toObject();
    // The names are lowered because the parser lowers the names in expressions, and the two have
    // to match. A definition called "_title" replaces the one made from "title".
    for (auto entry = own.begin(); entry != own.end(); ++entry)
        definitions[entry.key().toLower()] = Template::of(parseExpression(entry->toString()), entry->toString());
    return definitions;
}

QJsonObject spelledOutCell(const QJsonValue& cell)
{
    if (!cell.isString() && !cell.isObject())
        throw LayoutFault("儲存格應為文字或 { }", "cells");
    return cell.isString() ? QJsonObject{{"text", cell}} : cell.toObject();
}

// Brings the forms of a row down to an object with "cells". A number is a row of that height
// without cells, a list is the cells themselves, and text or an object without "cells" is a single
// cell.
QJsonObject spelledOutRow(const QJsonValue& value)
{
    QJsonObject row = value.toObject();
    if (value.isDouble()) {
        row = {{"height", value}};
    } else if (value.isArray()) {
        row = {{"cells", value}};
    } else if (!row.contains("cells")) {
        // One cell across the band; what decides about the row is the row's.
        QJsonObject cell = spelledOutCell(value);
        row = {};
        // {"text": "A", "height": 8} becomes a row 8 high with the one cell A. A key that is
        // missing comes from take() as Undefined, and inserting that adds nothing.
        for (const QString key : {"when", "height"})
            row.insert(key, cell.take(key));
        row["cells"] = QJsonArray{cell};
    }
    QJsonArray cells;
    for (const QJsonValue& cell : row.value("cells").toArray())
        cells << spelledOutCell(cell);
    row["cells"] = cells;
    return row;
}

} // namespace

// Text becomes a band of one row, and a list becomes its rows. Spelling out a band a second time
// changes nothing, which readGroup() relies on.
QJsonObject spelledOutBand(const QJsonValue& value)
{
    QJsonObject band = value.toObject();
    if (value.isString())
        band["rows"] = QJsonArray{value};
    else if (value.isArray())
        band["rows"] = value;
    // A "rows" of another kind is left as it is, and Keys::list() reports it later.
    if (band.value("rows").isArray()) {
        QJsonArray rows;
        for (const QJsonValue& row : band.value("rows").toArray())
            rows << spelledOutRow(row);
        band["rows"] = rows;
    }
    return band;
}

QJsonObject spelledOutGroupHeader(const QJsonValue& value)
{
    QJsonObject band = spelledOutBand(value);
    // The flag is set on the band, from where styled() hands it down to the cell.
    if (value.isString())
        band["bold"] = true;
    return band;
}

// Footers come in reverse, so that inner groups close before outer ones: groups A and B give
// headers A, B and footers B, A. With labels only the detail band counts. The pointers lead into
// this layout and its groups, so they hold only while it stays in place and the number of groups
// does not change.
std::vector<Band*> Layout::bands()
{
    if (labels)
        return {&detail};
    std::vector<Band*> all{&pageHeader, &header, &titleBand, &columnTitles};
    for (Group& group : groups)
        all.push_back(&group.header);
    all.push_back(&detail);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        all.push_back(&group->footer);
    all.insert(all.end(), {&summary, &footer, &pageFooter});
    return all;
}

Layout parseLayout(const QJsonObject& json)
{
    Keys keys(json, {});
    // Style keys at the top level are the defaults for the whole layout, and columns, groups and
    // bands below all start from them.
    const Box style = styled(keys, {});
    Layout layout{.paper = readPaper(keys), .printer = readPrinter({keys.any("printer"), "printer"})};
    // readLabels() insists on a size, so it must not be called for a layout without labels.
    if (keys.has("labels"))
        layout.labels = readLabels({keys.any("labels"), "labels"});
    layout.look = style.look;
    layout.definitions = readDefinitions(keys);

    eachOf(keys.list("columns"), "columns",
           [&](Keys& column, const QString& path) { layout.columns.push_back(readColumn(column, style, path)); });
    layout.rules = keys.choice(
        "rules", {{"none", Rules::None}, {"rows", Rules::Rows}, {"columns", Rules::Columns}, {"grid", Rules::Grid}},
        Rules::Rows);
    layout.total = totalCaption(keys.any("total"), "總計");
    layout.columnsWhen = keys.expression("columnsWhen");
    layout.filler = keys.expression("filler");
    layout.copies = keys.expression("copies");
    layout.rowsPerPage = keys.whole("rowsPerPage");
    layout.rowHeight = keys.number("rowHeight");

    eachOf(keys.list("groups"), "groups",
           [&](Keys& group, const QString& path) { layout.groups.push_back(readGroup(group, style, path)); });
    // The name serves both as the key and as the start of the paths of the boxes inside.
    const auto band = [&](const QString& name) { return readBand(keys.any(name), style, name); };
    layout.pageHeader = band("pageHeader");
    layout.header = band("header");
    layout.titleBand = band("titleBand");
    layout.detail = band("detail");
    layout.summary = band("summary");
    layout.footer = band("footer");
    layout.pageFooter = band("pageFooter");
    // "columnTitles" is not read above, so a file that gives it is refused here; arranged() makes
    // that band from the columns.
    keys.finish();
    return layout;
}

} // namespace zf::report

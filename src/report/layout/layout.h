#pragma once

#include "report/layout/expression.h"
#include "report/layout/look.h"

#include <QJsonObject>
#include <QMarginsF>
#include <QRectF>

#include <map>
#include <optional>

namespace zf::report {

// docs/layouts.md describes the files that these are read from.

/// Millimetres, or a percentage of the room there is.
struct Length {
    double amount = 0;
    bool percent = false;

    double within(double room) const { return percent ? room * amount / 100 : amount; }
};

enum class Content { Text, Picture, Code39, Code128, Ean };

/// A cell of a row, or an item placed freely.
struct Box {
    /// Where it stands in the file, for the designer: "header/rows/0/cells/2".
    QString path;
    Content content = Content::Text;
    Template text;
    Expression mask;
    bool blankZero = false;
    /// A caption that takes the first `labelWidth` of the box.
    Template label;
    double labelWidth = 17;
    Expression when;
    /// Printed only where this differs from the row before.
    Expression once;
    Expression boldWhen;
    Look look;

    Length x;
    double y = 0;
    std::optional<Length> width;
    std::optional<double> height;
    /// Of a cell: as wide as so many of the table's columns.
    int span = 0;

    /// Set by arranged().
    double left = 0;
    double right = 0;
};

struct Row {
    std::vector<Box> cells;
    /// At least.
    double height = 0;
    Expression when;
};

struct Band {
    QString path;
    std::vector<Row> rows;
    std::vector<Box> items;
    /// At least.
    double height = 0;
    Expression when;
    bool newPage = false;

    bool isEmpty() const { return rows.empty() && items.empty() && height == 0; }
};

struct Column {
    Template title;
    /// A caption above the titles of all neighbours that have the same.
    Template over;
    Box cell;
    std::optional<Template> total;
    /// Asked once: is the column there at all?
    Expression include;
};

struct Group {
    Expression by;
    Band header;
    Band footer;
    /// The caption of the row of subtotals; nothing for no such row.
    std::optional<Template> total;
    /// The row of subtotals is printed only when this holds, if it is given.
    Expression totalWhen;
    bool newPage = false;
    bool restartPages = false;
};

struct Paper {
    /// A roll has no height: its one page is as long as what is on it.
    QSizeF size{210, 297};
    QMarginsF margins{12, 12, 12, 12};

    bool isRoll() const { return size.height() == 0; }
    double bodyWidth() const { return size.width() - margins.left() - margins.right(); }
};

/// "A4", "A5 landscape", "continuous", "roll 80", "101x38". Throws LayoutFault.
QSizeF paperSize(const QString& name);
QStringList paperNames();

struct Labels {
    int across = 1;
    QSizeF size;
    QSizeF gap{0, 0};
};

/// What a layout wants of the printer, in place of the printer's own settings.
struct PrinterSettings {
    QString name;
    int copies = 0;
    std::optional<int> source;
    QSizeF paper;
};

enum class Rules { None, Rows, Columns, Grid };

struct Layout {
    /// For messages.
    QString file;
    Paper paper;
    PrinterSettings printer;
    std::optional<Labels> labels;
    Look look;
    /// `_title`, `_subtitle` and what the layout defines itself.
    std::map<QString, Template> definitions;

    std::vector<Column> columns;
    Rules rules = Rules::Rows;
    /// The caption of the row of totals; nothing for no such row.
    std::optional<Template> total;
    Expression columnsWhen;
    Expression filler;
    Expression copies;
    int rowsPerPage = 0;
    double rowHeight = 0;

    Band pageHeader;
    Band header;
    Band titleBand;
    /// Made from the columns by arranged().
    Band columnTitles;
    std::vector<Group> groups;
    Band detail;
    Band summary;
    Band footer;
    Band pageFooter;

    /// From top to bottom.
    std::vector<Band*> bands();
    double bandWidth() const { return labels ? labels->size.width() : paper.bodyWidth(); }
};

/// From JSON that extends nothing any more. Throws LayoutFault.
Layout parseLayout(const QJsonObject& json);

/// A band without its shorthands: {"rows": [{"cells": [{"text": …}]}]}.
QJsonObject spelledOutBand(const QJsonValue& band);
/// The same for a group's header, where a bare text is a bold caption.
QJsonObject spelledOutGroupHeader(const QJsonValue& band);

} // namespace zf::report

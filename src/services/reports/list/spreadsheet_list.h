#pragma once

#include "report/engine/evaluator.h"
#include "report/export/workbook.h"

#include <QStringList>

namespace zf {

class SpreadsheetList;

struct SheetFont {
    /// Two digits: 1 標楷體, 2 新細明體, 3 GRAMAN; then 1 regular, 2 bold, 3 italic. Others leave the sheet's own.
    QString code = "00";
    int size = 0;
};

struct SheetColumn {
    QString caption;
    /// A field, or an expression as layouts write them.
    QString field;
    /// In characters; 0 is the usual width.
    double width = 0;
    /// 'S' and 'T' are summed, 'X' is hidden.
    QChar kind = u'C';
    int decimals = 0;
    SheetFont font;
    int spacing = 0;

    /// As programs write it: "C,0,0012,21,10,01,客戶代號,ctmno". Nothing when commas are missing.
    static std::optional<SheetColumn> parse(const QString& spec);

    bool isSummed() const { return kind == u'S' || kind == u'T'; }
};

struct SheetCell {
    /// Nothing leaves the cell empty.
    std::optional<Value> value;
    SheetFont font;
    /// Only its borders are drawn.
    bool bare = false;
};

using ListHook = std::function<void(SpreadsheetList&)>;

struct ListDefinition {
    std::vector<SheetColumn> columns;
    QString title;
    /// Where the firm's name and the title are centred.
    int titleColumn = 1;
    /// One that begins with '!' is wrapped.
    QStringList headLines;
    bool hasCaptions = true;
    /// 0 none, 1 between columns, 2 around rows, 3 grid, 4 above and below, 7 above, 8 below. Negative also wraps.
    int lineType = 0;
    /// Above 0 the rows are grouped by the first column, and so many columns are written only on a group's first row.
    int groupedColumns = 0;
    /// An expression; the list ends before the first row on which it holds.
    QString stopWhen;

    ListHook inPlaceOfFirm;
    ListHook inPlaceOfTitle;
    /// Only without head lines, or captions.
    ListHook inPlaceOfHeadLines;
    ListHook inPlaceOfCaptions;
    /// May change `State::rowText`.
    ListHook beforeRow;
    ListHook afterRow;
    /// `&SpreadsheetList::writeSubtotal` and `&SpreadsheetList::writeTotal` are the usual ones.
    ListHook afterGroup;
    ListHook atEnd;
};

/// `eprint`: rows as a titled list in a new workbook, which is opened in the spreadsheet program. Throws Error.
class SpreadsheetList {
public:
    /// What hooks may read and change.
    struct State {
        /// Of the source, from 0.
        int current = 0;
        /// Of the sheet: where the next row goes.
        int row = 1;
        int rowsSinceTitle = 1;
        int page = 0;
        int count = 0;
        int countInGroup = 0;
        int groupsClosed = 0;
        bool beginsGroup = true;
        bool stopping = false;
        QString rowText;
        std::vector<Decimal> groupSums;
        std::vector<Decimal> sums;
    };

    SpreadsheetList(ListDefinition definition, report::Source source);

    /// The whole list, from the current row on.
    void run();

    void writeTitle();
    void writeRow(const std::vector<SheetCell>& cells, int lineType, int columnCount);
    /// From a cell string: "#21,10,ctmno#21,10,$5#21,10,@text#21,10,NULL#@#".
    void writeRow(const QString& cells, int lineType, int columnCount);
    void writeSubtotal();
    void writeTotal();
    /// Runs the end hook, and opens the workbook.
    void finish();

    const ListDefinition definition;
    State state;
    report::Workbook book;

private:
    int columnCount() const { return static_cast<int>(definition.columns.size()); }
    void call(const ListHook& hook);
    Value evaluate(const QString& expression);
    SheetCell parseCell(const QString& text);
    void writeLine(int column, const QString& text, report::Workbook::Style style);
    void writeFirm();
    void writeCaptions();
    void writeCurrentRow();
    void closeGroupIfEnded(Value& groupValue);
    std::vector<SheetCell> sumCells(const std::vector<Decimal>& sums) const;

    const report::Source source_;
    report::Evaluator evaluator_{source_};
    std::map<QString, report::Expression> expressions_;
};

} // namespace zf

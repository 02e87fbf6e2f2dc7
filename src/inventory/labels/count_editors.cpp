/*
 * Shows label rows in a grid for correction before printing and hands them back. Editors are
 * registered from descriptions under a name, and correctCounts opens one by that name, passing the
 * rows in and returning them edited. A description may ask that typing a goods code fills the rest
 * of the row. Separately, rows can be repeated according to their count.
 */
#include "inventory/labels/count_editors.h"

#include "master/lookups.h"

namespace zf {
namespace {

class CountEditorWindow : public Window {
public:
    // The grid takes the shape of the rows passed in, so they return with the same fields they
    // came with; the description's shape serves an opening without rows.
    CountEditorWindow(const Opening& opening, const LabelCountEditor& editor)
        : Window(opening, {.caption = editor.caption}),
          rows_(opening.argument.has_value() ? opening.argumentAs<Records>().shape() : editor.shape())
    {
        rows_.append(opening.argumentAs<Records>());
        rows_.moveTo(0);
        Grid& list = grid("xbrowse1", rows_).rows(12);
        for (const LabelCountEditor::Column& column : editor.columns) {
            // A blank setting counts as no caption of the firm's own, and the description's
            // caption is used.
            const QString own = column.ownCaption ? settings().text(*column.ownCaption).trimmed() : QString();
            Input& cell = list.column(own.isEmpty() ? column.caption : own, column.field);
            if (!column.mask.text().isEmpty())
                cell.mask(column.mask);
        }
        // Such an editor must describe at least one column, and the first must be the goods code.
        if (editor.looksUpGoods)
            fillFromGoods(*list.columns().front());
        const Piece buttons =
            okAndQuit([this] { finish(Outcome::of(Records(rows_))); }, editor.okCaption, editor.quitCaption);
        setBody(Column{list, editor.note.isEmpty() ? Piece{} : Piece{Hint{editor.note}}, buttons});
    }

private:
    /// Fills in what is still blank of a row whose goods code is typed.
    void fillFromGoods(Input& code)
    {
        code.lookUp(lookups::goods).onLeft([this] {
            const Record goods = lookUp(goods::goodno, rows_[goods::goodno]);
            // An unknown code leaves the row as typed.
            if (!goods.isStored())
                return;
            Record& row = rows_.current();
            // The barcode and the price too, or a goods item added here would print a label without them.
            for (const Field& field : {Field(goods::goodname), Field(goods::udcname1), Field(goods::udcname2),
                                       Field(goods::udcname3), Field(goods::gwunit), Field(goods::gbarcode)})
                row.fill(field, goods.value(field));
            if (row[goods::nw].isZero())
                row.set(goods::nw, goods[goods::nw]);
            if (row[goods::listprice].isZero())
                row.set(goods::listprice, goods[goods::listprice]);
            // A zero cost becomes 1, whatever cost the goods record holds.
            if (row[goods::cost].isZero())
                row.set(goods::cost, 1);
        });
    }

    Cursor rows_;
};

} // namespace

void registerWindow(const LabelCountEditor& editor)
{
    registerDescribed<CountEditorWindow>(editor.name, editor);
}

std::optional<Records> correctCounts(Window& opener, const QString& editor, const Records& rows)
{
    return opener.open(editor, {.argument = rows}).as<Records>();
}

Records repeatedByCount(const Records& rows, const Field& count, const std::vector<Field>& kept)
{
    Records labels(rows.shape());
    for (const Record& row : rows) {
        // A count of 2.5 gives two labels: 2.5 and 1.5 pass the test, 0.5 does not.
        for (Decimal left = row.value(count).toDecimal(); left >= 1; left -= 1)
            labels.append().assign(row, kept);
    }
    return labels;
}

} // namespace zf

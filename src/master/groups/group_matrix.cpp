/*
 * Lets the user tick colours and sizes for a goods group and type prices once for all of them. The
 * window returns both as `Ticks`, and `addLinesByMatrix` turns these into new lines in the
 * caller's records; nothing is written to the database here.
 */
#include "master/groups/group_matrix.h"

#include "master/goods/goods_controls.h"
#include "master/groups/matrix_window.h"
#include "master/windows.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

// The window's result. `prices` is a goods row that serves as the pattern for the lines added.
struct Ticks {
    std::vector<MatrixCell> cells;
    Record prices;
};

/// The opening's argument is the group's row.
class GroupMatrix : public MatrixWindow {
public:
    explicit GroupMatrix(const Opening& opening) : MatrixWindow(opening, matrix::a1, &Grid::checkColumn)
    {
        const auto group = opening.argumentAs<Record>();
        sizeGroup.setValue(group[gitem::sgroupno]);
        nameColumns();

        const RowFields field(*this, prices_);
        const Row header{input("getkey1", "貨組代號", {gitem::gitemno.type, group[gitem::gitemno]}).readOnly(),
                         sizeGroup, field("標準售價", goods::listprice).mask(priceMask),
                         asCost(field("標準成本", goods::scost)), Stretch{}};
        setBody(header, dealerPrices(field), [this] { finish(Outcome::of(Ticks{cells(), prices_})); });
    }

private:
    static Piece dealerPrices(const RowFields& field)
    {
        Pieces boxes;
        // `level++` moves along with the captions, so the first one belongs to `listprice1` and
        // the fifth to `listprice5`. Reordering the captions would attach them to other prices.
        for (int level = 0; const char* caption : {"盤商一", "盤商二", "盤商三", "盤商四", "盤商五"}) {
            Input& box = field(caption, goods::listprice1.plus(level++)).mask(priceMask);
            boxes.emplace_back(box.visible(settings().on(param::dealerPrices)));
        }
        return Row(boxes);
    }

    Record prices_{goods::table};
};

} // namespace

void addLinesByMatrix(Window& opener, const Record& group, Records& lines)
{
    // Without `Ticks` in the outcome, as when the user leaves the window without confirming, the
    // lines stay as they are.
    if (const auto ticks = opener.open("addsizecolor", {.argument = group}).as<Ticks>())
        addGroupLines(lines, ticks->cells, ticks->prices);
}

void master::registerGroupMatrix()
{
    registerWindow<GroupMatrix>("addsizecolor",
                                {.sample = [] { return Opening{.argument = db().first(gitem::table)}; }});
}

} // namespace zf

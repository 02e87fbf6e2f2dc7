/*
 * Lets a cashier look through the lines of a sale as picture tiles and change or delete them
 * there. The browser works on its own copies in shown_ and ties each tile to the sale through the
 * key in opitem::pkno. Editing opens the second window on the copy, after which four fields go
 * back to the sale line with the same key; deleting removes that sale line and marks the copy. The
 * tiles are built once and read their row through callbacks, so turning a page only changes page_.
 * Line numbers and totals are not recomputed in these windows.
 */
#include "cashier/till/till_dialogs.h"
#include "core/big5.h"
#include "framework/controls/composites.h"
#include "services/session.h"
#include "trade/rules/pricing.h"

namespace zf::cashier {
namespace {

constexpr int tilesPerPage = 8;

Record goodsOf(const Record& line)
{
    return lookUp(goods::goodno, line[opitem::goodno]);
}

/// `pbedit`: changes one line of the browser in place; every box is written as it is left.
class LineEditor : public Window {
public:
    // The argument must point to a Record that outlives the window: line_ refers to it directly,
    // so the boxes change the caller's record and there is no undo.
    explicit LineEditor(const Opening& opening)
        : Window(opening, {.caption = "內容修改視窗", .maximisable = false}), line_(*opening.argumentAs<Record*>())
    {
        // These values belong to the goods and not to the line, hence read only. `field` is
        // captured by value because the reader still runs after the constructor has returned.
        const auto ofGoods = [this](const QString& name, const QString& caption, const Field& field) -> Input& {
            return input(name, caption, [this, field] { return goodsOf(line_).value(field).toText(); }).readOnly();
        };
        Input& code = input("getkey1", "貨品代號", [this] { return line_[opitem::goodno]; }).readOnly();
        Input& quantity = input("getkey5", "數　　量", {line_, opitem::tradeqty}).mask(quantityMask);
        // Read once while the window is built. Without this right the quantity can still be
        // changed, but not the two prices or the discount.
        const bool pricing = session().userMayChangePrices();
        Input& list = input("getkey6", "牌　　價", {line_, opitem::saleprice2}).mask(priceMask).enabled(pricing);
        Input& discount = input("getkey7", "折  扣  %", {line_, opitem::discrate}).mask(discountMask).enabled(pricing);
        Input& price = input("getkey8", "單　　價", {line_, opitem::saleprice}).mask(priceMask).enabled(pricing);
        Input& amount = input("getkey9", "小　　計", [this] { return lineAmount(line_); }).mask(amountMask).readOnly();
        // A price that is not 0 is never derived again from the list price and the discount, nor the other way round.
        const auto priceFromDiscount = [this] {
            // A price of 0 counts as not yet entered: a list price of 200 at 90 % makes it 200 *
            // 90 / 100 = 180.
            if (line_[opitem::saleprice].isZero())
                line_.set(opitem::saleprice,
                          (line_[opitem::saleprice2] * line_[opitem::discrate] / 100).rounded(priceDecimals()));
        };
        list.onLeft(priceFromDiscount);
        discount.onLeft(priceFromDiscount);
        price.onLeft([this] {
            // Needs a list price to compare with; where discountOf has no answer the rate stays 0.
            if (line_[opitem::discrate].isZero() && !line_[opitem::saleprice2].isZero())
                line_.set(opitem::discrate, discountOf(line_).value_or(Decimal()));
        });
        setBody(Column{Group{Form{{code},
                                  {ofGoods("getkey2", "貨品名稱", goods::goodname)},
                                  {ofGoods("getkey3", "顏　　色", goods::color)},
                                  {ofGoods("getkey4", "尺　　寸", goods::size)},
                                  {quantity},
                                  {list},
                                  {discount},
                                  {price},
                                  {amount}}},
                       Row{Stretch{}, button("okbtn", "", [this] { finish(); }).icon("ok").confirms()}});
    }

private:
    // Does nothing on a close request, which leaves the OK button as the place where finish is
    // called.
    void closeRequested() override {}

    Record& line_;
};

/// `photobrowse`: the sale's lines as tiles of pictures, eight to a page. Each change goes into the sale's line at
/// once; a deleted line keeps its tile, crossed out, so that no page shifts.
class PictureBrowser : public Window {
public:
    explicit PictureBrowser(const Opening& opening)
        : Window(opening, {.caption = "圖片瀏覽視窗", .maximisable = false}), sale_(*opening.argumentAs<Records*>())
    {
        // Lines without a key are left out because nothing could tie their tile back to the sale.
        // In the copies opitem::disprice serves as the deletion mark, so it is cleared first; a 1
        // carried over from the sale would cross the tile out.
        for (const Record& line : sale_) {
            if (line[opitem::pkno] != 0)
                shown_.append(line).set(opitem::disprice, 0);
        }
        // Rounds up: 17 rows give (17 + 7) / 8 = 3 pages, 16 give 2 and none give 0.
        pages_ = (shown_.size() + tilesPerPage - 1) / tilesPerPage;

        Pieces tiles;
        for (int tile = 0; tile < tilesPerPage; ++tile)
            tiles.push_back(tileOf(tile));
        const auto paging = [this](const QString& name, const QString& caption, std::function<int()> page,
                                   std::function<bool()> allowed) -> Button& {
            return button(name, caption, [this, page] { page_ = page(); }).enabledWhen([this, allowed] {
                return pages_ != 1 && allowed();
            });
        };
        setBody(
            Column{Form(4, tiles),
                   Row{paging(
                           "firstbtn", "最前", [] { return 1; }, [this] { return page_ != 1; }),
                       paging(
                           "backbtn", "上頁", [this] { return std::max(page_ - 1, 1); }, [this] { return page_ != 1; }),
                       paging(
                           "nextbtn", "下頁", [this] { return std::min(page_ + 1, pages_); },
                           [this] { return page_ != pages_; }),
                       paging(
                           "lastbtn", "最後", [this] { return pages_; }, [this] { return page_ != pages_; }),
                       Stretch{}, button("okbtn", "確　　定", [this] { finish(); }).icon("ok")}});
    }

private:
    void closeRequested() override {}

    /// The row that tile `tile` of the current page shows, or null.
    Record* rowOf(int tile)
    {
        // page_ counts from 1 and tiles from 0, so tile 3 of page 2 is row 11. The bounds give
        // null for tiles past the last row and for the negative index that a page_ of 0 would
        // make.
        const int index = (page_ - 1) * tilesPerPage + tile;
        return index >= 0 && index < shown_.size() ? &shown_[index] : nullptr;
    }

    // Builds the controls of one fixed position. They capture the tile number and not a row, and
    // ask rowOf whenever they are read, so the same controls serve each page.
    Piece tileOf(int tile)
    {
        const QString prefix = QString("photobro%1_").arg(tile + 1);
        // A deleted row keeps its goods number, so it still counts as shown and holds its place.
        const auto shownRow = [this, tile] {
            const Record* row = rowOf(tile);
            return row && !isBlank((*row)[opitem::goodno]);
        };
        // Wraps a reader so that a tile without a row gives an empty value of the reader's own
        // result type and no null pointer is followed.
        const auto value = [this, tile](auto read) {
            return [this, tile, read] {
                const Record* row = rowOf(tile);
                return row ? read(*row) : decltype(read(Record())){};
            };
        };
        const auto deleted = [this, tile] {
            const Record* row = rowOf(tile);
            return row && (*row)[opitem::disprice] == 1;
        };
        Picture& picture = add<Picture>(prefix + "picture", [this, tile, deleted] {
            const Record* row = rowOf(tile);
            return row && !deleted() ? goodsOf(*row)[goods::photopath] : QString();
        });
        picture.size(120, 90).visibleWhen(shownRow);
        const auto field = [&](const QString& name, auto read) -> Input& {
            return input(prefix + name, "", value(read)).readOnly().visibleWhen(shownRow);
        };
        Input& code = field("goodno", [](const Record& row) { return row[opitem::goodno]; });
        Input& name = field("goodname", [](const Record& row) { return goodsOf(row)[goods::goodname]; });
        // Blank only if both parts are blank; with the size missing the dash stays, as in "red-".
        Input& colourAndSize = field("colorsize", [](const Record& row) {
            const Record goods = goodsOf(row);
            const QString colour = goods[goods::color].trimmed();
            const QString size = goods[goods::size].trimmed();
            return colour.isEmpty() && size.isEmpty() ? QString() : colour + "-" + size;
        });
        Input& quantity = field("qty", [](const Record& row) { return row[opitem::tradeqty]; }).mask(quantityMask);
        Input& unit = field("unit", [](const Record& row) { return goodsOf(row)[goods::unit]; });
        Input& list = field("listprice", [](const Record& row) { return row[opitem::saleprice2]; }).mask(priceMask);
        Input& discount = field("discrate", [](const Record& row) { return row[opitem::discrate]; }).mask(discountMask);
        Input& price = field("price", [](const Record& row) { return row[opitem::saleprice]; }).mask(priceMask);
        Input& amount = field("amount", [](const Record& row) { return lineAmount(row); }).mask(amountMask);
        Label& cross = label(prefix + "cross", "X");
        // The two conditions are copied into the lambda, since they are locals of tileOf and the
        // label asks them later.
        cross.visibleWhen([=] { return shownRow() && deleted(); });
        Button& edit = button(prefix + "editbtn", "修改", [this, tile] { editTile(tile); }).visibleWhen(shownRow);
        Button& remove = button(prefix + "delbtn", "刪除", [this, tile] { deleteTile(tile); }).visibleWhen(shownRow);
        return Group{Column{Row{picture, cross}, code, name, colourAndSize, Row{quantity, unit}, Row{list, discount},
                            Row{price, amount}, Row{edit, remove}}};
    }

    // Matches by key and not by position, because shown_ and sale_ no longer line up once a line
    // is deleted.
    Record* saleLineOf(int key) { return key == 0 ? nullptr : sale_.find(opitem::pkno, key); }

    void editTile(int tile)
    {
        Record* row = rowOf(tile);
        if (!row || (*row)[opitem::pkno] == 0)
            return;
        // The copy back follows directly on this call, so it relies on the editor having finished
        // by then. Only the fields the editor can write are assigned, which keeps the browser's
        // own use of opitem::disprice out of the sale.
        open("pbedit", {.argument = row});
        if (Record* line = saleLineOf((*row)[opitem::pkno]))
            line->assign(*row, {opitem::tradeqty, opitem::saleprice2, opitem::discrate, opitem::saleprice});
    }

    void deleteTile(int tile)
    {
        Record* row = rowOf(tile);
        if (!row || (*row)[opitem::pkno] == 0)
            return;
        // The sale line goes first, while the row still has its key. The key of 0 set afterwards
        // makes later edits and deletes of this tile stop at the check above.
        if (const int index = sale_.indexOf(opitem::pkno, (*row)[opitem::pkno]); index >= 0)
            sale_.remove(index);
        row->set(opitem::pkno, 0).set(opitem::disprice, 1);
    }

    Records& sale_;
    // Gets no rows after the constructor, so page numbers and the pointers from rowOf stay good.
    Records shown_{opitem::table};
    int page_ = 1;
    int pages_ = 0;
};

} // namespace

void browsePictures(Window& opener, Records& lines)
{
    opener.open("photobrowse", {.argument = &lines});
}

void registerPictureWindows()
{
    // The samples are static because the windows keep references to what the argument points at; a
    // local would be gone once the lambda returns.
    registerWindow<PictureBrowser>("photobrowse", {.sample = [] {
                                       static Records lines(opitem::table);
                                       return Opening{.argument = &lines};
                                   }});
    registerWindow<LineEditor>("pbedit", {.sample = [] {
                                   static Record line(opitem::table);
                                   return Opening{.argument = &line};
                               }});
}

} // namespace zf::cashier

/*
 * Makes the columns of a document's line grid and ties them together by hooks that act on the
 * current line. The goods code decides what the looked-up columns show, and leaving a quantity or
 * price refreshes the window's subtotal. Standard price, discount and selling price are kept in
 * step, whichever of them is entered. Prices, quantities and remarks belong to the line, while
 * names, units and amounts are worked out for display.
 */
#include "trade/window/line_columns.h"

#include "framework/finders/finders.h"
#include "master/lookups.h"
#include "trade/dialogs/dialogs.h"
#include "trade/window/document_window.h"

namespace zf {
namespace {

Input& goodsColumn(Grid& grid, const QString& caption, const Field& field)
{
    return grid.column(caption, CellSource::lookedUp(goods::goodno, field));
}

// True means that the text was a barcode and the cell now holds the goods code instead. When the
// setting is off, or no goods has the barcode, the cell is left alone.
bool takeBarcode(Input& code)
{
    if (!settings().on(param::barcodeInGoodsCell))
        return false;
    const Record goods = db().find(goods::gbarcode, code.text());
    if (goods.isStored())
        code.setValue(goods[goods::goodno]);
    return goods.isStored();
}

bool refuseCode(Input&)
{
    msgbox("S 資料不存在,請重新輸入");
    return false;
}

} // namespace

Input& LineColumns::lineNumber()
{
    Input& number = window_.lineGrid.lineNumberColumn("項次", line::line_no);
    // Only headers with an account month get the key, and their window needs a control named
    // getkey8 for it to go to.
    if (window_.header().has(head::monthsec))
        number.onKey(Qt::Key_F5, [this] { window_.findControl("getkey8")->focus(); });
    return number;
}

Input& LineColumns::goodsCode(const QString& caption, const QString& query, std::function<bool(Input&)> unknown)
{
    Input& code = window_.lineGrid.column(caption, line::goodno).lookUp(lookups::goods).anyCode().width(15);
    // The tests run from left to right and end at the first that accepts: a blank cell, a typed
    // barcode, a goods code on file, and last the caller's `unknown`, or refuseCode if none was
    // given. As barcodes come first, typed text that is both a barcode and a goods code turns into
    // the goods with that barcode.
    code.onCheck([&code, unknown = unknown ? std::move(unknown) : refuseCode] {
        // A code chosen from the list is a goods code, even where it is also another goods' barcode.
        return code.isEmpty() || (!code.wasPicked() && takeBarcode(code)) || db().exists(goods::goodno, code.value()) ||
               unknown(code);
    });
    return code.onRightClick([=, this, &code] {
        if (const Outcome found = window_.open(query, {.key = window_.partyCode()}))
            code.setValue(found.key);
    });
}

Input& LineColumns::groupColourAndSize(AttributeSwitches read)
{
    const char group = settings().flag(param::showGroupColumn);
    const char colour = settings().flag(param::showColourColumn);
    const char size = settings().flag(param::showSizeColumn);
    const bool allValid =
        std::ranges::all_of(std::array{group, colour, size}, [](char f) { return f == '0' || f == '1'; });
    // EachAlone shows a column unless its own flag is '0'. The other reading takes the three
    // together: if one is neither '0' nor '1', all are shown. With '1', '0' and a blank, EachAlone
    // hides just the colour, while the other reading shows all three.
    const auto isShown = [&](char shown) {
        return read == AttributeSwitches::EachAlone ? shown != '0' : !allValid || shown == '1';
    };

    const auto add = [&](const QString& caption, const Field& field, int width, char shown) -> Input& {
        return goodsColumn(window_.lineGrid, caption, field).width(width).visible(isShown(shown));
    };
    Input& first = add("貨組代號", goods::gitemno, 9, group);
    add("顏色", goods::color, 5, colour);
    add("尺寸", goods::size, 5, size);
    return first;
}

Input& LineColumns::goodsName(const QString& caption, const QString& remarkDialog, const TextField& remark,
                              const QString& gap, Input::When opens)
{
    // The outer trim removes a gap of spaces that has nothing on one side, so goods without a
    // remark show the bare name.
    const auto withRemark = [=](const Record& row) {
        return (lookUp(goods::goodno, row[line::goodno])[goods::goodname].trimmed() + gap + row[remark].trimmed())
            .trimmed();
    };
    return window_.lineGrid.column(caption, withRemark)
        .width(22)
        .tip("按右鍵輸入貨品備註")
        .onRightClick([=, this] { editRemark(window_, remarkDialog, window_.lines.current(), remark); }, opens);
}

Input& LineColumns::unit()
{
    return goodsColumn(window_.lineGrid, "單位", goods::unit);
}

Input& LineColumns::quantity(const QString& caption, const QString& calculator, Input::When opens)
{
    Input& quantity = window_.lineGrid.column(caption, window_.kind.is.quantity).mask(quantityMask).width(8);
    const auto calculate = [=, this, &quantity] {
        calculateQuantity(window_, calculator, window_.lines.current());
        quantity.focusAtEnd();
    };
    return quantity.tip("按右鍵可計算數量").onRightClick(calculate, opens).onLeft([this] { window_.sumLines(); });
}

Input& LineColumns::price(const QString& caption)
{
    return window_.lineGrid.column(caption, window_.kind.is.price).mask(priceMask).width(9).onLeft([this] {
        window_.sumLines();
    });
}

Input& LineColumns::amount(const QString& caption)
{
    // Asked of the kind for each row shown, so the amount follows quantity and price and cannot be
    // typed over.
    const auto amount = [this](const Record& row) { return window_.kind.amountOf(row); };
    return window_.lineGrid.column(caption, amount).mask(amountMask).width(10);
}

void LineColumns::priceFromDiscount()
{
    Record& row = window_.lines.current();
    // A standard price of 200 at 85 percent gives a selling price of 170. The price is overwritten
    // even if it had been typed.
    row.set(line::saleprice, percentOf(row[line::saleprice2], row[line::discrate]));
}

Input& LineColumns::standardPrice()
{
    return window_.lineGrid.column("標準售價", line::saleprice2).mask(priceMask).width(9).onChecked([this] {
        priceFromDiscount();
    });
}

Input& LineColumns::discount()
{
    return window_.lineGrid.column("折數%", line::discrate).mask(discountMask).width(6).onChecked([this] {
        priceFromDiscount();
    });
}

Input& LineColumns::discountedPrice(const QString& caption)
{
    // The opposite direction to priceFromDiscount(): the price typed decides the discount and the
    // standard price stays. Where discountOf() has no answer, the former discount is kept. The
    // hook on leaving that price() attached still refreshes the subtotal.
    return price(caption).onChecked([this] {
        if (const auto discount = discountOf(window_.lines.current()))
            window_.lines.set(line::discrate, *discount);
    });
}

Input& LineColumns::cost(const QString& percentDialog)
{
    Input& cost = window_.lineGrid.column("單位成本", line::cost).mask(priceMask).width(9);
    if (percentDialog.isEmpty())
        return cost;
    return cost.onRightClick([=, this, &cost] {
        // Starts from the unit cost of the line's goods. Only the resulting price is kept; the
        // percentage is not stored, unlike in priceByPercent().
        if (const auto typed = askPercentPrice(window_, percentDialog, unitCost(window_.lineGoods())))
            cost.setValue(typed->price);
        cost.focusAtEnd();
    });
}

std::optional<Decimal> LineColumns::askEarlierPrice(const QString& list, const PriceHistory& history)
{
    const Listing earlier(history.selection(window_.partyCode(), window_.lines[line::goodno]), history.newestFirst());
    // The whole row is asked for, because the caller wants its price and not the document number.
    // Choosing nothing gives no value, and it is for the caller to put a price into the line.
    const auto chosen = showResults(window_, list, earlier).as<Record>();
    return chosen ? std::optional((*chosen)[line::saleprice]) : std::nullopt;
}

void LineColumns::priceByPercent(Input& column, const QString& percentDialog)
{
    column.onRightClick([=, this, &column] {
        // Price and percentage are stored together so that they agree with the standard price:
        // from 200, 90 percent gives 180 and a discount of 90. Without an answer from the dialog
        // both stay as they were.
        if (const auto typed = askPercentPrice(window_, percentDialog, window_.lines[line::saleprice2])) {
            column.setValue(typed->price);
            window_.lines.set(line::discrate, typed->percent);
        }
        column.focusAtEnd();
    });
}

} // namespace zf

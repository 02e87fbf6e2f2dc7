/*
 * Edits the quantity, price and remark of one sale line in a strip of boxes. show() copies the
 * current line into the boxes and remembers its number; nothing reaches the sale until close(true)
 * passes the three values to editLine(). The closed hook runs after 確定 and 取消 alike, but not after
 * hide().
 */
#include "cashier/till/line_panel.h"

#include "cashier/till/sale.h"
#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/tax.h"

namespace zf::cashier {

LinePanel::LinePanel(Window& window, Sale& sale, Hooks hooks) : window_(window), sale_(sale), hooks_(std::move(hooks))
{
}

Piece LinePanel::piece()
{
    const auto open = [this] { return open_; };
    // Entering one of the three boxes records what it changes, which word() then reports to the
    // till.
    const auto worded = [this, open](Input& box, const char* word) -> Input& {
        return box.onEntered([this, word] { word_ = word; }).visibleWhen(open);
    };
    Window& window = window_;
    Input& number = window.input("qtyno", "項次", [this] { return lineNumber_; }).readOnly().visibleWhen(open);
    // Room for a name of 20 bytes and its quantity; the remark scrolls in a narrower box.
    Input& description =
        window.input("qtyname", "", [this] { return description_; }).readOnly().width(30).visibleWhen(open);
    worded(quantity_, "修改數量").mask(quantityMask);
    worded(price_, "修改單價").mask(priceMask);
    worded(remark_, "修改備註").width(16);
    // Worked out from the boxes, not from the stored line, and for display: 3 at 12.5 shows 37.5,
    // rounded to the amount's decimals. editLine() is given the quantity and price alone.
    const auto amount = [this] { return (quantity_.number() * price_.number()).rounded(amountDecimals()); };
    Input& total = window.input("qtytotal", "總價:", amount).mask(amountMask).readOnly().visibleWhen(open);
    Button& ok = window.button("qtyok", "確定", [this] { close(true); }).key('R').visibleWhen(open);
    Button& quit = window.button("qtyquit", "取消", [this] { close(false); }).key('S').withoutCheck().visibleWhen(open);
    return Row{number,
               Stretch{description},
               quantity_,
               price_,
               total,
               remark_,
               hooks_.keyboardButton("qtykeybbtn").visibleWhen(open),
               ok,
               quit};
}

void LinePanel::show()
{
    open_ = true;
    const Record& line = sale_.lines.current();
    // Kept so that close() names the line by number and need not ask the cursor again.
    lineNumber_ = line[opitem::line_no].toInteger();
    // Set once on opening, so it goes on showing the old quantity while a new one is typed.
    description_ = big5::left(lookUp(goods::goodno, line[opitem::goodno])[goods::goodname], 20) + "  X " +
                   line[opitem::tradeqty].toString(priceDecimals());
    quantity_.setValue(line[opitem::tradeqty]);
    price_.setValue(line[opitem::saleprice]);
    remark_.setValue(line[opitem::rem]);
    window_.refresh();
    quantity_.focus();
}

void LinePanel::close(bool confirmed)
{
    // Cleared first, so that the sale's change and the hook already find the panel closed.
    open_ = false;
    if (confirmed)
        sale_.editLine(lineNumber_, quantity_.number(), price_.number(), remark_.text());
    hooks_.closed();
}

} // namespace zf::cashier

/*
 * Lets the cashier find, copy or add a customer in six boxes inside the till's window. Everything
 * piece() builds takes its visibility from the one open flag, so show() sets it and then refreshes
 * the window. 確定 and 代入 share one search but compare differently: the first gives the customer to
 * the sale and closes, the second fills the boxes and stays open. 新增 stores what was typed, then
 * gives that customer to the sale.
 */
#include "cashier/till/customer_panel.h"

#include "cashier/till/sale.h"
#include "core/big5.h"
#include "services/session.h"

namespace zf::cashier {

CustomerPanel::CustomerPanel(Window& window, Sale& sale, Hooks hooks)
    : window_(window), sale_(sale), hooks_(std::move(hooks))
{
}

Piece CustomerPanel::piece()
{
    const auto open = [this] { return open_; };
    for (Input* box : {&code_, &name_, &contact_, &telephone_, &mobile_, &address_})
        box->visibleWhen(open);
    // The same box serves 新增, whose code must not be on file yet.
    code_.lookUp({ctm::ctmno, "seekctm"}).anyCode();
    // Read at each refresh: a shift log-in brings another cashier's rights.
    const auto mayAdd = [] {
        return !settings().on(param::loginRequired) || session().rightsAt({6, 1}).allow(Right::New);
    };
    Window& window = window_;
    return Group{
        Form{{code_, name_, contact_},
             {telephone_, mobile_, address_},
             {Span{Row{window.button("pokbtn", "確定", [this] { take(); }).key('V').visibleWhen(open),
                       window.button("pcopybtn", "代入", [this] { copy(); }).visibleWhen(open),
                       window.button("paddbtn", "新增", [this] { addTyped(); }).key('T').visibleWhen([=] {
                           return mayAdd() && open();
                       }),
                       window.button("presetbtn", "重置", [this] { reset(); }).key('U').visibleWhen(open),
                       window.button("pquitbtn", "取消", [this] { close(); }).key('W').withoutCheck().visibleWhen(open),
                       window.button("pctmbtn", "客戶檔", hooks_.openCustomers).visibleWhen(open),
                       hooks_.keyboardButton("pkeybbtn").visibleWhen(open), Stretch{}},
                   3}}}};
}

CustomerQuery CustomerPanel::query() const
{
    // Filled by position in the order of CustomerQuery. The six values are all strings, so a
    // swapped pair would compile unnoticed.
    return {code_.text(), name_.text(), contact_.text(), telephone_.text(), mobile_.text(), address_.text()};
}

void CustomerPanel::show()
{
    open_ = true;
    window_.refresh();
    code_.focus();
}

void CustomerPanel::reset()
{
    for (Input* box : {&code_, &name_, &contact_, &telephone_, &mobile_, &address_})
        box->setValue(QString());
    code_.focus();
}

void CustomerPanel::close()
{
    // reset() puts the focus on the code box, so the hook runs last and can move it on.
    reset();
    open_ = false;
    hooks_.closed();
}

std::optional<Record> CustomerPanel::search(Match match)
{
    // With six blank boxes the record is not stored either, so an empty search ends in the same
    // message.
    const Record customer = findCustomer(query(), match);
    if (customer.isStored())
        return customer;
    msgbox("S 查無此客戶");
    reset();
    return std::nullopt;
}

void CustomerPanel::take()
{
    const auto customer = search(Match::Trimmed);
    if (!customer)
        return;
    const bool refused = [&] {
        switch (sale_.suspension((*customer)[ctm::ctmno])) {
        case Sale::Suspension::Asks: return !confirm("Y 此客戶已暫停交易，是否繼續");
        case Sale::Suspension::Refused: msgbox("S 此客戶已暫停交易"); return true;
        case Sale::Suspension::Passes: break;
        }
        return false;
    }();
    // A refused customer empties the boxes but leaves the panel open for another search.
    if (refused)
        return reset();
    // The address is the one in the box, not the stored one, and it must be read before close()
    // empties the boxes.
    sale_.takeOver(*customer, address_.text(), true);
    close();
}

void CustomerPanel::copy()
{
    const auto customer = search(Match::AsTyped);
    if (!customer)
        return;
    const CustomerQuery found = queryOf(*customer);
    code_.setValue(found.code);
    name_.setValue(found.name);
    contact_.setValue(found.contact);
    telephone_.setValue(found.telephone);
    mobile_.setValue(found.mobile);
    address_.setValue(found.address);
    code_.focus();
}

void CustomerPanel::addTyped()
{
    const CustomerQuery typed = query();
    // A blank or taken code returns with the panel open and the typing kept; a failed write falls
    // through to close().
    if (const auto refused = addCustomer(typed)) {
        msgbox(refused->message);
        if (refused->keepsEntry)
            return;
    } else {
        msgbox("S新增客戶基本資料成功");
        sale_.takeOver(db().find(ctm::ctmno, trimmedRight(typed.code)), typed.address, false);
    }
    close();
}

} // namespace zf::cashier

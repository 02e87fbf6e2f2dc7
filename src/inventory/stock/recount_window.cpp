/*
 * Opens a window whose first two buttons rebuild stock figures from the documents. Both go through
 * recount(), which announces the work, runs the rebuild given to it inside one transaction and
 * reports success or failure.
 */
#include "framework/window.h"
#include "inventory/stock/recount.h"
#include "inventory/windows.h"

namespace zf {
namespace {

class RecountWindow : public Window {
public:
    explicit RecountWindow(const Opening& opening)
        : Window(opening, {.caption = "重新計算庫存數", .mode = Mode::Browse})
    {
        Button& own =
            button("Scmdbtn1", "重新計算庫存", [this] { recount("C重新計算庫存,請耐心等待..", recountStock); });
        Button& held = button("Scmdbtn4", "重新計算寄售庫存",
                              [this] { recount("C正在比對庫存資料...", recountConsignmentStock); });
        Button& ledger = button("Scmdbtn3", "帳房會計總帳匯入", [this] { open("accin"); });
        // The button is live only where a window named accin is registered to be opened.
        ledger.enabled(isRegistered("accin"));
        Button& quit = button("Scmdbtn2", "結束", [this] { finish(); }).icon("quit").cancels();
        setBody(Column{own.icon("refresh").key('R'), held.icon("refresh").key('C'), ledger.icon("import"), quit});
    }

private:
    static void recount(const QString& notice, void (*rebuild)())
    {
        msgbox(notice);
        try {
            // The transaction covers the whole rebuild, as old figures are cleared before the new
            // ones are written.
            db().transaction(rebuild);
        } catch (const std::exception&) {
            msgbox("S存檔不成功,請重存!");
            return;
        }
        msgbox("S 更新完成");
    }
};

} // namespace

void inventory::registerRecount()
{
    registerWindow<RecountWindow>("chkqty");
}

} // namespace zf

/*
 * Lets the user choose a closing date and start one of three closings: the full carry-forward, or
 * the deletion of the sales or the purchase side. Their buttons all lead to close(), which checks
 * the date and leaves question, backup and result message to closeBooks().
 */
#include "admin/maintenance/closing.h"
#include "admin/maintenance/windows.h"
#include "framework/window.h"
#include "services/session.h"

namespace zf {
namespace {

class ClosingWindow : public Window {
public:
    explicit ClosingWindow(const Opening& opening) : Window(opening, {.caption = "資料帳款庫存結轉精靈處理"})
    {
        Button& carry = button("Scmdbtn1", "執行結轉", [this] { close(Closing::CarryForward); });
        Button& sales = button("Scmdbtn3", "銷貨刪除", [this] { close(Closing::SalesOnly); });
        Button& purchases = button("Scmdbtn4", "進貨刪除", [this] { close(Closing::PurchasesOnly); });
        Button& help = button("apphelp", "說明", [this] { open("apphelp", {.key = "closing"}); });
        Button& quit = button("Scmdbtn2", "結束作業", [this] { finish(); }).icon("quit").cancels();
        setBody(Column{
            Row{until_, label("Slabel1", "止"), Stretch{}},
            label("Slabel2", "說明:請先行做資料備份,再執行此功能"),
            Group(Row{Column{label("Slabel3", "資料結轉後,止日前的進貨,進退,銷貨,銷退,"),
                             label("Slabel4", "報價,請購資料自動清除"),
                             label("Slabel5", "前期未收轉入銷貨單;前期未付轉進貨單;"),
                             label("Slabel6", "期初庫存會轉一張進貨單")},
                      Stretch{}, carry.icon("refresh").key('C')}),
            Group(Row{label("Slabel7", "資料刪除後,止日前的銷貨單及銷退單資料會清除"), Stretch{}, sales.key('S')}),
            Group(Row{label("Slabel8", "資料刪除後,止日前的進貨單及進退單資料會清除"), Stretch{}, purchases.key('P')}),
            Row{help.icon("help").key('Z'), Stretch{}, quit},
        });
    }

private:
    void close(Closing closing)
    {
        // A missing or impossible date stops here, since the deletes compare the documents' dates
        // with it.
        if (!until_.date().isValid()) {
            msgbox("W請輸入結轉日期");
            return;
        }
        // Only a data folder in use elsewhere ends the window; after a refusal, a failure or a
        // success it stays open.
        if (closeBooks(closing, until_.date()) == Closed::InUse)
            finish();
    }

    // Built before the constructor's body runs, which already places it. It starts at the working
    // date, and a closing includes the chosen day itself.
    Input& until_ = input("Getkey2", "結轉日期", {type::date, workingDate()});
};

} // namespace

void registerClosing()
{
    registerWindow<ClosingWindow>("clstran");
}

} // namespace zf

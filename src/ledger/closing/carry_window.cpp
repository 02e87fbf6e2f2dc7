/*
 * Lets the user close the books up to a chosen day: confirming checks the period, gathers a
 * CarryPeriod and hands it to carryForward(). Under periodic inventory lookUpStock() fills the
 * stock fields when the end date is left and again on confirming, so the values handed over belong
 * to the dates then shown. The second check, the backup and the closing run in that order inside
 * one exclusive section.
 */
#include "framework/controls/range.h"
#include "framework/window.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/report_parts.h"
#include "ledger/books/undated_vouchers.h"
#include "ledger/closing/carry_forward.h"
#include "ledger/windows.h"
#include "services/installation.h"

namespace zf::ledger {
namespace {

constexpr auto missingForCarry = "未建立存貨總值,無法進行結轉開帳";

bool periodicInventory()
{
    return settings().on(param::periodicInventory);
}

class CarryForwardWindow : public Window {
public:
    explicit CarryForwardWindow(const Opening& opening) : Window(opening, {.caption = "期末結轉開帳處理"})
    {
        period_.from.readOnly();
        // The period always starts with the first dated voucher on file; only its end is chosen.
        period_.to.onEntered([this] { startingWithDatedDays(period_, acitem::accdate); });
        period_.to.onLeft([this] {
            if (periodicInventory())
                lookUpStock();
        });
        setBody(Column{
            Group(Form{{period_},
                       {Hint("說明:確定會計資料已經拷備留底,執行結轉開帳後,")},
                       {Hint("結轉期間傳票資料自動清除")},
                       {Row{stock_.opening, stock_.closing, Stretch{}}}}),
            okAndQuit([this] { run(); }),
        });
    }

private:
    void started() override { tellUndatedVouchers(); }

    QDate from() const { return period_.from.date(); }
    QDate to() const { return period_.to.date(); }

    /// Whether both stock values of the period were found.
    bool lookUpStock()
    {
        if (!hasStockValues()) {
            msgbox("S檔內無存貨總值資料");
            return false;
        }
        // An end before the start or after the last voucher's day counts as not found, and leaves
        // the stock fields as they were.
        if (to() < from() || to() > db().largest(acitem::accdate).toDate())
            return false;
        stock_.lookUpPeriod(from(), to(), missingForCarry);
        // The lookup's result is read from the fields: one that stays hidden means its value was
        // not found, and run() then stops.
        return stock_.opening.isVisible() && stock_.closing.isVisible();
    }

    void run()
    {
        if (const QString refused = carryRefusal(from(), to()); !refused.isEmpty()) {
            msgbox(refused);
            return;
        }
        const bool periodic = periodicInventory();
        // The stock values are those of the last voucher's day at the latest; past it the run would stop unsaid.
        if (periodic && hasStockValues() && to() > db().largest(acitem::accdate).toDate())
            return void(msgbox("S結轉期間的迄日晚於最後一筆傳票日期,無法進行結轉開帳"));
        if (periodic && !lookUpStock())
            return;
        const CarryPeriod period{.from = from(),
                                 .to = to(),
                                 .stock = periodic ? std::optional(stock_.values()) : std::nullopt,
                                 .accounts = ClosingAccounts::fromSettings(),
                                 .snapshotYear = yearName(to())};
        // Declared outside the lambda because exclusively() only answers whether the section ran;
        // the reason for a refusal found inside it has to come out this way.
        QString refused;
        const bool alone = installation().exclusively([&] {
            // Another workstation may have stored a voucher since the check above, and left.
            refused = carryRefusal(period.from, period.to);
            if (refused.isEmpty()) {
                // The copies have to be taken before carryForward() rewrites those tables, and
                // only after the second check, so that a period refused there leaves no new
                // backup.
                backUpBeforeCarrying(period.to, periodic);
                refused = carryForward(period);
            }
        });
        if (!alone) {
            msgbox("W帳務系統目前仍有使用者未離線,請確認後再執行!");
            return;
        }
        if (!refused.isEmpty())
            return void(msgbox(refused));
        forgetLookUps();
        msgbox("S結轉開帳作業完成");
    }

    Range& period_ = add<Range>("pchoice_x", "期末結轉期間: 從", acitem::accdate.type);
    StockFields stock_{*this};
};

} // namespace

void registerCarryForward()
{
    registerWindow<CarryForwardWindow>("trans");
}

} // namespace zf::ledger

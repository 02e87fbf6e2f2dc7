#include "framework/report_window.h"
#include "ledger/upkeep/ledger_upkeep.h"
#include "ledger/windows.h"
#include "platform/paths.h"
#include "schema/tables.h"

#include <QDir>
#include <QFileDialog>

namespace zf {
namespace {

/// `accin`: the ledger of another data folder in place of this one's.
class LedgerImport : public Window {
public:
    explicit LedgerImport(const Opening& opening) : Window(opening, {.caption = "帳房會計總帳匯入系統"})
    {
        folder_.setValue("c:\\zfsys\\zferp_ga\\data\\");
        Button& browse = button("command3", "瀏覽", [this] {
            const QString chosen = QFileDialog::getExistingDirectory(this, "請選擇欲匯入之資料檔", workingFolder());
            folder_.setValue(chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen) + QDir::separator());
        });
        setBody(Column{Group{Form{{Row{folder_, browse}}}}, okAndQuit([this] { import(); }, "匯入")});
    }

private:
    void import()
    {
        // As the import left the ledger, before the message waits.
        const QString undated = ledger::undatedImportNotice(ledger::importLedger(folder_.text()));
        msgbox("S匯入存檔成功,請重新進入系統!");
        if (!undated.isEmpty())
            msgbox(undated);
        finish();
    }

    Input& folder_ = input("getkey1", "匯入檔案路徑", type::text(50));
};

/// `accdel`: the vouchers of closed periods in a span of dates, gone for good.
class HistoryPurge : public Window {
public:
    explicit HistoryPurge(const Opening& opening) : Window(opening, {.caption = "歷史傳票刪除處理", .modal = false})
    {
        dates_.startingWithAllOf(hacitem::accdate);
        setBody(Column{Group{Form{{dates_}}}, okAndQuit([this] { purge(); }, "刪除")});
    }

private:
    void purge()
    {
        ledger::purgeHistory(dates_.from.date(), dates_.to.date());
        msgbox("S資料已刪除完畢");
    }

    Range& dates_ = add<Range>("pchoice_x1", "刪除日期 從", type::date, "至");
};

} // namespace

void ledger::registerUpkeep()
{
    registerWindow<LedgerImport>("accin");
    registerWindow<HistoryPurge>("accdel");
}

} // namespace zf

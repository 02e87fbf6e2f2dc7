/*
 * Decides at start-up whether the program may go on. A pending rebuild of the slip headers comes
 * first and ends the run whatever its result; only a later start reaches the version check and the
 * upgrade. Each step is marked as done in the settings after it has succeeded, so one that failed
 * comes up again.
 */
#include "shell/start_up/maintenance.h"

#include "framework/registry.h"
#include "schema/data_folder.h"
#include "schema/trade_tables.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/product.h"

namespace zf {
namespace {

/// Keeps the first header of each number, and puts them in the order of their numbers.
void rebuildSlipHeaders()
{
    const auto announce = [](int step) { msgbox(QString("C資料庫重整中,請稍後!......%1/4").arg(step)); };
    announce(1);
    // With rows 1 and 3 under one number and row 2 under another, rows 1 and 2 are kept.
    const Sql firstOfEach = rowIdOf(outp::table) + "IN (SELECT min(" + rowIdOf(outp::table) + ") FROM" + outp::table +
                            "GROUP BY" + outp::tradeno + ")";
    announce(2);
    // The rows must be in memory before the table is emptied. The caller's transaction covers both
    // the removal and the inserts.
    const Records kept = db().select(outp::table, firstOfEach, outp::tradeno);
    announce(3);
    db().remove(outp::table, Sql());
    announce(4);
    for (const Record& header : kept)
        db().insert(outp::table, header);
}

void rebuildOnce()
{
    if (!installation().exclusively([] { db().transaction(rebuildSlipHeaders); })) {
        msgbox("W銷貨單系統目前仍有使用者未離線,請確認後再執行!");
        return;
    }
    settings().update([](Settings& changed) { changed.set(param::slipsRebuilt, true); });
    msgbox("S銷貨單重整完成,請重新進入系統");
}

bool offerUpgrade()
{
    if (!confirm("Y請確認已先作備份及所有使用者已離線,是否繼續")) {
        msgbox("S請重新確認後再執行本系統!");
        return false;
    }
    bool ended = false;
    // The handler writes to a local variable, so it has to be taken off before this function
    // returns.
    onEndProgram([&ended] { ended = true; });
    guarded([] { openWindow("autondx", {.modal = true}); });
    onEndProgram({});
    if (ended)
        return false;
    // Closing the upgrade window doesn't prove that it did its work, so the structure itself is
    // checked. If it is out of date, the program still goes on, with the old version left on
    // record.
    if (!hasCurrentStructure(db())) {
        msgbox("W資料結構尚未更新,版本未變更;下次進入系統時將再詢問");
        return true;
    }
    settings().update([](Settings& changed) { changed.set(setting::upgradedVersion, product::version); });
    msgbox(QString("S版本已更新為") + product::version);
    return true;
}

} // namespace

bool runStartUpMaintenance()
{
    if (settings().on(param::skipStartUpMaintenance))
        return true;
    if (!settings().on(param::slipsRebuilt)) {
        rebuildOnce();
        return false;
    }
    return settings().text(setting::upgradedVersion) == product::version || offerUpgrade();
}

} // namespace zf

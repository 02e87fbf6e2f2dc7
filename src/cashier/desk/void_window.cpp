/*
 * Keeps the records of voided invoices and, with them, the mark on the slip that carries the
 * invoice number. Saving commits the void record and sets the mark to 1 in one store; deleting
 * sets it back to 0 as part of the erase. The slip is found by number alone, so the slip fields in
 * the window are looked up from the current key and are not part of the void record. A query
 * window and a pick list lead to records already stored.
 */
#include "cashier/desk/desk.h"

#include "core/big5.h"
#include "data/database.h"
#include "framework/finders/finders.h"
#include "framework/record_window.h"
#include "master/shapes/row_fields.h"
#include "schema/cashier_tables.h"
#include "schema/trade_tables.h"
#include "schema/views.h"
#include "services/operation_log.h"

namespace zf::cashier {
namespace {

constexpr Lookup voidedInvoice{badrecp::recpno, "seekbadrecp"};

/// The slip that carries an invoice number: the first stored. A slip printed over several invoices keeps only one.
Record slipOf(const QString& invoice)
{
    // A blank number gives an empty slip without a lookup, since it could otherwise match a slip
    // stored without an invoice number.
    return isBlank(invoice) ? Record(outp::table) : lookUp(outp::recpno, invoice);
}

/// Inside the transaction that writes the void record, so that the mark never stands without it.
void markSlip(const QString& invoice, int mark)
{
    if (isBlank(invoice))
        return;
    // Ordered by number and then by row id, so that when several slips carry the number, saving
    // and deleting pick the same one.
    const Record slip =
        db().first(outp::table, outp::recpno == invoice, Sql(outp::recpno) + "," + rowIdOf(outp::table));
    if (!slip.isStored())
        return;
    Record changed = slip;
    changed.set(outp::outmark, mark);
    db().update(outp::table, slip, changed);
}

/// `badrecp`: voided invoices, each marking the slip that carries its number.
class VoidWindow : public RecordWindow {
public:
    explicit VoidWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "發票作廢作業處理"},
                       View::updatable("badrecp", badrecp::table, badrecp::recpno))
    {
        const RowFields field(*this, master);
        Input& number = field.key("發票號碼", voidedInvoice);
        Input& date = field("作廢日期", badrecp::datadate);
        // Only an empty date is filled in, so that entering the field on a stored record leaves
        // its date alone.
        date.onEntered([&date] {
            if (date.isEmpty())
                date.setValue(workingDate());
        });
        // Reads key() at each call, so the slip fields follow the record on show; each of them
        // does its own lookup.
        const auto slip = [this] { return slipOf(key()); };
        queryWith("badrecpsfmt", NoChoice::First);
        addHelpBar("desk");
        setBody(Group{Form{{number},
                           {withCalendarButton(date)},
                           {input("tradeno", "帳單單號", [slip] { return slip()[outp::tradeno]; }).width(12)},
                           {input("tamount", "應收總計", [slip] { return slip()[outp::tamount]; }).mask(&amountMask)},
                           {input("idno", "統一編號", [slip] { return slip()[outp::idno]; }).width(12)},
                           {field.memo("備　　註", badrecp::rem)}}});
    }

private:
    void log(const QString& button, const QString& step) const { logOperation({caption(), key(), button, step}); }

    void saveRecord() override
    {
        log("savebtn", "START");
        // Taken before the store, because concludeSave must be told the mode in which the save
        // began.
        const bool wasNew = mode() == Mode::New;
        const Saved saved = store(
            [this] {
                master.commit();
                markSlip(key(), 1);
            },
            {&badrecp::table, &outp::table});
        log("savebtn", saved == Saved::Yes ? "COMMIT" : "REVERT");
        concludeSave(saved, wasNew);
    }

    void deleteRecord() override
    {
        if (master.empty())
            return RecordWindow::deleteRecord();
        log("delbtn", "START");
        if (!confirm("Y確定刪除本筆資料"))
            return log("delbtn", "ABORT");
        // Copied while the record still exists. After the erase key() may give something else, so
        // the last log line is built from this copy and not through log(), which reads key() anew.
        const QString number = key();
        const bool erased = erase([&] { markSlip(number, 0); });
        logOperation({caption(), number, "delbtn", erased ? "COMMIT" : "REVERT"});
        if (!erased)
            msgbox("S存檔不成功,請重存!");
    }
};

/// `badrecpsfmt`: the number of a void record to go to.
class VoidQuery : public Window {
public:
    explicit VoidQuery(const Opening& opening) : Window(opening, {.caption = "發票作廢資料查詢視窗"})
    {
        setBody(Column{Form{{number_}}, okAndQuit([this] { finish(Outcome::chosen(number_.text())); })});
    }

private:
    Input& number_ = input("fgetkey1", "發票號碼", {type::text(10)}).lookUp(voidedInvoice);
};

} // namespace

void registerVoidWindows()
{
    registerWindow<VoidWindow>("badrecp");
    registerWindow<VoidQuery>("badrecpsfmt");
    registerWindow(PickList{
        .name = "seekbadrecp",
        .caption = "發票作廢查詢視窗",
        .view = views::badrecp_sv,
        .columns =
            {{"發票號碼", badrecp::recpno},
             {"作廢日期", badrecp::datadate},
             {"帳單編號", [](const Record& row) { return slipOf(row[badrecp::recpno])[outp::tradeno]; }, {}, 10}},
    });
}

} // namespace zf::cashier

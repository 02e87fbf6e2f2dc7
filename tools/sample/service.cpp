/*
 * Fills the service desk's message and to-do tables with a few entries dated around the working
 * date. leave builds one message and note one to-do item; each takes its number for the entry's
 * own day, fills a row and inserts it directly. Days are offsets from the working date, negative
 * for the past, and due dates count on from the entry's day. Customers and suppliers have to be
 * stored before addService runs, since leave looks the caller up.
 */
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/records/numbering.h"
#include "services/look_up.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf::sample {
namespace {

// Either customer or supplier holds a code and the other is empty. An empty closingNote means that
// the message is still open.
struct Message {
    int day;
    QString time;
    QString customer;
    QString supplier;
    QString text;
    QString forwardedTo;
    int replyWithin;
    QString reply;
    QString closingNote;
};

/// As the message window keeps it: the caller's details copied from the customer or supplier.
void leave(const Message& message)
{
    const QDate day = workingDate().addDays(message.day);
    // The customer decides which table the caller comes from; the supplier is looked up only when
    // customer is empty.
    const bool customer = !message.customer.isEmpty();
    const Record caller = customer ? lookUp(ctm::ctmno, message.customer) : lookUp(sup::supno, message.supplier);
    // Picks the matching column of whichever party called, so that the chain below need not branch
    // for each field.
    const auto detail = [&](const Field& ofCustomer, const Field& ofSupplier) {
        return caller.value(customer ? ofCustomer : ofSupplier);
    };
    Record row(svevent::table);
    row.set(svevent::tradeno, Numbering(messageNumbering).next(day, Draw::Take))
        .set(svevent::tradedate, day)
        .set(svevent::tradetime, message.time)
        .set(svevent::ctmno, message.customer)
        .set(svevent::supno, message.supplier)
        .set(svevent::ctmname, detail(ctm::ctmname, sup::supname))
        .set(svevent::attention, detail(ctm::attention, sup::attention))
        .set(svevent::tel, detail(ctm::tel1, sup::tel1))
        .set(svevent::fax, detail(ctm::fax1, sup::fax1))
        .set(svevent::address, detail(ctm::addressc, sup::addressc))
        .set(svevent::email, detail(ctm::email, sup::email))
        .set(svevent::askmemo, message.text)
        .set(svevent::tsalesno, "S03")
        .set(svevent::salesno, message.forwardedTo)
        .set(svevent::svokdate, day.addDays(message.replyWithin))
        .set(svevent::wksos, message.reply);
    // Closing falls on the promised reply day: a message of day -6 with replyWithin 1 is closed on
    // day -5.
    if (!message.closingNote.isEmpty()) {
        row.set(svevent::clsmark, 1)
            .set(svevent::clsdate, day.addDays(message.replyWithin))
            .set(svevent::clsdata, message.closingNote);
    }
    db().insert(svevent::table, row);
}

// As in Message, day counts from the working date and dueWithin from day. An item is open unless
// closed is given.
struct ToDo {
    int day;
    QString time;
    QString subject;
    QString kind;
    int urgency;
    QString handler;
    int dueWithin;
    QString state;
    QString content;
    bool closed = false;
};

void note(const ToDo& toDo)
{
    const QDate day = workingDate().addDays(toDo.day);
    Record row(wkmsg::table);
    row.set(wkmsg::tradeno, Numbering(toDoNumbering).next(day, Draw::Take))
        .set(wkmsg::tradedate, day)
        .set(wkmsg::tradetime, toDo.time)
        .set(wkmsg::wksub, toDo.subject)
        .set(wkmsg::kindno, toDo.kind)
        .set(wkmsg::impmark, toDo.urgency)
        .set(wkmsg::tsalesno, "S03")
        .set(wkmsg::salesno, toDo.handler)
        .set(wkmsg::rcdate, day)
        .set(wkmsg::rctime, toDo.time)
        .set(wkmsg::pshipdate, day.addDays(toDo.dueWithin))
        .set(wkmsg::msgtype, toDo.state)
        .set(wkmsg::wkmemo, toDo.content);
    // The item counts as done on its due day, so day -3 with dueWithin 1 gives day -2 for both.
    if (toDo.closed)
        row.set(wkmsg::okmark, 1).set(wkmsg::okdate, day.addDays(toDo.dueWithin));
    db().insert(wkmsg::table, row);
}

} // namespace

void addService()
{
    // The service desk takes messages; the firm has no caller-ID box.
    settings().update([](Settings& firm) { firm.set(param::callerModule, '1'); });
    leave({-6, "10:12", "C001", "", "詢問上週訂的圓領純棉T恤何時出貨,請回電。", "S01", 1, "已告知本週五出貨。",
           "電話回覆"});
    leave(
        {-2, "15:40", "", "V002", "直筒牛仔褲補貨延後三天交貨。", "S02", 1, "已通知門市調整上架日期。", "已轉知門市"});
    leave({-1, "11:05", "C003", "", "想看亞麻綁帶洋裝的樣品,請安排業務拜訪。", "S02", 3, "", ""});

    note(
        {-3, "16:20", "門市發票號碼存量確認", "門市", 2, "S01", 1, "已完成", "本期發票剩餘號碼不足時先行購買。", true});
    note({0, "09:30", "約南風百貨看洋裝樣品", "客戶拜訪", 3, "S02", 2, "聯絡中",
          "帶亞麻綁帶洋裝兩色樣品,先電話約時間。"});
    note({0, "14:00", "清點小滿衣舖寄櫃庫存", "寄售", 5, "S02", 5, "未處理", "與寄售庫存報表核對,差異回報主管。"});
}

} // namespace zf::sample

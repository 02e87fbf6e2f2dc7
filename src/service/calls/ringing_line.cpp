#include "core/clock.h"
#include "framework/window.h"
#include "master/parties/hand_over.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/calls/calls.h"
#include "service/records/numbering.h"
#include "service/windows.h"
#include "services/menus/positions.h"

namespace zf {
namespace {

/// The call as a missed one, dated by the computer, since it has just come in; the record's number, or empty when
/// numbers are typed and so none could be taken.
QString logMissedCall(const RingingLine& call)
{
    const Numbering numbering(messageNumbering);
    if (numbering.isTyped())
        return {};
    const QDateTime now = clock::now();
    const QString number = numbering.next(now.date(), Draw::Take);
    Database::Assignments values{{svevent::tradeno, number},
                                 {svevent::askmemo, QString("未接來電")},
                                 {svevent::tradedate, now.date()},
                                 {svevent::tradetime, now.time().toString("hh:mm")},
                                 {svevent::tel, call.number}};
    const bool customer = call.kind == "客戶";
    if (customer || call.kind == "廠商") {
        const Record party = customer ? db().find(ctm::ctmno, call.code) : db().find(sup::supno, call.code);
        values.insert(values.end(), {{customer ? svevent::ctmno : svevent::supno, call.code},
                                     {svevent::ctmname, call.name},
                                     {svevent::address, call.address},
                                     {svevent::fax, party.value(ctm::fax1)},
                                     {svevent::attention, party.value(ctm::attention)},
                                     {svevent::email, party.value(ctm::email)}});
    }
    db().transactionOn({&svevent::table}, [&] { db().insert(svevent::table, values); });
    return number;
}

/// A small window for a call that rings on one line of the caller-ID box. It logs the call at once; answering opens
/// the caller's card, or the window for a caller on no card, to complete that record.
class RingingLineWindow : public Window {
public:
    RingingLineWindow(const Opening& opening, int line)
        : Window(opening, {.caption = QString("來電 L%1").arg(line), .modal = false, .maximisable = false}),
          line_(line - 1), call_(opening.argumentAs<RingingLine>())
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setWindowFlag(Qt::WindowStaysOnTopHint);
        if (call_.topLeft)
            move(*call_.topLeft);
        const auto shown = [this](const QString& name, const QString& caption, const QString& value) -> Input& {
            return input(name, caption, [value] { return value; }).readOnly().width(24);
        };
        setBody(Column{
            Row{label("linelabel", QString("L%1").arg(line)), shown("telno", "", call_.number), Stretch{},
                button("closebtn", "", [this] { hangUp(); }).icon("cancel").tip("關閉").cancels()},
            Form{{shown("getkey1", "來電代號", call_.code)},
                 {shown("getkey2", "來電名稱", call_.name)},
                 {shown("getkey3", "公司地址", call_.address)},
                 {shown("getkey4", "聯  絡  人", call_.contact)},
                 {shown("getkey5", "來電類別", call_.kind)}},
            Row{Stretch{}, button("answerbtn", QString("接聽電話%1").arg(line), [this] { answer(); }).icon("phone")}});
    }

private:
    void started() override
    {
        messageNumber_ = logMissedCall(call_);
        if (const qint64 seconds = settings().number(param::callPopupSeconds).toInteger(); seconds > 0)
            every(std::chrono::seconds(seconds), [this] { hangUp(); });
    }

    void answer()
    {
        // Before the card opens: a card that waits closes by clearing every line, and this one with them.
        callerPoll().lineBusy.at(line_) = true;
        const IncomingCall completing{messageNumber_};
        if (call_.kind == "客戶")
            open("ctm", {.position = position::customers, .key = call_.code, .argument = completing});
        else if (call_.kind == "廠商")
            open("sup", {.position = position::suppliers, .key = call_.code, .argument = completing});
        else
            open("tunknow", {.key = call_.number, .argument = completing});
        finish();
    }

    void hangUp()
    {
        callerPoll().lineBusy.at(line_) = false;
        finish();
    }

    const int line_;
    const RingingLine call_;
    QString messageNumber_;
};

} // namespace

void service::registerRingingLines()
{
    const auto sample = [] {
        return Opening{.argument = RingingLine{.kind = "客戶",
                                               .code = "C001",
                                               .number = "0223910101",
                                               .name = "晴川服飾行",
                                               .address = "台北市大安區永康街41號",
                                               .contact = "葉曉晴"}};
    };
    for (int line = 1; line <= 4; ++line)
        registerDescribed<RingingLineWindow>(QString("opentel%1").arg(line), line, {.sample = sample});
}

} // namespace zf

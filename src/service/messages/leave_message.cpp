/*
 * Lets the user leave a message about one customer or supplier, whom the opener hands over as a
 * PartyContact. Saving updates the record whose number came as the opening's key, or inserts a
 * newly numbered one when that key is blank. The party's kind decides which code column of svevent
 * is written and searched. From the same window the user can list the party's earlier messages or
 * go on to the mail and text message windows with the party's details.
 */
#include "core/big5.h"
#include "core/clock.h"
#include "framework/finders/listing.h"
#include "framework/window.h"
#include "master/lookups.h"
#include "master/parties/hand_over.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/records/numbering.h"
#include "service/records/staff.h"
#include "service/windows.h"

namespace zf {
namespace {

/// A message for the customer or supplier of the card: it completes the call that the card was opened for, or is a
/// new record.
class LeaveMessageWindow : public Window {
public:
    explicit LeaveMessageWindow(const Opening& opening)
        : Window(opening, {.caption = "留言記錄視窗"}), party_(opening.argumentAs<PartyContact>()),
          pendingNumber_(opening.key)
    {
        name_.setValue(party_.name);
        staff_.lookUp(lookups::representative);
        setBody(
            Column{Group{Form{{code_, kind_}, {Span{name_, 2}}, {Row{staff_, staffName_}, reply_}, {Span{memo_, 2}}}},
                   Row{button("scmdbtn1", "歷史", [this] { showHistory(); }),
                       button("scmdbtn2", "留言", [this] { leaveMessage(); }),
                       button("scmdbtn3", "傳郵件", [this] { sendMail(); }),
                       button("scmdbtn4", "傳簡訊", [this] { sendTextMessage(); }), Stretch{},
                       button("quitbtn", "離開", [this] { finish(); }).cancels()}});
    }

private:
    bool isCustomer() const { return party_.kind == "客戶"; }
    // Any kind other than 客戶 falls to supno. The history search and the saved row both take their
    // column from here, so a message left in this window turns up in the party's history.
    const TextField& ownCode() const { return isCustomer() ? svevent::ctmno : svevent::supno; }

    // Looked up afresh at each call. A kind that is neither 客戶 nor 廠商 gives an empty record, so
    // callers must cope with one, as with a code that is not on file.
    Record partyRecord() const
    {
        if (isCustomer())
            return db().find(ctm::ctmno, party_.code);
        if (party_.kind == "廠商")
            return db().find(sup::supno, party_.code);
        return {};
    }

    void showHistory()
    {
        // Latest date first; among messages of one date, the higher row id comes first.
        const Listing earlier("SELECT * FROM" + Sql(svevent::table) + where(ownCode() == party_.code),
                              Sql(svevent::tradedate) + "DESC," + rowIdOf(svevent::table) + "DESC");
        if (earlier.empty())
            return void(msgbox(isCustomer() ? "S 無此客戶留言記錄" : "S 無此廠商留言記錄"));
        open("looksvev1", {.argument = earlier});
    }

    void leaveMessage()
    {
        const Numbering numbering(messageNumbering);
        // Asked before a number is drawn or anything is written, so a refusal uses up no number
        // and leaves the window open with what was typed.
        if (!mayLeaveMessage(numbering, memo_.text(), staff_.text()))
            return;

        const Record party = partyRecord();
        // A field that the party's record lacks is written as an empty Value, so the message can
        // be saved without it.
        const auto detail = [&](const Field& field) { return party.has(field) ? party.value(field) : Value(); };
        Database::Assignments values{{svevent::salesno, staff_.value()},
                                     {svevent::svokdate, reply_.value()},
                                     {svevent::askmemo, memo_.value()},
                                     {ownCode(), party_.code},
                                     {svevent::ctmname, name_.value()},
                                     {svevent::address, detail(ctm::addressc)},
                                     {svevent::tel, detail(ctm::tel1)},
                                     {svevent::fax, detail(ctm::fax1)},
                                     {svevent::attention, detail(ctm::attention)},
                                     {svevent::email, detail(ctm::email)}};
        // The update leaves the pending record's number, date and time alone: values gains those
        // three only in the other branch.
        if (!isBlank(pendingNumber_)) {
            db().transactionOn({&svevent::table},
                               [&] { db().update(svevent::table, values, svevent::tradeno == pendingNumber_); });
        } else {
            // Dated by the computer, as a call logged at the moment it comes in.
            const QDateTime now = clock::now();
            // Number, date and time come from one reading of the clock, so they agree even around
            // midnight. Seconds are dropped: 09:05:40 is stored as 09:05.
            values.emplace_back(svevent::tradeno, numbering.next(now.date(), Draw::Take));
            values.emplace_back(svevent::tradedate, now.date());
            values.emplace_back(svevent::tradetime, now.time().toString("hh:mm"));
            db().transactionOn({&svevent::table}, [&] { db().insert(svevent::table, values); });
        }
        msgbox("S 留言完成!");
        finish();
    }

    // Hands on the name as it now stands in the field, which the user may have edited, not as the
    // card gave it.
    void sendMail() { open("addmail", {.argument = PartyContact{party_.kind, party_.code, name_.text(), {}}}); }

    void sendTextMessage()
    {
        const Record party = partyRecord();
        // The mobile number comes from the party's record; for a party not on file the window
        // opens with an empty key.
        open("addmsg2", {.key = party.isStored() ? party.value(ctm::mobtel).toText() : QString()});
    }

    // Constant for the window's life, so the code and kind shown through the functions below are
    // the ones saved.
    const PartyContact party_;
    const QString pendingNumber_;
    Input& code_ = input("fgetkey1", "代        號", [this] { return party_.code; }).readOnly();
    Input& kind_ = input("getkey1", "類別", [this] { return party_.kind; }).readOnly();
    Input& name_ = input("getkey2", "名　　稱", {svevent::ctmname.type});
    Input& staff_ = input("fgetkey2", "轉交業務", {svevent::salesno.type});
    // Follows the code in staff_ and is for display; the record gets the code alone.
    Input& staffName_ = input("salesname", "", [this] { return staffName(staff_.text()); }).width(12);
    Input& reply_ = input("getkey3", "預計回覆日期", {type::date});
    Input& memo_ = memo("editbox1", "留        言", {type::memo}, 5).phrases();
};

} // namespace

void service::registerLeaveMessage()
{
    // The sample has no key, so it shows the course for a new record.
    registerWindow<LeaveMessageWindow>("addmsg", {.sample = [] {
                                           return Opening{.argument = PartyContact{"客戶", "C001", "晴川服飾行", {}}};
                                       }});
}

} // namespace zf

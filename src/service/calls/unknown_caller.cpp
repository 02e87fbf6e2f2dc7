/*
 * Handles a call whose number matched no card. The window takes the number as its key and, when
 * the call was logged, the number of that message record. It pauses the caller poll while it is
 * open. From there the clerk adds the number to a found party's list, creates a party with it, or
 * leaves a message. The first two go on to the party's card, which receives the message number;
 * the message itself completes the logged record or, without one, inserts a new one.
 */
#include "core/big5.h"
#include "core/clock.h"
#include "framework/finders/listing.h"
#include "framework/window.h"
#include "master/lookups.h"
#include "master/parties/hand_over.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/calls/calls.h"
#include "service/records/numbering.h"
#include "service/records/staff.h"
#include "service/windows.h"
#include "services/menus/positions.h"

namespace zf {
namespace {

QString messageNumberOf(const Opening& opening)
{
    // Empty when the call was not logged, as happens when message numbers are typed by hand.
    return opening.argumentAs<IncomingCall>().messageNumber.trimmed();
}

/// Whoever completes a logged call must be able to use other windows meanwhile.
Opening modelessForCall(Opening opening)
{
    // Works on a copy, because the opening has to be changed before the base class is constructed
    // from it.
    if (!messageNumberOf(opening).isEmpty())
        opening.modal = false;
    return opening;
}

/// For a caller on no card: find the party and add the number to its list, make a new party with it, or leave a
/// message for a representative.
class UnknownCallerWindow : public Window {
public:
    // The key is the caller's number. It may be empty, and the methods below allow for that.
    explicit UnknownCallerWindow(const Opening& opening)
        : Window(modelessForCall(opening), {.caption = "未知來電通知視窗"}), number_(opening.key.trimmed()),
          messageNumber_(messageNumberOf(opening))
    {
        staff_.lookUp(lookups::representative);
        setBody(Column{Group{Form{{incoming_},
                                  {code_, button("scmdbtn1", "查客戶", [this] { search(1); }).icon("query")},
                                  {name_, button("scmdbtn2", "查廠商", [this] { search(2); }).icon("query")},
                                  {phone_, button("scmdbtn3", "清除", [this] { clear(); })},
                                  {address_},
                                  {Row{staff_, staffName_}},
                                  {reply_},
                                  {memo_}}},
                       Row{button("scmdbtn4", "加入電話群組", [this] { addToPhoneList(); }),
                           button("scmdbtn5", "新增客戶", [this] { addParty(customers()); }),
                           button("scmdbtn6", "新增廠商", [this] { addParty(suppliers()); }), Stretch{},
                           button("scmdbtn7", "留言", [this] { leaveMessage(); }).icon("edit"),
                           button("quitbtn", "離開", [this] { leave(); }).cancels()}});
    }

private:
    void started() override
    {
        // Holds the poll until leave() resets it.
        callerPoll().paused = true;
        code_.focus();
    }

    /// The table of the last search, whatever it found; none before the first.
    const Party* searched() const { return partyKind_ == 1 ? &customers() : partyKind_ == 2 ? &suppliers() : nullptr; }

    void search(int kind)
    {
        // Set before the search runs, so a search that finds nothing still decides which table the
        // later steps use.
        partyKind_ = kind;
        // The buttons pass 1 or 2, so searched() is not null here.
        const Party& party = *searched();
        Records found = searchParties(party, {code_.text(), name_.text(), phone_.text(), address_.text()});
        if (found.empty())
            return void(msgbox("S查無資料"));
        const Outcome chosen = open(kind == 1 ? "lookctm" : "looksup", {.argument = Listing(std::move(found))});
        // A closed picker, a blank key and a record that is not found all end as a Record that is
        // not stored, and leave the fields as typed.
        const Record row = chosen && !isBlank(chosen.key) ? db().find(party.code, chosen.key) : Record();
        if (!row.isStored())
            return;
        // The found party replaces the search terms, and its code is what addToPhoneList() and
        // partyDetails() read later.
        code_.setValue(row[party.code]);
        name_.setValue(row[party.name]);
        phone_.setValue(row.value(ctm::tel1));
        address_.setValue(row.value(ctm::addressc));
    }

    void clear()
    {
        // Leaves the representative, reply date and message alone, and also the kind of the last
        // search.
        for (Input* field : {&code_, &name_, &phone_, &address_})
            field->setValue({});
    }

    void addToPhoneList()
    {
        if (number_.isEmpty())
            return;
        // A search must have been made, since it alone tells which table is meant. The code may
        // have been typed after it and need not come from the picker.
        if (const Party* party = searched()) {
            const QString code = code_.text().trimmed();
            const Field list = party->table[ctm::tellist];
            // Set inside the transaction and read after it, so that no message box or card opens
            // while it runs.
            bool added = false;
            db().transactionOn({&party->table}, [&] {
                // The list is read in the same transaction that writes it back, because the new
                // value is built from the old one.
                const Record found = isBlank(code) ? Record() : db().find(party->code, code);
                if (!found.isStored())
                    return;
                QString numbers = found.value(list).toText().trimmed();
                // The last number may lack its comma, and would run into this one.
                if (!numbers.isEmpty() && !numbers.endsWith(u','))
                    numbers += u',';
                // "0911,0922" becomes "0911,0922,0227001234,", and an empty list becomes
                // "0227001234,". The comma at the end keeps the next number apart.
                db().update(party->table, {{list, numbers + number_ + u','}}, party->code == code);
                added = true;
            });
            if (added) {
                openCard(*party, code);
                // Ends by finish() and not leave(), so this window does not reset the poll when
                // the card takes over the call.
                return finish();
            }
            msgbox(partyKind_ == 1 ? "S 找不到任何客戶可以加入電話群組" : "S 找不到任何廠商可以加入電話群組");
        }
        msgbox("S 未輸入客戶或廠商資料,故無法加入電話群組");
    }

    // The party comes from the button pressed, not from the last search, so no search is needed
    // before.
    void addParty(const Party& party)
    {
        const QString code = code_.text();
        if (isBlank(code))
            return void(msgbox("S " + party.word + "代號無法為空白,故不可存檔"));
        // An existing code is refused, and the clerk is sent to the phone list button instead.
        if (db().exists(party.code, code))
            return void(msgbox("S 此" + party.word + "已存在,請改點加入電話群組"));
        const Table& table = party.table;
        db().transactionOn({&table}, [&] {
            // The ringing number becomes the first telephone. The typed one is used only when the
            // window was opened without a number.
            db().insert(table, {{party.code, code},
                                {party.name, name_.value()},
                                {table[ctm::tel1], number_.isEmpty() ? phone_.text() : number_},
                                {table[ctm::addressc], address_.value()}});
        });
        msgbox("S 新增完成");
        openCard(party, code);
        finish();
    }

    void openCard(const Party& party, const QString& code)
    {
        // Compares addresses, so the argument must be the very object that customers() returns; a
        // copy of it would be taken for a supplier.
        const bool customer = &party == &customers();
        // With the message number the card can complete the logged record.
        open(customer ? "ctm" : "sup", {.position = customer ? position::customers : position::suppliers,
                                        .key = code.trimmed(),
                                        .argument = IncomingCall{messageNumber_}});
    }

    void leaveMessage()
    {
        const Numbering numbering(messageNumbering);
        // Nothing is written, and no number drawn, until this check has passed.
        if (!mayLeaveMessage(numbering, memo_.text(), staff_.text()))
            return;

        // Dated by the computer, as the call itself.
        const QDateTime now = clock::now();
        // These values are common to both cases below; each adds its own.
        Database::Assignments values{
            {svevent::salesno, staff_.value()}, {svevent::svokdate, reply_.value()},
            {svevent::askmemo, memo_.value()},  {svevent::ctmname, name_.value()},
            {svevent::tradedate, now.date()},   {svevent::tradetime, now.time().toString("hh:mm")}};
        // The call already has a record, so that one is updated under its number. It gets the
        // address and telephone from this window, and no party code.
        if (!messageNumber_.isEmpty()) {
            values.insert(values.end(), {{svevent::address, address_.value()}, {svevent::tel, number_}});
            db().transactionOn({&svevent::table},
                               [&] { db().update(svevent::table, values, svevent::tradeno == messageNumber_); });
            messageNumber_.clear();
        } else {
            // Only a new record draws a number; a logged call had its own taken when it rang.
            values.emplace_back(svevent::tradeno, numbering.next(now.date(), Draw::Take));
            const Database::Assignments details = partyDetails();
            values.insert(values.end(), details.begin(), details.end());
            db().transactionOn({&svevent::table}, [&] { db().insert(svevent::table, values); });
        }
        msgbox("S 留言完成!");
        leave();
    }

    /// What a new record takes of the party that the last search was over.
    Database::Assignments partyDetails() const
    {
        const QString code = code_.text().trimmed();
        // Without a search there is no party to read, so the typed address and the ringing number
        // stand in.
        if (partyKind_ == 0)
            return {{svevent::address, address_.value()}, {svevent::tel, number_}};
        const bool customer = partyKind_ == 1;
        const Record party = customer ? db().find(ctm::ctmno, code) : db().find(sup::supno, code);
        // Gives an empty value for a field the record lacks, which includes the case of a code
        // that was not found.
        const auto of = [&](const Field& field) { return party.has(field) ? party.value(field) : Value(); };
        // The code goes to the customer or the supplier column by the kind searched. A customer's
        // address comes from the card, a supplier's from this window, and the telephone is the
        // card's first one in both cases.
        return {{customer ? svevent::ctmno : svevent::supno, code},
                {svevent::address, customer ? of(ctm::addressc) : address_.value()},
                {svevent::tel, of(ctm::tel1)},
                {svevent::fax, of(ctm::fax1)},
                {svevent::attention, of(ctm::attention)},
                {svevent::email, of(ctm::email)}};
    }

    void leave()
    {
        // Replaces the whole state, so the marks of busy lines go together with the pause set in
        // started().
        callerPoll() = {};
        finish();
    }

    const QString number_;
    // Not const like the number above, since leaveMessage() empties it once the logged record is
    // completed.
    QString messageNumber_;
    /// 1 after a search of the customers, 2 of the suppliers.
    int partyKind_ = 0;
    // Read from number_, which is therefore declared before it.
    Input& incoming_ = input("telno", "來電號碼", [this] { return number_; }).readOnly();
    Input& code_ = input("fgetkey1", "代        號", {ctm::ctmno.type});
    Input& name_ = input("getkey1", "名　　稱", {ctm::ctmname.type}).width(30);
    Input& phone_ = input("getkey2", "電        話", {ctm::tel1.type});
    Input& address_ = input("getkey3", "公司地址", {ctm::addressc.type}).width(40);
    Input& staff_ = input("fgetkey2", "轉交業務", {svevent::salesno.type});
    // Worked out from the code in the field before it, and never typed.
    Input& staffName_ = input("salesname", "", [this] { return staffName(staff_.text()); }).width(12);
    Input& reply_ = input("getkey4", "預計回覆日期", {type::date});
    Input& memo_ = memo("editbox1", "留        言", {type::memo}, 5).phrases();
};

} // namespace

void service::registerUnknownCaller()
{
    // The sample has a number but no message number, so it opens like a call that was not logged.
    registerWindow<UnknownCallerWindow>("tunknow", {.sample = [] { return Opening{.key = "0227001234"}; }});
}

} // namespace zf

/*
 * Runs the card window that customers and suppliers share: opening, saving, copying from another
 * party, and reaching the party by mail, text message or telephone. A derived window passes a Kind
 * to the constructor and then calls setCard() with its card, which places the common buttons
 * around its own. A card opened for an incoming call is modeless and remembers the message number
 * until a message is left. From started() to quit() the card holds back the poll for calls.
 */
#include "master/parties/party_card.h"

#include "core/big5.h"
#include "master/parties/hand_over.h"
#include "master/shapes/code_prompt.h"
#include "master/shapes/joining.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

// The setting of `param::callerModule` with which dial() goes ahead; with others it shows a
// message.
constexpr char dialVersion = '3';

// The argument is read only when the opening has a key. An empty result means that no call is
// being answered.
QString messageNumberOf(const Opening& opening)
{
    return isBlank(opening.key) ? QString() : opening.argumentAs<IncomingCall>().messageNumber.trimmed();
}

/// Whoever answers a call must be able to use other windows meanwhile.
Opening modelessForCall(Opening opening)
{
    if (!messageNumberOf(opening).isEmpty())
        opening.modal = false;
    return opening;
}

} // namespace

PartyCard::PartyCard(const Opening& opening, const Kind& kind)
    : RecordWindow(modelessForCall(opening), {.caption = kind.caption, .modal = kind.modal, .placement = 3},
                   View::updatable(kind.look.party.table.name, kind.look.party.table, kind.look.party.code)),
      form(*this, master, kind.look), kind_(kind), messageNumber_(messageNumberOf(opening))
{
    queryWith(kind.query, NoChoice::First);
    browseWith(kind.browse, NoChoice::First);
    printWith(kind.print);
    addHelpBar(kind.helpTopic);
}

void PartyCard::setCard(const Piece& card, const Pieces& ownButtons)
{
    const auto mail = [this] {
        if (!isEditing())
            openForParty("addmail");
    };
    const auto text = [this] {
        if (!isEditing())
            open("addmsg2", {.key = master[ctm::mobtel]});
    };
    // The exchange empties the number, so only the first message completes the record of the call.
    // A later press opens `addmsg` without a key.
    const auto leaveMessage = [this] { openForParty("addmsg", std::exchange(messageNumber_, {})); };

    const Pieces copy{
        button("copybtn", kind_.copyCaption, [this] { copyOther(); }).icon("copy").key('Q').whileEditing()};
    const Pieces contact{
        Stretch{}, moduleButton("mailbtn", "傳郵件", "addmail", param::mailModule, "郵件", mail).icon("mail"),
        moduleButton("smsbtn", "傳簡訊", "addmsg2", param::textMessageModule, "簡訊", text).icon("message"),
        moduleButton("msgbtn", "留言", "addmsg", param::textMessageModule, "簡訊", leaveMessage).icon("edit"),
        moduleButton("dialbtn", "撥號", "callout", param::callerModuleOn, "來電顯示", [this] {
            dial();
        }).icon("phone")};
    setBody(Column{card, Row(copy + ownButtons + contact)});
}

Button& PartyCard::moduleButton(const QString& name, const QString& caption, const QString& window, const YesNo& module,
                                const QString& moduleName, const Action& action)
{
    // Captured by value, because the button asks again long after the caller's reference is gone.
    const auto isOff = [module] { return !settings().on(module); };
    const auto press = [=] {
        if (isOff())
            msgbox(QString("S 尚未啟用%1模組,無法使用此功能").arg(moduleName));
        else
            action();
    };
    // The button stays enabled while the module is off, so that a press can explain why nothing
    // opens. It is disabled only when the module is on but its window is not registered.
    return button(name, caption, press).enabledWhen([=] { return isOff() || isRegistered(window); });
}

void PartyCard::started()
{
    showRecord(isBlank(opening().key) ? key() : opening().key);
    callerPoll().paused = true;
}

bool PartyCard::prepareSave()
{
    if (isBlank(key()))
        msgbox("S " + kind_.look.party.word + "代號無法為空白,故不可存檔");
    return !isBlank(key());
}

void PartyCard::quit()
{
    // Clears the pause and the busy marks of all four lines, so that the poll can open cards
    // again.
    callerPoll() = {};
    RecordWindow::quit();
}

void PartyCard::copyOther()
{
    const Party& party = kind_.look.party;
    if (isBlank(key())) {
        msgbox("S " + party.word + "代號無法為空白");
        return;
    }
    // Without a chosen party the row stays as it is.
    if (const std::optional<Record> source = askStored(*this, kind_.copyPrompt, party.code)) {
        using namespace ctm;
        // The party's own code is in neither list, so the key entered before copying is kept. The
        // credit limit is copied, but the used credit is not.
        master.current()
            .assign(*source,
                    {party.name, shortname, idno,     president, attention, tel1,    tel2,   fax1,    fax2,   mobtel,
                     email,      addressr,  addressc, addresss,  countryno, paytype, payday, debtday, credit, rem})
            .assign(*source, kind_.copied);
    }
}

void PartyCard::openForParty(const QString& window, const QString& key)
{
    const Party& party = kind_.look.party;
    open(window, {.key = key,
                  .argument = PartyContact{party.word, master[party.code], master[party.name], master[ctm::email]}});
}

void PartyCard::dial()
{
    // Taken from the row at the time of the press; the version of the module is checked before an
    // empty list is reported.
    const QStringList numbers = dialNumbers(master.current());
    if (settings().flag(param::callerModule) != dialVersion)
        msgbox("S 此功能須使用來電顯示模組的總機撥號版");
    else if (numbers.isEmpty())
        msgbox("S 未輸入任何電話可以撥號");
    else
        open("callout", {.argument = numbers});
}

} // namespace zf

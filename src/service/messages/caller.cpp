/*
 * Fills a message record with its caller's details and picks the message's colour for the board. A
 * code field wired through copiesWhenChanged remembers its text on entry; on leaving, it runs the
 * given copy function, which looks the party up by the code already held in the record.
 */
#include "service/messages/caller.h"

#include "core/big5.h"
#include "data/database.h"
#include "framework/controls/input.h"
#include "schema/master_tables.h"
#include "schema/service_tables.h"
#include "service/boards/board.h"

namespace zf {
namespace {

void copyFrom(Record& message, const Field& code, const Field& ownCode, const TextField& name)
{
    const QString held = message.value(ownCode).toText();
    if (isBlank(held))
        return;
    const Record party = db().find(code, held);
    // A code not on file keeps the earlier details; a known one replaces all six fields.
    if (!party.isStored())
        return;
    message.set(svevent::ctmname, party[name])
        .set(svevent::address, party.value(ctm::addressc))
        .set(svevent::tel, party.value(ctm::tel1))
        .set(svevent::fax, party.value(ctm::fax1))
        .set(svevent::attention, party.value(ctm::attention))
        .set(svevent::email, party.value(ctm::email));
}

} // namespace

void copyCustomer(Record& message)
{
    copyFrom(message, ctm::ctmno, svevent::ctmno, ctm::ctmname);
}

void copySupplier(Record& message)
{
    copyFrom(message, sup::supno, svevent::supno, sup::supname);
}

std::function<void()> copiesWhenChanged(Input& code, std::function<Record&()> message, void (*copy)(Record&))
{
    // Against the code it held when the focus came, so that a change dropped by undo counts no more.
    struct Passage {
        QString entered;
        bool searched = false;
    };
    auto passage = std::make_shared<Passage>();
    code.onEntered([passage, &code] { passage->entered = code.text(); })
        .onLeft([passage, &code, message = std::move(message), copy] {
            // The exchange clears the flag as it reads it, so one search forces one copy. Placed
            // after the text comparison, it would be skipped whenever the text differs and stay
            // set for the next passage.
            if (std::exchange(passage->searched, false) || code.text() != passage->entered)
                copy(message());
        });
    return [passage] { passage->searched = true; };
}

QColor messageColour(const Record& message)
{
    const int urgency = message[svevent::impmark];
    if (urgency >= 1 && urgency <= 9)
        return urgencyColour(urgency);
    // These four characters take 8 bytes in Big5, so a memo that goes on after them still matches.
    if (big5::left(message[svevent::askmemo], 8) == "未接來電")
        return {186, 254, 239};
    return {255, 255, 255};
}

} // namespace zf

/*
 * Holds the numbering rules of message records and to-do items as data for the shared numbering
 * code, and the check made before a message is left for a call. Each kind names the settings that
 * choose its scheme and head, the key it fills and the counters it draws from.
 */
#include "service/records/numbering.h"

#include "core/big5.h"
#include "schema/service_tables.h"
#include "services/messages.h"

namespace zf {

const Numbering::Kind messageNumbering{.scheme = param::messageRecordNumbering,
                                       .head = param::messageRecordHead,
                                       .key = svevent::tradeno,
                                       .serialCounter = crseqno::sveventno,
                                       .periodCounter = sveseqno::seqno,
                                       .lastScheme = Numbering::Scheme::Monthly,
                                       .otherwise = Numbering::Scheme::Monthly};

// Both kinds keep their serial counters in crseqno, but in different fields, and their period
// counters in different tables, so neither uses up the other's numbers.
const Numbering::Kind toDoNumbering{.scheme = param::toDoNumbering,
                                    .head = param::toDoHead,
                                    .key = wkmsg::tradeno,
                                    .serialCounter = crseqno::wkmsgno,
                                    .periodCounter = crwkseqno::seqno,
                                    .lastScheme = Numbering::Scheme::Monthly,
                                    .otherwise = Numbering::Scheme::Monthly};

// Only the first obstacle is reported. The numbering comes first because typing a text or choosing
// a staff member cannot cure it.
bool mayLeaveMessage(const Numbering& numbering, const QString& text, const QString& staff)
{
    if (numbering.isTyped())
        msgbox("S留言單號要設定為流水號");
    else if (isBlank(text))
        msgbox("S未輸入留言內容");
    else if (isBlank(staff))
        msgbox("S未輸入轉交業務");
    else
        return true;
    return false;
}

} // namespace zf

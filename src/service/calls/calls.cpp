/*
 * Finds customers or suppliers by what a clerk typed, and passes a number to the dial host without
 * holding up the window.
 */
#include "service/calls/calls.h"

#include "core/big5.h"
#include "data/database.h"
#include "framework/window.h"
#include "platform/dial_host.h"
#include "schema/master_tables.h"
#include "services/messages.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf {

Records searchParties(const Party& party, const CallerSearch& typed)
{
    // The ctm fields pick the columns of whichever table the party has, so one search serves both
    // kinds.
    const Table& table = party.table;
    Sql all;
    if (!isBlank(typed.code))
        all = all && party.code == typed.code.trimmed();
    if (!isBlank(typed.name))
        all = all && contains(party.name, typed.name.trimmed());
    if (!isBlank(typed.telephone)) {
        const QString number = typed.telephone.trimmed();
        // The brackets keep the three columns one condition: code C001 with 2391 needs that code
        // and 2391 in at least one of them.
        all = all && (contains(table[ctm::tel1], number) || contains(table[ctm::tel2], number) ||
                      contains(table[ctm::tellist], number));
    }
    if (!isBlank(typed.address))
        all = all && contains(table[ctm::addressc], typed.address.trimmed());
    // Without a condition nothing is selected; the empty result still has the table's shape.
    if (all.isEmpty())
        return Records(Shape(table));
    // The row id settles the order of equal codes.
    return db().select(table, all, Sql(party.code) + "," + rowIdOf(table));
}

// Folder, number and extension are captured as values before the work starts, so it does not touch
// the window. "02-2391-0101" goes out as "0223910101".
void dial(Window& window, const QString& number)
{
    // A host that does not answer in time is told as one whose tables are missing.
    window.aside(
        {.deadline = dialHostPatience, .late = "撥號主機設定錯誤,請檢查"},
        [folder = settings().text(param::dialHostFolder), number = QString(number).remove(u'-').trimmed(),
         extension = session().telephoneExtension] { return dialHost().dial(folder, number, extension); },
        [](bool written) {
            if (!written)
                msgbox("S 撥號主機設定錯誤,請檢查");
        });
}

} // namespace zf

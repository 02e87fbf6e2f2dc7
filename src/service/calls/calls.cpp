#include "service/calls/calls.h"

#include "core/big5.h"
#include "data/database.h"
#include "platform/dial_host.h"
#include "schema/master_tables.h"
#include "services/messages.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf {

Records searchParties(const Party& party, const CallerSearch& typed)
{
    const Table& table = party.table;
    Sql all;
    if (!isBlank(typed.code))
        all = all && party.code == typed.code.trimmed();
    if (!isBlank(typed.name))
        all = all && contains(party.name, typed.name.trimmed());
    if (!isBlank(typed.telephone)) {
        const QString number = typed.telephone.trimmed();
        all = all && (contains(table[ctm::tel1], number) || contains(table[ctm::tel2], number) ||
                      contains(table[ctm::tellist], number));
    }
    if (!isBlank(typed.address))
        all = all && contains(table[ctm::addressc], typed.address.trimmed());
    if (all.isEmpty())
        return Records(Shape(table));
    return db().select(table, all, Sql(party.code) + "," + rowIdOf(table));
}

void dial(const QString& number)
{
    if (!dialHost().dial(settings().text(param::dialHostFolder), QString(number).remove(u'-').trimmed(),
                         session().telephoneExtension))
        msgbox("S 撥號主機設定錯誤,請檢查");
}

} // namespace zf

/*
 * Finds who is behind a telephone number by searching customers first and suppliers only when no
 * customer matches. Both searches share one query builder, and the result also names the window
 * and menu position of the party's card.
 */
#include "services/callers.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "services/menus/positions.h"

namespace zf {
namespace {

Record firstWithNumber(const Table& parties, const Field& code, const QString& number)
{
    // The customer columns are looked up by name in either table, so suppliers need the same four.
    // A stored "02-123-456" becomes "02123456" and matches "123456"; the number sought is not
    // changed, so it must come without dashes.
    Sql anywhere;
    for (const Field& field : {ctm::tel1, ctm::tel2, ctm::tellist, ctm::mobtel})
        anywhere = anywhere || "instr(replace(" + Sql(parties[field]) + Sql(", '-', ''), ?) > 0", number);
    return db().first(parties, anywhere, code);
}

} // namespace

std::optional<KnownCaller> findCaller(const QString& number)
{
    // An empty text is contained in any other, so the search would name a caller without a number
    // to go by.
    if (number.isEmpty())
        return std::nullopt;
    if (const Record customer = firstWithNumber(ctm::table, ctm::ctmno, number); customer.isStored())
        return KnownCaller{
            customer[ctm::ctmno], customer[ctm::ctmname], customer[ctm::addressc], customer[ctm::attention], "ctm",
            position::customers};
    if (const Record supplier = firstWithNumber(sup::table, sup::supno, number); supplier.isStored())
        return KnownCaller{
            supplier[sup::supno], supplier[sup::supname], supplier[sup::addressc], supplier[sup::attention], "sup",
            position::suppliers};
    return std::nullopt;
}

} // namespace zf

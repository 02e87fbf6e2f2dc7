/*
 * Describes customers and suppliers as data, so that the finders, cards and forms can serve both
 * with the same code. Searches take their table and fields from a Party, and the remaining
 * functions derive texts from a single row. Fields named through `ctm` are used for supplier rows
 * too, which works because both tables name them alike.
 */
#include "master/parties/party.h"

#include "core/big5.h"
#include "data/database.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

// Joins one LIKE test per field with OR and sorts by the same fields, in their order.
Records matching(const Table& table, const std::vector<Field>& fields, const QString& pattern)
{
    Sql condition;
    for (const Field& field : fields)
        condition = condition || likePattern(field, pattern);
    return db().select(table, condition, listOf({fields.begin(), fields.end()}));
}

} // namespace

const Party& customers()
{
    // Static, as others keep references to it.
    static const Party party{
        .table = ctm::table,
        .code = ctm::ctmno,
        .name = ctm::ctmname,
        .word = "客戶",
        .telephones = {ctm::tel1, ctm::tel2, ctm::fax1, ctm::fax2, ctm::mobtel},
        .addresses = {ctm::addressc, ctm::addressr, ctm::addresss, ctm::addresss2, ctm::addresss3},
    };
    return party;
}

const Party& suppliers()
{
    static const Party party{
        .table = sup::table,
        .code = sup::supno,
        .name = sup::supname,
        .word = "廠商",
        .telephones = {sup::tel1},
        .addresses = {sup::addressc},
    };
    return party;
}

// With all three blank the address pattern would be "%%", which holds for any text, so the query
// window returns before calling this.
Records findParties(const Party& party, const PartyCriteria& criteria)
{
    if (!isBlank(criteria.telephone))
        return matching(party.table, party.telephones, criteria.telephone.trimmed() + u'%');
    if (!isBlank(criteria.name))
        return matching(party.table, {party.name}, u'%' + criteria.name.trimmed() + u'%');
    return matching(party.table, party.addresses, u'%' + criteria.address.trimmed() + u'%');
}

QString partyWithUniformNumber(const Party& party, const QString& number)
{
    return db().find(party.table[ctm::idno], ctm::idno.coerce(number))[party.code];
}

void fillShortName(const Party& party, Record& row)
{
    // Eight bytes of Big5 are four Chinese characters, or eight Latin letters.
    row.fill(ctm::shortname, big5::left(row[party.name], 8));
}

QString paymentSummary(const Record& row)
{
    // A `paytype` other than 1 counts as monthly: 1 with 7 days gives "貨到7期票", 2 with 30 gives
    // "月結30期票".
    return QString("%1%2期票").arg(row[ctm::paytype] == 1 ? "貨到" : "月結").arg(row[ctm::payday]);
}

QStringList dialNumbers(const Record& row)
{
    QString list;
    for (const TextField& field : {ctm::tel1, ctm::tel2, ctm::mobtel}) {
        if (!isBlank(row[field]))
            list += row[field].trimmed() + u',';
    }
    // With tel1 "A" and `tellist` "B,C" the split gives A, B, C and the last is dropped. With no
    // numbers at all it gives one empty part, so there is still something to remove.
    QStringList numbers = (list + row[ctm::tellist].trimmed()).split(u',');
    numbers.removeLast(); // A number counts only with its comma.
    return numbers;
}

} // namespace zf

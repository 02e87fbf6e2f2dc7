/*
 * Turns the panel's six values into one query, or into one new customer row. A search uses a
 * single field, the first filled in a fixed order, and gives an unstored record when nothing fits,
 * which callers test with isStored(). Adding reports its outcome as a value, so database errors do
 * not leave addCustomer().
 */
#include "cashier/till/customer_search.h"

#include "core/big5.h"
#include "data/database.h"
#include "schema/views.h"
#include "services/session.h"

namespace zf::cashier {
namespace {

Sql equals(const TextField& field, const QString& typed, Match match)
{
    // The stored side is not trimmed here: a stored " Lee" is missed by a typed "Lee", which the
    // trimmed comparison below finds.
    if (match == Match::AsTyped)
        return field == big5::left(typed, field.type.width).trimmed();
    return "trim(" + Sql(field) + Sql(") = ?", typed.trimmed());
}

} // namespace

Record findCustomer(const CustomerQuery& query, Match match)
{
    // The row id settles ties, so of two customers with the same name the same one comes first
    // each time.
    const auto first = [](const Sql& condition, const TextField& order) {
        return db().first(ctm::table, condition, Sql(order) + "," + rowIdOf(ctm::table));
    };
    // Stored text keeps its leading blanks and loses its trailing ones, as a code typed with them is compared.
    if (!isBlank(query.code))
        return first(ctm::ctmno == trimmedRight(query.code), ctm::ctmno);
    // A miss does not fall through: with telephone and name both filled, the name is ignored even
    // if no telephone matches.
    if (!isBlank(query.telephone))
        return first(equals(ctm::tel1, query.telephone, match) || equals(ctm::tel2, query.telephone, match), ctm::tel1);
    if (!isBlank(query.mobile))
        return first(equals(ctm::mobtel, query.mobile, match), ctm::mobtel);
    if (!isBlank(query.contact))
        return first(equals(ctm::attention, query.contact, match), ctm::attention);
    if (!isBlank(query.name))
        return first(equals(ctm::ctmname, query.name, match), ctm::ctmname);
    return Record(ctm::table);
}

CustomerQuery queryOf(const Record& customer)
{
    // Gives the first telephone even when the search matched the second.
    return {customer[ctm::ctmno], customer[ctm::ctmname], customer[ctm::attention],
            customer[ctm::tel1],  customer[ctm::mobtel],  customer[ctm::addresss]};
}

std::optional<Refusal> addCustomer(const CustomerQuery& query)
{
    // Cut first, then trimmed, since the cut can end in blanks: at a width of 4, "AB   C" becomes
    // "AB  " and then "AB".
    const QString code = trimmedRight(big5::left(query.code, ctm::ctmno.type.width));
    if (code.isEmpty())
        return Refusal{"S 客戶代號不可為空白", true};
    try {
        // Declared outside because returning from the work only ends the transaction with nothing
        // written; the refusal is made after it.
        bool taken = false;
        db().transactionOn({&ctm::table}, [&] {
            taken = db().exists(ctm::ctmno, code);
            if (taken)
                return;
            db().insert(ctm::table, Record(ctm::table)
                                        .set(ctm::ctmno, code)
                                        .set(ctm::ctmname, query.name)
                                        .set(ctm::addresss, query.address)
                                        .set(ctm::tel1, query.telephone)
                                        .set(ctm::attention, query.contact)
                                        .set(ctm::mobtel, query.mobile)
                                        .set(ctm::taxmark, 2)
                                        .set(ctm::datadate, workingDate()));
        });
        if (taken)
            return Refusal{"S 此客戶編號已存在,請檢查後再新增", true};
    } catch (const Error&) {
        // The typing is not marked to be kept, so the panel closes on this refusal.
        return Refusal{"S轉入失敗,請重存!"};
    }
    return std::nullopt;
}

} // namespace zf::cashier

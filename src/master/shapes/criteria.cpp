/*
 * Helps query dialogs that search by one criterion: it locks the other fields, checks a typed code
 * and turns the rows found into one outcome.
 */
#include "master/shapes/criteria.h"

#include "framework/finders/finders.h"

namespace zf {

void lockEachOther(const std::vector<Input*>& fields)
{
    for (Input* typed : fields) {
        // The capture copies the list of pointers, so the handler does not depend on the caller's
        // vector. With fields A, B and C, text in A disables B and C; once A is empty, all three
        // are enabled.
        typed->onChanged([=] {
            for (Input* field : fields)
                field->setEnabled(field == typed || typed->isEmpty());
        });
    }
}

Input& asCodeCriterion(Input& field, const Lookup& lookup)
{
    const auto pick = [&field, lookup] {
        if (const Outcome code = field.window().open(lookup.pickList, {.key = field.text()}))
            field.setValue(code.key);
    };
    const auto isOnFile = [&field, lookup] {
        // A blank field passes, since a criterion may be left out.
        const bool accepted = field.isEmpty() || db().exists(lookup.key, field.value());
        if (!accepted)
            sayCodeIsUnknown();
        return accepted;
    };
    return field.tip("按滑鼠二下可瀏覽資料").onDoubleClick(pick).onCheck(isOnFile);
}

Outcome onlyOrChosen(Window& window, const Records& found, const TextField& code, const QString& resultList)
{
    // Two rows or more open the list, a single one is taken at once, and none gives a blank
    // outcome.
    if (found.size() > 1)
        return showResults(window, resultList, Listing(found));
    return found.empty() ? Outcome::blank() : Outcome::chosen(found[0][code], found[0]);
}

Registration sampleListing(const Table& table)
{
    return {.sample = [&table] { return Opening{.argument = Listing(db().select(table))}; }};
}

} // namespace zf

/*
 * Reads, checks and replaces a range of accounts in `items`. The two checks work on the edited
 * rows before anything is written: no number twice, and equal opening debits and credits over the
 * whole chart. writeChart() repeats neither, so its caller has to run them first.
 */
#include "ledger/chart/chart.h"

#include "data/database.h"
#include "schema/tables.h"

#include <set>

namespace zf::ledger {
namespace {

/// The fields that the chart window shows and a save writes.
const std::vector<Field>& shownFields()
{
    // A field that becomes editable in the grid has to be added here as well, or writeChart() will
    // not store it.
    static const std::vector<Field> fields{items::itemno, items::itemname, items::short_,
                                           items::kindno, items::remaina,  items::remainb};
    return fields;
}

Sql inRange(const AccountRange& range)
{
    return between(items::itemno, range.first, range.last);
}

} // namespace

Records accountsIn(const AccountRange& range)
{
    return db().select(items::table, inRange(range), Sql(items::itemno) + "," + rowIdOf(items::table));
}

std::optional<QString> repeatedAccount(const Records& rows)
{
    Records sorted = rows;
    sorted.sortBy({items::itemno});
    // Sorting has put equal numbers side by side, so comparing neighbours finds every repeat.
    for (int row = 1; row < sorted.size(); ++row) {
        if (const QString number = sorted[row][items::itemno]; number == sorted[row - 1][items::itemno])
            return number;
    }
    return {};
}

bool wouldBalance(const Records& rows, const AccountRange& range)
{
    std::set<QString> numbers;
    for (const Record& row : rows)
        numbers.insert(row[items::itemno]);
    Decimal debit = rows.sum(items::remaina);
    Decimal credit = rows.sum(items::remainb);
    // Rows with 100 debit and 80 credit pass if the accounts outside the range add 20 credit.
    for (const Record& account : db().select(items::table, !inRange(range))) {
        if (!numbers.contains(account[items::itemno])) {
            debit += account[items::remaina];
            credit += account[items::remainb];
        }
    }
    return debit == credit;
}

void writeChart(const Records& rows, const AccountRange& range)
{
    // Read before the removal, which would otherwise take the fields that the grid does not show
    // with it.
    const Records before = accountsIn(range);
    db().remove(items::table, inRange(range));
    for (const Record& row : rows) {
        const QString number = row[items::itemno];
        // The range is already empty, so with no number repeated among the rows a stored match can
        // only lie outside it.
        if (const Record outside = db().find(items::itemno, number); outside.isStored()) {
            Record changed = outside;
            changed.assign(row, shownFields());
            db().update(items::table, outside, changed);
            continue;
        }
        Record account(items::table);
        if (const Record* stayed = before.find(items::itemno, number))
            account.assign(*stayed);
        account.assign(row, shownFields());
        db().insert(items::table, account);
    }
}

} // namespace zf::ledger

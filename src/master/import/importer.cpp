/*
 * Writes imported rows to a table in one transaction, so that an import is stored whole or not at
 * all. changesFor settles which rows are written and whether each is new or replaces a stored one,
 * and write then runs one statement for each. For grouped goods, line numbers are worked out
 * between these two steps, and missing groups and colours are added at the end. The first column
 * of the rows must be the table's key.
 */
#include "master/import/importer.h"

#include "core/big5.h"
#include "data/database.h"
#include "master/groups/goods_group.h"
#include "schema/master_tables.h"
#include "services/messages.h"

#include <QSet>

#include <map>

namespace zf {
namespace {

/// A statement that is put together once and run for every row.
Sql bound(Sql statement, const QList<Value>& values)
{
    // The values are added in the order of the marks. `statement` is a copy, so the one that all
    // rows share stays without values.
    for (const Value& value : values)
        statement += Sql("", value);
    return statement;
}

/// The first row that carries each value of a column, in the values' order.
std::map<QString, const Record*, big5::Less> firstRowsBy(const TextField& column, const Records& rows)
{
    // try_emplace keeps the row that came first for a code. The map points into `rows`, which must
    // outlive it unchanged.
    std::map<QString, const Record*, big5::Less> first;
    for (const Record& row : rows) {
        if (!isBlank(row[column]))
            first.try_emplace(row[column], &row);
    }
    return first;
}

void addMissingGroups(const Records& rows)
{
    for (const auto& [code, row] : firstRowsBy(goods::gitemno, rows)) {
        if (!db().exists(gitem::gitemno, code))
            db().insert(gitem::table, {{gitem::gitemno, code}});
    }
}

void addMissingColours(const Records& rows)
{
    qint64 serial = db().largest(scolor::pkno).toInteger();
    for (const auto& [code, row] : firstRowsBy(goods::colorno, rows)) {
        // The serial goes up for codes already on file too, so numbers can be left out: if the
        // largest is 10 and the first of two codes exists, the second gets 12.
        ++serial;
        if (!db().exists(scolor::colorno, code)) {
            db().insert(scolor::table,
                        {{scolor::colorno, code}, {scolor::cspec, (*row)[goods::color]}, {scolor::pkno, serial}});
        }
    }
}

/// What is to be written: one row for each code, with the id of the stored row that it replaces.
Records changesFor(const Table& table, const Records& rows, KnownCodes known)
{
    const Field& key = table[rows.shape().fields().front()];
    QHash<QString, qint64> storedIds;
    // A later insert overwrites an earlier one, so with descending ids the lowest wins: of two
    // stored rows 9 and 4 with the same code, row 4 is replaced.
    db().forEach("SELECT" + listOf({key, rowIdOf(table)}) + "FROM" + table + "ORDER BY" + rowIdOf(table) + "DESC",
                 [&](const Record& stored) { storedIds.insert(stored.at(0).toText(), stored.id()); });

    std::vector<Record> changes;
    QHash<QString, size_t> places;
    for (Record row : rows) {
        const QString code = row.at(0).toText();
        // A code that is not on file gets 0, which leaves the row as a new one.
        row.setId(storedIds.value(code));
        if (known == KnownCodes::Skip && (row.isStored() || places.contains(code)))
            continue;
        // Under Skip the first row of a code in the file counts, under Replace the last, in the
        // place of the first: codes A, B, A give A from the third row, then B.
        if (const auto place = places.constFind(code); place != places.cend()) {
            changes[*place] = row;
        } else {
            places.insert(code, changes.size());
            changes.push_back(row);
        }
    }
    return {rows.shape(), std::move(changes)};
}

void write(const Table& table, const Records& changes)
{
    std::vector<Sql> names;
    for (const Field& field : changes.shape().fields())
        names.push_back(Sql::name(table[field].name));
    const Sql columns = "(" + listOf(names) + ")";
    const Sql marks = "(" + listOf(std::vector<Sql>(names.size(), "?")) + ")";
    const Sql insert = "INSERT INTO" + Sql(table) + columns + "VALUES" + marks;
    const Sql replace = "UPDATE" + Sql(table) + "SET" + columns + "=" + marks + "WHERE" + rowIdOf(table) + "= ?";

    Progress progress("匯入資料中", changes.size());
    for (const Record& row : changes) {
        // The id comes last because its mark is in the WHERE clause, after those of the columns.
        db().execute(row.isStored() ? bound(replace, row.values() + QList<Value>{row.id()})
                                    : bound(insert, row.values()));
        progress.advance();
    }
}

/// Over all goods in code order, each run of one group counts from 1. The changes get their numbers before they are
/// written, which spares a second write; the other goods are corrected here.
void numberWithinGroups(Records& changes)
{
    QSet<qint64> replaced;
    std::vector<std::pair<QString, Record*>> all;
    for (Record& row : changes) {
        replaced.insert(row.id());
        all.emplace_back(row[goods::goodno], &row);
    }
    Records others = db().query("SELECT" + rowIdOf(goods::table) + ", goodno, gitemno, line_no FROM goods");
    // Stored goods that are about to be replaced drop out, as their new versions are already in
    // `all`.
    others.removeIf([&](const Record& row) { return replaced.contains(row.id()); });
    const Records numberedBefore = others;
    // Pointers are taken only after removeIf, which may move rows. From here on, neither `others`
    // nor `changes` may gain or lose a row.
    for (Record& row : others)
        all.emplace_back(row[goods::goodno], &row);
    std::ranges::stable_sort(all, big5::Less(), [](const auto& entry) -> const QString& { return entry.first; });

    QString group;
    int number = 0;
    for (const auto& [code, row] : all) {
        // Goods whose groups run A, A, B, A in code order get 1, 2, 1, 1. Past lastGroupLine, the
        // rest of a run shares that number.
        number = (*row)[goods::gitemno] == group ? number + 1 : 1;
        group = (*row)[goods::gitemno];
        row->set(goods::line_no, std::min(number, lastGroupLine));
    }
    // The sort moved only pointers, so both lists still match by index, and only goods whose
    // number changed are written.
    for (int index = 0; index < others.size(); ++index) {
        if (others[index].values() != numberedBefore[index].values())
            db().update(goods::table, numberedBefore[index], others[index]);
    }
}

} // namespace

void importRows(const Table& table, const Records& rows, KnownCodes known)
{
    db().transaction([&] { write(table, changesFor(table, rows, known)); });
}

void importGroupedGoods(const Records& rows, KnownCodes known)
{
    db().transaction([&] {
        // The added line_no column lets write store the numbers with the rows. Numbering has to
        // come before write: new rows would otherwise be counted twice, from the table and from
        // `changes`.
        Records changes = changesFor(goods::table, rows.with({goods::line_no}), known);
        numberWithinGroups(changes);
        write(goods::table, changes);
        // These take all rows of the file, so the groups and colours of goods that were skipped
        // are added as well.
        addMissingGroups(rows);
        addMissingColours(rows);
    });
}

} // namespace zf

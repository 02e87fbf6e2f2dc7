#include "master/import/importer.h"

#include "core/big5.h"
#include "data/database.h"
#include "master/groups/goods_group.h"
#include "schema/master_tables.h"
#include "services/messages.h"

#include <map>

namespace zf {
namespace {

/// A statement that is put together once and run for every row.
Sql bound(Sql statement, const QList<Value>& values)
{
    for (const Value& value : values)
        statement += Sql("", value);
    return statement;
}

/// The first row that carries each value of a column, in the values' order.
std::map<QString, const Record*, big5::Less> firstRowsBy(const TextField& column, const Records& rows)
{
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
        ++serial;
        if (!db().exists(scolor::colorno, code)) {
            db().insert(scolor::table,
                        {{scolor::colorno, code}, {scolor::cspec, (*row)[goods::color]}, {scolor::pkno, serial}});
        }
    }
}

/// Each run of one group in code order counts from 1.
void numberGoodsWithinGroups()
{
    const Sql id = rowIdOf(goods::table);
    const Records all = db().query("SELECT" + listOf({id, goods::gitemno, goods::line_no}) + "FROM goods ORDER BY" +
                                   listOf({goods::goodno, id}));
    const Sql renumber = "UPDATE goods SET line_no = ? WHERE" + id + "= ?";
    Progress progress("編排貨組項次", all.size());
    QString group;
    int number = 0;
    for (const Record& row : all) {
        number = std::exchange(group, row[goods::gitemno]) == row[goods::gitemno] ? number + 1 : 1;
        if (const Decimal line = std::min(number, lastGroupLine); line != row[goods::line_no])
            db().execute(bound(renumber, {line, row.id()}));
        progress.advance();
    }
}

} // namespace

void importRows(const Table& table, const Records& rows, KnownCodes known)
{
    const std::vector<Field>& fields = rows.shape().fields();
    const Field& key = table[fields.front()];
    std::vector<Sql> names;
    for (const Field& field : fields)
        names.push_back(Sql::name(table[field].name));
    const Sql columns = "(" + listOf(names) + ")";
    const Sql marks = "(" + listOf(std::vector<Sql>(names.size(), "?")) + ")";
    const Sql find = "SELECT min(" + rowIdOf(table) + ") FROM" + table + "WHERE" + key + "= ?";
    const Sql insert = "INSERT INTO" + Sql(table) + columns + "VALUES" + marks;
    const Sql replace = "UPDATE" + Sql(table) + "SET" + columns + "=" + marks + "WHERE" + rowIdOf(table) + "= ?";

    Progress progress("匯入資料中", rows.size());
    db().transaction([&] {
        for (const Record& row : rows) {
            const qint64 stored = db().integer(bound(find, {row.at(0)}));
            if (stored == 0)
                db().execute(bound(insert, row.values()));
            else if (known == KnownCodes::Replace)
                db().execute(bound(replace, row.values() + QList<Value>{stored}));
            progress.advance();
        }
    });
}

void importGroupedGoods(const Records& rows, KnownCodes known)
{
    db().transaction([&] {
        importRows(goods::table, rows, known);
        addMissingGroups(rows);
        numberGoodsWithinGroups();
        addMissingColours(rows);
    });
}

} // namespace zf

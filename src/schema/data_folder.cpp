#include "schema/data_folder.h"

#include "schema/databases.h"
#include "schema/tables.h"

#include <QDir>

#include <algorithm>

namespace zf {
namespace {

void addFirstRow(Database& database, const Table& table, const Database::Assignments& values = {})
{
    if (!database.exists(table))
        database.insert(table, values);
}

} // namespace

QString databaseFile(const QString& folder, const Schema& schema)
{
    return QDir(folder).filePath(schema.nameText() + ".db");
}

std::unique_ptr<Database> openDatabases(const QString& folder, Database::Open open)
{
    std::unique_ptr<Database> database;
    for (const Schema& schema : schemas()) {
        if (database)
            database->attach(databaseFile(folder, schema), schema.nameText(), open);
        else
            database = std::make_unique<Database>(databaseFile(folder, schema), schema.nameText(), open);
    }
    return database;
}

void buildDatabases(Database& database, const StatusLine& status)
{
    database.transaction([&] {
        for (const Schema& schema : schemas())
            buildStructure(database, schema, status);
        for (const Table* counters : {&stseqno::table, &seqno::table, &tseqno::table, &crseqno::table, &csseqno::table})
            addFirstRow(database, *counters);
    });
}

bool hasCurrentStructure(Database& database)
{
    return std::ranges::all_of(schemas(), [&](const Schema& schema) { return hasStructure(database, schema); });
}

void addFirstRows(Database& database)
{
    database.transaction([&] {
        addFirstRow(database, stock::table, {{stock::stno, "01"}, {stock::stname, "總倉"}});
        addFirstRow(database, currency::table,
                    {{currency::curtype, "NTD"}, {currency::exrate, 1}, {currency::curname, "新台幣"}});
        addFirstRow(database, company::table, {{company::titleno, "01"}, {company::recpform, 1}});
    });
}

} // namespace zf

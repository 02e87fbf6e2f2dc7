/*
 * Reindexes and compacts the maintained databases, rebuilds them in a new structure, and reduces
 * sales slips to one for each number. A rebuild works on a staged copy: database files are copied
 * in, opened, restructured, reindexed, closed and checked, and then the swap is committed. Both
 * main tasks share the list from maintainedTables() and the reindexing step, and run while the
 * program has the data folder to itself.
 */
#include "admin/maintenance/upkeep.h"

#include "admin/maintenance/data_copies.h"
#include "admin/maintenance/file_swap.h"
#include "platform/paths.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "schema/tables.h"
#include "services/installation.h"
#include "services/look_up.h"
#include "services/messages.h"

namespace zf {
namespace {

/// Consignment and the cash book keep their rows whatever is done here.
bool isMaintained(const Schema& schema)
{
    return schema.name != "cs" && schema.name != "rc";
}

struct ListedTable {
    QString name;
    const Schema* schema;
    const Table* table;
};

std::vector<ListedTable> maintainedTables()
{
    std::vector<ListedTable> tables;
    for (const Schema& schema : schemas() | std::views::filter(isMaintained)) {
        for (const Schema::Entry& entry : schema.tables) {
            const QString name = entry.table->nameText();
            // Only names from `st` stay as nameText() gives them; a table `abc` of another
            // database is listed as `ABC`. SQL uses the table and schema pointers, not this name.
            tables.push_back({schema.name == "st" ? name : name.toUpper(), &schema, entry.table});
        }
    }
    return tables;
}

// Progress counts from 1 up to the size of `tables`; the VACUUM that follows is not reported.
// SQLite refuses VACUUM inside a transaction, so a caller must have ended its own first.
void reindexAndPack(Database& database, const std::vector<ListedTable>& tables, const IndexRebuild& options,
                    const TableProgress& progress)
{
    int done = 0;
    for (const auto& [name, schema, table] : tables) {
        // Optional: rebuildFrom() passes empty options and so has no visitor.
        if (options.visit)
            options.visit(name, *table);
        database.execute("REINDEX" + Sql::name(schema->name) + "." + *table);
        progress(++done, static_cast<int>(tables.size()));
    }
    for (const Schema& schema : schemas() | std::views::filter(isMaintained))
        database.execute("VACUUM" + Sql::name(schema.name));
}

void aloneInOwnFolder(const std::function<void()>& work)
{
    msgbox("C資料庫離線檢查中,請稍後!");
    aloneIn(Installation::dataFolder(), work);
}

/// Throws unless the folder holds at least one of the databases.
QString checkedSource(const QString& typed)
{
    const QString folder = resolvePath(typed.toUpper() == "SMP\\" ? typed : storedPathFrom("data", typed));
    // One file is enough, because copyDatabase() skips what the folder lacks. Only existence is
    // tested here, not content.
    if (std::ranges::none_of(schemas() | std::views::filter(isMaintained),
                             [&](const Schema& schema) { return QFile::exists(databaseFile(folder, schema)); }))
        throw Error("來源目錄內沒有資料庫 " + QDir::toNativeSeparators(folder));
    return folder;
}

/// A journal belongs to its database: without it, a save that was cut short could not be undone.
void copyDatabase(const Schema& schema, const QString& from, const QString& to)
{
    for (const QString& path : {databaseFile(from, schema), databaseFile(from, schema) + "-journal"}) {
        if (QFile::exists(path))
            copyFile(path, to);
    }
}

/// The maintained databases take their rows from `source`, when there is one; the others from `own`.
void rebuildFrom(const std::optional<QString>& source, const QString& own, const TableProgress& progress)
{
    FileSwap swap;
    const QString staged = swap.stage(Installation::dataFolder(), FileSwap::Others::Keep);
    for (const Schema& schema : schemas()) {
        // With no source, the maintained databases are not copied at all, while `cs` and `rc`
        // still come from `own`.
        if (const auto from = isMaintained(schema) ? source : own)
            copyDatabase(schema, *from, staged);
    }

    if (source)
        msgbox("C資料回覆中請稍後!");
    {
        // The inner scope ends the use of the staged databases before they are checked and swapped
        // in.
        const auto database = openDatabases(staged, Database::Open::Create);
        Progress building({});
        buildDatabases(*database, [&](const QString& status) { building.setText(status); });
        reindexAndPack(*database, maintainedTables(), {}, progress);
    }
    // Must come before the commit: a failure thrown here leaves the swap uncommitted.
    checkDatabases(staged);
    aloneAndClosedIn(Installation::dataFolder(), [&] { swap.commit(); });
}

} // namespace

void rebuildIndexes(const IndexRebuild& options, const TableProgress& progress)
{
    std::vector<ListedTable> tables = maintainedTables();
    // Tables are told apart by address. Dropping `company` from the list keeps it from being
    // emptied, visited or counted in the progress.
    std::erase_if(tables, [](const ListedTable& listed) { return listed.table == &company::table; });

    aloneInOwnFolder([&] {
        if (options.emptyTables) {
            // One transaction empties all the tables or none, and it is over before
            // reindexAndPack() reaches its VACUUM.
            db().transaction([&] {
                for (const ListedTable& listed : tables)
                    db().remove(*listed.table, Sql());
            });
        }
        reindexAndPack(db(), tables, options, progress);
        forgetLookUps();
    });
}

void updateStructure(const QString& source, const TableProgress& progress)
{
    const bool keepsOwnRows = source.toUpper() == "BAK\\";
    if (keepsOwnRows)
        msgbox("C資料整理中,請稍後!");

    aloneInOwnFolder([&] {
        // Stays unset for `NEW`, which rebuildFrom() takes to mean no rows for the maintained
        // databases.
        std::optional<QString> folder;
        if (keepsOwnRows) {
            msgbox("C資料備份中(1)......,請稍後!");
            // The copy in `bak` has to be renewed before it is read, or the rebuild would start
            // from older rows.
            renewLatestBackup();
            folder = resolvePath("bak");
        } else if (source != "NEW") {
            folder = checkedSource(source);
        }
        msgbox("C資料備份中(2)......,請稍後!");
        // The dated backup is an argument, so it is complete before rebuilding starts, and it also
        // supplies the rows of `cs` and `rc`. A folder that checkedSource() rejects has thrown by
        // now, before this copy is made.
        rebuildFrom(folder, makeDatedBackup(), progress);
    });
}

void keepOneSlipPerNumber(const QString& folder)
{
    // Relies on `st` being the first schema in the list.
    const Schema& st = schemas().front();
    if (!QFile::exists(databaseFile(folder, st)))
        return;

    aloneIn(folder, [&] {
        Database database(databaseFile(folder, st), st.nameText());
        if (database.integer(Sql("SELECT count(*) FROM sqlite_master WHERE name = ?", outp::table.nameText())) == 0)
            return;
        database.transaction([&] {
            // SQLite groups NULLs together, so of slips with a NULL number only one stays too.
            database.execute("DELETE FROM outp WHERE rowid NOT IN (SELECT min(rowid) FROM outp GROUP BY tradeno)");
            // New rowids start above the highest one in use, so no update meets an existing row.
            // Rows 1, 2 and 3 numbered B, A and B lose row 3; the highest is then 2, and A moves
            // from 2 to 3 and B from 1 to 4.
            qint64 last = database.integer("SELECT max(rowid) FROM outp");
            for (const Record& slip : database.query("SELECT rowid AS [id:integer] FROM outp ORDER BY tradeno"))
                database.execute(Sql("UPDATE outp SET rowid = ? WHERE rowid = ?", ++last, slip.at(0)));
        });
    });
}

} // namespace zf

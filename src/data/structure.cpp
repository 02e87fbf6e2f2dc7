/*
 * Compares the tables and indexes that a schema wants with the statements in the file's catalogue,
 * and makes up the difference. Each wanted object is written out as the text SQLite would keep for
 * it, and only an exact match counts as current, so a changed type, width or field order is
 * noticed as well as a missing field. hasStructure() stops at that comparison; buildStructure()
 * goes on to create or rebuild, then tries the views.
 */
#include "data/structure.h"

#include "data/cursor.h"
#include "data/storage.h"

#include <algorithm>
#include <map>

namespace zf {
namespace {

/// One table or index as SQLite's catalogue should hold it.
struct Definition {
    QString kind;
    std::string_view name;
    QString body;

    // SQLite keeps a statement without the file's name before the object's, but otherwise as it
    // was written from the name on. The blanks here must therefore match those that create()
    // produces, or every table would look changed each time.
    QString catalogued() const { return QString("CREATE %1 %2 %3").arg(kind, Sql::name(name).text(), body); }
};

Definition definitionOf(const Table& table)
{
    // AUTOINCREMENT: an id read on one workstation must not come to mean a row that another has added since.
    QStringList columns{Sql::name(rowIdName).text() + " INTEGER PRIMARY KEY AUTOINCREMENT"};
    for (const Field& field : table.fields)
        columns << Sql::name(field.name).text() + u' ' + storage::declarationOf(field.type);
    return {"TABLE", table.name, u'(' + columns.join(", ") + u')'};
}

Definition definitionOf(const Table& table, const Index& index)
{
    QStringList columns;
    for (const Field& field : index.fields)
        columns << Sql::name(field.name).text();
    return {index.unique ? "UNIQUE INDEX" : "INDEX", index.name,
            QString("ON %1 (%2)").arg(Sql(table).text(), columns.join(", "))};
}

// Works from a catalogue read once, in the constructor. Creating and dropping do not update it, so
// build() is meant to run once per table.
class Builder {
public:
    Builder(Database& database, const Schema& schema) : database_(database), file_(Sql::name(schema.name).text())
    {
        for (const Record& entry : database.query("SELECT name, sql FROM" + qualified("sqlite_master")))
            catalogue_[entry.at(0).toText().toStdString()] = entry.at(1).toText();
    }

    bool isCurrent(const Schema::Entry& entry) const
    {
        return has(definitionOf(*entry.table)) &&
               std::ranges::all_of(entry.indexes, [&](auto& index) { return has(definitionOf(*entry.table, index)); });
    }

    void build(const Schema::Entry& entry)
    {
        const Table& table = *entry.table;
        const bool rebuilt = !has(definitionOf(table));
        // A table that exists but differs has rows to carry over; one that is missing is simply
        // created.
        if (rebuilt && catalogue_.contains(table.name))
            rebuild(table);
        else if (rebuilt)
            create(definitionOf(table));

        for (const Index& index : entry.indexes) {
            // After a rebuild the catalogue still lists indexes that went away with the old table,
            // so `rebuilt` has to override has().
            if (const Definition wanted = definitionOf(table, index); rebuilt || !has(wanted)) {
                database_.execute("DROP INDEX IF EXISTS" + qualified(index.name));
                create(wanted);
            }
        }
    }

private:
    Sql qualified(std::string_view name) const { return Sql::trusted(file_ + u'.' + Sql::name(name).text()); }

    bool has(const Definition& definition) const
    {
        const auto found = catalogue_.find(definition.name);
        return found != catalogue_.end() && found->second == definition.catalogued();
    }

    void create(const Definition& definition)
    {
        database_.execute(Sql::trusted("CREATE " + definition.kind) + qualified(definition.name) +
                          Sql::trusted(definition.body));
    }

    void rebuild(const Table& table)
    {
        constexpr std::string_view aside = "_before_upgrade";
        // The new name stands without the file's, since SQLite accepts only a bare name after
        // RENAME TO. The old table must step aside first, because the new one takes its name.
        database_.execute("ALTER TABLE" + qualified(table.name) + "RENAME TO" + Sql::name(aside));
        create(definitionOf(table));
        // Reading by rowid inserts the rows in their old order.
        database_.forEach("SELECT * FROM" + qualified(aside) + "ORDER BY rowid",
                          [&](const Record& row) { database_.insert(table, row); });
        // This also drops the old table's indexes, which frees their names for build().
        database_.execute("DROP TABLE" + qualified(aside));
    }

    Database& database_;
    QString file_;
    // std::less<> allows lookups by string_view without making a string.
    std::map<std::string, QString, std::less<>> catalogue_;
};

} // namespace

void buildStructure(Database& database, const Schema& schema, const StatusLine& status)
{
    const auto announce = [&](const QString& text) {
        if (status)
            status(text);
    };
    const auto capitals = [](std::string_view name) { return QString::fromStdString(std::string(name)).toUpper(); };

    announce("Creating database...");
    // The catalogue is read inside the transaction too, so the comparison and the changes that
    // follow from it see the same state of the file.
    database.transaction([&] {
        Builder builder(database, schema);
        for (const Schema::Entry& entry : schema.tables) {
            announce("Creating table " + capitals(entry.table->name) + "...");
            builder.build(entry);
        }
    });
    for (const View* view : schema.views) {
        // Views are not stored; running each proves that the new tables serve it.
        announce("Creating view " + capitals(view->name) + "...");
        // Even with LIMIT 0 SQLite has to resolve every table and field named, but no row is
        // returned.
        database.query(selectionOf(*view) + "ORDER BY" + orderOf(*view) + "LIMIT 0");
    }
    announce("Finished.");
}

bool hasStructure(Database& database, const Schema& schema)
{
    const Builder builder(database, schema);
    // Looks only at the schema's own tables and their indexes; views and other tables in the file
    // play no part.
    return std::ranges::all_of(schema.tables, [&](const Schema::Entry& entry) { return builder.isCurrent(entry); });
}

} // namespace zf

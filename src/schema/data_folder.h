#pragma once

#include "data/structure.h"

namespace zf {

/// "st.db" in the folder.
QString databaseFile(const QString& folder, const Schema& schema);

/// One connection to the six files of a data folder. Throws an Error that names the file which is missing, read-only
/// or damaged.
std::unique_ptr<Database> openDatabases(const QString& folder, Database::Open open = Database::Open::Existing);

/// Makes or upgrades the tables of all six files in one transaction, and gives each counter table its row and the
/// ledger its kinds, amount sources and first accounts, where their tables are empty.
void buildDatabases(Database& database, const StatusLine& status = {});
bool hasCurrentStructure(Database& database);

/// What a new firm starts with: a warehouse, the front desk's discount goods and walk-in customer, the home currency
/// and a company title. Tables that have rows are left.
void addFirstRows(Database& database);

} // namespace zf

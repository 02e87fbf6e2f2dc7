/*
 * Tests rebuilding the tables' indexes and updating their structure against a real data folder,
 * including emptying tables, taking rows from another folder and backing up. The fixture adds one
 * row each to three tables, and the tests compare row counts before and after each operation.
 * Failures are provoked by blocked writes, repeated slip numbers or a second program's presence,
 * and the counts must then be unchanged.
 */
#include "admin/maintenance/data_copies.h"
#include "admin/maintenance/upkeep.h"
#include "core/files.h"
#include "schema/data_folder.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class Upkeep : public FirmTest {
protected:
    Upkeep()
    {
        db().insert(ctm::table, {{ctm::ctmno, "A"}});
        db().insert(acc::table, {{acc::accno, "V1"}});
        db().insert(cabinet::table, {{cabinet::cabino, "G1"}});
    }

    /// Customers (the walk-in one and A), vouchers, companies and placements.
    static std::vector<int> rowCounts()
    {
        return {db().count(ctm::table), db().count(acc::table), db().count(company::table), db().count(cabinet::table)};
    }

    /// A folder whose sales slips have the structure, and the repeated numbers, of an older version.
    void makeOldFolder(const QString& name) const
    {
        makeFolder(path(name));
        Database old(path(name + "/st.db"), "st", Database::Open::Create);
        old.execute("CREATE TABLE outp (tradeno TEXT, ctmno TEXT, dropped TEXT)");
        old.execute("INSERT INTO outp VALUES ('S2', 'x', ''), ('S1', 'first', ''), ('S1', 'b', ''), ('S1', 'c', '')");
    }

    std::pair<int, int> reached;
    // Overwrites `reached` on each call, so after an operation it holds the last report; equal
    // halves mean that the progress ran to its end.
    const TableProgress progress = [this](int done, int total) { reached = {done, total}; };
};

TEST_F(Upkeep, ReindexingKeepsRowsUnlessAskedToEmpty)
{
    QStringList listed;
    rebuildIndexes({.visit = [&](const QString& name, const Table&) { listed << name; }}, progress);
    EXPECT_EQ(reached, std::pair(93, 93));
    EXPECT_THAT(listed, testing::IsSupersetOf({"goods", "ACC", "MODEL", "WKMSG"}));
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 1));

    // Customers are also due to be emptied, so their count staying at 2 shows that a failure on
    // one table undoes the whole run.
    breakWritesTo(acc::table);
    EXPECT_THROW(rebuildIndexes({.emptyTables = true}, progress), DatabaseError);
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 1));
    mendWritesTo(acc::table);
    rebuildIndexes({.emptyTables = true}, progress);
    // Emptying clears customers and vouchers but keeps the company and the placements.
    EXPECT_THAT(rowCounts(), ElementsAre(0, 0, 1, 1));
}

TEST_F(Upkeep, StructureUpdateCarriesAnOlderDatabaseOver)
{
    // One column missing, one too many and two tables gone: the update must repair each without
    // losing the other rows.
    db().execute("ALTER TABLE ctm DROP COLUMN tel2");
    db().execute("ALTER TABLE ctm ADD COLUMN gone TEXT");
    db().execute("DROP TABLE phrase");
    db().execute("DROP TABLE cgoods");
    ASSERT_FALSE(hasCurrentStructure(db()));

    updateStructure("bak\\", progress);
    EXPECT_EQ(reached, std::pair(94, 94));
    EXPECT_TRUE(hasCurrentStructure(db()));
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 1));
    // Both copies still have the old structure, so they were taken before the tables were changed.
    for (const QString copy : {"bak", "bak/20240524_103000"})
        EXPECT_FALSE(hasCurrentStructure(*openDatabases(path(copy))));
}

TEST_F(Upkeep, StructureUpdateTakesItsRowsFromWhereItIsTold)
{
    makeFolder(path("SMP"));
    copyDataFiles(path("data"), path("SMP"));
    // Added after the copy was made, so G2 exists only in the live data. It survives both updates
    // below, which shows that placements are not taken from the source folder.
    db().insert(cabinet::table, {{cabinet::cabino, "G2"}});

    updateStructure("NEW", progress);
    EXPECT_THAT(rowCounts(), ElementsAre(0, 0, 0, 2));
    updateStructure("smp\\", progress);
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 2));

    makeOldFolder("old");
    EXPECT_THROW(updateStructure("..\\old\\", progress), DatabaseError) << "slip numbers repeat";
    // Only the capitals `NEW` ask for empty tables; `new` is taken as a folder, and one without a
    // database.
    EXPECT_THAT(errorOf([&] { updateStructure("new", progress); }), HasText("沒有資料庫"));
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 2));

    keepOneSlipPerNumber(path("old"));
    updateStructure(path("old"), progress);
    // Of the three S1 slips the one inserted first is kept.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno}), ElementsAre("S1|first", "S2|x"));
    EXPECT_THAT(rowCounts(), ElementsAre(0, 0, 0, 2));
}

TEST_F(Upkeep, NothingIsTouchedWhileAnotherProgramIsPresent)
{
    writeFile(path("bak/st.db"), "the last backup");
    const Presence idleProgram(path("data"));

    EXPECT_THROW(rebuildIndexes({.emptyTables = true}, progress), InUseError);
    EXPECT_THROW(updateStructure("BAK\\", progress), InUseError);
    EXPECT_THROW(updateStructure("NEW", progress), InUseError);
    EXPECT_THROW(keepOneSlipPerNumber(path("data")), InUseError);
    // The refused update named this very folder, so the presence check must come before the backup
    // is written.
    EXPECT_EQ(readFile(path("bak/st.db")), "the last backup");
    EXPECT_THAT(rowCounts(), ElementsAre(2, 1, 1, 1));
}

} // namespace
} // namespace zf::test

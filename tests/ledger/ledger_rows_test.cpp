/*
 * Checks the rows that a new installation is given: kinds, voucher sources, starter accounts and
 * entry templates. The first test follows the references between them, from parameters and
 * templates to accounts and from accounts to kinds; the second rebuilds the tables and counts the
 * rows again.
 */
#include "admin/maintenance/upkeep.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class LedgerRows : public FirmTest {};

TEST_F(LedgerRows, ANewInstallationHasTheKindsSourcesAndAccountsThatItsParametersName)
{
    EXPECT_EQ(db().count(kind::table), 21);
    EXPECT_THAT(stored(dbsource::table, {dbsource::dbno}),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "21"));
    // The parameters hold the number without its last part: a value of 1101 names account
    // 1101-000.
    const auto named = [](const Parameter& parameter) { return settings().text(parameter) + "-000"; };
    for (const Parameter* parameter :
         {&param::stockAccount, &param::currentProfitAccount, &param::priorProfitAccount, &param::costOfSalesAccount,
          &param::openingStockAccount, &param::purchasesAccount, &param::closingStockAccount, &param::cashAccount}) {
        const Record account = db().find(items::itemno, named(*parameter));
        EXPECT_TRUE(account.isStored()) << named(*parameter).toStdString();
        EXPECT_TRUE(db().exists(kind::kindno, account[items::kindno])) << named(*parameter).toStdString();
    }
    // This kind does not follow from the number, whose first two digits are 52.
    EXPECT_EQ(db().find(items::itemno, "5210-000")[items::kindno], "51");
    // So that the vouchers of the first postings name accounts on file.
    EXPECT_TRUE(db().query("SELECT itemno FROM modeli WHERE itemno NOT IN (SELECT itemno FROM items)").empty());
    for (const char* kind : {"41", "51", "56", "57", "59", "61", "62", "71", "73", "81", "32"})
        EXPECT_TRUE(db().exists(kind::kindno, kind)) << kind;
}

TEST_F(LedgerRows, TheyComeBackAfterTheTablesAreRebuilt)
{
    db().insert(items::table, {{items::itemno, "1102-000"}});
    updateStructure("NEW", [](int, int) {});
    (void)notices();
    // The same count as in a new installation.
    EXPECT_EQ(db().count(kind::table), 21);
    EXPECT_EQ(db().count(dbsource::table), 11);
    EXPECT_EQ(db().count(items::table), 21);
    // The six entry templates that the posting windows propose, three lines each for documents, six for write-offs.
    EXPECT_EQ(db().count(model::table), 6);
    // Four templates of three lines and two of six: 12 + 12 = 24.
    EXPECT_EQ(db().count(modeli::table), 24);
}

} // namespace
} // namespace zf::test

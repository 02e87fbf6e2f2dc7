/*
 * Exercises the saving of the account chart below the window: a range is read with accountsIn,
 * edited in memory as a clerk would in the grid, checked with repeatedAccount and wouldBalance,
 * and written back with writeChart inside a transaction. The fixture replaces the starter chart by
 * three accounts that balance at 800 a side. Two of them lie in the edited range and one outside
 * it, so the tests can see what a save does to both.
 */
#include "ledger/chart/chart.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using ledger::AccountRange;

class Chart : public FirmTest {
protected:
    Chart()
    {
        // The starter accounts go first, so that the checks see 500 + 300 debit against 800 credit
        // and nothing else.
        db().remove(items::table, Sql());
        account("1101-000", "現金", 500, 0).set(items::eitemname, "Cash").set(items::lockmark, "L");
        account("1102-000", "銀行存款", 300, 0);
        account("2101-000", "應付票據", 0, 800).set(items::itemname2, "票據").set(items::pricep, 7);
        for (const Record& row : chart_)
            db().insert(items::table, row);
    }

    // Returns the appended row itself, so fields chained on by the caller are part of what the
    // constructor inserts. The kind is the first two digits: 1101-000 gets 11.
    Record& account(const QString& number, const QString& name, int debit, int credit)
    {
        return chart_.append()
            .set(items::itemno, number)
            .set(items::itemname, name)
            .set(items::kindno, number.left(2))
            .set(items::remaina, debit)
            .set(items::remainb, credit);
    }

    /// What the grid holds after an edit of that range.
    static Records grid(const AccountRange& range) { return ledger::accountsIn(range); }

    static void save(const Records& rows, const AccountRange& range)
    {
        db().transaction([&] { ledger::writeChart(rows, range); });
    }

    static QStringList chart()
    {
        return textsOf(db().select(items::table, {}, Sql(items::itemno)),
                       {items::itemno, items::itemname, items::remaina, items::remainb, items::eitemname,
                        items::lockmark, items::itemname2, items::pricep});
    }

    Records chart_{items::table};
};

const AccountRange cash{"1101-000", "1199-999"};

TEST_F(Chart, ANumberHeldTwiceAndAChartThatWouldNotBalanceAreFound)
{
    Records rows = grid(cash);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(ledger::repeatedAccount(rows), std::nullopt);
    EXPECT_TRUE(ledger::wouldBalance(rows, cash));

    // Copied out first, so that the append is not handed a row of the very list it extends.
    const Record first = rows[0];
    rows.append(first);
    EXPECT_EQ(ledger::repeatedAccount(rows), "1101-000");

    rows.remove(2);
    // 600 + 300 = 900 debit against the 800 credit of 2101-000, which counts although it is
    // outside the range.
    rows[0].set(items::remaina, 600);
    EXPECT_FALSE(ledger::wouldBalance(rows, cash));
    rows[1].set(items::remainb, 100); // both sides move alike
    EXPECT_TRUE(ledger::wouldBalance(rows, cash));
}

TEST_F(Chart, ARowNumberedLikeAnAccountOutsideTheRangeCountsOnceAndChangesThatAccount)
{
    Records rows = grid(cash);
    // 1102 becomes the payable: the chart would hold 1101 at 500 and 2101 at 0/300, which does not balance.
    rows[1]
        .set(items::itemno, "2101-000")
        .set(items::itemname, "應付帳款")
        .set(items::remaina, 0)
        .set(items::remainb, 300);
    EXPECT_FALSE(ledger::wouldBalance(rows, cash));

    // 500 debit on 1101-000 now meets 500 credit: the grid's figure replaces the stored 800
    // instead of adding to it.
    rows[1].set(items::remainb, 500);
    ASSERT_TRUE(ledger::wouldBalance(rows, cash));
    save(rows, cash);
    EXPECT_THAT(chart(), ElementsAre("1101-000|現金|500|0|Cash|L||0", "2101-000|應付帳款|0|500|||票據|7"));
}

TEST_F(Chart, AccountsThatStayKeepWhatTheGridDoesNotShowAndNewOnesStartBlank)
{
    Records rows = grid(cash);
    rows[0].set(items::itemname, "庫存現金");
    rows[1].set(items::itemno, "1103-000").set(items::itemname, "零用金");
    // What the grid carries of an account is not what the save keeps: the stored row is.
    rows[0].set(items::eitemname, "");
    save(rows, cash);
    EXPECT_THAT(chart(), ElementsAre("1101-000|庫存現金|500|0|Cash|L||0", "1103-000|零用金|300|0||||0",
                                     "2101-000|應付票據|0|800|||票據|7"));
}

} // namespace
} // namespace zf::test

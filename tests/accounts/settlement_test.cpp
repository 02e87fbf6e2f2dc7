/*
 * Checks how a receipt is spread over open slips, stored, edited and erased, which documents it
 * may cover, and which documents count as open. The tests start from C1's slips S00001 to S00003
 * of 300, 500 and 400, so C1 owes 1200 at first. A write-off comes from receipt() or
 * readWriteOff(), goes through store(), and its effect is read back from slips, returns, balances
 * and table rows as text joined by bars. An edit reads the stored version, changes header and
 * lines, and passes through completed() before it is stored again.
 */
#include "accounts/write_off_test.h"

namespace zf::test {
namespace {

using Settlement = WriteOffTest;

TEST_F(Settlement, TheAllocationSpreadsTheAllowanceAndThenTheTotalOverTheBalances)
{
    struct Case {
        std::vector<Decimal> balances;
        Decimal allowance;
        Decimal total;
        QStringList lines; // tdis|tpay
    };
    const Case cases[] = {
        {{300, 500, 400}, 50, 750, {"50|300", "0|450", "0|0"}},
        {{300, 500}, 400, 400, {"300|300", "100|100"}},
        {{300, 500}, 0, 1000, {"0|300", "0|500"}},
        {{-100, 500}, 0, 400, {"-100|-100", "100|500"}},
    };
    for (const Case& given : cases) {
        Records lines(cashtra::table);
        for (int index = 0; index < static_cast<int>(given.balances.size()); ++index)
            lines.append().set(cashtra::tradeno, QString::number(index));
        allocate(lines, given.allowance, given.total,
                 [&given](const QString& number) { return given.balances.at(number.toInt()); });
        EXPECT_EQ(textsOf(lines, {cashtra::tdis, cashtra::tpay}), given.lines);
    }
}

TEST_F(Settlement, ASavedWriteOffIsTakenBackWholeBeforeItsNewVersionApplies)
{
    addReturn(salesReturns(), "R1", "C1", 100);
    // The line without a number and the one that pays 0 leave no row in cashtra, so S00003 keeps
    // its empty mark. The total of 900 brings C1 from 1200 down to 300.
    store(receipt("C00001", 900, {{"S00001", 300}, {"S00002", 500}, {"", 0}, {"S00003", 0}}, {"R1"}));
    EXPECT_THAT(slips(), ElementsAre("S00001|300|0|0|Y", "S00002|500|0|0|Y", "S00003|0|0|0|"));
    EXPECT_THAT(returns(), ElementsAre("R1|2|100|0|Y"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|300", "C2|0"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::cashino, cashtra::tradeno}),
                ElementsAre("C00001|S00001", "C00001|S00002"));

    // Another customer now, without the second slip and with the return unticked.
    WriteOff edited = readWriteOff(receipts(), "C00001");
    edited.header.set(cashin::ctmno, "C2").set(cashin::totpay, 200);
    edited.settled.remove(1);
    // The 200 include the allowance of 20, so the slip shows 180 paid, 20 allowed and 100 of its
    // 300 still open.
    edited.settled[0].set(cashtra::tpay, 200).set(cashtra::tdis, 20);
    edited.offset[0].set(cashtrb::cashmark, false);
    store(completed(edited));
    EXPECT_THAT(slips(), ElementsAre("S00001|180|20|100|N", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(returns(), ElementsAre("R1|1|0|100|N"));
    // The old 900 go back to C1, the customer of the stored version, while the new 200 count
    // against C2.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|-200"));
    EXPECT_FALSE(db().exists(cashtrb::table));

    db().transaction([] { eraseWriteOff(receipts(), "C00001"); });
    // A released slip is marked N with its whole amount open; it does not return to the empty mark
    // of an untouched one.
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|0"));
    EXPECT_FALSE(db().exists(cashin::table) || db().exists(cashtra::table));
}

// A posting may stamp a receipt while a window holds it for an edit; the edit's save must not take the voucher away,
// or the receipt would be posted a second time.
TEST_F(Settlement, AnEditKeepsTheVoucherNumberThatAPostingStampedSinceTheRead)
{
    store(receipt("C00001", 300, {{"S00001", 300}}));
    WriteOff edited = readWriteOff(receipts(), "C00001");
    // Written straight to the table after the read, so the header in edited still lacks the
    // number.
    db().transaction([] { db().update(cashin::table, {{cashin::accno, "A11305001"}}, cashin::cashino == "C00001"); });

    edited.header.set(cashin::cashpay, 200).set(cashin::totpay, 200);
    edited.settled[0].set(cashtra::tpay, 200);
    store(completed(edited));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay, cashin::accno}),
                ElementsAre("C00001|200|A11305001"));
}

TEST_F(Settlement, OnlyTheDocumentsOfTheHeadersPartyAndReturnsOffsetNowhereElseBelong)
{
    sell("C2", 100);
    addReturn(salesReturns(), "R1", "C1", 100);
    addReturn(salesReturns(), "R2", "C2", 100);
    EXPECT_TRUE(belongsTogether(receipts(), receipt("C00001", 300, {{"S00001", 300}, {"X9", 5}}, {"R1"})));
    // S00004 is the slip sold to C2 above, while the receipt's header names C1.
    EXPECT_FALSE(belongsTogether(receipts(), receipt("C00001", 300, {{"S00004", 100}})));
    EXPECT_FALSE(belongsTogether(receipts(), receipt("C00001", 300, {}, {"R2"})));

    store(receipt("C00001", 100, {}, {"R1"}));
    // A stored receipt's own hold on R1 does not count against it; only another receipt's does, as
    // C00002 shows next.
    EXPECT_TRUE(belongsTogether(receipts(), readWriteOff(receipts(), "C00001")));
    const WriteOff again = receipt("C00002", 100, {}, {"R1"});
    EXPECT_FALSE(belongsTogether(receipts(), again));
    EXPECT_THROW(store(again), Error);
    EXPECT_FALSE(db().exists(cashin::cashino, "C00002"));
}

TEST_F(Settlement, OpenItemsFollowTheAccountMonthAndTheCurrency)
{
    sell("C1", 50, "11304");
    sell("C1", 60, "11306");
    addReturn(salesReturns(), "R1", "C1", 10, "11304");
    addReturn(salesReturns(), "R2", "C1", 20);
    addReturn(salesReturns(), "R3", "C1", 30, "11305", "USD");
    store(receipt("C00001", 300, {{"S00001", 300}}));

    const auto numbers = [](const WriteOffSide& side, const QString& party, const QString& month,
                            const QString& currency) {
        const OpenItems open = openItems(side, party, month, currency);
        return textsOf(open.documents, {outp::tradeno}) + QStringList{"/"} + textsOf(open.returns, {outp::tradeno});
    };
    EXPECT_THAT(numbers(receipts(), "C1", "", "NTD"),
                ElementsAre("S00002", "S00003", "S00004", "S00005", "/", "R1", "R2", "R3"));
    // For a customer, a month takes slips up to and including it, so April's S00004 is listed and
    // June's S00005 is not. Returns must be of the month itself, which leaves out April's R1.
    EXPECT_THAT(numbers(receipts(), "C1", "11305", "NTD"), ElementsAre("S00002", "S00003", "S00004", "/", "R2", "R3"));
    settings().set(param::foreignCurrencies, true);
    EXPECT_THAT(numbers(receipts(), "C1", "11305", "NTD"), ElementsAre("S00002", "S00003", "S00004", "/", "R2"));
    EXPECT_THAT(numbers(receipts(), "C1", "11305", "USD"), ElementsAre("/", "R3"));

    addPurchase("P1", "V1", 100, "11304");
    addPurchase("P2", "V1", 200);
    addReturn(purchaseReturns(), "B1", "V1", 30);
    settings().set(param::foreignCurrencies, false);
    // On the supplier's side purchases too must be of the month itself: April's P1 is missing,
    // though still open.
    EXPECT_THAT(numbers(payments(), "V1", "11305", ""), ElementsAre("P2", "/", "B1"));
}

} // namespace
} // namespace zf::test

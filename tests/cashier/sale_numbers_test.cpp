#include "cashier/till/sale_save.h"

#include "services/operation_log.h"
#include "services/settings/settings.h"
#include "support/firm.h"
#include "support/trading_firm.h"

namespace zf::test {
namespace {

using cashier::NumberLog;

class SaleNumbers : public FirmTest {
protected:
    static void store(const Table& table, const Field& key, const QString& number)
    {
        sample::addRows(table, {key}, {{number}});
    }
    QStringList logged()
    {
        return textsOf(installation().log.database().select(sysapplog::table),
                       {sysapplog::tradeno, sysapplog::cmdname, sysapplog::okmark});
    }
};

TEST_F(SaleNumbers, ASerialNumberPassesTheHighestStoredSlipAndMovesTheCounterThere)
{
    settings().set(param::operationLog, true);
    settings().set(param::slipHead, "A");
    db().transaction([] {
        db().execute(Sql("UPDATE stseqno SET outseqno = ?", "A00100"));
        store(outp::table, outp::tradeno, "A00120");
        store(outp::table, outp::tradeno, "B00500");
        store(outp::table, outp::tradeno, "A001234");
        // Above the others, but with a letter where its serial stands.
        store(outp::table, outp::tradeno, "A0050X");
    });
    EXPECT_EQ(cashier::takeSlipNumber(today(), "A00101", NumberLog::Written), "A00121");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "A00121");
    EXPECT_THAT(logged(), ElementsAre("A00101|execbtn|STARTA-A00101", "A00101|execbtn|STARTB-00101",
                                      "A00101|execbtn|STARTBB-00121", "A00101|execbtn|STARTC-A00121"));
    // The search's entry notes the highest serial found.
    EXPECT_TRUE(
        installation().log.database().select(sysapplog::table)[1][sysapplog::transnote].startsWith("20240524/00120"));

    // Ahead of the stored slips, the counter gives the number as it is, and a take that is not logged says nothing.
    EXPECT_EQ(cashier::takeSlipNumber(today(), "A00122", NumberLog::Skipped), "A00122");
    EXPECT_EQ(logged().size(), 4);
}

TEST_F(SaleNumbers, ADateNumberPassesTheDaysHighestStoredSlip)
{
    settings().set(param::slipNumbering, '4');
    db().transaction([] {
        store(oseqno::table, oseqno::seqno, "1130524100");
        store(outp::table, outp::tradeno, "1130524123");
    });
    EXPECT_EQ(cashier::takeSlipNumber(today(), {}, NumberLog::Written), "1130524124");
    EXPECT_THAT(stored(oseqno::table, {oseqno::seqno}), ElementsAre("1130524124"));
}

TEST_F(SaleNumbers, AMonthsCatchUpLeavesTheCounterOfADayUnderAnotherScheme)
{
    // January of 111 is 1101, and so begins the row of 31 December 110 that the three-digit day scheme left.
    settings().set(param::slipNumbering, '3');
    settings().set(param::slipHead, "S");
    db().transaction([] {
        store(oseqno::table, oseqno::seqno, "1101231001");
        store(oseqno::table, oseqno::seqno, "11010010");
        store(outp::table, outp::tradeno, "S11010020");
    });
    EXPECT_EQ(cashier::takeSlipNumber({2022, 1, 15}, {}, NumberLog::Written), "S11010021");
    EXPECT_THAT(stored(oseqno::table, {oseqno::seqno}), ElementsAre("1101231001", "11010021"));
}

TEST_F(SaleNumbers, AReceiptNumberPassesTheHighestStoredReceipt)
{
    settings().set(param::receiptHead, "R");
    db().transaction([] {
        db().execute(Sql("UPDATE stseqno SET ocashseqno = ?", "R00012"));
        store(cashin::table, cashin::cashino, "R00015");
    });
    EXPECT_EQ(cashier::takeReceiptNumber(today()), "R00016");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::ocashseqno], "R00016");

    settings().set(param::receiptNumbering, '2');
    EXPECT_EQ(cashier::takeReceiptNumber(today()), "0113052401");
}

TEST_F(SaleNumbers, TwoTillsOnOneFolderNeverTakeTheSameSlipOrReceiptNumber)
{
    constexpr int rounds = 30;
    // Slips and receipts stored under typed numbers lie ahead of the counters; the correction onto the number after
    // them must not let the other till in between.
    db().transaction([] {
        store(outp::table, outp::tradeno, "S00010");
        store(cashin::table, cashin::cashino, "C00010");
    });
    QStringList taken = takenByTwoPrograms([] {
        QStringList taken;
        for (int round = 0; round < rounds; ++round)
            taken << cashier::takeSlipNumber(today(), {}, NumberLog::Skipped) << cashier::takeReceiptNumber(today());
        return taken;
    });
    EXPECT_FALSE(taken.contains("S00001") || taken.contains("C00001"));
    taken.removeDuplicates();
    EXPECT_EQ(taken.size(), 4 * rounds);
}

} // namespace
} // namespace zf::test

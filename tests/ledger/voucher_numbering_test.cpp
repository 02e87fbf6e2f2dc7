/*
 * Checks how voucher numbers are drawn from the counter rows of the database. A peek gives the
 * number after the counter and leaves the counter alone, while a take also passes over numbers
 * already on file and stores the serial it reached. The date style, the numbering scheme and the
 * head letter come from the settings, so each test sets these and the counter rows before it
 * draws, then reads the rows back.
 */
#include "inventory/counts/stock_count.h"
#include "ledger/vouchers/voucher.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using ledger::voucherNumber;

class VoucherNumbers : public FirmTest {
protected:
    static QString take(QDate date) { return voucherNumber(date, Draw::Take); }
    static QString peek(QDate date) { return voucherNumber(date, Draw::Peek); }
    // A bare header with nothing but its number is enough for a take to pass over it.
    static void storeVoucher(const QString& number) { db().insert(acc::table, {{acc::accno, number}}); }
    // One string a row, the voucher counter before the bar and the stock count's after it, so "|"
    // is a row where both are empty.
    static QStringList counters() { return stored(seqno::table, {seqno::seqno, seqno::chkstockno}); }
};

TEST_F(VoucherNumbers, EachSchemeNumbersTheFirstVoucherOfItsPeriodInBothYearStyles)
{
    struct Case {
        char dateStyle, scheme;
        QString first, second;
    };
    // The year is 113 in date style '0' and 2024 in style '1'; schemes '0' and '3' keep its last
    // two digits, 13 or 24, and scheme '2' writes four.
    const QDate ides{2024, 3, 15};
    for (const Case& given : {Case{'0', '0', "A13030001", "A13030002"},
                              {'0', '2', "0113031501", "0113031502"},
                              {'0', '3', "1303150001", "1303150002"},
                              {'1', '0', "A24030001", "A24030002"},
                              {'1', '2', "2024031501", "2024031502"},
                              {'1', '3', "2403150001", "2403150002"}}) {
        settings().set(param::dateStyle, given.dateStyle);
        settings().set(param::voucherNumbering, given.scheme);
        // Peeking twice before the take shows that a peek uses up no number.
        EXPECT_EQ(peek(ides), given.first);
        EXPECT_EQ(peek(ides), given.first);
        EXPECT_EQ(take(ides), given.first);
        EXPECT_EQ(take(ides), given.second);
    }
    // Each period of each scheme has its own row; the first row keeps the other counters.
    EXPECT_THAT(counters(),
                ElementsAre("|", "13030002|", "0113031502|", "1303150002|", "24030002|", "2024031502|", "2403150002|"));

    // Scheme '1' draws no number, and callers get an empty string.
    settings().set(param::voucherNumbering, '1');
    EXPECT_EQ(take(ides), "");
}

TEST_F(VoucherNumbers, ATakePassesOverVouchersOnFileAndAPeekDoesNot)
{
    const QDate december{2021, 12, 31};
    EXPECT_EQ(peek(december), "A10120001");
    EXPECT_THAT(counters(), ElementsAre("|"));

    // The empty condition updates every row, here the only one.
    db().update(seqno::table, {{seqno::seqno, "10120006"}}, Sql());
    storeVoucher("A10120007");
    storeVoucher("A10120008");
    // The peek is just 6 + 1, though 7 is on file; the take tries 7 and 8, then settles on 9.
    EXPECT_EQ(peek(december), "A10120007");
    EXPECT_EQ(take(december), "A10120009");
    EXPECT_THAT(counters(), ElementsAre("10120009|"));

    // Another head letter is another number, on the same counter.
    settings().set(param::useOwnVoucherHead, true);
    settings().set(param::voucherHead, "B");
    storeVoucher("B10120010");
    EXPECT_EQ(take(december), "B10120011");
}

TEST_F(VoucherNumbers, ABatchTakesEachVoucherANumberInItsOrderAsTakesOneByOneWould)
{
    // March of 113 has given serial 6, and vouchers 7 and 9 are on file.
    db().update(seqno::table, {{seqno::seqno, "13030006"}}, Sql());
    storeVoucher("A13030007");
    storeVoucher("A13030009");
    // Results keep the order of the dates given, not of the calendar: 15 March gets 8, 1 March
    // skips 9 for 10, and April counts on its own.
    EXPECT_THAT(ledger::voucherNumbers({{2024, 3, 15}, {2024, 4, 2}, {2024, 3, 1}, {2024, 3, 20}}),
                ElementsAre("A13030008", "A13040001", "A13030010", "A13030011"));
    EXPECT_THAT(counters(), ElementsAre("13030011|", "13040001|"));
    EXPECT_EQ(take({2024, 3, 31}), "A13030012");

    settings().set(param::voucherNumbering, '1');
    EXPECT_THAT(ledger::voucherNumbers({{2024, 3, 15}}), ElementsAre(""));
}

TEST_F(VoucherNumbers, AMonthNeverTakesUpADayRowLeftFromAnotherScheme)
{
    // This day row begins with 1303 as March's own row would, so matching on that prefix alone
    // would continue from the wrong serial.
    db().insert(seqno::table, {{seqno::seqno, "1303150007"}});
    settings().set(param::voucherNumbering, '0');
    EXPECT_EQ(take({2024, 3, 15}), "A13030001");
    settings().set(param::voucherNumbering, '3');
    EXPECT_EQ(take({2024, 3, 15}), "1303150008");
    settings().set(param::voucherNumbering, '2');
    db().insert(seqno::table, {{seqno::seqno, "0113031507"}});
    EXPECT_EQ(take({2024, 3, 15}), "0113031508");
    EXPECT_THAT(counters(), ElementsAre("|", "1303150008|", "13030001|", "0113031508|"));
}

TEST_F(VoucherNumbers, StockCountsKeepTheirCounterInTheFirstRow)
{
    settings().set(param::stockCountNumbering, '0');
    // Vouchers and counts are drawn in turn to show that neither moves the other's counter.
    EXPECT_EQ(take(today()), "A13050001");
    EXPECT_EQ(nextCountNumber(Draw::Take), "K00001");
    EXPECT_EQ(take(today()), "A13050002");
    EXPECT_EQ(nextCountNumber(Draw::Take), "K00002");
    EXPECT_THAT(counters(), ElementsAre("|K00002", "13050002|"));
}

} // namespace
} // namespace zf::test

/*
 * Draws slip numbers and account months and compares them with fixed texts. Numbers::next stores
 * the scheme as a parameter and then builds a Numbering that draws by it, so a test can change
 * scheme from call to call on the same firm. Numbers already in the slip table or the serial table
 * affect what comes next.
 */
#include "services/numbering.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class Numbers : public FirmTest {
protected:
    static QString next(char scheme, Draw draw = Draw::Take, QDate date = today())
    {
        settings().set(param::slipNumbering, scheme);
        return Numbering({param::slipNumbering, param::slipHead, outp::tradeno, stseqno::outseqno, oseqno::seqno,
                          Numbering::Scheme::DailyShort})
            .next(date, draw);
    }
};

TEST_F(Numbers, EachSchemeCountsInBothEras)
{
    struct Case {
        char dateStyle, scheme;
        QString first, second;
    };
    // The date is 24 May 2024. Style '0' counts years from 1911, so 2024 is 113: scheme '2' writes
    // 0113 05 24 and the serial 01, scheme '3' writes S 13 05 and 0001.
    for (const Case& given : {Case{'0', '2', "0113052401", "0113052402"},
                              {'0', '3', "S13050001", "S13050002"},
                              {'0', '4', "1130524001", "1130524002"},
                              {'1', '2', "2024052401", "2024052402"},
                              {'1', '3', "S24050001", "S24050002"},
                              {'1', '4', "0240524001", "0240524002"},
                              {'0', '0', "S00001", "S00002"}}) {
        settings().set(param::dateStyle, given.dateStyle);
        // A peek uses nothing up, so the take after it gets the same number.
        EXPECT_EQ(next(given.scheme, Draw::Peek), given.first);
        EXPECT_EQ(next(given.scheme), given.first);
        EXPECT_EQ(next(given.scheme), given.second);
    }
}

TEST_F(Numbers, ASerialPassesOverNumbersInUseAndAFullPeriodIsRefused)
{
    db().insert(outp::table, {{outp::tradeno, "S00001"}});
    EXPECT_EQ(next('0'), "S00002");

    // 99 is the last serial two digits can hold, so this day is full while the next begins again
    // at 01.
    db().insert(oseqno::table, {{oseqno::seqno, "0113052499"}});
    EXPECT_THAT(errorOf([] { next('2'); }), HasText("已用完"));
    EXPECT_EQ(next('2', Draw::Take, today().addDays(1)), "0113052501");
}

TEST_F(Numbers, TwoProcessesNeverTakeTheSame)
{
    constexpr int rounds = 40;
    QStringList taken = takenByTwoPrograms([] {
        QStringList taken;
        for (int round = 0; round < rounds; ++round)
            taken << next('0') << next('4');
        return taken;
    });
    taken.removeDuplicates();
    // Two programs each take two numbers a round, 160 in all; a number taken twice would leave
    // fewer.
    EXPECT_EQ(taken.size(), 4 * rounds);
}

TEST_F(Numbers, TheAccountMonthMovesOnAfterTheClosingDay)
{
    settings().set(param::longAccountMonth, false);
    EXPECT_EQ(accountMonth(25, {2024, 12, 25}), "1312");
    // The 26th lies past the closing day, so December of year 113 becomes January of 114.
    EXPECT_EQ(accountMonth(25, {2024, 12, 26}), "1401");
    settings().set(param::longAccountMonth, true);
    EXPECT_EQ(accountMonth(31, {2024, 2, 29}), "011302");
}

} // namespace
} // namespace zf::test

/*
 * Checks what a touch on a goods tile sends to the customer's displays: the text pole, the
 * two-line pole, the digit display and the second screen. Marks choose the display, a click adds
 * to the slip, and the recorded bytes, port sessions or screen rows are compared. Two tests let
 * the port hang to show that touches go on meanwhile and that a deadline ends the waiting. Others
 * show that a failing display costs a message and not the line. The number and full-width helpers
 * behind the texts are tested directly.
 */
#include "tile_fixture.h"

#include "core/big5.h"
#include "support/ticks_during_wait.h"
#include "touch/customer_display.h"

namespace zf::test {
namespace {

using namespace std::chrono_literals;

const QString ideographicSpace(1, QChar(0x3000));

// Blanks are counted in full-width characters, which take two bytes each in Big5.
QString spaces(int count)
{
    return ideographicSpace.repeated(count);
}

class CustomerDisplayTest : public TileTest {
protected:
    // The mark set here makes a second touch of the same goods raise the quantity of its line: two
    // touches of A show 2 and 31. The test of the second screen turns it off to get a line for
    // each touch.
    CustomerDisplayTest()
    {
        addGoods({{"goodno", "A"}, {"goodname", "蘋果"}, {"listprice", 15.5_d}});
        addGoods({{"goodno", "B"}, {"goodname", "綠茶"}, {"listprice", 30_d}});
        set('6', 34, "1");
    }

    // The bytes of the first touch are thrown away, so the caller sees what the second one sent.
    void touchATwice()
    {
        host.click(tileA);
        ports.take(host.polePort);
        ports.take(host.digitPort);
        host.click(tileA);
    }

    /// The two-line display, whose writes of a price hang until released.
    void hangThePriceDisplay()
    {
        set('1', 300, "1");
        set('1', 387, "1");
        ports.hangsOn = "PRICE:";
    }

    touch::GoodsTile& tileA = host.place(touch::basicProfile, "A");
    touch::GoodsTile& tileB = host.place(touch::basicProfile, "B");
};

TEST_F(CustomerDisplayTest, TheTextDisplayGetsTheLineInTwoPiecesAndTheTotal)
{
    set('1', 300, "1");
    set('1', 387, "0");
    touchATwice();
    // The name as its field holds it, blanks and all, so that the quantity always starts at byte 31.
    const QString name = "蘋果" + spaces(13);
    const QString quantity = "Ｘ" + spaces(4) + "２" + spaces(7) + "３１";
    const QString total = "小計：" + spaces(10) + "３１";
    EXPECT_EQ(ports.take(host.polePort), '\f' + big5::encode(name + quantity + total));
    // Opened for each showing, without handshaking, and closed again.
    const std::vector<RecordingSerialPorts::Session> shown = ports.sessionsOn(host.polePort);
    // The record of sessions is not emptied by take(), so both touches are still in it.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].handshake, Handshake::None);
    EXPECT_TRUE(shown[0].closed && shown[1].closed);
}

TEST_F(CustomerDisplayTest, AServerNameFillsItsPieceAsALocalOneDoes)
{
    set('1', 300, "1");
    set('1', 387, "0");
    // The 15.5 is rounded to 16, both for the line and for the total. Local and server goods must
    // give the same bytes.
    const QByteArray shown = '\f' + big5::encode("蘋果" + spaces(13) + "Ｘ" + spaces(4) + "１" + spaces(7) + "１６" +
                                                 "小計：" + spaces(10) + "１６");
    touch::GoodsTile& remote = serverHost.place(touch::basicProfile, "A");
    serverHost.click(remote);
    EXPECT_EQ(ports.take(serverHost.polePort), shown);
    host.click(tileA);
    EXPECT_EQ(ports.take(host.polePort), shown);
}

TEST_F(CustomerDisplayTest, TheTwoLineDisplayShowsTheLineAmountAfterPrice)
{
    set('1', 300, "1");
    set('1', 387, "1");
    touchATwice();
    EXPECT_EQ(ports.take(host.polePort), QByteArray("\fPRICE:            31TOTAL:            31"));

    set('1', 300, "0");
    // With the display switched off, the third touch opens no further session.
    host.click(tileA);
    EXPECT_EQ(ports.sessionsOn(host.polePort).size(), 2u);
}

TEST_F(CustomerDisplayTest, TheDigitDisplayShowsThePriceOrTheTotalOnItsOpenPort)
{
    set('1', 300, "1");
    set('1', 387, "2");
    set('0', 171, "0");
    touchATwice();
    // This is the unit price and not the line amount of 31. The third touch below shows the total,
    // 46.5 rounded to 47.
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA15.50\r\x1bs1"));
    set('0', 171, "1");
    host.click(tileA);
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA47\r\x1bs2"));
    // The host opened it once and keeps it open.
    const std::vector<RecordingSerialPorts::Session> digits = ports.sessionsOn(host.digitPort);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_FALSE(digits[0].closed);
    EXPECT_THAT(ports.sessionsOn(host.polePort), IsEmpty());
}

TEST_F(CustomerDisplayTest, ADeadDisplayIsToldAndTheTouchFinishes)
{
    set('1', 300, "1");
    set('1', 387, "1");
    set('6', 33, "1");
    ports.dead.insert(host.polePort);
    host.click(tileA);
    EXPECT_THAT(messages(), ElementsAre(HasText("客戶顯示器")));
    EXPECT_EQ(host.slipData.lines.size(), 1u);
    EXPECT_EQ(host.box(touch::Box::Total), "16");
    // The work that follows a touch runs once, even though the display could not be opened.
    EXPECT_EQ(host.followUps, 1);
    EXPECT_THAT(ports.sessionsOn(host.polePort), IsEmpty());
}

TEST_F(CustomerDisplayTest, AHangingDisplayLeavesTheTilesTouchableUntilTheDeadlineEndsItsJobCheckingTheTicks)
{
    // The deadline is stretched far out so that it cannot end the job while the ticks are being
    // counted.
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(5s); // the display's five seconds
    // A failed ASSERT leaves the test early, and the guard still puts the shared scale back for
    // the tests that follow.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    hangThePriceDisplay();
    ports.answersLate = true;
    TicksDuringWait ticks(ports.hang);
    ticks.watch(host);
    host.click(tileA);
    host.click(tileB);
    EXPECT_EQ(host.slipData.lines.size(), 2u) << "a touch does not wait for the display";
    // The hang is released after the ticks have been seen, which shows that the window kept
    // handling events while the display was stuck.
    ASSERT_TRUE(
        ticks.endTheHangOnceTicked([] { QCoreApplication::processEvents(); }, [this] { ports.hang.release(); }));
    settle(host);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(ports.take(host.polePort).count("PRICE:"), 2) << "the display answers at last, and then shows the next";
}

TEST_F(CustomerDisplayTest, AHangingDisplayLeavesTheTilesTouchableUntilTheDeadlineEndsItsJobCheckingTheDeadline)
{
    besideDeadlineScale = 0.2; // the display's five seconds end after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    hangThePriceDisplay();
    host.click(tileA);
    host.click(tileB);
    QStringList told;
    // messages() empties its list, so the condition stores what it took. Asking again after the
    // loop would find nothing.
    ASSERT_TRUE(runUntil([&] { return !(told = messages()).isEmpty(); }));
    EXPECT_THAT(told, ElementsAre("客戶顯示器沒有回應"));
    // Released only after the message has come, so it is the deadline that ended the waiting. The
    // stuck work is then waited for, so that late bytes or messages would show in the checks.
    ports.hang.release();
    waitForWorkBeside();
    settle(host);
    EXPECT_THAT(messages(), IsEmpty()) << "the touch behind the hanging one leaves the display alone";
    EXPECT_TRUE(ports.take(host.polePort).isEmpty());
}

TEST_F(CustomerDisplayTest, TheSecondScreenMirrorsTheSlipAndMarksLinesThatLeftIt)
{
    set('6', 84, "1");
    set('6', 85, "0");
    set('6', 34, "0");
    host.click(tileA);
    host.click(tileB);
    // With repeated touches kept apart, each row shows number, name, quantity, price and the mark
    // for having left the slip.
    EXPECT_THAT(screenLines(), ElementsAre("1|蘋果|1|15.5|0", "2|綠茶|1|30|0"));
    EXPECT_EQ(screenSummary(), "綠茶|1 X 30.00=30|2|46");

    host.slipData.lines.erase(host.slipData.lines.begin());
    host.click(tileB);
    EXPECT_THAT(screenLines(), ElementsAre("1|蘋果|1|15.5|1", "2|綠茶|1|30|0", "3|綠茶|1|30|0"));
    // The total counts what is still on the slip, 30 + 30. The row of A stays on the screen but
    // adds nothing.
    EXPECT_EQ(screenSummary(), "綠茶|1 X 30.00=30|2|60");
}

TEST_F(CustomerDisplayTest, TheSecondScreenIsWrittenOnlyWhenItsKindIsZero)
{
    set('6', 84, "1");
    set('6', 85, "1");
    host.click(tileA);
    EXPECT_THAT(screenLines(), IsEmpty());
    EXPECT_EQ(screenSummary(), "||0|0");
}

TEST_F(CustomerDisplayTest, AMissingScreenTableIsToldAndTheTouchFinishes)
{
    set('6', 84, "1");
    set('6', 85, "0");
    // The table is dropped before the click, so that writing the line to the screen fails in the
    // middle of a touch.
    Database(screenFile, "scr2").execute("DROP TABLE scr2_datai");
    host.click(tileA);
    EXPECT_THAT(messages(), ElementsAre(HasText("scr2_datai")));
    EXPECT_EQ(host.slipData.lines.size(), 1u);
}

TEST(DisplayText, FullWidthAndFixedNumbers)
{
    EXPECT_EQ(touch::fullWidth("X 1.5-"), "Ｘ" + ideographicSpace + "１．５－");
    EXPECT_EQ(touch::fullWidth("茶"), "茶");
    EXPECT_EQ(touch::fixed(2, 5, 0), "    2");
    EXPECT_EQ(touch::fixed(15.5_d, 7, 2), "  15.50");
    // A half is rounded away from zero, so -1.25 becomes -1.3, and the text is then filled up to 5
    // places from the left.
    EXPECT_EQ(touch::fixed(-1.25_d, 5, 1), " -1.3");
    EXPECT_EQ(touch::fixed(123456, 5, 0), "*****");
    // Decimals are given up until the number fits: 12.500 needs 6 places, 12.50 needs 5.
    EXPECT_EQ(touch::fixed(12.5_d, 5, 3), "12.50");
    EXPECT_EQ(touch::fixed(12345.67_d, 7, 2), "12345.7");
    // Rounding can add a digit: with one decimal this is 100000.0, again 8 places, so it ends
    // without decimals. When even the whole number is too long, as in the next case, the field is
    // filled with stars.
    EXPECT_EQ(touch::fixed(99999.96_d, 7, 2), " 100000");
    EXPECT_EQ(touch::fixed(-1234567.8_d, 7, 1), "*******");
}

TEST_F(CustomerDisplayTest, AWeightTooLongForItsDecimalsShowsWithFewer)
{
    addGoods({{"goodno", "W"}, {"goodname", "牛肉"}, {"listprice", 100_d}, {"weightmk", 1}});
    touch::GoodsTile& tileW = host.place(touch::basicProfile, "W");
    set('0', 172, "1");
    set('1', 250, "3");
    set('1', 300, "1");
    set('1', 387, "0");
    // The number before the comma is the weight. With three decimals 12.500 would overrun the 5
    // places for the quantity, so it shows as 12.50, while the amount is 12.5 x 100 = 1250.
    host.weights = {"12.5,12.8.0"};
    host.click(tileW);
    EXPECT_EQ(ports.take(host.polePort), '\f' + big5::encode("牛肉" + spaces(13) + "Ｘ１２．５０" + spaces(5) +
                                                             "１２５０" + "小計：" + spaces(8) + "１２５０"));
}

} // namespace
} // namespace zf::test

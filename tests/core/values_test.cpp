/*
 * Checks the value layer without a window or database: decimal arithmetic and its texts, Big5 text
 * measured in columns, dates, and number masks. The tests are independent and share no state;
 * where one rule has many inputs, a table pairs them with results worked out by hand. Decimal
 * literals carry the `_d` suffix, so expected values never pass through binary floating point. The
 * results fix conventions that callers depend on, such as halves going away from zero by default.
 */
#include "core/big5.h"
#include "core/mask.h"
#include "support/testing.h"

namespace zf::test {

TEST(Decimal, ProductsAndQuotientsAreRoundedOnceAndAwayFromZero)
{
    EXPECT_EQ((1.15_d * 50).rounded(), 58);
    EXPECT_EQ((-2.5_d).rounded(), -3);
    // The full product is 89.991, and the cut to two places comes last.
    EXPECT_EQ((99.99_d * 90 * 0.01_d).rounded(2), 89.99_d);
    // The product is 0.0000049999. Rounding it to six places first would give 0.000005, and a
    // second rounding would then lift that to 0.00001.
    EXPECT_EQ((0.00001_d * 0.49999_d).rounded(5), 0);
    EXPECT_EQ((Decimal(-105) / 1.05_d).toString(), "-100");
    EXPECT_EQ((Decimal(2) / 3).toString(5), "0.66667");
    // A third has no finite decimal form, yet times 1.5 it must still count as a half. A quotient
    // merely cut off would give 0.4999… and round to 0.
    EXPECT_EQ((Decimal(1) / 3 * 1.5_d).rounded(), 1);
    EXPECT_EQ((999'999'999.9999_d * 999'999.999_d).toString(), "999999998999900.0000001");
    // A negative number that rounds to nothing loses its sign as well.
    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ(-1.23456_d * -3, 3.70368_d);
    EXPECT_EQ(Decimal(1) / 3 * -2, -(Decimal(1) / 3 + Decimal(1) / 3));
}

TEST(Decimal, RoundsByTheRuleItIsGiven)
{
    using enum Decimal::Rounding;
    // HalfUp sends a half towards the larger number, so -2.5 becomes -2, where the default gives
    // -3. HalfEven looks at the digit before the half: 1.005 goes to 1.00, but 0.135 to 0.14.
    const struct {
        Decimal number;
        int places;
        Decimal awayFromHalf, even, up, towardZero, awayFromZero;
    } cases[] = {
        {2.5_d, 0, 3, 2, 3, 2, 3},
        {-2.5_d, 0, -3, -2, -2, -2, -3},
        {3.5_d, 0, 4, 4, 4, 3, 4},
        {1.005_d, 2, 1.01_d, 1, 1.01_d, 1, 1.01_d},
        {-1.234_d, 2, -1.23_d, -1.23_d, -1.23_d, -1.23_d, -1.24_d},
        {0.135_d, 2, 0.14_d, 0.14_d, 0.14_d, 0.13_d, 0.14_d},
        {-7, 0, -7, -7, -7, -7, -7},
        {Decimal(2) / 3, 4, 0.6667_d, 0.6667_d, 0.6667_d, 0.6666_d, 0.6667_d},
    };
    for (const auto& [number, places, awayFromHalf, even, up, towardZero, awayFromZero] : cases) {
        const std::string shown = number.toString().toStdString();
        EXPECT_EQ(number.rounded(places), awayFromHalf) << shown;
        EXPECT_EQ(number.rounded(places, HalfEven), even) << shown;
        EXPECT_EQ(number.rounded(places, HalfUp), up) << shown;
        EXPECT_EQ(number.rounded(places, TowardZero), towardZero) << shown;
        EXPECT_EQ(number.rounded(places, AwayFromZero), awayFromZero) << shown;
    }
    // A char would otherwise convert as its character code, 55 for '7' in ASCII.
    static_assert(!std::is_constructible_v<Decimal, char>, "'7' is no 7");
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    const Decimal large = 9'000'000'000'000;
    EXPECT_THROW((void)(large * large), Error);
    EXPECT_THROW((void)(large / (0.00001_d * 0.00001_d)), Error);
    EXPECT_THROW((void)(large / 0), Error);
    // Storage has a narrower range than arithmetic: 9e14 is less than a product that the first
    // test computes exactly, but it cannot be stored.
    EXPECT_THROW((large * 100).toStored(), Error);
}

TEST(Decimal, ReadsTexts)
{
    EXPECT_EQ(Decimal::parse(u" -1,234.50 "), -1234.5_d);
    EXPECT_EQ(Decimal::parse(u".5"), 0.5_d);
    for (const QString text : {"", "-", "1.2.3", "12a", "99999999999999999999999999999999999999999"})
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text.toStdString();
    // Unlike parse, leading ignores what follows the number, and gives 0 rather than nullopt when
    // there is none.
    EXPECT_EQ(Decimal::leading(u" 12.5%"), 12.5_d);
    EXPECT_EQ(Decimal::leading(u"abc"), 0);
}

TEST(Big5, MeasuresAndCutsWithoutSplittingACharacter)
{
    EXPECT_EQ(big5::width(u"A中😀"), 5);
    EXPECT_EQ(big5::left("A中文", 4), "A中");
    EXPECT_EQ(big5::padRight("中文", 3), "中 ");
    EXPECT_EQ(big5::padLeft("中", 3), " 中");
    // Columns count from 1 and 中 fills columns 2 and 3. Starting at 3 meets its second half, which
    // becomes a blank so that 文 keeps its place.
    EXPECT_EQ(big5::mid(u"A中文B", 3, 3), " 文");
    EXPECT_EQ(big5::overwritten("0中文0", 3, 2, "XY"), "0 XY 0");
    // The text is first padded to column 3. Of the three columns to fill, 中 takes two, and 文 no
    // longer fits, so a blank fills the last.
    EXPECT_EQ(big5::overwritten("00", 4, 3, "中文"), "00 中 ");
}

TEST(Big5, OrdersByCode)
{
    // By strokes, as Big5 does; Unicode would put 丁 before 乙. 们 is not in Big5.
    const QStringList ascending{"", " Z", "A", "A1", "A乙", "A丁", "a", "一", "乙", "丁", "龜", "们"};
    // The two functions get the neighbours in opposite order, so both signs of the result are
    // tested.
    for (qsizetype i = 1; i < ascending.size(); ++i) {
        EXPECT_LT(big5::compare(ascending[i - 1], ascending[i]), 0) << i;
        EXPECT_GT(big5::compareUtf8(ascending[i].toStdString(), ascending[i - 1].toStdString()), 0) << i;
    }
    EXPECT_EQ(big5::compareUtf8("A  ", "A"), 0);
    EXPECT_EQ(big5::compare(u"A  ", u"A"), 0);
}

TEST(Big5, EncodesAndDecodes)
{
    // The second byte of 功 is 0x5C, the ASCII backslash, and must pass through unchanged. A
    // character outside Big5 becomes two question marks, which keeps its width of two columns.
    EXPECT_EQ(big5::encode(u"A十功们"), QByteArray("A\xA4\x51\xA5\x5C??"));
    EXPECT_EQ(big5::decode("A\xA5\x5C\xA4"), "A功\uFFFD");
}

TEST(Dates, AreShownAndReadInEachStyle)
{
    const QDate day(2024, 3, 5);
    const std::tuple<DateStyle, const char*, const char*> cases[] = {
        {DateStyle::YearFirstDotted, "2024.03.05", "20240305"},
        {DateStyle::MonthFirst, "03/05/2024", "03052024"},
        {DateStyle::YearFirst, "2024/03/05", "2024-3-5"},
        {DateStyle::DayFirst, "05/03/2024", "5/3/2024"},
    };
    for (const auto& [style, shown, typed] : cases) {
        EXPECT_EQ(formatDate(day, style), shown);
        EXPECT_EQ(parseDate(typed, style), day) << typed;
    }
    // An empty date field is a valid null date, whereas nullopt means that the text is no date.
    EXPECT_EQ(parseDate("    .  .  ", DateStyle::YearFirstDotted), QDate());
    EXPECT_EQ(parseDate("2023.02.29", DateStyle::YearFirstDotted), std::nullopt);
    EXPECT_EQ(parseDate("113.03.05", DateStyle::YearFirstDotted), std::nullopt);
    EXPECT_LT(Value(QDate()), Value(QDate(1000, 1, 1)));
    EXPECT_EQ(englishDate(day), "MAR. 5 ,2024");
}

TEST(Masks, FollowWidthAndDecimals)
{
    EXPECT_EQ(digitMask(13, 3), "999999999.999");
    EXPECT_EQ(groupedMask(14, 2), "999,999,999.99");
    EXPECT_EQ(groupedMask(14, 1), "9,999,999,999.9");
    EXPECT_EQ(applyMask(-123456.785_d, u"999,999.99"), "-123,456.79");
    // The width leaves out the commas: 14 with two decimals has 11 whole places and room for three
    // commas, so the text is 17 characters long.
    EXPECT_EQ(alignedWithCommas(-1234.5_d, 14, 2), "        -1,234.50");
    EXPECT_EQ(alignedWithCommas(1234567.6_d, 14, 0), "         1,234,568");
}

} // namespace zf::test

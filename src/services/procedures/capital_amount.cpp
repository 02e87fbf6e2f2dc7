/*
 * Writes an amount, rounded to whole dollars, in capital numerals. It goes through five groups of
 * four digits from the highest down, and puts a mark in front of a negative amount.
 */
#include "services/procedures/capital_amount.h"

namespace zf {

QString capitalAmount(Decimal amount)
{
    constexpr QStringView numerals = u"零壹貳參肆伍陸柒捌玖";
    constexpr QStringView places[] = {u"仟", u"佰", u"拾", u""};
    constexpr QStringView groups[] = {u"京", u"兆", u"億", u"萬", u""};
    constexpr qint64 groupSize = 10'000;

    const qint64 whole = amount.abs().rounded().toInteger();
    // Ends at 10,000 to the fourth power, the value of the highest group, which still fits in a
    // qint64.
    qint64 divisor = 1;
    for (int group = 1; group < std::ssize(groups); ++group)
        divisor *= groupSize;

    // One 零 stands for each run of zeros between two written digits, across the group words too, so that 15005
    // cannot be read as 15500.
    QString text;
    bool zeroPending = false;
    for (const QStringView group : groups) {
        const qint64 digits = whole / divisor % groupSize;
        qint64 place = groupSize / 10;
        for (const QStringView placeWord : places) {
            const qint64 digit = digits / place % 10;
            if (digit == 0) {
                // Zeros before the first written digit leave nothing pending, and those at the end
                // are never followed by a digit that would write them.
                zeroPending = !text.isEmpty();
            } else {
                if (zeroPending)
                    text += numerals[0];
                text += numerals[digit];
                text += placeWord;
                zeroPending = false;
            }
            place /= 10;
        }
        // A group of zeros drops its word too: 100,000,000 is 壹億圓整, without 萬.
        if (digits != 0)
            text += group;
        divisor /= groupSize;
    }
    return (amount < 0 ? "＜負＞" : "") + text + "圓整";
}

} // namespace zf

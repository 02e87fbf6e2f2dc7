/*
 * Does exact arithmetic on a 128-bit count of units of 10^-18. Sums, products and quotients pass
 * through checked(), which throws when they grow too large, and step() gives the size of a decimal
 * place for rounding and printing. Products and quotients are worked out on magnitudes and get
 * their sign last.
 */
#include "core/decimal.h"

#include "core/error.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zf {
namespace {

[[noreturn]] void overflow()
{
    throw Error("數值太大,無法計算");
}

} // namespace

Decimal Decimal::checked(Units units)
{
    // A tenth of what the type holds, so that sums and the long division cannot wrap.
    constexpr Units limit = one * one * 9;
    if (units > limit || units < -limit)
        overflow();
    return ofUnits(units);
}

Decimal::Units Decimal::step(int places)
{
    // Rounding is in every sum and product: a table, not a loop.
    static constexpr auto steps = [] {
        std::array<qint64, allPlaces + 1> powers{};
        powers[allPlaces] = 1;
        for (int places = allPlaces - 1; places >= 0; --places)
            powers[static_cast<size_t>(places)] = powers[static_cast<size_t>(places) + 1] * 10;
        return powers;
    }();
    // The units in one step at that many places: 10^18 for 0, 10^13 for 5, 1 for 18.
    return steps[static_cast<size_t>(std::clamp(places, 0, allPlaces))];
}

// Also returns where reading stopped, by which parse() tells whether the whole text was a number.
std::pair<std::optional<Decimal>, qsizetype> Decimal::read(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+');
    const auto atDigit = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };

    Units units = 0;
    int digits = 0;
    for (; atDigit(); ++at, ++digits) {
        // Refuses a whole part of more than 18 significant digits before the next multiplication.
        if (units >= one * one / 10)
            return {std::nullopt, at};
        units = units * 10 + (text[at].unicode() - u'0') * one;
    }
    if (at < text.size() && text[at] == u'.') {
        ++at;
        // From the 19th decimal on `place` is 0: such digits are read over but add nothing.
        for (Units place = one / 10; atDigit(); ++at, ++digits, place /= 10)
            units += (text[at].unicode() - u'0') * place;
    }
    if (digits == 0)
        return {std::nullopt, at};
    return {ofUnits(negative ? -units : units), at};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const QString bare = text.trimmed().toString().remove(u',');
    const auto [number, length] = read(bare);
    return length == bare.size() ? number : std::nullopt;
}

Decimal Decimal::leading(QStringView text)
{
    // Commas are not removed here as in parse(), so "1,234" gives 1. A number too large to read
    // gives 0.
    return read(text.trimmed()).first.value_or(0);
}

qint64 Decimal::toStored() const
{
    const Units stored = rounded(storedPlaces).units_ / step(storedPlaces);
    // The stored form has a narrower range than the type itself: it ends near 9.2 * 10^13.
    if (stored > std::numeric_limits<qint64>::max() || stored < std::numeric_limits<qint64>::min())
        overflow();
    return static_cast<qint64>(stored);
}

qint64 Decimal::toInteger() const
{
    // Division cuts towards zero: -2.7 gives -2.
    return static_cast<qint64>(units_ / one);
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

QString Decimal::toString() const
{
    // All 18 places are written first, so the point is there to stop the loop from eating the
    // zeros of "100".
    QString text = toString(allPlaces);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Decimal::toString(int places) const
{
    places = std::clamp(places, 0, allPlaces);
    const Decimal shown = rounded(places);
    const Units size = shown.abs().units_;
    QString text = QString::number(static_cast<quint64>(size / one));
    if (places > 0)
        text += u'.' + QString::number(static_cast<quint64>(size % one / step(places))).rightJustified(places, u'0');
    // The sign is that of the rounded number, so -0.004 with two places is "0.00" without a minus.
    return shown.units_ < 0 ? u'-' + text : text;
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    const Units size = step(places);
    // `kept` is cut towards zero, and `left` is the size of what was cut off. For -2.5 they are -2
    // and 0.5: HalfUp and HalfEven stay at -2, HalfAwayFromZero goes on to -3.
    const Units kept = units_ - units_ % size;
    const Units left = units_ % size < 0 ? -(units_ % size) : units_ % size;
    if (left == 0)
        return ofUnits(kept);
    const bool beyondHalf = 2 * left > size;
    const bool half = 2 * left == size;
    const bool negative = units_ < 0;
    bool away = false;
    switch (rounding) {
    case Rounding::HalfAwayFromZero: away = beyondHalf || half; break;
    case Rounding::HalfEven: away = beyondHalf || (half && kept / size % 2 != 0); break;
    case Rounding::HalfUp: away = beyondHalf || (half && !negative); break;
    case Rounding::TowardZero: break;
    case Rounding::AwayFromZero: away = true; break;
    }
    return away ? checked(kept + (negative ? -size : size)) : ofUnits(kept);
}

Decimal Decimal::truncated(int places) const
{
    return ofUnits(units_ - units_ % step(places));
}

Decimal operator+(Decimal a, Decimal b)
{
    return Decimal::checked(a.units_ + b.units_);
}

Decimal operator*(Decimal a, Decimal b)
{
    constexpr auto one = Decimal::one;
    const auto x = a.abs().units_;
    const auto y = b.abs().units_;

    // A whole factor, as most quantities and rates are, needs no more division.
    const auto yWhole = y / one;
    const auto yFraction = y % one;
    Decimal::Units whole = 0;
    if (yFraction == 0) {
        if (__builtin_mul_overflow(x, yWhole, &whole))
            overflow();
        const Decimal product = Decimal::checked(whole);
        return (a < 0) != (b < 0) ? -product : product;
    }
    // The whole part of x times y, then the fraction of x times y, so that nothing needs more than 128 bits.
    if (__builtin_mul_overflow(x / one, y, &whole))
        overflow();
    // For 1.5 times 2.5, `whole` is 2.5 and this is 0.5 * 2 + 0.25, together 3.75. Adding half of
    // `one` rounds the last place.
    const auto fraction = x % one * yWhole + (x % one * yFraction + one / 2) / one;
    const Decimal product = Decimal::checked(whole) + Decimal::ofUnits(fraction);
    return (a < 0) != (b < 0) ? -product : product;
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.isZero())
        throw Error("除數為零,無法計算");
    const auto divisor = b.abs().units_;
    auto quotient = a.abs().units_ / divisor;
    auto rest = a.abs().units_ % divisor;
    if (quotient > Decimal::one * 9)
        overflow();
    for (int place = 0; place < Decimal::allPlaces; ++place) {
        // Each turn brings down one decimal. 2 / 3 gets eighteen sixes, and the rest, doubled,
        // reaches the divisor, so the last place becomes 7.
        quotient = quotient * 10 + rest * 10 / divisor;
        rest = rest * 10 % divisor;
    }
    const Decimal result = Decimal::checked(quotient + (rest * 2 >= divisor));
    return (a < 0) != (b < 0) ? -result : result;
}

} // namespace zf

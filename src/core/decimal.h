#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace zf {

/// An exact number with 18 decimal places: enough for a product or a quotient to be rounded only once.
/// Arithmetic throws Error on overflow and on division by zero.
class Decimal {
public:
    /// Where a number between two steps goes.
    enum class Rounding {
        HalfAwayFromZero,
        /// Banker's rounding: a half goes to the even step.
        HalfEven,
        /// A half goes up, towards the larger number: -2.5 gives -2.
        HalfUp,
        TowardZero,
        AwayFromZero,
    };

    /// The databases hold every amount as a whole number of 1/100000.
    static constexpr int storedPlaces = 5;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(whole * one)
    {
    }
    Decimal(bool) = delete;
    /// A character is no number: '7' would be 55.
    Decimal(char) = delete;

    /// A whole text such as "-1,234.50"; nothing when it is anything else.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that a text begins with, 0 when there is none.
    static Decimal leading(QStringView text);
    static constexpr Decimal fromStored(qint64 stored) { return ofUnits(stored * (one / 100'000)); }

    qint64 toStored() const;
    /// The whole part.
    qint64 toInteger() const;
    /// For geometry and for file formats that know nothing better; never for money.
    double toDouble() const;
    /// Without trailing zeros: "1.5", "-3".
    QString toString() const;
    /// Rounded, with exactly that many places: "1.50".
    QString toString(int places) const;

    /// Halves go away from zero unless another rule is named.
    [[nodiscard]] Decimal rounded(int places = 0, Rounding rounding = Rounding::HalfAwayFromZero) const;
    [[nodiscard]] Decimal truncated(int places = 0) const;
    [[nodiscard]] constexpr Decimal abs() const { return units_ < 0 ? -*this : *this; }
    constexpr bool isZero() const { return units_ == 0; }
    /// For rates and factors of which 0 means "not given".
    constexpr Decimal orElse(Decimal fallback) const { return isZero() ? fallback : *this; }

    constexpr Decimal operator-() const { return ofUnits(-units_); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    // The smaller alignment keeps a Value as small as the QString it can also hold.
    __extension__ typedef __int128 Units __attribute__((aligned(8)));
    static constexpr int allPlaces = 18;
    static constexpr Units one = 1'000'000'000'000'000'000;

    static constexpr Decimal ofUnits(Units units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }
    static Decimal checked(Units units);
    static Units step(int places);
    static std::pair<std::optional<Decimal>, qsizetype> read(QStringView text);

    Units units_ = 0;
};

/// `1.05_d`; at most five places.
consteval Decimal operator""_d(const char* digits)
{
    qint64 stored = 0;
    int missingPlaces = Decimal::storedPlaces;
    for (bool fraction = false; *digits; ++digits) {
        if (*digits == '.') {
            fraction = true;
        } else if (*digits != '\'') {
            stored = stored * 10 + (*digits - '0');
            missingPlaces -= fraction;
        }
    }
    if (missingPlaces < 0)
        throw "too many places";
    while (missingPlaces--)
        stored *= 10;
    return Decimal::fromStored(stored);
}

} // namespace zf

// Exact arithmetic on Money (ten-thousandths). Products and quotients go through 128-bit
// intermediates and round to the nearest ten-thousandth with ties to the even digit, the
// way a money value takes the result of a computation.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// The nearest Money to a floating value (ties to even).
Money RoundToMoney(double value);
// A Money amount as a plain double (dollars).
constexpr double MoneyToDouble(Money amount) { return static_cast<double>(amount) / MoneyScale; }

// a x b, rounded to Money.
Money MoneyMul(Money a, Money b);
// a / b, rounded to Money; b must not be 0.
Money MoneyDiv(Money a, Money b);
// amount x pays / paysTo, the product taken in Money and then divided, rounded to Money.
// (MoneyMulDivRounded is its general case, out of line.)
Money MoneyMulDivRounded(Money amount, Money pays, Money paysTo);
inline Money MoneyMulDiv(Money amount, Money pays, Money paysTo)
{
    // "x to 1" with a whole x (every loss, most payoffs): the product is exact and is the
    // quotient, as MoneyMulDivRounded would find it. (x is whole when it gives pays back.)
    const Money x = pays / MoneyScale;
    Money whole;
    if (paysTo == MoneyScale && x * MoneyScale == pays && !__builtin_mul_overflow(amount, x, &whole)) return whole;
    return MoneyMulDivRounded(amount, pays, paysTo);
}

// The largest whole multiple of unit not above amount (unit > 0).
Money FloorToUnit(Money amount, Money unit);
// Whether amount / unit is a whole number (unit > 0).
constexpr bool IsWholeMultiple(Money amount, Money unit) { return unit != 0 && amount % unit == 0; }
constexpr bool IsWholeMoney(Money amount) { return amount % MoneyScale == 0; }

// Floor and ceiling of a / b for integers (b > 0).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The limited forms, for the amounts a roll works out (payoffs, vig, rebets): where the
// plain form's result lies beyond MoneyLimit, either sign, or beyond a Money, they give the
// nearest of -MoneyLimit and MoneyLimit instead of the run-time error "Overflow"; within it
// they give what the plain form gives. The limit leaves room for the sums such an amount goes
// into (a bet and its change, a payoff and its vig), and every bet maximum lies far below it.
inline constexpr Money MoneyLimit = 999'999'999'999'999'999;     // the largest Money below 10^14 dollars
constexpr Money LimitMoney(Money amount) { return amount > MoneyLimit ? MoneyLimit : amount < -MoneyLimit ? -MoneyLimit : amount; }
// Whether amount lies within -2^Bits..2^Bits - 1 (Bits below 63): exactly then its product by
// 2^(63 - Bits) fits a Money, which the multiplication's overflow flag tells (two instructions,
// where a comparison with a constant beyond 32 bits takes three or four).
template <int Bits>
constexpr bool WithinPowerOfTwo(Money amount)
{
    static_assert(Bits > 0 && Bits < 63);
    Money scaled;
    return !__builtin_mul_overflow(amount, Money{1} << (63 - Bits), &scaled);
}
Money RoundToMoneyLimited(double value);     // not a number: 0
Money MoneyMulLimited(Money a, Money b);
Money MoneyMulDivRoundedLimited(Money amount, Money pays, Money paysTo);
inline Money MoneyMulDivLimited(Money amount, Money pays, Money paysTo)
{
    // The whole "x to 1" of MoneyMulDiv, its product within 2^59 (below the limit, so the limit
    // is not reached; a larger one goes the general way, which gives it as it is up to the limit).
    static_assert(MoneyLimit >= Money{1} << 59);
    const Money x = pays / MoneyScale;
    Money whole;
    if (paysTo == MoneyScale && x * MoneyScale == pays && !__builtin_mul_overflow(amount, x, &whole) && WithinPowerOfTwo<59>(whole)) return whole;
    return MoneyMulDivRoundedLimited(amount, pays, paysTo);
}

// total + amount held within -Bound..Bound: a sum that stops at its bound.
template <Money Bound>
constexpr Money AddWithinBound(Money total, Money amount)
{
    // The usual sum lies within +-2^53 (900 billion dollars): one test of the sum taken unsigned
    // (where it wraps). Any other, beyond it or beyond a Money, is worked out again exactly.
    static_assert(Bound >= Money{1} << 53 && Bound <= MoneyLimit);
    const auto sum = static_cast<Money>(static_cast<std::uint64_t>(total) + static_cast<std::uint64_t>(amount));
    if (WithinPowerOfTwo<53>(sum)) [[likely]] return sum;
    Money exact;
    if (__builtin_add_overflow(total, amount, &exact)) return amount > 0 ? Bound : -Bound;
    return exact > Bound ? Bound : exact < -Bound ? -Bound : exact;
}

// Rounds a double to the given number of decimals the way a display pattern does (half
// away from zero); a result of -0 comes back as 0.
double RoundForDisplay(double value, int decimals);

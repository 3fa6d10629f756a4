#include "rules/MoneyMath.h"

#include <cmath>
#include <cstdlib>

#include "core/Errors.h"

namespace {

using Wide = __int128;

// The same in 64 bits, for the usual operands that fit (128-bit division is slow).
Money RoundQuotient64(std::int64_t num, std::int64_t den)
{
    if (den < 0) { num = -num; den = -den; }
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) { r += den; q -= 1; }                 // floor division
    if (r > den - r || (r == den - r && (q & 1) != 0)) q += 1;
    return q;
}

// num / den rounded to the nearest whole number, ties to even (den != 0), in 128 bits
// (|num| below 2^126).
Wide RoundWideQuotient(Wide num, Wide den)
{
    if (den == 0) throw RunTimeError(ErrDivisionByZero);
    if (den < 0) { num = -num; den = -den; }
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0) { r += den; q -= 1; }                 // floor division
    const Wide twice = 2 * r;
    if (twice > den || (twice == den && (q & 1) != 0)) q += 1;
    return q;
}

// The same as a Money; "Overflow" beyond it.
Money RoundQuotient(Wide num, Wide den)
{
    if (den == 0) throw RunTimeError(ErrDivisionByZero);
    constexpr Wide Small = Wide{1} << 62;
    if (num > -Small && num < Small && den > -Small && den < Small)
        return RoundQuotient64(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
    const Wide q = RoundWideQuotient(num, den);
    if (q > INT64_MAX || q < INT64_MIN) throw RunTimeError(ErrOverflow);
    return static_cast<Money>(q);
}

Money LimitWide(Wide q) { return q > MoneyLimit ? MoneyLimit : q < -MoneyLimit ? -MoneyLimit : static_cast<Money>(q); }

// a x b rounded as MoneyMul rounds it, in 128 bits.
Wide WideMoneyProduct(Money a, Money b) { return RoundWideQuotient(static_cast<Wide>(a) * b, MoneyScale); }

}  // namespace

Money RoundToMoney(double value)
{
    const double scaled = value * MoneyScale;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18) throw RunTimeError(ErrOverflow);
    return static_cast<Money>(std::nearbyint(scaled));     // the default mode rounds ties to even
}

Money MoneyMul(Money a, Money b)
{
    // A whole factor (the usual payoff ratio, a count, a loss's -1): the product is exact.
    if (b % MoneyScale == 0) {
        Money whole;
        if (!__builtin_mul_overflow(a, b / MoneyScale, &whole)) return whole;
    }
    // The divisor is the money scale: in 64 bits the compiler divides by multiplying.
    const Wide product = static_cast<Wide>(a) * b;
    constexpr Wide Small = Wide{1} << 62;
    if (product > -Small && product < Small) {
        const auto num = static_cast<std::int64_t>(product);
        std::int64_t q = num / MoneyScale;
        std::int64_t r = num % MoneyScale;
        if (r < 0) { r += MoneyScale; q -= 1; }              // floor division
        if (2 * r > MoneyScale || (2 * r == MoneyScale && (q & 1) != 0)) q += 1;
        return q;
    }
    return RoundQuotient(product, MoneyScale);
}

Money MoneyDiv(Money a, Money b) { return RoundQuotient(static_cast<Wide>(a) * MoneyScale, b); }

Money MoneyMulDivRounded(Money amount, Money pays, Money paysTo)
{
    // A ratio of whole dollars, "x to y" (the Place bets, the odds): the product by a whole
    // factor is exact, and product x $1 / paysTo is the same fraction as product / (paysTo / $1),
    // so rounding that one (its quotient is no larger than the product) gives the same Money
    // as the general steps below, without the wide operands.
    // (A ratio's term is whole when its quotient by $1 gives it back.)
    const Money x = pays / MoneyScale, y = paysTo / MoneyScale;
    if (x * MoneyScale == pays && y * MoneyScale == paysTo && y > 0) {
        Money product;
        if (!__builtin_mul_overflow(amount, x, &product)) return RoundQuotient64(product, y);
    }
    const Money product = MoneyMul(amount, pays);
    // "x to 1" (and every loss): the quotient is the product itself, no division needed.
    if (paysTo == MoneyScale) return product;
    return RoundQuotient(static_cast<Wide>(product) * MoneyScale, paysTo);
}

Money RoundToMoneyLimited(double value)
{
    const double scaled = value * MoneyScale;
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<double>(MoneyLimit)) return MoneyLimit;
    if (scaled <= -static_cast<double>(MoneyLimit)) return -MoneyLimit;
    return static_cast<Money>(std::nearbyint(scaled));
}

Money MoneyMulLimited(Money a, Money b)
{
    // Where the product has room, MoneyMul's own short ways.
    const Wide product = static_cast<Wide>(a) * b;
    constexpr Wide Small = Wide{1} << 62;
    if (product > -Small && product < Small) return MoneyMul(a, b);
    return LimitWide(RoundWideQuotient(product, MoneyScale));
}

namespace {

// MoneyMulDivRounded's general steps in 128 bits: the product taken in Money, then divided.
// Out of line, so that the usual ratio needs no frame.
[[gnu::noinline]] Money WideMoneyMulDivLimited(Money amount, Money pays, Money paysTo)
{
    if (paysTo == MoneyScale) return MoneyMulLimited(amount, pays);
    return LimitWide(RoundWideQuotient(WideMoneyProduct(amount, pays) * MoneyScale, paysTo));
}

}  // namespace

Money MoneyMulDivRoundedLimited(Money amount, Money pays, Money paysTo)
{
    // A ratio of whole dollars in 64 bits where the product fits, as MoneyMulDivRounded takes it.
    // A product within 2^59 gives a quotient no larger, within the limit: only a larger one is
    // limited.
    static_assert(MoneyLimit >= Money{1} << 59);
    const Money x = pays / MoneyScale, y = paysTo / MoneyScale;
    if (x * MoneyScale == pays && y * MoneyScale == paysTo && y > 0) {
        Money product;
        if (!__builtin_mul_overflow(amount, x, &product)) {
            const Money q = RoundQuotient64(product, y);
            if (WithinPowerOfTwo<59>(product)) [[likely]] return q;
            return LimitMoney(q);
        }
    }
    return WideMoneyMulDivLimited(amount, pays, paysTo);
}

Money FloorToUnit(Money amount, Money unit)
{
    if (unit <= 0) throw RunTimeError(ErrDivisionByZero);
    return FloorDiv(amount, unit) * unit;
}

double RoundForDisplay(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded;
}

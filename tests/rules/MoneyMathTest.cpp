#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/Errors.h"
#include "rules/MoneyMath.h"

namespace {

// The 128-bit references: num / den rounded to the nearest, ties to even; a product rounded to
// Money; amount x pays / paysTo as a payoff gives it (the product rounded to Money, then the
// quotient); a result held within -MoneyLimit..MoneyLimit.
using Wide = __int128;
Wide RoundWide(Wide num, Wide den)
{
    if (den < 0) { num = -num; den = -den; }
    Wide q = num / den, r = num % den;
    if (r < 0) { r += den; q -= 1; }
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) q += 1;
    return q;
}
Wide ProductWide(Money a, Money b) { return RoundWide(static_cast<Wide>(a) * b, MoneyScale); }
Wide PayoffWide(Money amount, Money pays, Money paysTo) { return RoundWide(ProductWide(amount, pays) * MoneyScale, paysTo); }
Money LimitedWide(Wide q) { return static_cast<Money>(q > MoneyLimit ? MoneyLimit : q < -MoneyLimit ? -MoneyLimit : q); }
Money LimitedPayoff(Money amount, Money pays, Money paysTo) { return LimitedWide(PayoffWide(amount, pays, paysTo)); }

// The tests' stream of pseudo-random numbers (xorshift), each from a seed of its own.
struct XorShift {
    std::uint64_t State;
    std::uint64_t operator()()
    {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return State;
    }
};

struct ProductCase {
    Money a, b, product;
};

TEST(MoneyMath, ProductsRoundToMoneyTiesToEven)
{
    const ProductCase cases[] = {
        {Dollars(5), Dollars(3), Dollars(15)},              // whole factors
        {Dollars(-5), Dollars(3), Dollars(-15)},
        {Dollars(5), Dollars(-1), Dollars(-5)},             // a loss
        {12345, Dollars(7), 86415},                          // 1.2345 x 7
        {Dollars(7), 12345, 86415},
        {Dollars(10), 15000, Dollars(15)},                   // 10 x 1.5
        {5, 5000, 2},                                        // 0.00025 ties to 0.0002
        {15, 5000, 8},                                       // 0.00075 ties to 0.0008
        {-5, 5000, -2},
        {-15, 5000, -8},
        {1, 1, 0},
        {0, Dollars(9), 0},
        {std::numeric_limits<Money>::max() / 3, Dollars(3), std::numeric_limits<Money>::max() / 3 * 3},
    };
    for (const ProductCase& c : cases) EXPECT_EQ(MoneyMul(c.a, c.b), c.product) << c.a << " x " << c.b;
}

TEST(MoneyMath, AProductBeyondMoneyIsAnOverflow)
{
    EXPECT_THROW(MoneyMul(std::numeric_limits<Money>::max() / 2, Dollars(3)), RunTimeError);
    EXPECT_THROW(MoneyMul(std::numeric_limits<Money>::min() / 2, Dollars(3)), RunTimeError);
    EXPECT_THROW(MoneyMul(std::numeric_limits<Money>::max() / 2, 30001), RunTimeError);
}

// Whole and fractional factors alike give the product rounded once, against a plain 128-bit
// reference.
TEST(MoneyMath, ProductsMatchTheWideReference)
{
    const auto reference = [](Money a, Money b) { return static_cast<Money>(ProductWide(a, b)); };
    XorShift next{88172645463325252ull};
    for (int i = 0; i < 20000; ++i) {
        const Money a = static_cast<Money>(next() % 2000000001) - 1000000000;
        Money b = static_cast<Money>(next() % 20000001) - 10000000;
        if (i % 2 == 0) b -= b % MoneyScale;     // whole factors half the time
        ASSERT_EQ(MoneyMul(a, b), reference(a, b)) << a << " x " << b;
        ASSERT_EQ(MoneyMul(b, a), reference(a, b)) << b << " x " << a;
    }
}


// A payoff at a ratio, amount x pays / paysTo: the product rounded to Money, then the quotient
// rounded to Money, ties to even, against a plain 128-bit reference. Whole-dollar ratios (the
// usual "x to y") and fractional ones, losses, ties at the last place, and amounts whose product
// needs more than 64 bits.
TEST(MoneyMath, PayoffsAtARatioMatchTheWideReference)
{
    const auto reference = [](Money amount, Money pays, Money paysTo) { return static_cast<Money>(PayoffWide(amount, pays, paysTo)); };
    struct Case {
        Money amount, pays, paysTo;
    };
    const Money big = std::numeric_limits<Money>::max() / 40;
    const Case cases[] = {
        {Dollars(5), Dollars(7), Dollars(6)},     {Dollars(5), Dollars(9), Dollars(5)},   {Dollars(12), Dollars(7), Dollars(6)},
        {Dollars(5), Dollars(-1), Dollars(2)},    {Dollars(-5), Dollars(7), Dollars(5)},  {1, Dollars(1), Dollars(2)},
        {3, Dollars(1), Dollars(2)},              {-1, Dollars(1), Dollars(2)},           {-3, Dollars(1), Dollars(2)},
        {5, Dollars(3), Dollars(2)},              {73000, Dollars(6), Dollars(5)},   {Dollars(5), 15000, Dollars(2)},
        {Dollars(5), Dollars(7), 15000},          {big, Dollars(39), Dollars(7)},         {-big, Dollars(39), Dollars(7)},
        {big, Dollars(30), Dollars(7)},          {Dollars(5), Dollars(7), Dollars(-6)},  {0, Dollars(7), Dollars(6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyMulDiv(c.amount, c.pays, c.paysTo), reference(c.amount, c.pays, c.paysTo)) << c.amount << " x " << c.pays << " / " << c.paysTo;
        EXPECT_EQ(MoneyMulDivRounded(c.amount, c.pays, c.paysTo), reference(c.amount, c.pays, c.paysTo)) << c.amount << " x " << c.pays << " / " << c.paysTo;
    }
    EXPECT_THROW(MoneyMulDiv(std::numeric_limits<Money>::max() / 2, Dollars(3), Dollars(2)), RunTimeError);
    EXPECT_THROW(MoneyMulDiv(Dollars(5), Dollars(7), 0), RunTimeError);
    XorShift next{2463534242ull};
    for (int i = 0; i < 40000; ++i) {
        const Money amount = static_cast<Money>(next() % 200000001) - 100000000;
        Money pays = static_cast<Money>(next() % 2000001) - 200000;
        Money paysTo = static_cast<Money>(next() % 400000) + 1;
        if (i % 4 != 3) {                        // whole-dollar ratios most of the time
            pays -= pays % MoneyScale;
            paysTo = paysTo - paysTo % MoneyScale + MoneyScale;
        }
        if (i % 8 < 2 || i % 8 == 3) paysTo = MoneyScale;   // "x to 1", x whole or not
        ASSERT_EQ(MoneyMulDiv(amount, pays, paysTo), reference(amount, pays, paysTo)) << amount << " x " << pays << " / " << paysTo;
        ASSERT_EQ(MoneyMulDivRounded(amount, pays, paysTo), reference(amount, pays, paysTo)) << amount << " x " << pays << " / " << paysTo;
    }
}

// The limited forms give what the plain ones give within MoneyLimit and the limit of the
// result's sign beyond it, where the plain ones end in "Overflow": against the 128-bit
// reference, on amounts from the smallest to the largest a Money holds.
TEST(MoneyMath, TheLimitedFormsStopAtTheLimit)
{
    XorShift next{1181783497276652981ull};
    // A signed amount of 1 to 63 bits.
    const auto amount = [&] {
        const auto magnitude = static_cast<Money>(next() >> (next() % 63 + 1));
        return next() % 2 == 0 ? magnitude : -magnitude;
    };
    int beyond = 0;
    for (int i = 0; i < 40000; ++i) {
        const Money a = amount(), b = amount();
        Money pays = amount(), paysTo = static_cast<Money>(next() % 1000000000) + 1;
        if (i % 2 == 0) {                        // whole-dollar ratios half the time
            pays -= pays % MoneyScale;
            paysTo = paysTo - paysTo % MoneyScale + MoneyScale;
        }
        if (i % 8 < 2) paysTo = MoneyScale;
        const Wide product = ProductWide(a, b);
        ASSERT_EQ(MoneyMulLimited(a, b), LimitedWide(product)) << a << " x " << b;
        const Wide payoff = PayoffWide(a, pays, paysTo);
        ASSERT_EQ(MoneyMulDivLimited(a, pays, paysTo), LimitedWide(payoff)) << a << " x " << pays << " / " << paysTo;
        beyond += payoff > MoneyLimit || payoff < -MoneyLimit;
    }
    EXPECT_GT(beyond, 1000);
    const double money = static_cast<double>(MoneyScale);
    const struct {
        double Value;
        Money Expected;
    } roundings[] = {
        {1.23456, 12346}, {-2.5, Dollars(-2) - 5000}, {0.00012, 1},
        {1e14, MoneyLimit}, {-1e14, -MoneyLimit}, {1e300, MoneyLimit}, {-1e300, -MoneyLimit},
        {std::numeric_limits<double>::infinity(), MoneyLimit}, {-std::numeric_limits<double>::infinity(), -MoneyLimit},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {9.9e13, static_cast<Money>(9.9e13 * money)},
    };
    for (const auto& r : roundings) EXPECT_EQ(RoundToMoneyLimited(r.Value), r.Expected) << r.Value;
}

// The limited payoff's short ways end where a result could reach the limit: an "x to 1" product
// and a whole ratio's product within 2^59 are taken as they stand, anything beyond goes the
// general way. At each edge (2^59, the limit itself, a quotient at the limit, the largest Money),
// one amount below, at and above it, either sign: the same payoff as the 128-bit reference.
TEST(MoneyMath, TheLimitedPayoffIsTheSameEitherSideOfItsShortWays)
{
    constexpr Money Short = Money{1} << 59;
    constexpr Money Most = std::numeric_limits<Money>::max();
    const struct {
        Money Pays, PaysTo;
    } ratios[] = {
        {Dollars(1), Dollars(1)}, {Dollars(30), Dollars(1)}, {Dollars(99'999), Dollars(1)}, {Dollars(-1), Dollars(1)},
        {Dollars(7), Dollars(6)}, {Dollars(3), Dollars(2)},  {Dollars(1), Dollars(9)},      {Dollars(9), Dollars(5)},
        {Dollars(2), Dollars(10)}, {15000, Dollars(1)},      {Dollars(7), 15000},
    };
    for (const auto& r : ratios) {
        const Money x = r.Pays / MoneyScale == 0 ? 1 : r.Pays / MoneyScale;
        const Money y = r.PaysTo / MoneyScale == 0 ? 1 : r.PaysTo / MoneyScale;
        const Wide edges[] = {Short, MoneyLimit, static_cast<Wide>(MoneyLimit) * y, Most};
        for (const Wide edge : edges)
            for (int step = -1; step <= 1; ++step)
                for (const int sign : {1, -1}) {
                    const Wide a = sign * (edge / (x < 0 ? -x : x) + step);
                    if (a > Most || a < -Most) continue;
                    const auto amount = static_cast<Money>(a);
                    EXPECT_EQ(MoneyMulDivLimited(amount, r.Pays, r.PaysTo), LimitedPayoff(amount, r.Pays, r.PaysTo))
                        << amount << " x " << r.Pays << " / " << r.PaysTo;
                    EXPECT_EQ(MoneyMulDivRoundedLimited(amount, r.Pays, r.PaysTo), LimitedPayoff(amount, r.Pays, r.PaysTo))
                        << amount << " x " << r.Pays << " / " << r.PaysTo;
                }
    }
}

// A sum held within a bound gives the exact sum within it and the bound of the sum's side beyond
// it, whatever the amount (up to the largest a Money holds either way): every pair of totals
// within the bound and amounts at the edges of the short way (2^53), of the bound and of a Money,
// against the 128-bit sum.
TEST(MoneyMath, ASumHeldWithinABoundStopsThere)
{
    constexpr Money Bound = Dollars(999'999'999'999);
    constexpr Money Short = Money{1} << 53;
    constexpr Money Most = std::numeric_limits<Money>::max(), Least = std::numeric_limits<Money>::min();
    const Money totals[] = {0, 1, -1, Short - 1, Short, -Short, -Short - 1, Bound - 1, Bound, -Bound, -Bound + 1};
    const Money amounts[] = {0, 1, -1, Short - 1, Short, -Short, -Short - 1, Bound, -Bound, 2 * Bound, -2 * Bound,
                             MoneyLimit, -MoneyLimit, Most, Least, Most - Bound, Least + Bound};
    for (Money total : totals)
        for (Money amount : amounts) {
            const __int128 sum = static_cast<__int128>(total) + amount;
            const Money expected = sum > Bound ? Bound : sum < -Bound ? -Bound : static_cast<Money>(sum);
            EXPECT_EQ(AddWithinBound<Bound>(total, amount), expected) << total << " + " << amount;
        }
}

}  // namespace

/*
 * Checks how numbers become text, what precision a stored variable keeps, and how a value is
 * truncated to 32 bits. Two tables of cases feed one parameterised test, which passes each value
 * through Real48 before formatting it, so the expected texts include the loss of that store. Plain
 * tests add the limits of width, decimals and digits, and the non-finite values, which go to the
 * formatter directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers.h"

namespace {

struct FormatCase {
    long double x;
    // w is a minimum width: positive pads on the left, negative on the right, and longer text is
    // not cut to it. A negative d selects the scientific form, where w also sets the decimals: 12
    // gives 4 of them, 26 gives 18.
    int w, d;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be listed as
// the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

// x is stored as a program variable first, as every shown value is.
class FormatNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, GivesTheExactText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(Real48(c.x), c.w, c.d), c.text) << "x=" << static_cast<double>(c.x);
}

// Exact halves go to the even digit: 86.5 gives 86 and 0.125 gives 0.12. 0.005 gives 0.00 for
// another reason, as its stored value lies just below the half. A negative value that rounds to
// zero keeps its sign, as -0.001 shows.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumber,
    testing::Values(FormatCase{87, 5, 0, "   87"}, FormatCase{87, 3, 0, " 87"}, FormatCase{104, 3, 0, "104"},
                    FormatCase{86.5L, 5, 0, "   86"}, FormatCase{-87, 5, 0, "  -87"},
                    FormatCase{0, 5, 0, "    0"}, FormatCase{87, 5, -1, " 8.7E+0001"},
                    FormatCase{123, 5, -1, " 1.2E+0002"}, FormatCase{10, 5, -1, " 1.0E+0001"},
                    FormatCase{9.96L, 5, -1, " 1.0E+0001"}, FormatCase{99.5L, 5, -1, " 1.0E+0002"},
                    FormatCase{0, 5, -1, " 0.0E+0000"}, FormatCase{-87, 5, -1, "-8.7E+0001"},
                    FormatCase{0.000123L, 5, -1, " 1.2E-0004"}, FormatCase{1.5L, 12, -1, " 1.5000E+0000"},
                    FormatCase{12345.678L, 30, -1, "    1.234567799997329712E+0004"},
                    FormatCase{87, 5, 2, "87.00"}, FormatCase{3.14159L, 7, 3, "  3.142"},
                    FormatCase{850, 5, 3, "850.000"}, FormatCase{0.1L, 5, 2, " 0.10"},
                    FormatCase{0.5L, -6, 2, "0.50  "}, FormatCase{1234567.891L, 5, 2, "1234567.89"},
                    FormatCase{-1234.5678L, 5, 2, "-1234.57"}, FormatCase{-2.7L, 5, 1, " -2.7"},
                    FormatCase{-0.001L, 6, 2, " -0.00"}, FormatCase{2.675L, 4, 2, "2.67"},
                    FormatCase{0.005L, 5, 2, " 0.00"}, FormatCase{0.125L, 5, 2, " 0.12"},
                    FormatCase{1e40L, 5, 2, " 1.0E+0040"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatNumber,
    testing::Values(FormatCase{-0.0L, 5, 2, " 0.00"},  // a negative zero has no sign
                    FormatCase{-0.0L, 5, -1, " 0.0E+0000"},
                    FormatCase{1e-300L, 5, -1, " 1.0E-0300"},  // always four exponent digits
                    FormatCase{1.5L, 26, -1, " 1.500000000000000000E+0000"},
                    FormatCase{1.5L, 40, -1, "              1.500000000000000000E+0000"},
                    FormatCase{1.5L, 5, 25, "1.500000000000000000"},  // more than 18 decimals act as 18
                    FormatCase{1e37L, 1, 0, " 1.0E+0037"},            // more than 36 digits: scientific
                    FormatCase{7, -3, 0, "7  "}));

TEST(FormatNumber, WritesEveryWholeNumberUpTo999Exactly) {
    for (int n = 0; n <= 999; ++n) EXPECT_EQ(formatNumber(Real48(n), 1, 0), std::to_string(n));
}

TEST(FormatNumber, KeepsTheFixedFormUpTo36DigitsBeforeThePoint) {
    // 9e35 has 36 digits before the point and 1.1e36 has 37, so the second changes to the
    // scientific form although two decimals were asked for.
    std::string widest = formatNumber(Real48(9e35L), 1, 0);
    EXPECT_EQ(widest.size(), 36u);
    EXPECT_EQ(widest.find('E'), std::string::npos);
    EXPECT_EQ(formatNumber(Real48(1.1e36L), 1, 2), " 1.1E+0036");
}

TEST(FormatNumber, NonFiniteValuesAreFourCharactersUnpadded) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(formatNumber(inf, 10, 2), "+inf");
    EXPECT_EQ(formatNumber(-inf, 10, 2), "-inf");
    EXPECT_EQ(formatNumber(std::nanl(""), 10, -1), " nan");
}

TEST(FormatNumber, AnyWidthAndDecimalsAreAccepted) {
    EXPECT_EQ(formatNumber(1, 300, 2).size(), 255u);
    EXPECT_EQ(formatNumber(1, -300, 2).size(), 255u);
    // INT32_MIN has no positive counterpart in 32 bits, so the width cannot simply be negated
    // before it is limited to 255.
    EXPECT_EQ(formatNumber(1, INT32_MIN, 0).size(), 255u);
    EXPECT_EQ(formatNumber(1, 0, INT32_MAX), "1.000000000000000000");
    EXPECT_EQ(formatNumber(1, 0, INT32_MIN), " 1.0E+0000");
}

TEST(Real48, StoreCutsTheLow16FractionBitsOfTheDouble) {
    // Of the 52 fraction bits of a double 36 remain. They are cut, not rounded, so 0.1 and -0.1
    // both move toward zero. The expected decimals are the exact binary values, which allows a
    // comparison for equality.
    EXPECT_EQ(static_cast<long double>(Real48(0.1L)), 0.0999999999994543031789362430572509765625L);
    EXPECT_EQ(static_cast<long double>(Real48(0.005L)), 0.0049999999999954525264911353588104248046875L);
    EXPECT_EQ(static_cast<long double>(Real48(1234.5678L)), 1234.5677999854087829589843750L);
    EXPECT_EQ(static_cast<long double>(Real48(-0.1L)), -0.0999999999994543031789362430572509765625L);
}

TEST(Real48, HoldsIntegersAndBinaryFractionsExactly) {
    for (long double x : {0.0L, 0.5L, 0.25L, 12.5L, 137438953472.0L, -137438953472.0L})
        EXPECT_EQ(static_cast<long double>(Real48(x)), x);
}

TEST(TruncToInt, CutsTowardZeroAndNeverFaults) {
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        long double x;
        std::int32_t expected;
    };
    // The fraction goes before the range counts: 2147483647.9 still fits, 2147483648.0 does not.
    // INT32_MIN stands for whatever does not fit, but it is also the proper result for
    // -2147483648.5.
    for (Case c : {Case{2.9L, 2}, Case{-2.9L, -2}, Case{0.0L, 0}, Case{2147483647.9L, 2147483647},
                   Case{-2147483648.5L, -2147483648}, Case{2147483648.0L, INT32_MIN},
                   Case{-2147483649.0L, INT32_MIN}, Case{1e300L, INT32_MIN}, Case{inf, INT32_MIN},
                   Case{-inf, INT32_MIN}, Case{std::nanl(""), INT32_MIN}})
        EXPECT_EQ(truncToInt(c.x), c.expected) << static_cast<double>(c.x);
}

}  // namespace

// Reals as the programs hold and print them.
//
// Expressions are evaluated in x86-64 `long double`, the 80-bit extended type
// with a 64-bit significand. Program variables keep only the high 48 bits of
// an IEEE double (`Real48`), and every number on the screen or in a report
// comes from `formatNumber`, so the exact digits follow from these rules.
#pragma once

#include <cstdint>
#include <string>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the results need the 80-bit extended type");

// A program variable: sign, 11-bit exponent and the high 36 fraction bits of
// a double. Storing rounds to double and clears the low 16 fraction bits, so
// a value that is not exact lands slightly closer to zero; loading is exact.
class Real48 {
public:
    Real48() = default;
    Real48(long double x) : bits_(store(x)) {}
    operator long double() const;

private:
    static std::uint64_t store(long double x);
    std::uint64_t bits_ = 0;
};

// x cut toward zero; -2147483648 for |x| >= 2^31 and for NaN. Never faults.
std::int32_t truncToInt(long double x);

// The text of x in a field of width w: fixed form with d decimals for d >= 1,
// a whole number for d = 0, scientific form for d < 0; blanks in front for
// w > 0, behind for w < 0; never cut.
std::string formatNumber(long double x, std::int32_t w, std::int32_t d);

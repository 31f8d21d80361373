/*
 * Finds the buckling coefficient for a slenderness by direct table access, without interpolating
 * between entries. Callers round λ first and pass the result on; lookupOrReject then joins the
 * lookup with the rejection, telling an attached recorder about an exceeded limit before the
 * message is shown.
 */
#include "omega.h"

#include <cstdint>

#include "case_recorder.h"
#include "console.h"
#include "cp850.h"
#include "cycle.h"
#include "failure.h"
#include "screen_rows.h"

namespace {

// Row and column give λ: the fourth entry of the row marked 100, 3.18, belongs to λ = 103.
std::array<Real48, 151> storedTable() {
    constexpr long double coefficients[151] = {
        1.00L, 1.00L, 1.01L, 1.01L, 1.02L, 1.02L, 1.02L, 1.03L, 1.03L, 1.04L,  // 0
        1.04L, 1.04L, 1.05L, 1.05L, 1.06L, 1.06L, 1.06L, 1.07L, 1.07L, 1.08L,  // 10
        1.08L, 1.09L, 1.09L, 1.10L, 1.11L, 1.11L, 1.12L, 1.13L, 1.13L, 1.14L,  // 20
        1.15L, 1.16L, 1.17L, 1.18L, 1.19L, 1.20L, 1.21L, 1.22L, 1.24L, 1.25L,  // 30
        1.26L, 1.27L, 1.29L, 1.30L, 1.32L, 1.33L, 1.35L, 1.36L, 1.38L, 1.40L,  // 40
        1.42L, 1.44L, 1.46L, 1.48L, 1.50L, 1.52L, 1.54L, 1.56L, 1.58L, 1.60L,  // 50
        1.62L, 1.64L, 1.67L, 1.69L, 1.72L, 1.74L, 1.77L, 1.80L, 1.82L, 1.85L,  // 60
        1.88L, 1.91L, 1.94L, 1.97L, 2.00L, 2.03L, 2.06L, 2.10L, 2.13L, 2.16L,  // 70
        2.20L, 2.23L, 2.27L, 2.31L, 2.35L, 2.38L, 2.42L, 2.46L, 2.50L, 2.54L,  // 80
        2.58L, 2.62L, 2.66L, 2.70L, 2.74L, 2.78L, 2.82L, 2.87L, 2.91L, 2.95L,  // 90
        3.00L, 3.06L, 3.12L, 3.18L, 3.24L, 3.31L, 3.37L, 3.44L, 3.50L, 3.57L,  // 100
        3.63L, 3.70L, 3.76L, 3.83L, 3.90L, 3.97L, 4.04L, 4.11L, 4.18L, 4.25L,  // 110
        4.32L, 4.39L, 4.46L, 4.54L, 4.61L, 4.68L, 4.76L, 4.84L, 4.92L, 4.99L,  // 120
        5.07L, 5.15L, 5.23L, 5.31L, 5.39L, 5.47L, 5.55L, 5.63L, 5.71L, 5.80L,  // 130
        5.88L, 5.96L, 6.05L, 6.13L, 6.22L, 6.31L, 6.39L, 6.48L, 6.57L, 6.66L,  // 140
        6.75L,                                                                 // 150
    };
    std::array<Real48, 151> table;
    // Each assignment passes through Real48's rounding, so 1.01 ends a trace below its literal
    // while 1.50 stays exact.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = coefficients[i];
    return table;
}

}  // namespace

// Filled at program start by a function call, so another source file's static initialiser may run
// before it and must not read it.
const std::array<Real48, 151> omegaTable = storedTable();

// Through a 32-bit integer, so a negative λ that rounds to 0 gives 0, not -0.
long double roundLambda(long double lambda) { return roundToWhole(lambda); }

bool lookupOmega(long double lambdaR, Real48& omega) {
    // NaN and values beyond 32 bits come back as -2147483648 and fail the range check below.
    // Cutting toward zero means 150.9 still finds entry 150 and -0.4 finds entry 0.
    std::int32_t index = truncToInt(lambdaR);
    if (index < 0 || index > 150) return false;
    omega = omegaTable[index];
    return true;
}

// The width of 5 is only a minimum: 163 prints as 163.00, one character wider.
void rejectLambda(long double lambdaR, int row) {
    std::string message = "Lambda : " + formatNumber(lambdaR, 5, 2);
    message += " > 150 => Nicht zulässig für einteilige Druckstäbe !"_cp850;
    showRejection(row, message);
}

bool lookupOrReject(long double lambdaR, Real48& omega, int row) {
    if (lookupOmega(lambdaR, omega)) return true;
    // Beyond the table λ is too slender, which a larger section mends; a
    // negative λ is the input's fault and stays a plain rejection.
    if (CaseRecorder* recorder = console().recorder; recorder && lambdaR > 150)
        recorder->exceeded({"λ ≤ 150", "λ", static_cast<double>(lambdaR)});
    rejectLambda(lambdaR, row);
    return false;
}

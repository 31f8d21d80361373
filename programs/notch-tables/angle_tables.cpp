#include "angle_tables.h"

#include <array>

#include "cp850.h"
#include "cycle.h"
#include "failure.h"
#include "screen_rows.h"

namespace {

constexpr std::int32_t firstAngle = 5;

// The four tables as one listing, a row per whole angle from 5° on: front
// force, front length, heel force, heel length. Each entry is the decimal
// value converted to the nearest double (so these are double literals) and
// then stored as every real is. A row that breaks the run of its neighbours
// (heel force at 7° and 35°, front force at 27°, front length at 11°, heel
// length at 57°) stands as the tables of the trade give it.
constexpr std::array<std::array<double, 4>, 56> angleRows = {{
    {82.32, 9.11, 79.64, 8.81},  //  5°
    {81.82, 9.04, 78.64, 8.69},  //  6°
    {81.33, 8.97, 87.66, 8.56},  //  7°
    {80.85, 8.90, 76.70, 8.44},  //  8°
    {80.40, 8.82, 75.76, 8.31},  //  9°
    {79.94, 8.75, 74.85, 8.19},  // 10°
    {79.50, 8.57, 73.56, 8.07},  // 11°
    {79.07, 8.59, 73.08, 7.94},  // 12°
    {78.65, 8.51, 72.23, 7.82},  // 13°
    {78.24, 8.44, 71.40, 7.70},  // 14°
    {77.84, 8.35, 70.55, 7.58},  // 15°
    {77.45, 8.27, 69.79, 7.45},  // 16°
    {77.08, 8.19, 69.01, 7.33},  // 17°
    {76.71, 8.11, 68.25, 7.21},  // 18°
    {76.35, 8.02, 67.52, 7.09},  // 19°
    {76.01, 7.94, 66.80, 6.97},  // 20°
    {75.67, 7.85, 66.10, 6.86},  // 21°
    {75.34, 7.75, 65.41, 6.74},  // 22°
    {75.02, 7.67, 64.75, 6.62},  // 23°
    {74.72, 7.58, 64.10, 6.51},  // 24°
    {74.42, 7.49, 63.48, 6.39},  // 25°
    {74.13, 7.40, 62.87, 6.28},  // 26°
    {73.65, 7.31, 62.25, 6.17},  // 27°
    {73.58, 7.22, 61.71, 6.05},  // 28°
    {73.32, 7.13, 61.16, 5.94},  // 29°
    {73.07, 7.03, 60.62, 5.83},  // 30°
    {72.83, 6.94, 60.11, 5.72},  // 31°
    {72.60, 6.84, 59.61, 5.62},  // 32°
    {72.38, 6.74, 59.14, 5.51},  // 33°
    {72.16, 6.65, 58.69, 5.41},  // 34°
    {71.96, 6.55, 52.25, 5.30},  // 35°
    {71.77, 6.45, 57.84, 5.20},  // 36°
    {71.55, 6.35, 57.45, 5.10},  // 37°
    {71.41, 6.25, 57.08, 5.00},  // 38°
    {71.24, 6.15, 56.74, 4.90},  // 39°
    {71.08, 6.05, 56.42, 4.80},  // 40°
    {70.94, 5.95, 56.12, 4.71},  // 41°
    {70.80, 5.85, 55.85, 4.61},  // 42°
    {70.67, 5.74, 55.51, 4.52},  // 43°
    {70.55, 5.64, 55.39, 4.43},  // 44°
    {70.44, 5.53, 55.21, 4.34},  // 45°
    {70.34, 5.43, 55.05, 4.25},  // 46°
    {70.25, 5.32, 54.93, 4.16},  // 47°
    {70.17, 5.22, 54.84, 4.08},  // 48°
    {70.10, 5.11, 54.79, 3.99},  // 49°
    {70.04, 5.00, 54.77, 3.91},  // 50°
    {69.99, 4.89, 54.80, 3.83},  // 51°
    {69.95, 4.78, 54.87, 3.75},  // 52°
    {69.92, 4.67, 54.98, 3.68},  // 53°
    {69.90, 4.55, 55.15, 3.60},  // 54°
    {69.89, 4.45, 55.36, 3.53},  // 55°
    {69.89, 4.34, 55.64, 3.46},  // 56°
    {69.90, 4.23, 55.98, 3.35},  // 57°
    {69.92, 4.12, 56.38, 3.32},  // 58°
    {69.95, 4.00, 56.86, 3.25},  // 59°
    {70.00, 3.89, 57.42, 3.19},  // 60°
}};

}  // namespace

std::int32_t angleIndex(long double alpha) { return truncToInt(alpha); }

std::optional<long double> depthDivisor(std::int32_t i) {
    if (i >= 5 && i <= 49) return 4.0L;
    if (i >= 50 && i <= 60) return 5.0L;
    return std::nullopt;
}

long double notchDepth(long double tvmax) { return roundToWhole(tvmax - 0.5L); }

void rejectAngle() {
    showRejection(16, "Winkel liegt nicht zwischen 5° und 60° Grad !"_cp850);
    endProgram(0);
}

std::int32_t checkAngle(long double alpha, long double hA, Real48& tvmax) {
    std::int32_t i = angleIndex(alpha);
    std::optional<long double> divisor = depthDivisor(i);
    if (!divisor) rejectAngle();
    tvmax = hA / *divisor;
    return i;
}

Real48 AngleTable::operator[](std::int32_t i) const { return angleRows.at(i - firstAngle)[column_]; }

bool forceAboveItsRun(AngleTable table, std::int32_t i) { return table == heelForceTable && i == 7; }

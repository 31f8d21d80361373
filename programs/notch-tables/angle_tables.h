// The angle rules and tables of the step-joint programs. The connection angle
// enters their computation only through these: its integer part picks the
// divisor that limits the notch depth and a row of every table; nothing is
// computed from the angle itself.
#pragma once

#include <cstdint>
#include <optional>

#include "numbers.h"

// The integer part of the stored angle, cut toward zero; an angle beyond the
// 32-bit range lands outside 5..60.
std::int32_t angleIndex(long double alpha);

// 4 for 5..49 and 5 for 50..60; none for any other index.
std::optional<long double> depthDivisor(std::int32_t i);

// Round(tvmax − 0.5) with an exact half to the even neighbour: the depth in
// whole centimetres never exceeds tvmax, and falls a full centimetre short of
// an odd whole tvmax. The same rounding as the slenderness's: a depth beyond
// the 32-bit range is run error 207.
long double notchDepth(long double tvmax);

// "Winkel liegt nicht zwischen 5° und 60° Grad !" at row 16; after Enter the
// program ends normally, with no result and no menu.
[[noreturn]] void rejectAngle();

// What every step-joint program does right after reading α: the maximum
// notch depth tvmax = hA / divisor, and the index at which every table has
// its row. An angle outside 5..60 ends the program through `rejectAngle`.
std::int32_t checkAngle(long double alpha, long double hA, Real48& tvmax);

// One entry for every whole angle from 5° to 60°, read at an index that has
// passed `checkAngle`.
class AngleTable {
public:
    constexpr explicit AngleTable(int column) : column_(column) {}
    Real48 operator[](std::int32_t i) const;
    constexpr bool operator==(const AngleTable&) const = default;

private:
    int column_;  // of the listing in angle_tables.cpp
};

// Whether the force read from `table` at `i` lies above the run of its
// neighbours, on the unsafe side: only the heel step's 87,66 at 7°, about
// 12 % above what 6° and 8° give. The other entries that break their run
// lie below it (heel force at 35°, front force at 27°), on the safe side.
bool forceAboveItsRun(AngleTable table, std::int32_t i);

// Force per cm² of notch face in 10 N/cm² (F = entry · b · tv / 100 in kN),
// and fore-wood length per cm of notch depth (lv = entry · tv in cm).
inline constexpr AngleTable frontForceTable{0}, frontLengthTable{1}, heelForceTable{2}, heelLengthTable{3};

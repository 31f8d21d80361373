#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "angle_tables.h"

namespace {

struct Entry {
    const char* table;
    AngleTable values;
    std::int32_t angle;
    const char* listed;
};

// The first and last row of every table, and the rows that break the run of
// their neighbours, with those neighbours.
TEST(NotchTables, EntriesStandAsListedAlsoWhereTheyBreakTheirRun) {
    for (const Entry& e : {
             Entry{"front force", frontForceTable, 5, "82.32"},
             Entry{"front length", frontLengthTable, 5, "9.11"},
             Entry{"heel force", heelForceTable, 5, "79.64"},
             Entry{"heel length", heelLengthTable, 5, "8.81"},
             Entry{"front force", frontForceTable, 60, "70.00"},
             Entry{"front length", frontLengthTable, 60, "3.89"},
             Entry{"heel force", heelForceTable, 60, "57.42"},
             Entry{"heel length", heelLengthTable, 60, "3.19"},
             Entry{"heel force", heelForceTable, 6, "78.64"},
             Entry{"heel force", heelForceTable, 7, "87.66"},
             Entry{"heel force", heelForceTable, 8, "76.70"},
             Entry{"heel force", heelForceTable, 34, "58.69"},
             Entry{"heel force", heelForceTable, 35, "52.25"},
             Entry{"heel force", heelForceTable, 36, "57.84"},
             Entry{"front force", frontForceTable, 26, "74.13"},
             Entry{"front force", frontForceTable, 27, "73.65"},
             Entry{"front force", frontForceTable, 28, "73.58"},
             Entry{"front length", frontLengthTable, 10, "8.75"},
             Entry{"front length", frontLengthTable, 11, "8.57"},
             Entry{"front length", frontLengthTable, 12, "8.59"},
             Entry{"heel length", heelLengthTable, 56, "3.46"},
             Entry{"heel length", heelLengthTable, 57, "3.35"},
             Entry{"heel length", heelLengthTable, 58, "3.32"},
             // the front force falls to its least at 55° and 56°, the heel force at 50°
             Entry{"front force", frontForceTable, 55, "69.89"},
             Entry{"front force", frontForceTable, 56, "69.89"},
             Entry{"front force", frontForceTable, 57, "69.90"},
             Entry{"heel force", heelForceTable, 49, "54.79"},
             Entry{"heel force", heelForceTable, 50, "54.77"},
             Entry{"heel force", heelForceTable, 51, "54.80"},
         })
        EXPECT_EQ(formatNumber(e.values[e.angle], 0, 2), e.listed) << e.table << " at " << e.angle << "°";
}

// Only the heel force at 7° lies above its run (87,66 between 78,64 and
// 76,70); the entries beside a dip (front length 12°, heel force 36°) stand
// above both neighbours but in their run, and no length counts.
TEST(NotchTables, OnlyTheHeelForceAt7DegreesLiesAboveItsRun) {
    for (const auto& [name, table] :
         {std::pair{"front force", frontForceTable}, std::pair{"front length", frontLengthTable},
          std::pair{"heel force", heelForceTable}, std::pair{"heel length", heelLengthTable}})
        for (std::int32_t angle = 5; angle <= 60; ++angle)
            EXPECT_EQ(forceAboveItsRun(table, angle), std::string(name) == "heel force" && angle == 7)
                << name << " at " << angle << "°";
}

// 82.32 goes to the nearest double first and then loses its low bits, as any
// stored real; it lies a little below 82.32.
TEST(NotchTables, AnEntryIsTheNearestDoubleStoredAsAnyReal) {
    EXPECT_EQ(static_cast<long double>(frontForceTable[5]), static_cast<long double>(Real48(82.32)));
    EXPECT_LT(frontForceTable[5], 82.32L);
    EXPECT_GT(frontForceTable[5], 82.3199L);
}

TEST(NotchTables, AngleIndexAndDepthDivisor) {
    struct Case {
        long double alpha;
        std::int32_t index;
        std::optional<long double> divisor;
    };
    for (const Case& c : {
             Case{4.99L, 4, std::nullopt},
             Case{5, 5, 4},
             Case{49.9L, 49, 4},
             Case{50, 50, 5},
             Case{60.9L, 60, 5},
             Case{61, 61, std::nullopt},
             Case{-5.5L, -5, std::nullopt},
             Case{-0.5L, 0, std::nullopt},
             // beyond the 32-bit range
             Case{3e9L, INT_MIN, std::nullopt},
             Case{65.0L + 4294967296.0L, INT_MIN, std::nullopt},
         }) {
        EXPECT_EQ(angleIndex(c.alpha), c.index) << formatNumber(c.alpha, 0, 2);
        EXPECT_EQ(depthDivisor(angleIndex(c.alpha)), c.divisor) << formatNumber(c.alpha, 0, 2);
    }
}

// The depth never exceeds hA / divisor and loses a full centimetre when that
// is an odd whole number.
TEST(NotchTables, NotchDepthRoundsAnExactHalfToTheEvenNeighbour) {
    struct Case {
        long double hA, alpha, tvmax, tv;
    };
    for (const Case& c : {
             Case{17, 30, 4.25, 4},
             Case{16, 30, 4, 4},
             Case{20, 30, 5, 4},
             Case{24, 30, 6, 6},
             Case{28, 30, 7, 6},
             Case{20, 55, 4, 4},
             Case{25, 55, 5, 4},
             Case{24, 49.9L, 6, 6},
             Case{24, 50, 4.8L, 4},
             Case{10, 30, 2.5, 2},
             Case{1.5L, 30, 0.375L, 0},
             Case{1, 30, 0.25, 0},
             Case{0, 30, 0, 0},
             Case{-10, 30, -2.5, -3},
         }) {
        Real48 tvmax;
        checkAngle(c.alpha, c.hA, tvmax);
        const std::string hA = "hA = " + formatNumber(c.hA, 0, 2);
        EXPECT_EQ(static_cast<long double>(tvmax), static_cast<long double>(Real48(c.tvmax))) << hA;
        EXPECT_EQ(notchDepth(tvmax), c.tv) << hA;
    }
}

}  // namespace

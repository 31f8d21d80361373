// Run-time failures: what never faults with the traps on, where the run
// error line lands on the screen, and the I/O error lines. The faults
// themselves are in tests/common/faults_test.cpp, which the Windows build
// runs too. Everything that ends the process runs in a death test's child.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "entry.h"
#include "failure.h"
#include "memory_console.h"
#include "numbers.h"
#include "platform.h"
#include "scripted_case.h"

namespace {

volatile long double extendedSink;  // so the compiler must compute it

std::string runErrorLine(int number) { return "RunError #" + std::to_string(number) + " at [0-9A-F]{8}\n"; }

// With the traps on, nothing that only rounds, underflows or lies at the
// edge of the integer range may fault. Exit code 1 shows the case that gave
// a wrong result.
void truncateAndRoundWithTrapsOn() {
    MemoryConsole device;
    installFaultHandlers();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    struct Truncated {
        long double x;
        std::int32_t expected;
    };
    for (Truncated c :
         {Truncated{inf, INT32_MIN}, Truncated{-inf, INT32_MIN},
          Truncated{std::numeric_limits<long double>::quiet_NaN(), INT32_MIN}, Truncated{1e300L, INT32_MIN},
          Truncated{-1e300L, INT32_MIN}, Truncated{LDBL_MAX, INT32_MIN}, Truncated{2147483648.0L, INT32_MIN},
          Truncated{-2147483649.0L, INT32_MIN}, Truncated{2147483647.75L, INT32_MAX},
          Truncated{-2147483648.75L, INT32_MIN}, Truncated{-7.9L, -7}}) {
        volatile long double x = c.x;
        if (truncToInt(x) != c.expected) {
            writeText("truncToInt(" + formatNumber(c.x, 0, -1) + ") = " + std::to_string(truncToInt(x)));
            endProgram(1);
        }
    }
    volatile long double tiny = 1e-400L;
    volatile long double third = 1.0L / 3;
    volatile long double largestDouble = DBL_MAX;
    if (static_cast<long double>(Real48(tiny)) != 0) endProgram(2);
    extendedSink = Real48(third);
    extendedSink = Real48(largestDouble);
    extendedSink = tiny * tiny;
    writeText("fertig");
    endProgram(0);
}

TEST(FaultDeathTest, TruncToIntAndRoundingNeverFaultWithTrapsOn) {
    EXPECT_EXIT(truncateAndRoundWithTrapsOn(), testing::ExitedWithCode(0), "^fertig\n");
    EXPECT_EQ(squareRoot(4), 2);
    EXPECT_EQ(squareRoot(0), 0);
}

// The line starts at the cursor; its CR LF moves on to the next row, so on
// the bottom row the screen scrolls up.
TEST(RunErrorDeathTest, WritesTheLineAtTheCursor) {
    struct Placement {
        int row;
        const char* dump;
    };
    for (Placement c : {Placement{5, "^\n\n\nKopf\n {9}RunError #123 at [0-9A-F]{8}\n\n"},
                        Placement{25, "\nKopf\n {9}RunError #123 at [0-9A-F]{8}\n\n$"}}) {
        EXPECT_EXIT(
            {
                MemoryConsole device;
                moveTo(1, c.row - 1);
                writeText("Kopf");
                moveTo(10, c.row);
                runError(123);
            },
            testing::ExitedWithCode(4), c.dump)
            << "row " << c.row;
    }
}

// A fault after a case of a scripted run, outside any case (an overflow
// with the traps armed): the case's device ended with the case, so the run
// error goes to standard error instead of faulting in the handler.
TEST(RunErrorDeathTest, AFaultBetweenScriptedCasesEndsWithItsRunError) {
    EXPECT_EXIT(
        {
            installFaultTraps();
            ScriptedCase({}, false).run([] {});
            volatile double large = 1e300;
            volatile double product = large * large;
            (void)product;
        },
        testing::ExitedWithCode(4), "^RunError #205 at [0-9A-F]{8}\n$");
}

TEST(IOCheckDeathTest, AFailedOperationGivesTheStatusLineThenTheRunError) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            writeText("Datei: x");
            newLine();
            ioCheck(13);
        },
        testing::ExitedWithCode(4), "^Datei: x\nI/O error: status = 13  API code = 13\n" + runErrorLine(13));
}

TEST(IOCheckDeathTest, StatusZeroGoesOnAndTheNormalEndIsExitCode0) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            ioCheck(0);
            writeText("weiter");
            endProgram(0);
        },
        testing::ExitedWithCode(0), "^weiter\n\n");
}

}  // namespace

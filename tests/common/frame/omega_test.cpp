// The buckling coefficient table: its values, the rounding of λ, the lookup
// at both ends of the table, and the rejection message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cp850.h"
#include "memory_console.h"
#include "omega.h"
#include "platform.h"

namespace {

TEST(OmegaTable, HoldsTheDecimalsAsStoredRealsAndNeverDecreases) {
    struct Entry {
        int index;
        const char* text;
    };
    // The index is the rounded λ, so entry 102 is the ω for λ = 102.
    for (Entry e :
         {Entry{0, "1.00"}, Entry{1, "1.00"}, Entry{2, "1.01"}, Entry{38, "1.24"}, Entry{87, "2.46"},
          Entry{100, "3.00"}, Entry{102, "3.12"}, Entry{138, "5.71"}, Entry{149, "6.66"}, Entry{150, "6.75"}})
        EXPECT_EQ(formatNumber(omegaTable[e.index], 4, 2), e.text) << "index " << e.index;
    // Two decimals of text would also match an unstored 3.12; this comparison holds only for the
    // value after the Real48 store.
    EXPECT_EQ(static_cast<long double>(omegaTable[102]), static_cast<long double>(Real48(3.12L)));
    // Equal neighbours are allowed, since entries 0 and 1 are both 1.00.
    for (std::size_t i = 1; i < omegaTable.size(); ++i) EXPECT_LE(omegaTable[i - 1], omegaTable[i]) << i;
}

TEST(RoundLambda, GoesToTheNearestIntegerAndAnExactHalfToTheEvenOne) {
    struct Case {
        long double lambda, rounded;
    };
    // Both 149.5 and 150.5 go to the even 150, the last λ that lookupOmega finds, while 150.6
    // becomes 151 and falls outside.
    for (Case c : {Case{0.4L, 0}, Case{0.5L, 0}, Case{1.5L, 2}, Case{2.5L, 2}, Case{149.5L, 150},
                   Case{150.4L, 150}, Case{150.5L, 150}, Case{150.6L, 151}, Case{-0.6L, -1}, Case{-2.5L, -2},
                   Case{-2147483648.5L, -2147483648.0L}, Case{2147483647.4L, 2147483647}}) {
        EXPECT_EQ(roundLambda(Real48(c.lambda)), c.rounded) << static_cast<double>(c.lambda);
    }
    // A negative λ that rounds to zero is shown like any other zero.
    EXPECT_FALSE(std::signbit(roundLambda(-0.4L)));
}

TEST(RoundLambdaDeathTest, ARoundedValueBeyond32BitsIsRunError207) {
    // The limit applies to the rounded value: 2147483647.5 is a tie that goes to the even
    // 2147483648, one more than 32 bits hold.
    for (long double lambda :
         {2147483647.5L, -2147483648.6L, 1e20L, -std::numeric_limits<long double>::infinity()}) {
        // The block runs in a child process, so the fault handlers and the exit do not reach the
        // other tests. If roundLambda returned, the test would fail because the child did not
        // exit.
        EXPECT_EXIT(
            {
                MemoryConsole device;
                installFaultHandlers();
                roundLambda(lambda);
            },
            testing::ExitedWithCode(4), "^RunError #207 at [0-9A-F]{8}\n")
            << static_cast<double>(lambda);
    }
}

TEST(LookupOmega, SetsOmegaInsideTheTableAndLeavesItAloneOutside) {
    struct Case {
        long double lambdaR;
        bool found;
        const char* omega;
    };
    for (Case c : {Case{0, true, "1.00"}, Case{102, true, "3.12"}, Case{150, true, "6.75"},
                   Case{151, false, "9.99"}, Case{-1, false, "9.99"}, Case{1e12L, false, "9.99"}}) {
        // 9.99 lies above the largest table value, 6.75, so finding it afterwards proves that a
        // failed lookup wrote nothing.
        Real48 omega = 9.99L;
        EXPECT_EQ(lookupOmega(c.lambdaR, omega), c.found) << static_cast<double>(c.lambdaR);
        EXPECT_EQ(formatNumber(omega, 4, 2), c.omega) << static_cast<double>(c.lambdaR);
    }
}

TEST(RejectLambda, WritesTheMessageAtColumn4AndWaitsForEnter) {
    MemoryConsole device;
    moveTo(20, 14);
    writeText("kept");
    // The Enter has to be queued before the call, because the rejection reads a line before it
    // returns.
    device.type("\r");
    Real48 omega = 2;
    EXPECT_FALSE(lookupOrReject(-1, omega, 14));
    // The message runs across column 20, so nothing of the word written there is left. A λ below
    // the table gets the same text as one above 150.
    EXPECT_EQ(device.row(14), "   Lambda : -1.00 > 150 => Nicht zulässig für einteilige Druckstäbe !"_cp850);
    EXPECT_EQ(static_cast<long double>(omega), 2);

    device.type("\r");
    rejectLambda(151, 3);
    EXPECT_EQ(device.row(3), "   Lambda : 151.00 > 150 => Nicht zulässig für einteilige Druckstäbe !"_cp850);
    // From row 3 the two line ends lead to row 5; cursorRow counts from 0, hence the + 1.
    EXPECT_EQ(console().screen.cursorRow + 1, 5);  // the newLine, then the echo of Enter
    EXPECT_EQ(console().screen.cursorColumn, 0);
    EXPECT_TRUE(runsUntilItWaits([] { rejectLambda(151, 3); }));  // each rejection waits for its own Enter
}

}  // namespace

// The one rounding to a whole number: the slenderness of the columns and the
// notch depth of the step joints both go through it, with the same edges of
// the 32-bit range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "angle_tables.h"
#include "failure.h"
#include "memory_console.h"
#include "memory_program_session.h"
#include "notch1.h"
#include "numbers.h"
#include "omega.h"
#include "program_checks.h"

namespace {

TEST(RoundToWhole, GoesToTheNearestIntegerAndAnExactHalfToTheEvenOne) {
    struct Case {
        long double x;
        std::int32_t whole;
    };
    for (Case c : {Case{0.5L, 0}, Case{1.5L, 2}, Case{2.5L, 2}, Case{-2.5L, -2}, Case{-0.4L, 0},
                   Case{2147483647.49L, 2147483647}, Case{-2147483648.5L, INT32_MIN}})
        EXPECT_EQ(roundToWhole(c.x), c.whole) << static_cast<double>(c.x);
}

void expectRunError207(long double (*round)(long double), long double x) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            installFaultHandlers();
            round(x);
        },
        testing::ExitedWithCode(4), "^RunError #207 at [0-9A-F]{8}\n")
        << static_cast<double>(x);
}

// Just inside and just outside the signed 32-bit range, for both users:
// tvmax − 0.5 is what the notch depth rounds, so its edges lie half a
// centimetre higher, and 2^31 itself rounds up to the even 2^31.
TEST(RoundToWholeDeathTest, BothUsersMeetTheSame32BitEdges) {
    struct Case {
        long double (*round)(long double);
        long double inside, insideWhole, outside;
    };
    for (Case c : {Case{roundLambda, 2147483647.49L, 2147483647, 2147483647.5L},
                   Case{roundLambda, -2147483648.5L, INT32_MIN, -2147483648.51L},
                   Case{notchDepth, 2147483647.5L, 2147483647, 2147483648.0L},
                   Case{notchDepth, -2147483648.0L, INT32_MIN, -2147483648.5L}}) {
        EXPECT_EQ(c.round(c.inside), c.insideWhole) << static_cast<double>(c.inside);
        expectRunError207(c.round, c.outside);
    }
    for (long double x : {std::numeric_limits<long double>::quiet_NaN(), 1e12L,
                          -std::numeric_limits<long double>::infinity()})
        expectRunError207(notchDepth, x);
}

// hA / 4 is the maximum depth at 30°: 8589934590 cm still gives a depth,
// 8589934592 cm and a member of 10¹² cm end the program at the rounding.
TEST(RoundToWholeDeathTest, ANotchTooDeepFor32BitsEndsNotch1WithRunError207) {
    ProgramSession session;
    EXPECT_THROW(session.run(notch1, "14\r10\r8589934590\r30\r"), std::runtime_error);
    EXPECT_EQ(cp850::toUtf8(session.row(16)), "   Versatztiefe                        tv = 2147483647.00 cm");
    expectRunErrorsBelow(notch1,
                         {{"14\r10\r8589934592\r30\r", "= 30", 207}, {"14\r10\r1e12\r30\r", "= 30", 207}});
}

}  // namespace

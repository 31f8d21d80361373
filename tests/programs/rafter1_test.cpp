// The single-span rafter Rafter1 beyond its worked example (that is checked
// in worked_examples_test.cpp): the snow factor, the pitch and the faults.
#include <gtest/gtest.h>

#include "memory_program_session.h"
#include "program_checks.h"
#include "rafter1.h"

namespace {

// g1 g2 g3, the pitch, l, e, h, b.
std::string typed(std::string_view pitch, std::string_view h = "20") {
    return "0,55\r0.2\r0.2\r" + std::string(pitch) + "\r4\r80\r" + std::string(h) + "\r10\r";
}

// The pitch is cut to whole degrees for the snow factor: the bending stress
// drops from 30.9 to 31 degrees although the roof gets steeper, and from 70
// on there is no snow left.
TEST(Rafter1, SnowFactorByWholeDegrees) {
    struct Case {
        const char* pitch;
        const char* sigma;
    };
    for (const Case& c : {
             Case{"-0.5", "468.013"},     // cut to 0: ks = 1.00
             Case{"30", "523.272"},       // 1.00
             Case{"30.9", "527.205"},     // 1.00
             Case{"31", "522.254"},       // 0.97
             Case{"32", "523.280"},       // 0.95
             Case{"68", "1045.198"},      // 0.05
             Case{"69", "1107.003"},      // 0.02
             Case{"69.5", "1143.854"},    // 0.02
             Case{"70", "1179.541"},      // 0.00
             Case{"90.5", "762003.284"},  // 0.00
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(rafter1, typed(c.pitch)));
        EXPECT_EQ(cp850::toUtf8(session.row(17)),
                  "   Sigma                           = " + std::string(c.sigma) + " N/cm² < 1000 N/cm² ?")
            << "pitch " << c.pitch;
    }
}

// A negative pitch that cuts to 0 is accepted, and its sine is negative.
TEST(Rafter1, SlightlyNegativePitchGivesANegativeBearingLength) {
    ProgramSession session;
    EXPECT_TRUE(session.runsUntilItWaits(rafter1, typed("-0.5")));
    EXPECT_EQ(session.row(19), "   Auflagerpressung         erf. e = 5.46 cm > vrh. e= -401.08 cm ?");
}

// A pitch outside 0 to 90 whole degrees gets the message at row 16; Enter
// starts the input screen afresh, with no result, menu or report.
TEST(Rafter1, PitchOutsideTheTableIsAskedAgain) {
    for (const char* pitch : {"91", "-1", "1e10", "-3e9"}) {
        ProgramSession waiting;
        EXPECT_TRUE(waiting.runsUntilItWaits(rafter1, typed(pitch)));
        EXPECT_EQ(waiting.rows(15, 25),
                  (std::vector<std::string>{"", "   Bitte nur ganze Gradzahlen eingeben !", "", "", "", "",
                                            "", "", "", "", ""}))
            << pitch;
        EXPECT_EQ(console().screen.cursorColumn + 1, 1);
        EXPECT_EQ(console().screen.cursorRow + 1, 17);

        ProgramSession again;
        EXPECT_TRUE(again.runsUntilItWaits(rafter1, typed(pitch) + "\r0,6\r"));
        std::vector<std::string> afresh = {"   Dacheindeckung [0,55]   [kN/m²] g1= 0,6",
                                           "   Konstruktion   [0,20]   [kN/m²] g2="};
        afresh.resize(25 - 7 + 1);
        EXPECT_EQ(again.rows(7, 25), afresh) << pitch;
        EXPECT_EQ(again.row(4), "   Einfeldsparren");
    }
    for (const char* pitch : {"0.5", "90", "90.99"}) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(rafter1, typed(pitch)));
        EXPECT_EQ(session.row(16), "") << pitch;
        EXPECT_EQ(session.row(24), "   (1) Daten in Datei speichern ? (2) Weiter ?") << pitch;
    }
}

// A flat roof has no sine for the bearing length; h = 3.5 leaves the notched
// section without height; no span and no width make the bending stress 0/0.
TEST(Rafter1DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    expectRunErrorsBelow(rafter1, {
                                      {typed("0"), "b= 10", 200},
                                      {typed("35", "3.5"), "b= 10", 200},
                                      {typed("35", "0"), "b= 10", 200},
                                      {"0,55\r0.2\r0.2\r35\r4\r80\r20\r0\r", "b= 0", 200},
                                      {"0,55\r0.2\r0.2\r35\r0\r80\r20\r0\r", "b= 0", 207},
                                  });
}

}  // namespace

// The floor joists: Joist1 under a uniform load, Joist2 under a point load,
// beyond their worked examples (those are checked in worked_examples_test.cpp).
#include <gtest/gtest.h>

#include "joist1.h"
#include "joist2.h"
#include "memory_program_session.h"
#include "program_checks.h"
#include "worked_examples.h"

namespace {

// The worked examples (tests/support/worked_examples.cpp).
const WorkedExample& joist1Case = workedExample("Joist1", "80;2;2;4;20;10");
const WorkedExample& joist2Case = workedExample("Joist2", "2;10;4;20;10");  // the load at mid-span
const std::string joist1Example = typedKeys(joist1Case);
const std::string joist2Example = typedKeys(joist2Case);

// Both joists ask at row 24 whether to save and at row 25 whether to go on;
// answer 1 reads every input anew on a cleared screen.
TEST(Joists, MenusAndASecondPass) {
    struct Case {
        void (*routine)();
        std::string_view example;
        std::vector<std::string> secondPass;
    };
    for (const Case& c : {
             Case{joist1,
                  joist1Example,
                  {"   Balkenabstand        [cm] e= 62,5", "   Ständige Last     [kN/m²] g="}},
             Case{joist2,
                  joist2Example,
                  {"   Angriffspkt der Last  [m] x= 62,5", "   Last                 [kN] F="}},
         }) {
        ProgramSession first;
        EXPECT_TRUE(first.runsUntilItWaits(c.routine, std::string(c.example) + "\r2\r"));
        EXPECT_EQ(first.rows(24, 25),
                  (std::vector<std::string>{"   (1) Daten in Datei speichern ? (2) Weiter ? 2",
                                            "   (1) Weitere Eingabe ? (2) Beenden ?"}));

        ProgramSession second;
        EXPECT_TRUE(second.runsUntilItWaits(c.routine, std::string(c.example) + "\r2\r1\r62,5\r"));
        std::vector<std::string> expected = c.secondPass;
        expected.resize(25 - 7 + 1);
        EXPECT_EQ(second.rows(7, 25), expected);
        EXPECT_EQ(second.row(4).substr(0, 15), "   Deckenbalken");
    }
}

TEST(Joist1, EdgeInputs) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             // no span: q is still the load per metre, and every result but I and Wy is 0
             Case{"80\r2\r2\r0\r20\r10\r",
                  {"   I                       = 6666.667 cm^4 > erf. I=0.000 cm^4 ?",
                   "   Wy                      = 666.667 cm³ > erf. Wy=0.000 cm³ ?",
                   "   max.M                   = 0.000 Ncm = 0.000 kNm",
                   "   Auflagerkräfte A=B      = 0.000 N = 0.000 kN",
                   "   Sigma                   = 0.000 N/cm² < 1000 N/cm² ?",
                   "   Tau                     = 0.000 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung erf. e = 0.000 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f          = 0.000 cm < max f=0.000 cm ?"}},
             // an uplifting load: q = -1600 + 90 N/m, every force and stress negative
             Case{"80\r-4\r2\r4\r20\r10\r",
                  {"   I                       = 6666.667 cm^4 > erf. I=-3781.040 cm^4 ?",
                   "   Wy                      = 666.667 cm³ > erf. Wy=-302.000 cm³ ?",
                   "   max.M                   = -302000.000 Ncm = -3.020 kNm",
                   "   Auflagerkräfte A=B      = -3020.000 N = -3.020 kN",
                   "   Sigma                   = -453.000 N/cm² < 1000 N/cm² ?",
                   "   Tau                     = -22.650 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung erf. e = -1.510 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f          = -0.755 cm < max f=1.333 cm ?"}},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(joist1, c.typed));
        EXPECT_EQ(session.rows(15, 22), c.rows) << c.typed;
    }
}

// Formula 10 is the first to divide by the section; with no span the support
// force is 0 as well, which makes it 0/0.
TEST(Joist1DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    expectRunErrorsBelow(joist1, {
                                     {"80\r2\r2\r4\r0\r10\r", "b= 10", 200},
                                     {"80\r2\r2\r4\r20\r0\r", "b= 0", 200},
                                     {"80\r2\r2\r0\r0\r10\r", "b= 10", 207},
                                     {"1e306\r2\r2\r4\r20\r10\r", "b= 10", 205},  // M beyond the double range
                                 });
}

// erf I and f take the distance of the load to the nearer support: a load
// near A gives the values of its mirror image near B (x = 1 those of x = 3),
// never a negative deflection, and a load on either support gives 0 without
// a fault. The bearing length follows the larger support force.
TEST(Joist2, LoadPositions) {
    struct Case {
        const char* x;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             Case{"1",
                  {"   I                        = 6666.667 cm^4 > erf. I=6875.000 cm^4 ?",
                   "   Wy                       = 666.667 cm³ > erf. Wy=750.000 cm³ ?",
                   "   max.M                    = 750000.000 Ncm =   7.500 kNm",
                   "   Auflagerkraft  A         = 7500.000 N =  7.500 kN",
                   "   Auflagerkraft  B         = 2500.000 N =  2.500 kN",
                   "   Sigma                    = 1125.000 N/cm² < 1000 N/cm² ?",
                   "   Tau Aufl. A              = 56.250 N/cm² < 90 N/cm² ?",
                   "   Tau Aufl. B              = 18.750 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung  erf. e = 3.750 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f           = 1.373 cm < max f=1.333 cm ?"}},
             Case{"0.5",
                  {"   I                        = 6666.667 cm^4 > erf. I=3671.875 cm^4 ?",
                   "   Wy                       = 666.667 cm³ > erf. Wy=437.500 cm³ ?",
                   "   max.M                    = 437500.000 Ncm =   4.375 kNm",
                   "   Auflagerkraft  A         = 8750.000 N =  8.750 kN",
                   "   Auflagerkraft  B         = 1250.000 N =  1.250 kN",
                   "   Sigma                    = 656.250 N/cm² < 1000 N/cm² ?",
                   "   Tau Aufl. A              = 65.625 N/cm² < 90 N/cm² ?",
                   "   Tau Aufl. B              = 9.375 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung  erf. e = 4.375 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f           = 0.733 cm < max f=1.333 cm ?"}},
             // the load on support A
             Case{"0",
                  {"   I                        = 6666.667 cm^4 > erf. I=  0.000 cm^4 ?",
                   "   Wy                       = 666.667 cm³ > erf. Wy=  0.000 cm³ ?",
                   "   max.M                    =   0.000 Ncm =   0.000 kNm",
                   "   Auflagerkraft  A         = 10000.000 N = 10.000 kN",
                   "   Auflagerkraft  B         =  0.000 N =  0.000 kN",
                   "   Sigma                    =  0.000 N/cm² < 1000 N/cm² ?",
                   "   Tau Aufl. A              = 75.000 N/cm² < 90 N/cm² ?",
                   "   Tau Aufl. B              = 0.000 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung  erf. e = 5.000 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f           = 0.000 cm < max f=1.333 cm ?"}},
             // the load on support B
             Case{"4",
                  {"   I                        = 6666.667 cm^4 > erf. I=  0.000 cm^4 ?",
                   "   Wy                       = 666.667 cm³ > erf. Wy=  0.000 cm³ ?",
                   "   max.M                    =   0.000 Ncm =   0.000 kNm",
                   "   Auflagerkraft  A         =  0.000 N =  0.000 kN",
                   "   Auflagerkraft  B         = 10000.000 N = 10.000 kN",
                   "   Sigma                    =  0.000 N/cm² < 1000 N/cm² ?",
                   "   Tau Aufl. A              =  0.000 N/cm² < 90 N/cm² ?",
                   "   Tau Aufl. B              = 75.000 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung  erf. e = 5.000 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f           = 0.000 cm < max f=1.333 cm ?"}},
             // beyond B: A pulls down, and the distance to B, l - x, is negative
             Case{"5",
                  {"   I                        = 6666.667 cm^4 > erf. I=-6875.000 cm^4 ?",
                   "   Wy                       = 666.667 cm³ > erf. Wy=-1250.000 cm³ ?",
                   "   max.M                    = -1250000.000 Ncm = -12.500 kNm",
                   "   Auflagerkraft  A         = -2500.000 N = -2.500 kN",
                   "   Auflagerkraft  B         = 12500.000 N = 12.500 kN",
                   "   Sigma                    = -1875.000 N/cm² < 1000 N/cm² ?",
                   "   Tau Aufl. A              = -18.750 N/cm² < 90 N/cm² ?",
                   "   Tau Aufl. B              = 93.750 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung  erf. e = 6.250 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f           = -1.373 cm < max f=1.333 cm ?"}},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(joist2, std::string(c.x) + "\r10\r4\r20\r10\r"));
        EXPECT_EQ(session.rows(14, 23), c.rows) << "x = " << c.x;
    }
}

// A zero span is the first divisor of all; a zero section the divisor of
// the shear stresses.
TEST(Joist2DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    expectRunErrorsBelow(joist2, {
                                     {"2\r10\r0\r20\r10\r", "b= 10", 200},
                                     {"2\r0\r0\r20\r10\r", "b= 10", 207},  // no load and no span: 0/0
                                     {"2\r10\r4\r0\r10\r", "b= 10", 200},
                                     {"2\r10\r4\r20\r0\r", "b= 0", 200},
                                 });
}

}  // namespace

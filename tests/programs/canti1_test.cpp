// The cantilever arm Canti1 beyond its worked example (that is checked in
// worked_examples_test.cpp): its menus, edge inputs and faults.
#include <gtest/gtest.h>

#include "canti1.h"
#include "memory_program_session.h"
#include "program_checks.h"
#include "worked_examples.h"

namespace {

// The worked example (tests/support/worked_examples.cpp).
const WorkedExample& workedCase = workedExample("Canti1", "2;2;20;10");
const std::string example = typedKeys(workedCase);

TEST(Canti1, MenusStandAtRows23And24) {
    ProgramSession session;
    EXPECT_TRUE(session.runsUntilItWaits(canti1, example + "\r2\r"));
    EXPECT_EQ(session.rows(22, 25),
              (std::vector<std::string>{"", "   (1) Daten in Datei speichern ? (2) Weiter ? 2",
                                        "   (1) Weitere Eingabe ? (2) Beenden ?", ""}));
}

TEST(Canti1, EdgeInputs) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             // no length: the moment is a negative zero and is written as 0
             Case{"0\r2\r20\r10\r",
                  {"   Querschnittsfläche A = 200.000 cm²", "   Gesamte q-Last     q = 2.120 kN/m",
                   "   Auflagerkraft      B =  0.00 kN", "   max M                = 0.000 kNm",
                   "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = 0.000 cm³ ?",
                   "   vorh Iy           Iy = 6666.667 cm^4",
                   "   vorh T             T = 0.000 kN/m² < zul T = 900 kN/m² ?",
                   "   Sigma                = 0.000 N/cm² < zul Sigma = 1000 N/cm² ?",
                   "   Durchbiegung       f = 0.000 cm < max f = l/150 = 0.000 cm ?"}},
             // an uplift larger than the self-weight turns every sign
             Case{"2\r-2\r20\r10\r",
                  {"   Querschnittsfläche A = 200.000 cm²", "   Gesamte q-Last     q = -1.880 kN/m",
                   "   Auflagerkraft      B = -3.76 kN", "   max M                = 3.760 kNm",
                   "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = -376.000 cm³ ?",
                   "   vorh Iy           Iy = 6666.667 cm^4",
                   "   vorh T             T = -282.000 kN/m² < zul T = 900 kN/m² ?",
                   "   Sigma                = -564.000 N/cm² < zul Sigma = 1000 N/cm² ?",
                   "   Durchbiegung       f = -0.564 cm < max f = l/150 = 1.333 cm ?"}},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(canti1, c.typed));
        EXPECT_EQ(session.rows(13, 21), c.rows) << c.typed;
    }
}

// A zero side makes the area zero, and the shear stress divides by it; with
// no length the support force is 0 as well, which makes it 0/0.
TEST(Canti1DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    expectRunErrorsBelow(canti1, {
                                     {"2\r2\r0\r10\r", "b= 10", 200},
                                     {"2\r2\r20\r0\r", "b= 0", 200},
                                     {"0\r2\r0\r10\r", "b= 10", 207},
                                 });
}

}  // namespace

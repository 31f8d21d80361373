// The rectangular section Rectsec beyond its worked example (that is
// checked in worked_examples_test.cpp): edge inputs and the results beyond
// the double range.
#include <gtest/gtest.h>

#include "memory_program_session.h"
#include "program_checks.h"
#include "rectsec.h"

namespace {

struct Values {
    const char* typed;
    const char* rows[8];
};

TEST(Rectsec, EdgeInputs) {
    for (const Values& c : {
             // h = 0: everything but iz is zero, and nothing faults
             Values{"0\r10\r6\r",
                    {"A  =   0.000 cm²", "G  =   0.000 N/m", "Wy =   0.000 cm³", "Iy =   0.000 cm^4",
                     "Wz =   0.000 cm³", "Iz =   0.000 cm^4", "iz =   2.890 cm", "iy =   0.000 cm"}},
             // a square section: the same values for both axes
             Values{"12\r12\r6\r",
                    {"A  = 144.000 cm²", "G  =  86.400 N/m", "Wy = 288.000 cm³", "Iy = 1728.000 cm^4",
                     "Wz = 288.000 cm³", "Iz = 1728.000 cm^4", "iz =   3.468 cm", "iy =   3.468 cm"}},
             // negative inputs give negative results, with a decimal comma
             Values{"-2,5\r4\r6\r",
                    {"A  = -10.000 cm²", "G  =  -6.000 N/m", "Wy =   4.167 cm³", "Iy =  -5.208 cm^4",
                     "Wz =  -6.667 cm³", "Iz = -13.333 cm^4", "iz =   1.156 cm", "iy =  -0.722 cm"}},
         }) {
        ProgramSession session;
        session.run(rectsec, std::string(c.typed) + "\r2\r2\r");
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(cp850::toUtf8(session.row(12 + i)), "   " + std::string(c.rows[i])) << c.typed;
    }
}

TEST(RectsecDeathTest, AResultBeyondTheDoubleRangeIsRunError205) {
    expectRunErrorsBelow(rectsec, {{"1e103\r10\r6\r", "= 6", 205}});
}

// No further prompt may come: the typed value itself is out of range, also
// where its exponent is beyond any number.
TEST(RectsecDeathTest, AnInputBeyondTheDoubleRangeIsRunError205AtItsPrompt) {
    expectRunErrorsBelow(
        rectsec,
        {{"1e400\r", "h= 1e400", 205}, {"1e40000\r", "h= 1e40000", 205}, {"3e65536\r", "h= 3e65536", 205}});
}

}  // namespace

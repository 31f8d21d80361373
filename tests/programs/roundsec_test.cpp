// The round section Roundsec: its worked examples in two passes with the
// report of the first, edge inputs and a result beyond the double range.
#include <gtest/gtest.h>

#include "memory_program_session.h"
#include "program_checks.h"
#include "roundsec.h"
#include "worked_examples.h"

namespace {

// The worked examples (tests/support/worked_examples.cpp): d = 20 and d = 10.
const WorkedExample& d20 = workedExample("Roundsec", "20;6");
const WorkedExample& d10 = workedExample("Roundsec", "10 6");

std::vector<std::string> resultRows(const ProgramSession& session) {
    std::vector<std::string> rows;
    for (int y = 11; y <= 18; ++y) rows.push_back(cp850::toUtf8(session.row(y)));
    return rows;
}

// Rows 11 to 18 of the example's screen.
std::vector<std::string> resultRowsOf(const WorkedExample& example) {
    std::vector<std::string> rows;
    for (int y = 11; y <= 18; ++y) rows.push_back(example.screen.contains(y) ? example.screen.at(y) : "");
    return rows;
}

TEST(Roundsec, WorkedExamplesOnScreenAndInTheReport) {
    ProgramSession session;
    // d = 20 with its report, then a second pass with d = 10.
    EXPECT_TRUE(session.runsUntilItWaits(roundsec, typedKeys(d20) + "\r1\rTEIL2\r1\r" + typedKeys(d10)));

    EXPECT_EQ(cp850::toUtf8(session.report("TEIL2.dat")), reportOf(d20));
    expectScreen(session, d10.screen, d10.cursor);  // the cursor right behind "150"
}

TEST(Roundsec, EdgeInputs) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             Case{"20\r6\r", resultRowsOf(d20)},
             Case{"0\r6\r",
                  {"   U = 0.000 cm", "   A = 0.000 cm²", "   G = 0.000 N/m", "   I = 0.000 cm^4",
                   "   W = 0.000 cm³", "   i = 0.000 cm", "", "   max Sk = 0.000 m für max Lambda = 150"}},
             // a negative diameter: negative U, W, i and max Sk
             Case{"-4\r6\r",
                  {"   U = -12.566 cm", "   A = 12.566 cm²", "   G = 7.540 N/m", "   I = 12.566 cm^4",
                   "   W = -6.283 cm³", "   i = -1.000 cm", "", "   max Sk = -1.500 m für max Lambda = 150"}},
         }) {
        ProgramSession session;
        session.run(roundsec, std::string(c.typed) + "\r2\r2\r");
        EXPECT_EQ(resultRows(session), c.rows) << c.typed;
    }
}

TEST(RoundsecDeathTest, ASecondMomentBeyondTheDoubleRangeIsRunError205) {
    expectRunErrorsBelow(roundsec, {{"3e77\r6\r", "= 6", 205}});
}

}  // namespace

// Rafter1 at the console: a pitch outside the table, a mistyped width, a
// result saved to a report, and a second pass, typed as a person would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

constexpr std::string_view title = "   Einfeldsparren";
const std::vector<std::string> prompts = {
    "   Dacheindeckung [0,55]   [kN/m²] g1= ", "   Konstruktion   [0,20]   [kN/m²] g2= ",
    "   Unterdecke     [0,20]   [kN/m²] g3= ", "   Dachneigung in °                  = ",
    "   Grundmaß                     [m] l= ", "   Sparrenabstand              [cm] e= ",
    "   Querschnitts-Höhe           [cm] h= ", "   Querschnitts-Breite         [cm] b= ",
};
constexpr std::string_view rejection = "   Bitte nur ganze Gradzahlen eingeben !";

class Rafter1Session : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Rafter1"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 7, prompts[0]));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the eight values at rows 7 to 14, each once its prompt waits.
    void enterRafter(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(waitsBehind(term, 7 + static_cast<int>(i), prompts[i]));
            term.type(values[i] + "\r");
        }
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked example (tests/support/worked_examples.cpp), saved.
const WorkedExample& at35Degrees = workedExample("Rafter1", "0,55;0.2;0.2;35;4;80;20;10");

TEST_F(Rafter1Session, RejectedPitchThenASavedResultAndASecondPass) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);

    ASSERT_NO_FATAL_FAILURE(enterRafter({"0,55", "0.2", "0.2", "91", "4", "80", "20", "10"}));
    ASSERT_TRUE(waitsAt(term, 17, "", 1)) << term.screenDump();
    EXPECT_EQ(term.row(16), rejection);
    for (int r : {17, 18, 21, 24}) EXPECT_EQ(term.row(r), "") << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 7, prompts[0]));
    EXPECT_EQ(term.row(4), title);
    for (int r : {8, 10, 14, 16}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    // The width is mistyped first and corrected behind the message.
    std::vector<std::string> values = typedValues(at35Degrees);
    const std::string width = values.back();
    values.back() = "1O";
    ASSERT_NO_FATAL_FAILURE(enterRafter(values));
    ASSERT_TRUE(waitsBehind(term, 15, retryMessage));
    term.type(width + "\r");

    // No wait: the save menu follows the results at once.
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu)) << term.screenDump();
    EXPECT_EQ(term.row(15), std::string(retryMessage) + width);
    EXPECT_EQ(term.row(16), "");
    // The rows below the corrected width, up to the save menu.
    for (int r = 17; r <= 21; ++r) EXPECT_EQ(term.row(r), at35Degrees.screen.at(r)) << "row " << r;

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. RAFTER1) :"));
    EXPECT_EQ(term.row(4), title);
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("dach\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"dach.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/dach.dat", at35Degrees, banner));

    // A steeper roof with less snow (ks = 0.62 at 45 degrees), not saved.
    term.type("1\r");
    ASSERT_NO_FATAL_FAILURE(enterRafter({"0.55", "0.2", "0.2", "45", "5", "70", "22", "12"}));
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu)) << term.screenDump();
    EXPECT_EQ(term.row(15), "");
    EXPECT_EQ(term.row(17), "   Sigma                           = 521.678 N/cm² < 1000 N/cm² ?");
    EXPECT_EQ(term.row(18), "   Tau                             = 19.302 N/cm² < zulTau= 49.909 N/cm² ?");
    EXPECT_EQ(term.row(19), "   Auflagerpressung         erf. e = 5.25 cm > vrh. e= 4.95 cm ?");
    EXPECT_EQ(term.row(20), "   Durchbiegung           max. f e = 2.47 cm < zul. f= 3.54 cm ?");
    EXPECT_EQ(term.row(21), "   Abheben                  F trag = -2.20 kN/cm² < 0 ?");

    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"dach.dat"});
}

}  // namespace

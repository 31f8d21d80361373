// Roundsec at the console: typed as a person would, checked on the screen, in
// the report file and by how the program leaves the terminal.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

constexpr std::string_view title = "   Statische Werte von Rundquerschnitten";
constexpr std::string_view diameterPrompt = "   Durchmesser    [cm] d= ";
constexpr std::string_view gammaPrompt = "   Gamma       [kN/m³] ý= ";

class RoundsecSession : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Roundsec"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the example's two values, each waiting for its prompt first.
    void enterSection(const WorkedExample& example) {
        const std::vector<std::string> values = typedValues(example);
        ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
        term.type(values.at(0) + "\r");
        ASSERT_TRUE(waitsBehind(term, 9, gammaPrompt));
        term.type(values.at(1) + "\r");
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked examples (tests/support/worked_examples.cpp).
const WorkedExample& d20 = workedExample("Roundsec", "20;6");
const WorkedExample& d10 = workedExample("Roundsec", "10 6");

// The worked example d=20 is saved; the repeat menu then starts a second pass
// on a cleared screen with d=10, which is not saved.
TEST_F(RoundsecSession, WorkedExamplesOfTwoPassesAndTheReportOfTheFirst) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);
    EXPECT_EQ(term.row(6), "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³");

    ASSERT_NO_FATAL_FAILURE(enterSection(d20));
    ASSERT_TRUE(waitsBehind(term, 18, d20.screen.at(18)));
    for (const auto& [r, text] : d20.screen) EXPECT_EQ(term.row(r), text) << "row " << r;
    EXPECT_EQ(term.row(17), "");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. TEIL2) :"));
    EXPECT_TRUE(bannerAtColumn4(term.row(2)));
    EXPECT_EQ(term.row(4), title);
    EXPECT_EQ(term.row(7), overwriteNote);
    for (int r : {8, 11, 18, 22}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    term.type("TEIL2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"TEIL2.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/TEIL2.dat", d20, banner));

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
    EXPECT_EQ(term.row(4), title);
    for (int r : {9, 11, 18, 22, 24}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    ASSERT_NO_FATAL_FAILURE(enterSection(d10));
    ASSERT_TRUE(waitsBehind(term, 18, d10.screen.at(18)));
    for (const auto& [r, text] : d10.screen) EXPECT_EQ(term.row(r), text) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    // Declining to save the second pass left the first report alone.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"TEIL2.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/TEIL2.dat", d20, banner));
}

TEST_F(RoundsecSession, CtrlCAtTheRepeatMenuEndsWithRunError306AndRestoresTheTerminal) {
    ASSERT_NO_FATAL_FAILURE(enterSection(d20));
    ASSERT_TRUE(waitsBehind(term, 18, d20.screen.at(18)));
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("\x03");

    EXPECT_EQ(term.waitForExit(), 4) << term.screenDump();
    const std::regex runError(R"(   \(1\) Weitere Eingabe \? \(2\) Beenden \? RunError #306 at [0-9A-F]{8})");
    EXPECT_TRUE(std::regex_match(term.row(24), runError)) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{});
}

}  // namespace

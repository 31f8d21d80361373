// Compo1 at the console: both introduction screens, a refused connector, a
// saved result and a second pass with bolts, typed as a person would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

// Plays one long dialogue with Compo1 in a terminal session and compares the screen rows, the
// saved file and the exit code along the way. The fixture starts the program in a temporary
// directory; the test then alternates between waiting for a prompt and typing the answer, so each
// step relies on the screen the one before it left. Inputs and expected result rows come from two
// worked examples, one with connectors that is saved and one with bolts that is not.
constexpr std::string_view question = "   (1) Bolzen- oder (2) Dübelverbindung ? ";

// A fatal failure in SetUp keeps the test body from running, so the test may rely on the first
// introduction screen being up.
class Compo1Session : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Compo1"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 13, "   Berechnet wird die zulässige q-Last ! "));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the five values, each waiting for its prompt first.
    void enterValues(const std::vector<std::string_view>& prompts, const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            // The prompts stand on consecutive rows, the first on row 6 and the fifth on row 10. A
            // failed ASSERT leaves only this helper, which is why callers wrap it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(waitsBehind(term, 6 + static_cast<int>(i), prompts[i]));
            term.type(values[i] + "\r");
        }
    }

    // Members are destroyed in reverse order, so the directory has to be declared before the
    // session that works in it.
    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

const std::vector<std::string_view> boltPrompts = {
    "   Querschnitt eines Holzes [cm]  h= ", "                            [cm]  b= ",
    "   Stützweite               [m]   l= ", "   Bolzendurchmesser        [cm]  d= ",
    "   Bolzenabstand            [cm]  e= ",
};
// Same order as the bolt prompts, but the diameter is asked in mm here and in cm there: 65 against
// 1.6.
const std::vector<std::string_view> connectorPrompts = {
    "   Querschnitt eines Holzes               [cm]  h= ",
    "                                          [cm]  b= ",
    "   Stützweite                              [m]  l= ",
    "   Dübeldurchmesser {50, 65, 85, 95, 115} [mm]  d= ",
    "   Dübelabstand                           [cm]  e= ",
};

// The worked examples (tests/support/worked_examples.cpp): their first value
// answers the question, the five others the screen it opens.
const WorkedExample& connectors = workedExample("Compo1", "2;10;10;4;65;20");
const WorkedExample& bolts = workedExample("Compo1", "1;10;10;4;1.6;10");

// Needs an example with at least one value. For the connectors it drops the leading 2 and leaves
// 10, 10, 4, 65 and 20.
std::vector<std::string> valuesAfterTheQuestion(const WorkedExample& example) {
    const std::vector<std::string> values = typedValues(example);
    return {values.begin() + 1, values.end()};
}

TEST_F(Compo1Session, RefusedConnectorThenSavedResultThenBolts) {
    // Kept because the second screen must repeat it and the saved report is checked against it.
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), "   Berechnung und Bemessung eines mehrteiligen nachgiebig");
    EXPECT_EQ(term.row(5), "   verbundenen Biegeträgers aus Nadelholz");
    EXPECT_EQ(term.row(11), "   Die Fehlflächen werden vernachlässigt !");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 18, "          ----|----    -                      "));
    EXPECT_EQ(term.row(2), banner);
    EXPECT_EQ(term.row(4), "            - b -");
    EXPECT_EQ(term.row(10), "         │----|----│   Bolzen mit d= x cm");
    EXPECT_EQ(term.row(12), "         │    |    │   Dübel Typ D (GEKA)");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 4, question));
    term.type(typedValues(connectors).front() + "\r");
    ASSERT_TRUE(rowBecomes(term, 4, "   Dübelverbindung Typ D [GEKA]"));
    // 64,9 is typed with a decimal comma and reported as 64.90. It is not one of the five
    // diameters in the prompt, and the refusal comes only after the fifth value has been entered.
    ASSERT_NO_FATAL_FAILURE(enterValues(connectorPrompts, {"10", "10", "4", "64,9", "20"}));
    ASSERT_TRUE(rowBecomes(term, 14, "   Dübeldurchmesser = 64.90 mm gibt es nicht !"));
    EXPECT_EQ(term.cursor(), (std::pair{1, 15}));

    // Enter brings the connector screen back empty; the question is not asked again.
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 6, connectorPrompts[0]));
    EXPECT_EQ(term.row(4), "   Dübelverbindung Typ D [GEKA]");
    // Rows 7 and 9 held prompts of the refused attempt and row 14 its message. They can be checked
    // now because the program is still waiting at row 6.
    for (int r : {7, 9, 14}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    ASSERT_NO_FATAL_FAILURE(enterValues(connectorPrompts, valuesAfterTheQuestion(connectors)));

    // Once the cursor waits behind row 16 the results are up, so the loop below can compare the
    // rows without waiting for each.
    ASSERT_TRUE(waitsBehind(term, 16, connectors.screen.at(16)));
    for (const auto& [r, text] : connectors.screen) EXPECT_EQ(term.row(r), text) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 20, saveMenu));
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. COMPO1) :"));
    EXPECT_EQ(term.row(4), "   Berechnung und Bemessung eines mehrteiligen nachgiebig");
    EXPECT_EQ(term.row(5), "   verbundenen Biegeträgers aus Nadelholz");
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("traeger\r");
    // The repeat menu appears after the name has been dealt with, so the directory is read only
    // from here on. The name was typed without an extension; the file on disk has .dat.
    ASSERT_TRUE(waitsBehind(term, 22, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"traeger.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/traeger.dat", connectors, banner));

    // The second pass starts at the question, without the introduction.
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 4, question));
    for (int r : {5, 9, 13, 22}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    term.type(typedValues(bolts).front() + "\r");
    ASSERT_TRUE(rowBecomes(term, 4, "   Bolzenverbindung"));
    ASSERT_NO_FATAL_FAILURE(enterValues(boltPrompts, valuesAfterTheQuestion(bolts)));
    ASSERT_TRUE(waitsBehind(term, 16, bolts.screen.at(16)));
    for (const auto& [r, text] : bolts.screen) EXPECT_EQ(term.row(r), text) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 20, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 22, repeatMenu));
    // The answer stays visible on row 20, since declining to save goes on to the repeat menu
    // without clearing the screen.
    EXPECT_EQ(term.row(20), std::string(saveMenu) + "2");
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    EXPECT_TRUE(terminalRestored(term));
    // Still only the first pass's file: answering 2 at the save menu wrote nothing.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"traeger.dat"});
}

}  // namespace

// Colum3 at the console: the sketch shown once, a mistyped load, a rejected
// slenderness, a pass to the results that is saved, and a second pass that
// starts at the input screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rows.h"
#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

constexpr std::string_view prompts[] = {
    "   Höhe der Stütze  [m]    H = ", "   Breite           [cm]   h = ", "   Dicke            [cm]   b = ",
    "   V-Last           [kN]   V = ", "   H-Last           [kN/m] q = ",
};

class Colum3Session : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Colum3"), dir.path());
        ASSERT_TRUE(waitsAt(term, 22, "                      - h -", 59));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the five values, each when its prompt waits on rows 4 to 8.
    void enterColumn(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(waitsBehind(term, 4 + static_cast<int>(i), prompts[i]));
            term.type(values[i] + "\r");
        }
    }

    void expectInputScreenOnly() {
        EXPECT_TRUE(bannerAtColumn4(term.row(2)));
        for (int r : {3, 9, 10, 11, 14, 15, 20, 22, 24, 25})
            EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked examples (tests/support/worked_examples.cpp): q = 2 saved,
// q = -2 the same results.
const WorkedExample& fromTheRight = workedExample("Colum3", "3;20;12;50;2");
const WorkedExample& fromTheLeft = workedExample("Colum3", "3 20 12 50 -2");

TEST_F(Colum3Session, SketchRejectionSavedPassAndASecondPass) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), "   Pendel-Stütze mit mittiger V-Last und seitlicher q-Last.");
    EXPECT_EQ(term.row(5), "   Eigengewicht wird berücksichtigt !");
    EXPECT_EQ(term.row(11), "              │         |          │                 => │");
    EXPECT_EQ(term.row(14), "   q =>   Y---│--------------------│---Y   b       q => │");

    term.type("\r");
    ASSERT_NO_FATAL_FAILURE(enterColumn({"5", "20", "8", "50"}));
    expectInputScreenOnly();

    // A mistyped load is asked again on the row below; then the z slenderness
    // 216.3 is rejected.
    ASSERT_TRUE(waitsBehind(term, 8, prompts[4]));
    term.type("2x\r");
    ASSERT_TRUE(waitsBehind(term, 9, retryMessage));
    term.type("2\r");
    ASSERT_TRUE(
        rowBecomes(term, 14, "   Lambda : 216.00 > 150 => Nicht zulässig für einteilige Druckstäbe !"));
    ASSERT_TRUE(waitsAt(term, 15, "", 1));
    EXPECT_EQ(term.row(9), std::string(retryMessage) + "2");

    // Enter: every value is asked again on a cleared input screen, no sketch.
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 4, prompts[0]));
    expectInputScreenOnly();
    ASSERT_NO_FATAL_FAILURE(enterColumn(typedValues(fromTheRight)));
    ASSERT_TRUE(rowBecomes(term, 23, fromTheRight.screen.at(23)));
    ASSERT_TRUE(waitsAt(term, 24, "", 1));
    for (const auto& [r, text] : fromTheRight.screen) EXPECT_EQ(term.row(r), text) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu));
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. Colum3) :"));
    EXPECT_EQ(term.row(4), "   Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz");
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("stuetze\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"stuetze.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/stuetze.dat", fromTheRight, banner));

    // The second pass: the lateral load from the other side gives the same
    // results; nothing is saved this time.
    term.type("1\r");
    ASSERT_NO_FATAL_FAILURE(enterColumn(typedValues(fromTheLeft)));
    ASSERT_TRUE(rowBecomes(term, 23, fromTheLeft.screen.at(23)));
    for (const auto& [r, text] : fromTheLeft.screen) EXPECT_EQ(term.row(r), text) << "row " << r;
    EXPECT_EQ(term.row(10), "");
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"stuetze.dat"});
}

}  // namespace

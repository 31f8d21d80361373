// Rectsec at the console: typed as a person would, checked on the screen, in
// the report file and by how the program leaves the terminal.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

constexpr std::string_view title = "   Statische Werte von Rechteckquerschnitten";
constexpr std::string_view heightPrompt = "   Höhe       [cm] h= ";
constexpr std::string_view widthPrompt = "   Breite     [cm] b= ";
constexpr std::string_view gammaPrompt = "   Gamma   [kN/m³] ý= ";
constexpr std::string_view prompts[] = {heightPrompt, widthPrompt, gammaPrompt};

class RectsecSession : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Rectsec"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the three values, each waiting for its prompt first.
    void enterSection(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(waitsBehind(term, 8 + static_cast<int>(i), prompts[i]));
            term.type(values[i] + "\r");
        }
    }

    // Waits for the save dialog, checks it and types the file name.
    void saveUnder(std::string_view name) {
        ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. TEIL1) :"));
        EXPECT_TRUE(bannerAtColumn4(term.row(2)));
        EXPECT_EQ(term.row(4), title);
        EXPECT_EQ(term.row(7), overwriteNote);
        for (int r : {8, 10, 12, 19, 22}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
        term.type(std::string(name) + "\r");
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked example (tests/support/worked_examples.cpp): h=20, b=10, Gamma=6.
const WorkedExample& h20b10 = workedExample("Rectsec", "20;10;6");

// The worked example, with the Gamma first mistyped and then given with a
// decimal comma; "x" at the save menu saves too.
TEST_F(RectsecSession, WorkedExampleWithRetriedInputIsShownAndSaved) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);
    EXPECT_EQ(term.row(6), "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³");

    const std::vector<std::string> values = typedValues(h20b10);
    term.type(values[0] + "\r");
    ASSERT_TRUE(waitsBehind(term, 9, widthPrompt));
    EXPECT_EQ(term.row(8), h20b10.screen.at(8));
    term.type(values[1] + "\r");
    ASSERT_TRUE(waitsBehind(term, 10, gammaPrompt));

    term.type("2x\r");
    ASSERT_TRUE(waitsBehind(term, 11, retryMessage));
    EXPECT_EQ(term.row(10), "   Gamma   [kN/m³] ý= 2x");
    term.type("6,0");
    ASSERT_TRUE(waitsBehind(term, 11, std::string(retryMessage) + "6,0"));
    term.type("\r");

    // The results below the retried Gamma.
    ASSERT_TRUE(waitsBehind(term, 19, h20b10.screen.at(19)));
    for (int r = 12; r <= 18; ++r) EXPECT_EQ(term.row(r), h20b10.screen.at(r)) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("x\r");
    ASSERT_NO_FATAL_FAILURE(saveUnder("TEIL1"));
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"TEIL1.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/TEIL1.dat", h20b10, banner));

    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
}

// Answer 2 saves nothing; the repeat menu starts a clean second pass, whose
// results (the section turned on its side) go to a 12-byte name that has no
// room left for ".dat".
TEST_F(RectsecSession, SecondPassAfterSkippedSaveIsStoredUnderTwelveByteName) {
    const std::string banner = term.row(2);
    ASSERT_NO_FATAL_FAILURE(enterSection(typedValues(h20b10)));
    ASSERT_TRUE(waitsBehind(term, 19, h20b10.screen.at(19)));
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{});

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    EXPECT_EQ(term.row(4), title);
    for (int r : {9, 10, 12, 19, 22, 24}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    ASSERT_NO_FATAL_FAILURE(enterSection({"10", "20", "5"}));
    ASSERT_TRUE(waitsBehind(term, 19, "   iy =   2.890 cm"));
    EXPECT_EQ(term.row(12), "   A  = 200.000 cm²");
    EXPECT_EQ(term.row(13), "   G  = 100.000 N/m");
    EXPECT_EQ(term.row(14), "   Wy = 333.333 cm³");
    EXPECT_EQ(term.row(15), "   Iy = 1666.667 cm^4");
    EXPECT_EQ(term.row(16), "   Wz = 666.667 cm³");
    EXPECT_EQ(term.row(17), "   Iz = 6666.667 cm^4");
    EXPECT_EQ(term.row(18), "   iz =   5.780 cm");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("1\r");
    ASSERT_NO_FATAL_FAILURE(saveUnder("abcdefghijkl"));
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"abcdefghijkl"});

    // The worked example's report with the turned section's values.
    WorkedExample turned = h20b10;
    turned.report[5] = "  Höhe         h= 10.00 cm";
    turned.report[6] = "  Breite       b= 20.00 cm";
    turned.report[7] = "  Gamma         =  5.00 kN/m³";
    turned.report[14] = "  G             = 100.000 N/m";
    turned.report[15] = "  Wy            = 333.333 cm³";
    turned.report[16] = "  Iy            = 1666.667 cm^4";
    turned.report[17] = "  Wz            = 666.667 cm³";
    turned.report[18] = "  Iz            = 6666.667 cm^4";
    turned.report[19] = "  iz            =   5.780 cm";
    turned.report[20] = "  iy            =   2.890 cm";
    EXPECT_TRUE(reportMatches(dir.path() + "/abcdefghijkl", turned, banner));

    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
}

// A window made smaller shows what fits; made larger again, the whole screen
// comes back and the dialog goes on where it was.
TEST_F(RectsecSession, ResizingTheWindowRedrawsTheScreen) {
    term.type("20\r");
    ASSERT_TRUE(waitsBehind(term, 9, widthPrompt));
    const std::string banner = term.row(2);

    term.resize(50, 20);
    ASSERT_TRUE(rowBecomes(term, 8, "   Höhe       [cm] h= 20"));
    EXPECT_EQ(term.row(6), "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0");

    term.resize(80, 25);
    ASSERT_TRUE(rowBecomes(term, 6, "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"));
    EXPECT_EQ(term.row(2), banner);
    ASSERT_TRUE(waitsBehind(term, 9, widthPrompt));
    term.type("10\r");
    ASSERT_TRUE(waitsBehind(term, 10, gammaPrompt));
}

TEST_F(RectsecSession, CtrlCAtAPromptEndsWithRunError306AndRestoresTheTerminal) {
    term.type("20\r");
    ASSERT_TRUE(waitsBehind(term, 9, widthPrompt));
    term.type("\x03");

    EXPECT_EQ(term.waitForExit(), 4) << term.screenDump();
    const std::regex runError(R"(   Breite     \[cm\] b= RunError #306 at [0-9A-F]{8})");
    EXPECT_TRUE(std::regex_match(term.row(9), runError)) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{});
}

}  // namespace

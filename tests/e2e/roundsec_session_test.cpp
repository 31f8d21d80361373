// Roundsec at the console: typed as a person would, checked on the screen, in
// the report file and by how the program leaves the terminal.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"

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

    // Types both values, each waiting for its prompt first.
    void enterSection(std::string_view d, std::string_view gamma) {
        ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
        term.type(std::string(d) + "\r");
        ASSERT_TRUE(waitsBehind(term, 9, gammaPrompt));
        term.type(std::string(gamma) + "\r");
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked example d=20 is saved; the repeat menu then starts a second pass
// on a cleared screen with d=10, which is not saved.
TEST_F(RoundsecSession, WorkedExamplesOfTwoPassesAndTheReportOfTheFirst) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);
    EXPECT_EQ(term.row(6), "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³");

    ASSERT_NO_FATAL_FAILURE(enterSection("20", "6"));
    ASSERT_TRUE(waitsBehind(term, 18, "   max Sk = 7.500 m für max Lambda = 150"));
    EXPECT_EQ(term.row(8), "   Durchmesser    [cm] d= 20");
    EXPECT_EQ(term.row(9), "   Gamma       [kN/m³] ý= 6");
    EXPECT_EQ(term.row(11), "   U = 62.832 cm");
    EXPECT_EQ(term.row(12), "   A = 314.159 cm²");
    EXPECT_EQ(term.row(13), "   G = 188.495 N/m");
    EXPECT_EQ(term.row(14), "   I = 7853.975 cm^4");
    EXPECT_EQ(term.row(15), "   W = 785.397 cm³");
    EXPECT_EQ(term.row(16), "   i = 5.000 cm");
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
    const std::vector<std::string> report = {
        " ",
        "  (credits line)",
        "  Statische Werte von Rundquerschnitten",
        " ",
        " ",
        "  Eingabedaten: ",
        " ",
        "  Durchmesser   d= 20.00 cm",
        "  Gamma          =  6.00 kN/m³",
        " ",
        " ",
        " ",
        "  Berechnete Werte: ",
        " ",
        "  U             =  62.832 cm",
        "  A             = 314.159 cm²",
        "  G             = 188.495 N/m",
        "  I             = 7853.975 cm^4",
        "  W             = 785.397 cm³",
        "  i             =   5.000 cm",
        " ",
        "  max Sk = 7.500 m für Lambda = 150",
        " ",
    };
    EXPECT_TRUE(reportMatches(dir.path() + "/TEIL2.dat", report, banner));

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
    EXPECT_EQ(term.row(4), title);
    for (int r : {9, 11, 18, 22, 24}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    ASSERT_NO_FATAL_FAILURE(enterSection("10", "6"));
    ASSERT_TRUE(waitsBehind(term, 18, "   max Sk = 3.750 m für max Lambda = 150"));
    EXPECT_EQ(term.row(11), "   U = 31.416 cm");
    EXPECT_EQ(term.row(12), "   A = 78.540 cm²");
    EXPECT_EQ(term.row(13), "   G = 47.124 N/m");
    EXPECT_EQ(term.row(14), "   I = 490.873 cm^4");
    EXPECT_EQ(term.row(15), "   W = 98.175 cm³");
    EXPECT_EQ(term.row(16), "   i = 2.500 cm");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    // Declining to save the second pass left the first report alone.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"TEIL2.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/TEIL2.dat", report, banner));
}

TEST_F(RoundsecSession, CtrlCAtTheRepeatMenuEndsWithRunError306AndRestoresTheTerminal) {
    ASSERT_NO_FATAL_FAILURE(enterSection("20", "6"));
    ASSERT_TRUE(waitsBehind(term, 18, "   max Sk = 7.500 m für max Lambda = 150"));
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

// Notch3 at the console: a double step joint typed as a person would,
// checked on the screen and in the report, and an angle out of range ending
// the program.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"
#include "worked_examples.h"

namespace {

constexpr std::string_view title = "   Doppelter-Versatz für Winkel von 5° - 60° !";
constexpr std::string_view heightPrompt = "   Höhe der Strebe                      [cm] h= ";
constexpr std::string_view widthPrompt = "   Breite der Strebe und Anschlußstab   [cm] b= ";
constexpr std::string_view memberPrompt = "   Höhe Anschlußstab                    [cm] h= ";
constexpr std::string_view anglePrompt = "   Anschlußwinkel                        [°]  = ";
constexpr std::string_view prompts[] = {heightPrompt, widthPrompt, memberPrompt, anglePrompt};

class NotchSession : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Notch3"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the four values, each waiting for its prompt first.
    void enterJoint(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(waitsBehind(term, 8 + static_cast<int>(i), prompts[i]));
            term.type(values[i] + "\r");
        }
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The worked examples (tests/support/worked_examples.cpp): h = 14, b = 10,
// hA = 16, α = 30 saved; h = 12, b = 10, hA = 12, α = 60 the second pass.
const WorkedExample& at30Degrees = workedExample("Notch3", "14;10;16;30");
const WorkedExample& at60Degrees = workedExample("Notch3", "12;10;12;60");

// The worked example with a mistyped angle, straight on to the save menu
// (no Enter to wait for), saved; a second pass at 60° on a cleared screen is
// not saved. The repeat menu on the bottom row scrolls the screen at each
// answer.
TEST_F(NotchSession, WorkedExampleSavedThenASecondPass) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);

    std::vector<std::string> values = typedValues(at30Degrees);
    const std::string angle = values.back();
    values.back() = "3O";
    ASSERT_NO_FATAL_FAILURE(enterJoint(values));
    ASSERT_TRUE(waitsBehind(term, 12, retryMessage));
    EXPECT_EQ(term.row(11), std::string(anglePrompt) + "3O");
    term.type(angle + "\r");
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu)) << "the save menu follows the results at once";

    for (const auto& [r, text] : at30Degrees.resultRows) EXPECT_EQ(term.row(r), text) << "row " << r;
    EXPECT_EQ(term.row(21), "   Für lv1 sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.");
    EXPECT_EQ(term.row(22), "   Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.");

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. STREBE1) :"));
    EXPECT_EQ(term.row(4), "   Doppelter-Versatz - für Winkel von 5° bis 60° !");
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("strebe\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    EXPECT_EQ(term.row(9), "   Dateiname (z.B. STREBE1) :strebe");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"strebe.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/strebe.dat", at30Degrees, banner));

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    EXPECT_EQ(term.row(4), title);
    for (int r : {9, 11, 14, 19, 24, 25}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    ASSERT_NO_FATAL_FAILURE(enterJoint(typedValues(at60Degrees)));
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu));
    for (const auto& [r, text] : at60Degrees.resultRows) EXPECT_EQ(term.row(r), text) << "row " << r;
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    term.type("2\r");

    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    // The last screen stays, moved up one row by the Enter on the bottom row.
    EXPECT_EQ(term.row(23), std::string(saveMenu) + "2");
    EXPECT_EQ(term.row(24), std::string(repeatMenu) + "2");
    EXPECT_EQ(term.row(18), at60Degrees.resultRows.at(19));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"strebe.dat"});
}

// 61° is not in the tables: the message below the input, Enter, and the
// program ends normally without a result or a menu.
TEST_F(NotchSession, AnAngleOutOfRangeEndsTheProgramAfterEnter) {
    ASSERT_NO_FATAL_FAILURE(enterJoint({"14", "10", "16", "61"}));
    const std::string message = "   Winkel liegt nicht zwischen 5° und 60° Grad !";
    ASSERT_TRUE(term.waitUntil([&] {
        return term.row(16) == message && term.cursor() == std::pair{1, 17};
    })) << term.screenDump();
    EXPECT_TRUE(term.running()) << "the program ends only after Enter";

    term.type("\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(term.row(11), std::string(anglePrompt) + "61");
    EXPECT_EQ(term.row(16), message);
    for (int r = 17; r <= 25; ++r) EXPECT_EQ(term.row(r), "") << "row " << r;
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{});
}

}  // namespace

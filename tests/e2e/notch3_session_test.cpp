// Notch3 at the console: a double step joint typed as a person would,
// checked on the screen and in the report, and an angle out of range ending
// the program.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"

namespace {

constexpr std::string_view title = "   Doppelter-Versatz für Winkel von 5° - 60° !";
constexpr std::string_view heightPrompt = "   Höhe der Strebe                      [cm] h= ";
constexpr std::string_view widthPrompt = "   Breite der Strebe und Anschlußstab   [cm] b= ";
constexpr std::string_view memberPrompt = "   Höhe Anschlußstab                    [cm] h= ";
constexpr std::string_view anglePrompt = "   Anschlußwinkel                        [°]  = ";
constexpr std::string_view stressRow = "   SigmaD-Nachweis der Strebe             = ";

class NotchSession : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Notch3"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the four values, each waiting for its prompt first.
    void enterJoint(std::string_view h, std::string_view b, std::string_view hA, std::string_view alpha) {
        for (auto [row, prompt, value] :
             {std::tuple{8, heightPrompt, h}, std::tuple{9, widthPrompt, b}, std::tuple{10, memberPrompt, hA},
              std::tuple{11, anglePrompt, alpha}}) {
            ASSERT_TRUE(waitsBehind(term, row, prompt));
            term.type(std::string(value) + "\r");
        }
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

// The report of h = 14, b = 10, hA = 16, α = 30.
const std::vector<std::string> reportOfWorkedExample = {
    " ",
    "  (credits line)",
    "  Doppelter-Versatz für Winkel von 5° - 60° !",
    " ",
    "  Es wird die zulässige Strebendruck-Kraft berechnet.",
    "  Ebenfalls die erforderliche Versatztiefe und Vorholzlänge.",
    " ",
    " ",
    "  Eingabedaten: ",
    " ",
    "  Höhe der Strebe                      h= 14.000 cm",
    "  Breite der Strebe und Anschlußstab   b= 10.000 cm",
    "  Höhe Anschlußstab                    h= 16.000 cm",
    "  Anschlußwinkel                        = 30.00°",
    " ",
    " ",
    " ",
    "  Berechnete Werte: ",
    " ",
    "  Aufnehmbare Strebendruck-Kraft             F = 47.63 kN",
    "  Versatztiefe                             tv1 = 3.20 cm",
    "  Versatztiefe                             tv2 = 4.00 cm",
    "  Erforderliche Vorholzlänge               lv1 = 22.50 cm",
    "  Erforderliche Vorholzlänge               lv2 = 45.82 cm",
    "  SigmaD-Nachweis der Strebe                  = 340.22 N/cm² < 1000 N/cm² ?",
    " ",
    " ",
    "  Für lv sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.",
    "  Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.",
    " ",
};

// The worked example with a mistyped angle, straight on to the save menu
// (no Enter to wait for), saved; a second pass at 60° on a cleared screen is
// not saved. The repeat menu on the bottom row scrolls the screen at each
// answer.
TEST_F(NotchSession, WorkedExampleSavedThenASecondPass) {
    const std::string banner = term.row(2);
    EXPECT_TRUE(bannerAtColumn4(banner));
    EXPECT_EQ(term.row(4), title);

    ASSERT_NO_FATAL_FAILURE(enterJoint("14", "10", "16", "3O"));
    ASSERT_TRUE(waitsBehind(term, 12, retryMessage));
    EXPECT_EQ(term.row(11), std::string(anglePrompt) + "3O");
    term.type("30\r");
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu)) << "the save menu follows the results at once";

    EXPECT_EQ(term.row(14), "   Aufnehmbare Strebendruck-Kraft        F = 47.63 kN");
    EXPECT_EQ(term.row(15), "   Versatztiefe                        tv1 = 3.20 cm");
    EXPECT_EQ(term.row(16), "   Versatztiefe                        tv2 = 4.00 cm");
    EXPECT_EQ(term.row(17), "   erf. Vorholzlänge             erf. lv1 >= 22.50 cm");
    EXPECT_EQ(term.row(18), "   erf. Vorholzlänge             erf. lv2 >= 45.82 cm");
    EXPECT_EQ(term.row(19), std::string(stressRow) + "340.22 N/cm² < 1000 N/cm² ?");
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
    EXPECT_TRUE(reportMatches(dir.path() + "/strebe.dat", reportOfWorkedExample, banner));

    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    EXPECT_EQ(term.row(4), title);
    for (int r : {9, 11, 14, 19, 24, 25}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";

    ASSERT_NO_FATAL_FAILURE(enterJoint("12", "10", "12", "60"));
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu));
    EXPECT_EQ(term.row(14), "   Aufnehmbare Strebendruck-Kraft        F = 22.68 kN");
    EXPECT_EQ(term.row(19), std::string(stressRow) + "189.03 N/cm² < 1000 N/cm² ?");
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    term.type("2\r");

    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    // The last screen stays, moved up one row by the Enter on the bottom row.
    EXPECT_EQ(term.row(23), std::string(saveMenu) + "2");
    EXPECT_EQ(term.row(24), std::string(repeatMenu) + "2");
    EXPECT_EQ(term.row(18), std::string(stressRow) + "189.03 N/cm² < 1000 N/cm² ?");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"strebe.dat"});
}

// 61° is not in the tables: the message below the input, Enter, and the
// program ends normally without a result or a menu.
TEST_F(NotchSession, AnAngleOutOfRangeEndsTheProgramAfterEnter) {
    ASSERT_NO_FATAL_FAILURE(enterJoint("14", "10", "16", "61"));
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

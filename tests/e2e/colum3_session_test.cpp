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

const Rows resultRows = {
    {14, "   F gesamt                =   50.43 kN"},
    {15, "   lambda (z)              =    87 => Omega = 2.46"},
    {16, "   lambda (y)              =    52 => Omega = 1.46"},
    {17, "   Knicknachweis SigmaD (z) = 751.562 N/cm² < 850 N/cm² ?"},
    {18, "   Knicknachweis SigmaD (y) = 304.167 N/cm² < 850 N/cm² ?"},
    {19, "   Auflagerpressung      = 208.333 N/cm² < 250 N/cm² ?"},
    {21, "   Anmk.: Es werden beide Seiten bemessen, um Eingabefehler auszuschließen"},
    {22, "   Normal nur SigmaD (z) maßgebend, da dort eh der größere Wert kommen muß,"},
    {23, "   da das Moment, lt. Definition, um die Z-Achse wirken soll."},
};

const std::vector<std::string> report = {
    " ",
    "  (credits line)",
    "  Pendel-Stütze mit mittiger V-Last und seitlicher q-Last ",
    " ",
    " ",
    "  Eingabedaten: ",
    " ",
    "  Höhe der Stütze   :  3.00 m",
    "  Breite der Stütze : 20.00 cm",
    "  Dicke der Stütze  : 12.00 cm",
    "  Vertikal-Last     : 50.00 kN",
    "  Horizontal-Last   :  2.00 kN/m",
    " ",
    " ",
    " ",
    "  Berechnete Werte: ",
    " ",
    "  F gesamt                 : 50.43 kN",
    "  vorh. A                  : 240.00 cm²",
    "  Lambda (y)               : 52.00 => Omega = 1.46",
    "  Lambda (z)               : 87.00 => Omega = 2.46",
    "  Knicknachweis SigmaD (z) : 751.56 N/cm² < 850 N/cm²",
    "  Knicknachweis SigmaD (y) : 304.17 N/cm² < 850 N/cm²",
    "  Auflagerpressung         : 208.33 N/cm² < 250 N/cm²",
    " ",
    " ",
    "  Anmk.: Es werden beide Seiten bemessen, um Eingabefehler auszuschließen",
    "  Normal nur SigmaD (z) maßgebend, da dort eh der größere Wert kommen muß,",
    "  da das Moment, lt. Definition, um die Z-Achse wirken soll.",
    " ",
};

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
    ASSERT_NO_FATAL_FAILURE(enterColumn({"3", "20", "12", "50", "2"}));
    ASSERT_TRUE(rowBecomes(term, 23, resultRows.at(23)));
    ASSERT_TRUE(waitsAt(term, 24, "", 1));
    for (const auto& [r, text] : resultRows) EXPECT_EQ(term.row(r), text) << "row " << r;

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 24, saveMenu));
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. Colum3) :"));
    EXPECT_EQ(term.row(4), "   Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz");
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("stuetze\r");
    ASSERT_TRUE(waitsBehind(term, 25, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"stuetze.dat"});
    EXPECT_TRUE(reportMatches(dir.path() + "/stuetze.dat", report, banner));

    // The second pass: the lateral load from the other side gives the same
    // results; nothing is saved this time.
    term.type("1\r");
    ASSERT_NO_FATAL_FAILURE(enterColumn({"3", "20", "12", "50", "-2"}));
    ASSERT_TRUE(rowBecomes(term, 23, resultRows.at(23)));
    for (const auto& [r, text] : resultRows) EXPECT_EQ(term.row(r), text) << "row " << r;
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

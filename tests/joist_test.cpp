// The floor joists: Joist1 under a uniform load, Joist2 under a point load.
#include <gtest/gtest.h>

#include "joist1.h"
#include "program_session.h"

namespace {

// The six answers in prompt order, e, g, p, l, h and b, each ended by the carriage return of
// Enter. The string stops right after the last input, so a test that wants to get past the result
// screen has to append a further "\r" and the menu answers.
constexpr std::string_view joist1Example = "80\r2\r2\r4\r20\r10\r";

TEST(Joist1, WorkedExampleOnScreen) {
    ProgramSession session;
    // The script running out at a key wait surfaces as this exception, which leaves the screen as
    // it stood at that moment for the checks below.
    EXPECT_THROW(session.run(joist1, joist1Example), std::runtime_error);  // waits for Enter

    EXPECT_EQ(session.row(2), "   " + std::string(bannerLine()));
    // The signs before the limits are fixed text, not the outcome of a comparison: 6666.667 >
    // 8013.701 and 1.600 < 1.333 do not hold here, yet the rows read the same. The question mark
    // leaves the verdict to the user.
    EXPECT_EQ(session.rows(3, 22),
              (std::vector<std::string>{
                  "",
                  "   Deckenbalken als Einfeldträger mit Gleichlast q",
                  "   Eigengewicht des Balkens wird berücksichtigt !",
                  "",
                  "   Balkenabstand        [cm] e= 80",
                  "   Ständige Last     [kN/m²] g= 2",
                  "   Verkehrs-Last     [kN/m²] p= 2",
                  "   Stützweite            [m] l= 4",
                  "   Querschnitts-Höhe    [cm] h= 20",
                  "   Querschnitts-Breite  [cm] b= 10",
                  "",
                  "",
                  "   I                       = 6666.667 cm^4 > erf. I=8013.701 cm^4 ?",
                  "   Wy                      = 666.667 cm³ > erf. Wy=640.072 cm³ ?",
                  "   max.M                   = 640072.000 Ncm = 6.401 kNm",
                  "   Auflagerkräfte A=B      = 6400.720 N = 6.401 kN",
                  "   Sigma                   = 960.108 N/cm² < 1000 N/cm² ?",
                  "   Tau                     = 48.005 N/cm² < 90 N/cm² ?",
                  "   Auflagerpressung erf. e = 3.200 cm, bei Sigma = 0,2 kN/cm²",
                  "   Durchbiegung f          = 1.600 cm < max f=1.333 cm ?",
              }));
    EXPECT_EQ(console().screen.cursorColumn + 1, 1);  // the last row ended with a line end
    // The cursor fields count from 0 and the session's rows from 1, hence the + 1. Row 23 is the
    // one directly below the last result row, 22.
    EXPECT_EQ(console().screen.cursorRow + 1, 23);
    EXPECT_EQ(console().screen.at(3, 3).attribute, 0x0F);
}

TEST(Joist1, WorkedExampleReport) {
    ProgramSession session;
    // The appended keys leave the result screen, choose saving, name the file and end the program.
    // Since no key wait is left unanswered, run returns here instead of throwing.
    session.run(joist1, std::string(joist1Example) + "\r1\rTRAEGER1\r2\r");

    // The answer to the repeat menu on the bottom row scrolled the dialog up by one.
    EXPECT_EQ(session.row(8), "   Dateiname (z.B. TRAEGER1) :TRAEGER1");
    // The report is compared as a whole, head included, and with two decimals where the screen has
    // three. Its text is in code page 850, so lines with umlauts, ² or ³ need the conversion,
    // while pure ASCII lines have the same bytes either way.
    EXPECT_EQ(session.report("TRAEGER1.dat"),
              ProgramSession::reportHead() +
                  reportLines({"  Deckenbalken als Einfeldträger mit Gleichlast q"_cp850,
                               " ",
                               " ",
                               "  Eingabedaten: ",
                               " ",
                               "  Balkenabstand     e= 80.00 cm",
                               "  Ständige Last     g=  2.00 kN/m²"_cp850,
                               "  Verkehrs-Last     p=  2.00 kN/m²"_cp850,
                               "  Stützweite        l=  4.00 m"_cp850,
                               "  Balkenquerschnitt h= 20.00 cm",
                               "                    b= 10.00 cm",
                               " ",
                               " ",
                               " ",
                               "  Berechnete Werte: ",
                               " ",
                               "  Trägheitsmoment       I= 6666.67 > 8013.70 cm^4 ?"_cp850,
                               "  Widerstandsmoment    Wy= 666.67 > 640.07 cm³ ?"_cp850,
                               "  max. Moment          My=  6.40 kNm",
                               "  Auflagerkräfte      A=B=  6.40 kN"_cp850,
                               "  Sigma                  = 960.11 N/cm² < 1000 N/cm² ?"_cp850,
                               "  Tau                    = 48.01 N/cm² < 90 N/cm² ?"_cp850,
                               "  Auflagerpressung erf. e=  3.20 cm, bei Sigma =  200 N/cm²"_cp850,
                               "  Durchbiegung          f=  1.60 <  1.33 cm ?"}));
}

// The save menu at row 24, the repeat menu at row 25; answer 1 reads all six
// inputs anew on a cleared screen.
TEST(Joist1, MenusAndASecondPass) {
    ProgramSession first;
    // Enter leaves the results and 2 declines saving; the input then ends at the repeat menu, so
    // row 25 shows the question without an answer.
    EXPECT_THROW(first.run(joist1, std::string(joist1Example) + "\r2\r"), std::runtime_error);
    EXPECT_EQ(first.rows(23, 25), (std::vector<std::string>{"", "   (1) Daten in Datei speichern ? (2) Weiter ? 2",
                                                             "   (1) Weitere Eingabe ? (2) Beenden ?"}));

    ProgramSession second;
    // The second pass stops at the height prompt, after l was answered with 0. In the first pass
    // rows 12 to 22 held the width and the results, so finding them blank shows that the screen
    // was cleared.
    EXPECT_THROW(second.run(joist1, std::string(joist1Example) + "\r2\r1\r80\r2\r2\r0\r"), std::runtime_error);
    EXPECT_EQ(second.rows(10, 25), (std::vector<std::string>{"   Stützweite            [m] l= 0",
                                                              "   Querschnitts-Höhe    [cm] h=", "", "", "", "", "",
                                                              "", "", "", "", "", "", "", "", ""}));
}

TEST(Joist1, EdgeInputs) {
    struct Case { const char* typed; std::vector<std::string> rows; };
    // Each element names Case explicitly because the type of a braced list in a range-based for
    // cannot be deduced from bare nested braces.
    for (const Case& c : {
             // no span: the load is the floor load alone and every result but I and Wy is 0
             Case{"80\r2\r2\r0\r20\r10\r",
                  {"   I                       = 6666.667 cm^4 > erf. I=0.000 cm^4 ?",
                   "   Wy                      = 666.667 cm³ > erf. Wy=0.000 cm³ ?",
                   "   max.M                   = 0.000 Ncm = 0.000 kNm",
                   "   Auflagerkräfte A=B      = 0.000 N = 0.000 kN",
                   "   Sigma                   = 0.000 N/cm² < 1000 N/cm² ?",
                   "   Tau                     = 0.000 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung erf. e = 0.000 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f          = 0.000 cm < max f=0.000 cm ?"}},
             // an uplifting load: q = -1600 + 0.36 N/m, every force and stress negative
             Case{"80\r-4\r2\r4\r20\r10\r",
                  {"   I                       = 6666.667 cm^4 > erf. I=-4005.499 cm^4 ?",
                   "   Wy                      = 666.667 cm³ > erf. Wy=-319.928 cm³ ?",
                   "   max.M                   = -319928.000 Ncm = -3.199 kNm",
                   "   Auflagerkräfte A=B      = -3199.280 N = -3.199 kN",
                   "   Sigma                   = -479.892 N/cm² < 1000 N/cm² ?",
                   "   Tau                     = -23.995 N/cm² < 90 N/cm² ?",
                   "   Auflagerpressung erf. e = -1.600 cm, bei Sigma = 0,2 kN/cm²",
                   "   Durchbiegung f          = -0.800 cm < max f=1.333 cm ?"}},
         }) {
        ProgramSession session;
        EXPECT_THROW(session.run(joist1, c.typed), std::runtime_error);
        EXPECT_EQ(session.rows(15, 22), c.rows) << c.typed;
    }
}

// Formula 10 is the first to divide by the section; with no span the support
// force is 0 as well, which makes it 0/0.
TEST(Joist1DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    // A zero height is accepted when typed and faults only after all six inputs are in, which is
    // why lastEcho is the width's echo in every case. In the 1e306 case M would be about 8e309
    // Ncm, while a double ends near 1.8e308.
    struct Case { const char* typed; const char* lastEcho; int runError; };
    for (const Case& c : {
             Case{"80\r2\r2\r4\r0\r10\r", "b= 10", 200},
             Case{"80\r2\r2\r4\r20\r0\r", "b= 0", 200},
             Case{"80\r2\r2\r0\r0\r10\r", "b= 10", 207},
             Case{"1e306\r2\r2\r4\r20\r10\r", "b= 10", 205},  // M beyond the double range
         }) {
        SCOPED_TRACE(c.typed);
        expectRunErrorBelow(joist1, c.typed, c.lastEcho, c.runError);
    }
}

}  // namespace

// The cantilever arm Canti1.
#include <gtest/gtest.h>

#include "canti1.h"
#include "memory_program_session.h"
#include "program_checks.h"

namespace {

constexpr std::string_view example = "2\r2\r20\r10\r";

TEST(Canti1, WorkedExampleOnScreen) {
    ProgramSession session;
    EXPECT_TRUE(session.runsUntilItWaits(canti1, example));

    EXPECT_EQ(session.row(2), "   " + std::string(bannerLine()));
    const std::vector<std::string> expected = {
        "",
        "   Eingespannter Kragarm mit gleicher q-Last aus Nadelholz",
        "   Eigengewicht wird berücksichtigt !",
        "",
        "   Länge        [m] l= 2",
        "   Last      [kN/m] q= 2",
        "   Querschnitt [cm] h= 20",
        "               [cm] b= 10",
        "",
        "",
        "   Querschnittsfläche A = 200.000 cm²",
        "   Gesamte q-Last     q = 2.120 kN/m",
        "   Auflagerkraft      B =  4.24 kN",
        "   max M                = -4.240 kNm",
        "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = 424.000 cm³ ?",
        "   vorh Iy           Iy = 6666.667 cm^4",
        "   vorh T             T = 318.000 kN/m² < zul T = 900 kN/m² ?",
        "   Sigma                = 636.000 N/cm² < zul Sigma = 1000 N/cm² ?",
        "   Durchbiegung       f = 0.636 cm < max f = l/150 = 1.333 cm ?",
    };
    EXPECT_EQ(session.rows(3, 21), expected);
    // No line ends: the wait reads right behind " cm ?".
    EXPECT_EQ(console().screen.cursorColumn, static_cast<int>(expected.back().size()));
    EXPECT_EQ(console().screen.cursorRow + 1, 21);
    EXPECT_EQ(console().screen.at(3, 3).attribute, 0x0F);
}

// The report leaves out the area.
TEST(Canti1, WorkedExampleReport) {
    ProgramSession session;
    session.run(canti1, std::string(example) + "\r1\rCANTI1\r2\r");

    EXPECT_EQ(session.row(9), "   Dateiname (z.B. CANTI1) :CANTI1");
    EXPECT_EQ(session.row(24), "   (1) Weitere Eingabe ? (2) Beenden ? 2");
    EXPECT_EQ(
        session.report("CANTI1.dat"),
        ProgramSession::reportHead() +
            reportLines({"  Eingespannter Kragarm mit gleicher q-Last aus Nadelholz",
                         " ",
                         " ",
                         "  Eingabedaten: ",
                         " ",
                         "  Balkenlänge       l=  2.00 m"_cp850,
                         "  Last              q=  2.00 kN/m",
                         "  Balkenquerschnitt h= 20.00 cm",
                         "                    b= 10.00 cm",
                         " ",
                         " ",
                         " ",
                         "  Berechnete Werte: ",
                         " ",
                         "  Gesamte q-Last        q=  2.12 kN/m",
                         "  Trägheitsmoment       I= 6666.67 cm^4"_cp850,
                         "  Widerstandsmoment    Wy= 666.67 cm³ > erf Wy (geschätzt) = 424.00 cm³ ?"_cp850,
                         "  max. Moment          My= -4.24 kNm",
                         "  Auflagerkraft         B=  4.24 kN",
                         "  Sigma                  = 636.00 N/cm² < 1000 N/cm² ?"_cp850,
                         "  Tau                    = 318.00 kN/m² < zul T = 900 kN/m² ?"_cp850,
                         "  Durchbiegung          f=  0.64 <  1.33 cm ?"}));
}

TEST(Canti1, MenusStandAtRows23And24) {
    ProgramSession session;
    EXPECT_TRUE(session.runsUntilItWaits(canti1, std::string(example) + "\r2\r"));
    EXPECT_EQ(session.rows(22, 25),
              (std::vector<std::string>{"", "   (1) Daten in Datei speichern ? (2) Weiter ? 2",
                                        "   (1) Weitere Eingabe ? (2) Beenden ?", ""}));
}

TEST(Canti1, EdgeInputs) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             // no length: the moment is a negative zero and is written as 0
             Case{"0\r2\r20\r10\r",
                  {"   Querschnittsfläche A = 200.000 cm²", "   Gesamte q-Last     q = 2.120 kN/m",
                   "   Auflagerkraft      B =  0.00 kN", "   max M                = 0.000 kNm",
                   "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = 0.000 cm³ ?",
                   "   vorh Iy           Iy = 6666.667 cm^4",
                   "   vorh T             T = 0.000 kN/m² < zul T = 900 kN/m² ?",
                   "   Sigma                = 0.000 N/cm² < zul Sigma = 1000 N/cm² ?",
                   "   Durchbiegung       f = 0.000 cm < max f = l/150 = 0.000 cm ?"}},
             // an uplift larger than the self-weight turns every sign
             Case{"2\r-2\r20\r10\r",
                  {"   Querschnittsfläche A = 200.000 cm²", "   Gesamte q-Last     q = -1.880 kN/m",
                   "   Auflagerkraft      B = -3.76 kN", "   max M                = 3.760 kNm",
                   "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = -376.000 cm³ ?",
                   "   vorh Iy           Iy = 6666.667 cm^4",
                   "   vorh T             T = -282.000 kN/m² < zul T = 900 kN/m² ?",
                   "   Sigma                = -564.000 N/cm² < zul Sigma = 1000 N/cm² ?",
                   "   Durchbiegung       f = -0.564 cm < max f = l/150 = 1.333 cm ?"}},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(canti1, c.typed));
        EXPECT_EQ(session.rows(13, 21), c.rows) << c.typed;
    }
}

// A zero side makes the area zero, and the shear stress divides by it; with
// no length the support force is 0 as well, which makes it 0/0.
TEST(Canti1DeathTest, FaultsEndTheProgramBeforeAnyResultRow) {
    expectRunErrorsBelow(canti1, {
                                     {"2\r2\r0\r10\r", "b= 10", 200},
                                     {"2\r2\r20\r0\r", "b= 0", 200},
                                     {"0\r2\r0\r10\r", "b= 10", 207},
                                 });
}

}  // namespace

#include <gtest/gtest.h>

#include "memory_program_session.h"
#include "program_checks.h"
#include "roundsec.h"

namespace {

std::vector<std::string> resultRows(const ProgramSession& session) {
    std::vector<std::string> rows;
    for (int y = 11; y <= 18; ++y) rows.push_back(cp850::toUtf8(session.row(y)));
    return rows;
}

TEST(Roundsec, WorkedExamplesOnScreenAndInTheReport) {
    ProgramSession session;
    // d = 20 with its report, then a second pass with d = 10.
    EXPECT_TRUE(session.runsUntilItWaits(roundsec, "20\r6\r\r1\rTEIL2\r1\r10\r6\r"));

    EXPECT_EQ(session.report("TEIL2.dat"),
              ProgramSession::reportHead() + reportLines({"  Statische Werte von Rundquerschnitten",
                                                          " ",
                                                          " ",
                                                          "  Eingabedaten: ",
                                                          " ",
                                                          "  Durchmesser   d= 20.00 cm",
                                                          "  Gamma          =  6.00 kN/m³"_cp850,
                                                          " ",
                                                          " ",
                                                          " ",
                                                          "  Berechnete Werte: ",
                                                          " ",
                                                          "  U             =  62.832 cm",
                                                          "  A             = 314.159 cm²"_cp850,
                                                          "  G             = 188.495 N/m",
                                                          "  I             = 7853.975 cm^4",
                                                          "  W             = 785.397 cm³"_cp850,
                                                          "  i             =   5.000 cm",
                                                          " ",
                                                          "  max Sk = 7.500 m für Lambda = 150"_cp850,
                                                          " "}));

    EXPECT_EQ(cp850::toUtf8(session.row(4)), "   Statische Werte von Rundquerschnitten");
    EXPECT_EQ(cp850::toUtf8(session.row(8)), "   Durchmesser    [cm] d= 10");
    EXPECT_EQ(cp850::toUtf8(session.row(9)), "   Gamma       [kN/m³] ý= 6");
    EXPECT_EQ(resultRows(session),
              (std::vector<std::string>{"   U = 31.416 cm", "   A = 78.540 cm²", "   G = 47.124 N/m",
                                        "   I = 490.873 cm^4", "   W = 98.175 cm³", "   i = 2.500 cm", "",
                                        "   max Sk = 3.750 m für max Lambda = 150"}));
    EXPECT_EQ(console().screen.cursorColumn + 1, 41);  // right behind "150"
    EXPECT_EQ(console().screen.cursorRow + 1, 18);
}

TEST(Roundsec, EdgeInputs) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {
             Case{"20\r6\r",
                  {"   U = 62.832 cm", "   A = 314.159 cm²", "   G = 188.495 N/m", "   I = 7853.975 cm^4",
                   "   W = 785.397 cm³", "   i = 5.000 cm", "", "   max Sk = 7.500 m für max Lambda = 150"}},
             Case{"0\r6\r",
                  {"   U = 0.000 cm", "   A = 0.000 cm²", "   G = 0.000 N/m", "   I = 0.000 cm^4",
                   "   W = 0.000 cm³", "   i = 0.000 cm", "", "   max Sk = 0.000 m für max Lambda = 150"}},
             // a negative diameter: negative U, W, i and max Sk
             Case{"-4\r6\r",
                  {"   U = -12.566 cm", "   A = 12.566 cm²", "   G = 7.540 N/m", "   I = 12.566 cm^4",
                   "   W = -6.283 cm³", "   i = -1.000 cm", "", "   max Sk = -1.500 m für max Lambda = 150"}},
         }) {
        ProgramSession session;
        session.run(roundsec, std::string(c.typed) + "\r2\r2\r");
        EXPECT_EQ(resultRows(session), c.rows) << c.typed;
    }
}

TEST(RoundsecDeathTest, ASecondMomentBeyondTheDoubleRangeIsRunError205) {
    expectRunErrorsBelow(roundsec, {{"3e77\r6\r", "= 6", 205}});
}

}  // namespace

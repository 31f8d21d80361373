// Compo1 at the console: both introduction screens, a refused connector, a
// saved result and a second pass with bolts, typed as a person would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"

namespace {

constexpr std::string_view question = "   (1) Bolzen- oder (2) Dübelverbindung ? ";

class Compo1Session : public ::testing::Test {
protected:
    void SetUp() override {
        term.start(programPath("Compo1"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 13, "   Berechnet wird die zulässige q-Last ! "));
        ASSERT_TRUE(term.waitForRawMode()) << "the program reads keys without raw mode";
    }

    // Types the five values, each waiting for its prompt first.
    void enterValues(const std::vector<std::string_view>& prompts,
                     const std::vector<std::string_view>& values) {
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            ASSERT_TRUE(waitsBehind(term, 6 + static_cast<int>(i), prompts[i]));
            term.type(std::string(values[i]) + "\r");
        }
    }

    TempDirectory dir;  // outlives the program
    TerminalSession term;
};

const std::vector<std::string_view> boltPrompts = {
    "   Querschnitt eines Holzes [cm]  h= ", "                            [cm]  b= ",
    "   Stützweite               [m]   l= ", "   Bolzendurchmesser        [cm]  d= ",
    "   Bolzenabstand            [cm]  e= ",
};
const std::vector<std::string_view> connectorPrompts = {
    "   Querschnitt eines Holzes               [cm]  h= ",
    "                                          [cm]  b= ",
    "   Stützweite                              [m]  l= ",
    "   Dübeldurchmesser {50, 65, 85, 95, 115} [mm]  d= ",
    "   Dübelabstand                           [cm]  e= ",
};

TEST_F(Compo1Session, RefusedConnectorThenSavedResultThenBolts) {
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
    term.type("2\r");
    ASSERT_TRUE(rowBecomes(term, 4, "   Dübelverbindung Typ D [GEKA]"));
    ASSERT_NO_FATAL_FAILURE(enterValues(connectorPrompts, {"10", "10", "4", "64,9", "20"}));
    ASSERT_TRUE(rowBecomes(term, 14, "   Dübeldurchmesser = 64.90 mm gibt es nicht !"));
    EXPECT_EQ(term.cursor(), (std::pair{1, 15}));

    // Enter brings the connector screen back empty; the question is not asked again.
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 6, connectorPrompts[0]));
    EXPECT_EQ(term.row(4), "   Dübelverbindung Typ D [GEKA]");
    for (int r : {7, 9, 14}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    ASSERT_NO_FATAL_FAILURE(enterValues(connectorPrompts, {"10", "10", "4", "65", "20"}));

    ASSERT_TRUE(waitsBehind(term, 16, "   Auflagerpressung  erf. e = 6.424 cm , bei Sigma = 0,2 kN/cm²"));
    EXPECT_EQ(term.row(5), "   Zulässige q-Last => zul q =  6.42 kN/m");
    EXPECT_EQ(term.row(8), "   effektiv I                                  efI = 13474.144 cm^4");
    EXPECT_EQ(term.row(9), "   Randspgn in den Angeschlossenen Gurtteilen => q =   6.424 kN/m");
    EXPECT_EQ(term.row(12), "   Verbindungsmittel                          => q =   6.753 kN/m");
    EXPECT_EQ(term.row(15), "   Durchbiegung           f = 1.589 cm < z.B. l/200 = 2.000 cm ??");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 20, saveMenu));
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. COMPO1) :"));
    EXPECT_EQ(term.row(4), "   Berechnung und Bemessung eines mehrteiligen nachgiebig");
    EXPECT_EQ(term.row(5), "   verbundenen Biegeträgers aus Nadelholz");
    EXPECT_EQ(term.row(7), overwriteNote);
    term.type("traeger\r");
    ASSERT_TRUE(waitsBehind(term, 22, repeatMenu));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"traeger.dat"});
    EXPECT_TRUE(reportMatches(
        dir.path() + "/traeger.dat",
        {
            " ",
            "  (credits line)",
            "  Berechnung und Bemessung eines mehrteiligen nachgiebig",
            "  verbundenen Biegeträgers aus Nadelholz ",
            " ",
            " ",
            "  Eingabedaten: ",
            " ",
            "  Querschnitt eines Holzes   h : 10.00 cm",
            "                             b : 10.00 cm",
            "  Stützweite                   :  4.00 m",
            "  Verbindungsmitteldurchmesser : 65.00 => Dübel = mm / Bolzen = cm",
            "  Verbindungsmittel-Abstand    : 20.00 cm",
            " ",
            " ",
            " ",
            "  Berechnete Werte: ",
            " ",
            "  Zulässige q-Last =>  :  6.42 kN/m",
            " ",
            "  effektiv I                                        efI= 13474.14 cm^4",
            "  Randspannungen in den angeschlossenen Gurtteilen => q=  6.42 kN/m",
            "  Randspannungen in den Stegteilen                 => q= 13.47 kN/m",
            "  Schwerpunktspannungen                            => q= 10.44 kN/m",
            "  Verbindungsmittel                                => q=  6.75 kN/m",
            "  Schubspannungen im Holz                          => q=  9.00 kN/m",
            " ",
            "  Durchbiegung                                        f=  1.59 cm",
            "  Auflagerpressung                               erf. e=  6.42 cm, bei Sigma = 0,2 kN/cm²",
            " ",
        },
        banner));

    // The second pass starts at the question, without the introduction.
    term.type("1\r");
    ASSERT_TRUE(waitsBehind(term, 4, question));
    for (int r : {5, 9, 13, 22}) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    term.type("1\r");
    ASSERT_TRUE(rowBecomes(term, 4, "   Bolzenverbindung"));
    ASSERT_NO_FATAL_FAILURE(enterValues(boltPrompts, {"10", "10", "4", "1.6", "10"}));
    ASSERT_TRUE(waitsBehind(term, 16, "   Auflagerpressung  erf. e = 6.163 cm , bei Sigma = 0,2 kN/cm²"));
    EXPECT_EQ(term.row(5), "   Zulässige q-Last => zul q =  6.16 kN/m");
    EXPECT_EQ(term.row(8), "   effektiv I                                  efI = 12047.859 cm^4");
    EXPECT_EQ(term.row(13), "   Schubspgn im Holz                          => q =   9.000 kN/m");
    EXPECT_EQ(term.row(15), "   Durchbiegung           f = 1.705 cm < z.B. l/200 = 2.000 cm ??");

    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 20, saveMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 22, repeatMenu));
    EXPECT_EQ(term.row(20), std::string(saveMenu) + "2");
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(term.row(r), "") << "row " << r << " was not cleared";
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"traeger.dat"});
}

}  // namespace

// The composite beam Compo1 beyond its worked examples (those are checked
// in worked_examples_test.cpp): the screens before the results, what the
// fastener changes, the save dialog and menus, and the faults.
#include <gtest/gtest.h>

#include <vector>

#include "compo1.h"
#include "memory_program_session.h"
#include "program_checks.h"
#include "worked_examples.h"

namespace {

// Both introduction screens, closed with Enter, come before every pass typed here.
constexpr std::string_view introduction = "\r\r";

// Typed keys as they read in a failure message.
std::string shown(std::string_view typed) {
    std::string text(typed);
    for (char& c : text)
        if (c == '\r') c = '|';
    return text;
}

const Rows boltScreen = {
    {4, "   Bolzenverbindung"},
    {6, "   Querschnitt eines Holzes [cm]  h="},
    {7, "                            [cm]  b="},
    {8, "   Stützweite               [m]   l="},
    {9, "   Bolzendurchmesser        [cm]  d="},
    {10, "   Bolzenabstand            [cm]  e="},
};
const Rows connectorScreen = {
    {4, "   Dübelverbindung Typ D [GEKA]"},
    {6, "   Querschnitt eines Holzes               [cm]  h="},
    {7, "                                          [cm]  b="},
    {8, "   Stützweite                              [m]  l="},
    {9, "   Dübeldurchmesser {50, 65, 85, 95, 115} [mm]  d="},
    {10, "   Dübelabstand                           [cm]  e="},
};

// An input screen with the values typed behind its first prompts.
Rows typedInto(Rows screen, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        screen[6 + static_cast<int>(i)] += " " + values[i];  // prompts from row 6 on
    return screen;
}

// Where the program waits after the keys typed so far: the screen it shows
// and the cursor.
TEST(Compo1, ScreensBeforeTheResults) {
    struct Case {
        std::string typed;
        Rows rows;
        std::pair<int, int> cursor;
    };
    Rows rejection = typedInto(connectorScreen, {"10", "10", "4", "64.9", "20"});
    rejection[14] = "   Dübeldurchmesser = 64.90 mm gibt es nicht !";
    for (const Case& c : {
             Case{"",
                  {{4, "   Berechnung und Bemessung eines mehrteiligen nachgiebig"},
                   {5, "   verbundenen Biegeträgers aus Nadelholz"},
                   {7, "   ! Beachte !"},
                   {10, "   Der Verbund besteht aus 3 gleichen Hölzern !"},
                   {11, "   Die Fehlflächen werden vernachlässigt !"},
                   {13, "   Berechnet wird die zulässige q-Last !"}},
                  {42, 13}},
             // The sketch: the timbers' sides at columns 10 and 20.
             Case{"\r",
                  {{4, "            - b -"},
                   {6, "          ----|----"},
                   {7, "         │    |    │"},
                   {8, "         │    |    │   3 Hölzer übereinander,"},
                   {9, "         │    |    │   verbunden durch"},
                   {10, "         │----|----│   Bolzen mit d= x cm"},
                   {11, "         │    |    │   oder"},
                   {12, "         │    |    │   Dübel Typ D (GEKA)"},
                   {13, "         │    |    │"},
                   {14, "         │----|----│   -"},
                   {15, "         │    |    │"},
                   {16, "         │    |    │   h"},
                   {17, "         │    |    │"},
                   {18, "          ----|----    -"}},
                  {47, 18}},
             Case{"\r\r", {{4, "   (1) Bolzen- oder (2) Dübelverbindung ?"}}, {43, 4}},
             Case{"\r\r1\r10\r10\r4\r1,6\r", typedInto(boltScreen, {"10", "10", "4", "1,6"}), {38, 10}},
             Case{"\r\r2\r", {{4, connectorScreen.at(4)}, {6, connectorScreen.at(6)}}, {52, 6}},
             // A diameter the table lacks: the message, then Enter on the row below it.
             Case{"\r\r2\r10\r10\r4\r64.9\r20\r", rejection, {1, 15}},
             // After Enter the connector screen again, empty; the question is not asked again.
             Case{"\r\r2\r10\r10\r4\r64.9\r20\r\r",
                  {{4, connectorScreen.at(4)}, {6, connectorScreen.at(6)}},
                  {52, 6}},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(compo1, c.typed));
        SCOPED_TRACE(shown(c.typed));
        expectScreen(session, c.rows, c.cursor);
        EXPECT_EQ(console().screen.at(3, 3).attribute, 0x0F);
    }
}

TEST(Compo1, Q5DoesNotDependOnTheFastener) {
    for (const char* fastener :
         {"1\r10\r10\r4\r1.6\r10\r", "1\r10\r10\r4\r0.5\r30\r", "1\r10\r10\r4\r3\r4\r",
          "2\r10\r10\r4\r50\r20\r", "2\r10\r10\r4\r95\r8\r", "2\r10\r10\r4\r115\r50\r"}) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(compo1, std::string(introduction) + fastener));
        EXPECT_EQ(session.row(13), "   Schubspgn im Holz                          => q =   9.000 kN/m")
            << shown(fastener);
    }
}

TEST(Compo1, OnlyAnswer2ChoosesConnectors) {
    for (const auto& [answer, inputTitle] : std::vector<std::pair<std::string, std::string>>{
             {"1", "   Bolzenverbindung"},
             {"0", "   Bolzenverbindung"},
             {"3", "   Bolzenverbindung"},
             {"1.5", "   Bolzenverbindung"},
             {"x", "   Bolzenverbindung"},
             {"2", "   Dübelverbindung Typ D [GEKA]"},
             {"2,0", "   Dübelverbindung Typ D [GEKA]"},
             {"+2", "   Dübelverbindung Typ D [GEKA]"},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(compo1, std::string(introduction) + answer + "\r"));
        EXPECT_EQ(cp850::toUtf8(session.row(4)), inputTitle) << answer;
    }
}

// Every diameter whose integer part is not in the table is refused, however
// far off; the five values typed next are taken as a new connector input.
TEST(Compo1, UnknownConnectorDiametersAreRefused) {
    for (const auto& [d, shown] : std::vector<std::pair<std::string, std::string>>{
             {"64.9", "64.90"},
             {"0", " 0.00"},
             {"-65", "-65.00"},
             {"116", "116.00"},
             {"1e10", "10000000000.00"},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(
            compo1, std::string(introduction) + "2\r10\r10\r4\r" + d + "\r20\r\r" + "10\r10\r4\r65\r20\r"));
        EXPECT_EQ(cp850::toUtf8(session.row(5)), "   Zulässige q-Last => zul q =  6.42 kN/m") << d;

        ProgramSession refused;
        EXPECT_TRUE(
            refused.runsUntilItWaits(compo1, std::string(introduction) + "2\r10\r10\r4\r" + d + "\r20\r"));
        EXPECT_EQ(cp850::toUtf8(refused.row(14)), "   Dübeldurchmesser = " + shown + " mm gibt es nicht !");
    }
}

TEST(Compo1, SaveDialogAndMenus) {
    ProgramSession session;
    // Bolts saved under "bericht", then a pass with connectors: answer 1
    // leads straight to the question, without the introduction.
    EXPECT_TRUE(session.runsUntilItWaits(
        compo1, std::string(introduction) + "1\r10\r10\r4\r1.6\r10\r\r1\rbericht\r1\r"));
    expectScreen(session, {{4, "   (1) Bolzen- oder (2) Dübelverbindung ?"}}, {43, 4});
    EXPECT_EQ(session.directory.names(), "bericht.dat");

    ProgramSession saved;
    EXPECT_TRUE(
        saved.runsUntilItWaits(compo1, std::string(introduction) + "2\r10\r10\r4\r65\r20\r\r1\rbericht\r"));
    expectScreen(saved,
                 {{4, "   Berechnung und Bemessung eines mehrteiligen nachgiebig"},
                  {5, "   verbundenen Biegeträgers aus Nadelholz"},
                  {7, "   Ein vorhandener Dateiname wird ohne Nachfrage überschrieben !"},
                  {9, "   Dateiname (z.B. COMPO1) :bericht"},
                  {22, "   (1) Weitere Eingabe ? (2) Beenden ?"}},
                 {40, 22});

    // The save menu at row 20 and the repeat menu at row 22, on the result screen.
    ProgramSession skipped;
    EXPECT_TRUE(skipped.runsUntilItWaits(compo1, std::string(introduction) + "2\r10\r10\r4\r65\r20\r\r2\r"));
    EXPECT_EQ(skipped.row(16).substr(0, 30), "   Auflagerpressung  erf. e = ");
    EXPECT_EQ(skipped.row(20), "   (1) Daten in Datei speichern ? (2) Weiter ? 2");
    EXPECT_EQ(skipped.row(22), "   (1) Weitere Eingabe ? (2) Beenden ?");
    EXPECT_EQ(skipped.directory.names(), "");
}

TEST(Compo1, EveryRepeatAnswerBut1ClearsTheScreenAndEnds) {
    for (const char* answer : {"2", "7", "0", "x"}) {
        ProgramSession session;
        session.run(compo1, std::string(introduction) + "1\r10\r10\r4\r1.6\r10\r\r2\r" + answer + "\r");
        SCOPED_TRACE(answer);
        expectScreen(session, {}, {1, 1}, false);
    }
}

// A zero input divides by zero before anything of the result screen is
// written. Bolts with h = 0 make N and C zero along with the numerator of k:
// 0/0, an invalid operation.
TEST(Compo1DeathTest, ZeroInputsFaultBeforeTheResults) {
    const std::string i(introduction);
    expectRunErrorsBelow(compo1, {
                                     {i + "1\r0\r10\r4\r1.6\r10\r", "e= 10", 207},
                                     {i + "1\r10\r0\r4\r1.6\r10\r", "e= 10", 200},
                                     {i + "1\r10\r10\r0\r1.6\r10\r", "e= 10", 200},
                                     {i + "1\r10\r10\r4\r0\r10\r", "e= 10", 200},
                                     {i + "1\r10\r10\r4\r1.6\r0\r", "e= 0", 200},
                                     {i + "2\r0\r10\r4\r65\r20\r", "e= 20", 200},
                                     {i + "2\r10\r10\r0\r65\r20\r", "e= 20", 200},
                                     {i + "2\r10\r10\r4\r65\r0\r", "e= 0", 200},
                                 });
}

}  // namespace

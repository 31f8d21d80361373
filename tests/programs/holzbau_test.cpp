/*
 * Drives the menu routine holzbau through a scripted session, with recordStart standing in for the
 * real program start. Typed keys go in, the menu passes a program name to recordStart, and the
 * tests then check the recorded names and the screen rows. Both the names and the result handed
 * back live at namespace scope, because the lambdas given to the session capture nothing. The
 * fixture therefore resets them before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holzbau.h"
#include "memory_program_session.h"

namespace {

// What the menu asked to start, and what each start returns.
std::vector<std::string> started;
int startResult = 0;

int recordStart(std::string_view name) {
    // Copies the name, so the record stays valid after the caller's view is gone.
    started.emplace_back(name);
    return startResult;
}

struct HolzbauMenu : ::testing::Test {
    void SetUp() override {
        started.clear();
        startResult = 0;
    }
    ProgramSession session;
};

TEST_F(HolzbauMenu, ListsTheProgramsInTheirGroups) {
    session.run([] { holzbau(recordStart); }, "0\r");
    // Kept in a named string because expected holds only views; a temporary would leave its entry
    // dangling.
    const std::string banner = "   " + std::string(bannerLine());
    const std::vector<std::string_view> expected = {
        "",
        banner,
        "",
        "   Stützen"_cp850,
        "     1  Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850,
        "     2  Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850,
        "     3  Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz"_cp850,
        "     4  Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich"_cp850,
        "   Versätze"_cp850,
        "     5  Stirnversatz für Winkel von 5° - 60°"_cp850,
        "     6  Fersenversatz für Winkel von 5° - 60°"_cp850,
        "     7  Doppelter-Versatz für Winkel von 5° - 60°"_cp850,
        "   Träger"_cp850,
        "     8  Deckenbalken als Einfeldträger mit Gleichlast q"_cp850,
        "     9  Deckenbalken als Einfeldträger mit einer Einzellast"_cp850,
        "    10  Eingespannter Kragarm mit gleicher q-Last aus Nadelholz"_cp850,
        "    11  Einfeldsparren",
        "    12  Berechnung und Bemessung eines mehrteiligen nachgiebig verbundenen",
        "        Biegeträgers aus Nadelholz"_cp850,
        "   Querschnittswerte",
        "    13  Statische Werte von Rechteckquerschnitten",
        "    14  Statische Werte von Rundquerschnitten",
        "",
        "   Nummer des Programms (0 = Ende): 0",
        "",
    };
    // Screen rows count from 1 and the vector from 0, so expected needs exactly 25 entries: row
    // 24, the prompt, is expected[23].
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(session.row(y), expected[y - 1]) << "row " << y;
    EXPECT_TRUE(started.empty());
}

// Each number starts its program by name, and the menu comes back after it;
// anything that is no program's number ends the menu, as in the programs'
// own menus.
TEST_F(HolzbauMenu, StartsTheProgramOfTheNumberUntilAnotherAnswer) {
    struct Case {
        const char* typed;
        std::vector<std::string> started;
    };
    // A leading blank is accepted, and the number counts by value: 1.0 starts Colum1 and 1e1
    // starts program 10, Canti1, while 1.5, 15, -1 and x end the menu.
    const Case cases[] = {
        {"1\r13\r14\r12\r 11\r0\r", {"Colum1", "Rectsec", "Roundsec", "Compo1", "Rafter1"}},
        {"5\r6\r7\r8\r9\r10\r2\r3\r4\r15\r",
         {"Notch1", "Notch2", "Notch3", "Joist1", "Joist2", "Canti1", "Colum2", "Colum3", "Colum4"}},
        {"1.0\r1e1\r1.5\r", {"Colum1", "Canti1"}},
        {"x\r", {}},
        {"-1\r", {}},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so the names of the previous case must go here.
        started.clear();
        ProgramSession one;
        one.run([] { holzbau(recordStart); }, c.typed);
        EXPECT_EQ(started, c.started) << c.typed;
    }
}

TEST_F(HolzbauMenu, SaysSoWhenAProgramIsMissingAndAsksAgain) {
    startResult = -1;
    EXPECT_TRUE(session.runsUntilItWaits([] { holzbau(recordStart); }, "3\r"));  // asks again
    EXPECT_EQ(session.row(25), "   Das Programm Colum3 ist nicht vorhanden.");
    // The prompt is back without the typed 3, and the list above has not scrolled.
    EXPECT_EQ(session.row(24), "   Nummer des Programms (0 = Ende):");
    EXPECT_EQ(session.row(6), "     2  Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850);

    startResult = 4;  // a run error leaves no note: the program showed its own message
    session.run([] { holzbau(recordStart); }, "3\r0\r");
    EXPECT_EQ(session.row(25), "");
}

}  // namespace

// The start menu at the console: a program started from it and back, a
// program's run error left readable, and the whole suite on a terminal that
// speaks ISO-8859-15 instead of UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "session_checks.h"
#include "terminal_session.h"

namespace {

constexpr std::string_view choicePrompt = "   Nummer des Programms (0 = Ende): ";
constexpr std::string_view heightPrompt = "   Höhe       [cm] h= ";
constexpr std::string_view diameterPrompt = "   Durchmesser    [cm] d= ";

// Starts the menu and waits for its question.
void startMenu(TerminalSession& term, const TempDirectory& dir) {
    term.start(programPath("Holzbau"), dir.path());
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt));
    ASSERT_TRUE(term.waitForRawMode());
}

// Rectsec through its worked example, the report saved under `name` or not.
void runRectsec(TerminalSession& term, std::string_view name) {
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    term.type("20\r10\r6\r");
    ASSERT_TRUE(waitsBehind(term, 19, "   iy =   5.780 cm"));
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    if (name.empty()) {
        term.type("2\r");
    } else {
        term.type("1\r");
        ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. TEIL1) :"));
        term.type(std::string(name) + "\r");
    }
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("2\r");
}

TEST(HolzbauSession, StartsAProgramAndComesBackAfterItsEndAndAfterItsRunError) {
    TempDirectory dir;
    TerminalSession term;
    ASSERT_NO_FATAL_FAILURE(startMenu(term, dir));
    EXPECT_TRUE(bannerAtColumn4(term.row(2)));
    EXPECT_EQ(term.row(4), "   Stützen");
    EXPECT_EQ(term.row(21), "    13  Statische Werte von Rechteckquerschnitten");

    term.type("13\r");
    ASSERT_NO_FATAL_FAILURE(runRectsec(term, ""));
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt)) << "the menu did not come back";
    EXPECT_EQ(term.row(4), "   Stützen");
    EXPECT_EQ(term.row(14), "     8  Deckenbalken als Einfeldträger mit Gleichlast q");
    EXPECT_EQ(term.row(25), "");
    ASSERT_TRUE(term.waitForRawMode());

    // Ctrl+C ends the program with its run error; the menu keeps that
    // screen until Enter, and takes no other key for it.
    term.type("14\r");
    ASSERT_TRUE(waitsBehind(term, 8, diameterPrompt));
    term.type("\x03");
    ASSERT_TRUE(term.waitForText(8, "RunError #306 at ")) << term.screenDump();
    // Once the modes of before are back, a typed key echoes.
    ASSERT_TRUE(term.waitUntil([&] { return (term.currentTermios().c_lflag & ICANON) != 0; }));
    term.type("1");
    ASSERT_TRUE(term.waitUntil([&] { return term.received().ends_with("1"); })) << "the key did not echo";
    EXPECT_FALSE(term.waitForText(24, "Nummer", std::chrono::milliseconds(200)));
    EXPECT_NE(term.screenDump().find("RunError #306"), std::string::npos);
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt)) << "the menu did not come back after the run error";
    EXPECT_EQ(term.row(8), "     4  Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich");

    term.type("0\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    EXPECT_TRUE(dir.fileNames().empty());
}

// A German locale with ISO-8859-15, built into a folder of its own so the
// session needs none installed on the machine.
class Latin9Locale {
public:
    Latin9Locale() {
        const std::string command =
            "localedef -c -i de_DE -f ISO-8859-15 '" + dir_.path() + "/" + name + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
    }
    bool built() const { return std::filesystem::exists(dir_.path() + "/" + name + "/LC_CTYPE"); }
    const std::string& path() const { return dir_.path(); }
    static constexpr const char* name = "de_DE.ISO-8859-15";

private:
    TempDirectory dir_;
};

TEST(HolzbauSession, Latin9TerminalShowsAndTakesUmlautsAsSingleBytes) {
    Latin9Locale locale;
    ASSERT_TRUE(locale.built()) << "localedef could not build " << Latin9Locale::name
                                << " (it needs the locales package)";
    TempDirectory dir;
    TerminalSession term;
    term.setEnvironment("LOCPATH", locale.path());
    term.setEnvironment("LC_ALL", Latin9Locale::name);
    term.useLatin9();
    ASSERT_NO_FATAL_FAILURE(startMenu(term, dir));
    EXPECT_EQ(term.row(2), "   Holzbau-Statik: Nadelholz nach zulässigen Spannungen");
    EXPECT_EQ(term.row(9), "   Versätze");

    term.type("13\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt)) << "an umlaut took more than one cell";
    EXPECT_EQ(term.row(6), "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³");
    ASSERT_NO_FATAL_FAILURE(runRectsec(term, "Höhe"));
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt));
    term.type("0\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();

    // Typed as one byte, the ö reached the file name, which goes to disk in
    // the locale's charset too, so that ls in this terminal shows "Höhe.dat".
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"H\xF6he.dat"});
    // Not one byte of UTF-8 went to the terminal: the ü of "für" went as 0xFC.
    EXPECT_EQ(term.received().find('\xC3'), std::string::npos);
    EXPECT_NE(term.received().find("f\xFCr Nadelholz"), std::string::npos);
    EXPECT_TRUE(terminalRestored(term));
}

}  // namespace

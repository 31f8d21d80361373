// The step joints Notch1 to Notch3 beyond their worked examples' result
// rows (those are checked in worked_examples_test.cpp): the whole result
// screen, the save dialog, a second pass, an angle outside the table and a
// zero section.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "memory_program_session.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "program_checks.h"
#include "program_list.h"
#include "rows.h"
#include "worked_examples.h"

namespace {

struct Program {
    const char* name;
    void (*routine)();
};
constexpr Program notch1Program{"Notch1", notch1}, notch2Program{"Notch2", notch2},
    notch3Program{"Notch3", notch3};

std::string utf8Row(const ProgramSession& session, int y) { return cp850::toUtf8(session.row(y)); }

// The worked example each program's last tests take: h = 14, b = 10,
// hA = 16, α = 30.
constexpr std::string_view at30Degrees = "14;10;16;30";

struct ResultScreen {
    Program program;
    const char* title;
    Rows notesAndMenus;  // below the result rows
};

// The whole result screen up to the repeat menu, which waits for its answer.
TEST(Notch, ResultScreensKeepTheStartUpAttribute) {
    const char* const prompts[] = {
        "   Höhe der Strebe                      [cm] h= ",
        "   Breite der Strebe und Anschlußstab   [cm] b= ",
        "   Höhe Anschlußstab                    [cm] h= ",
        "   Anschlußwinkel                        [°]  = ",
    };
    const Rows singleStepBelow = {
        {20, "   Für lv sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes."},
        {21, "   Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern."},
        {23, "   (1) Daten in Datei speichern ? (2) Weiter ? 2"},
        {24, "   (1) Weitere Eingabe ? (2) Beenden ?"},
    };
    for (const ResultScreen& s : {
             ResultScreen{notch1Program, "   Stirnversatz für Winkel von 5° - 60° !", singleStepBelow},
             ResultScreen{notch2Program, "   Fersenversatz für Winkel von 5° - 60° !", singleStepBelow},
             ResultScreen{
                 notch3Program,
                 "   Doppelter-Versatz für Winkel von 5° - 60° !",
                 {
                     {21, "   Für lv1 sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes."},
                     {22, "   Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern."},
                     {24, "   (1) Daten in Datei speichern ? (2) Weiter ? 2"},
                     {25, "   (1) Weitere Eingabe ? (2) Beenden ?"},
                 }},
         }) {
        SCOPED_TRACE(s.program.name);
        const WorkedExample& e = workedExample(s.program.name, at30Degrees);
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(s.program.routine, typedKeys(e) + "2\r"));

        Rows rows = s.notesAndMenus;
        rows[4] = s.title;
        rows[5] = "   Berechnet wird die zulässige Strebendruck-Kraft, die Versatztiefe";
        rows[6] = "   und die erf. Vorholzlänge";
        const std::vector<std::string> values = typedValues(e);
        for (std::size_t i = 0; i < values.size(); ++i)
            rows[8 + static_cast<int>(i)] = prompts[i] + values[i];
        rows.insert(e.resultRows.begin(), e.resultRows.end());
        expectScreen(session, rows);
        for (const Cell& cell : console().screen.cells) ASSERT_EQ(cell.attribute, 0x07);
    }
}

struct Saved {
    Program program;
    const char* saveAnswer;
    const char* dialogTitle;
};

TEST(Notch, WorkedExampleReportsAndTheirSaveDialogs) {
    for (const Saved& s : {
             Saved{notch1Program, "1", "   Stirnversatz - für Winkel von 5° bis 60° !"},
             Saved{notch2Program, "0", "   Fersenversatz - für Winkel von 5° bis 60° !"},
             Saved{notch3Program, "1.5", "   Doppelter-Versatz - für Winkel von 5° bis 60° !"},
         }) {
        const WorkedExample& e = workedExample(s.program.name, at30Degrees);
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(s.program.routine,
                                             typedKeys(e) + std::string(s.saveAnswer) + "\rstrebe\r"));
        EXPECT_EQ(cp850::toUtf8(session.report("strebe.dat")), reportOf(e)) << s.program.name;
        EXPECT_EQ(utf8Row(session, 4), s.dialogTitle) << s.program.name;
        EXPECT_EQ(utf8Row(session, 9), "   Dateiname (z.B. STREBE1) :strebe") << s.program.name;
    }
}

// 1 in the repeat menu reads all four values anew; the report holds the
// second pass only.
TEST(Notch, ASecondPassStartsFromAClearedInputScreen) {
    const WorkedExample& steep = workedExample("Notch2", "12;10;12;60");
    ProgramSession session;
    session.run(notch2, typedKeys(workedExample("Notch2", at30Degrees)) + "2\r1\r" + typedKeys(steep) +
                            "1\rzwei\r2\r");
    EXPECT_EQ(cp850::toUtf8(session.report("zwei.dat")), reportOf(steep));
    EXPECT_EQ(session.directory.names(), "zwei.dat");
}

struct Rejected {
    Program program;
    const char* alpha;
};

// The message at row 16 below the input, Enter, and a normal end: no result
// and no menu.
TEST(NotchDeathTest, AnAngleOutsideFiveToSixtyEndsTheProgramNormally) {
    for (const Rejected& r : {
             Rejected{notch1Program, "4.99"},
             Rejected{notch1Program, "3e9"},  // beyond the 32-bit range
             Rejected{notch2Program, "61"},
             Rejected{notch3Program, "-5"},
             Rejected{notch3Program, "4,5"},
         }) {
        ProgramSession session;
        EXPECT_EXIT(session.run(r.program.routine, "14\r10\r16\r" + std::string(r.alpha) + "\r\r"),
                    testing::ExitedWithCode(0),
                    "^([^\n]*\n){10}   Anschlu\xE1winkel                        \\[\xF8\\]  = " +
                        std::string(r.alpha) +
                        "\n\n\n\n\n   Winkel liegt nicht zwischen 5\xF8 und 60\xF8 Grad !\n{10}$")
            << r.program.name << " " << r.alpha;
        EXPECT_EQ(session.directory.names(), "");
    }
}

// With the traps on, b = 0 makes F zero and σD 0/0, an invalid operation;
// h = 0 with a force divides by zero. Nothing of the result is written.
TEST(NotchDeathTest, AZeroSectionFaultsInTheStressOfTheStrut) {
    for (const Program& program : {notch1Program, notch2Program, notch3Program}) {
        SCOPED_TRACE(program.name);
        expectRunErrorsBelow(program.routine, {
                                                  {"14\r0\r16\r30\r", "= 30", 207, 12},
                                                  {"0\r10\r16\r30\r", "= 30", 200, 12},
                                              });
    }
    expectRunErrorsBelow(notch1, {{"0\r10\r1\r30\r", "= 30", 207, 12}});  // tv = 0 leaves no force either
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "memory_program_session.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "program_checks.h"
#include "program_routines.h"
#include "worked_examples.h"

namespace {

struct Program {
    const char* name;
    void (*routine)();
};
constexpr Program notch1Program{"Notch1", notch1}, notch2Program{"Notch2", notch2},
    notch3Program{"Notch3", notch3};

std::string utf8Row(const ProgramSession& session, int y) { return cp850::toUtf8(session.row(y)); }

// The worked examples (tests/support/worked_examples.cpp): the rows each pins.
TEST(Notch, WorkedExamplesOnTheResultScreen) {
    for (const WorkedExample& e : workedExamples()) {
        if (!e.program.starts_with("Notch")) continue;
        ProgramSession session;
        // No wait after the results: the save menu takes the first answer.
        EXPECT_TRUE(session.runsUntilItWaits(routineOf(e.program), typedKeys(e) + "2\r"));
        for (const auto& [y, text] : e.resultRows)
            EXPECT_EQ(utf8Row(session, y), text) << e.program << " " << e.line << " row " << y;
    }
}

struct ResultScreen {
    Program program;
    std::vector<std::string> rows;  // from row 3 on; row 2 holds the banner
};

// The whole result screen up to the repeat menu, which waits for its answer.
TEST(Notch, ResultScreensKeepTheStartUpAttribute) {
    const std::vector<std::string> inputRows = {
        "",
        "",  // the title, below
        "   Berechnet wird die zulässige Strebendruck-Kraft, die Versatztiefe",
        "   und die erf. Vorholzlänge",
        "",
        "   Höhe der Strebe                      [cm] h= 14",
        "   Breite der Strebe und Anschlußstab   [cm] b= 10",
        "   Höhe Anschlußstab                    [cm] h= 16",
        "   Anschlußwinkel                        [°]  = 30",
        "",
    };
    auto screen = [&](const char* title, std::vector<std::string> below) {
        std::vector<std::string> rows = inputRows;
        rows[1] = title;
        rows.insert(rows.end(), below.begin(), below.end());
        return rows;
    };
    const std::vector<std::string> singleStepBelow = {
        "",
        "",
        "   Aufnehmbare Strebendruck-Kraft       F = 29.23 kN",
        "   Versatztiefe                        tv = 4.00 cm",
        "   erf. Vorholzlänge             erf. lv >= 28.12 cm",
        "   SigmaD-Nachweis der Strebe             = 208.77 N/cm² < 1000 N/cm² ?",
        "",
        "   Für lv sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.",
        "   Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.",
        "",
        "   (1) Daten in Datei speichern ? (2) Weiter ? 2",
        "   (1) Weitere Eingabe ? (2) Beenden ?",
        "",
    };
    std::vector<std::string> heelBelow = singleStepBelow;
    heelBelow[2] = "   Aufnehmbare Strebendruck-Kraft       F = 24.25 kN";
    heelBelow[4] = "   erf. Vorholzlänge             erf. lv >= 23.32 cm";
    heelBelow[5] = "   SigmaD-Nachweis der Strebe             = 173.20 N/cm² < 1000 N/cm² ?";
    for (const ResultScreen& s : {
             ResultScreen{notch1Program,
                          screen("   Stirnversatz für Winkel von 5° - 60° !", singleStepBelow)},
             ResultScreen{notch2Program, screen("   Fersenversatz für Winkel von 5° - 60° !", heelBelow)},
             ResultScreen{
                 notch3Program,
                 screen("   Doppelter-Versatz für Winkel von 5° - 60° !",
                        {
                            "",
                            "   Aufnehmbare Strebendruck-Kraft        F = 47.63 kN",
                            "   Versatztiefe                        tv1 = 3.20 cm",
                            "   Versatztiefe                        tv2 = 4.00 cm",
                            "   erf. Vorholzlänge             erf. lv1 >= 22.50 cm",
                            "   erf. Vorholzlänge             erf. lv2 >= 45.82 cm",
                            "   SigmaD-Nachweis der Strebe             = 340.22 N/cm² < 1000 N/cm² ?",
                            "",
                            "   Für lv1 sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.",
                            "   Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.",
                            "",
                            "   (1) Daten in Datei speichern ? (2) Weiter ? 2",
                            "   (1) Weitere Eingabe ? (2) Beenden ?",
                        })},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(s.program.routine, "14\r10\r16\r30\r2\r"));
        EXPECT_EQ(utf8Row(session, 1), "") << s.program.name;
        EXPECT_EQ(session.row(2), "   " + std::string(bannerLine())) << s.program.name;
        for (int y = 3; y <= 25; ++y)
            EXPECT_EQ(utf8Row(session, y), s.rows[y - 3]) << s.program.name << " row " << y;
        for (const Cell& cell : console().screen.cells) ASSERT_EQ(cell.attribute, 0x07) << s.program.name;
    }
}

// The report of h = 14, b = 10, hA = 16, α = 30, from line 3 on.
const std::vector<std::string>& reportOf30Degrees(const char* program) {
    return workedExample(program, "14;10;16;30").report;
}

// A report file's text as UTF-8: its common head, then these lines.
std::string reportText(const std::vector<std::string>& utf8Lines) {
    std::string all = cp850::toUtf8(ProgramSession::reportHead());
    for (const std::string& line : utf8Lines) all += line + "\r\n";
    return all;
}

struct Saved {
    Program program;
    const char* saveAnswer;
    const char* dialogTitle;
    std::vector<std::string> report;
};

TEST(Notch, WorkedExampleReportsAndTheirSaveDialogs) {
    for (const Saved& s : {
             Saved{notch1Program, "1", "   Stirnversatz - für Winkel von 5° bis 60° !",
                   reportOf30Degrees("Notch1")},
             Saved{notch2Program, "0", "   Fersenversatz - für Winkel von 5° bis 60° !",
                   reportOf30Degrees("Notch2")},
             Saved{notch3Program, "1.5", "   Doppelter-Versatz - für Winkel von 5° bis 60° !",
                   reportOf30Degrees("Notch3")},
         }) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(s.program.routine,
                                             "14\r10\r16\r30\r" + std::string(s.saveAnswer) + "\rstrebe\r"));
        EXPECT_EQ(cp850::toUtf8(session.report("strebe.dat")), reportText(s.report)) << s.program.name;
        EXPECT_EQ(utf8Row(session, 4), s.dialogTitle) << s.program.name;
        EXPECT_EQ(utf8Row(session, 9), "   Dateiname (z.B. STREBE1) :strebe") << s.program.name;
    }
}

// 1 in the repeat menu reads all four values anew; the report holds the
// second pass only.
TEST(Notch, ASecondPassStartsFromAClearedInputScreen) {
    ProgramSession session;
    session.run(notch2, "14\r10\r16\r30\r2\r1\r12\r10\r12\r60\r1\rzwei\r2\r");
    EXPECT_EQ(cp850::toUtf8(session.report("zwei.dat")),
              reportText(workedExample("Notch2", "12;10;12;60").report));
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

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "memory_program_session.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "program_checks.h"

namespace {

struct Program {
    const char* name;
    void (*routine)();
};
constexpr Program notch1Program{"Notch1", notch1}, notch2Program{"Notch2", notch2},
    notch3Program{"Notch3", notch3};

std::string utf8Row(const ProgramSession& session, int y) { return cp850::toUtf8(session.row(y)); }

struct Example {
    Program program;
    const char* typed;  // h, b, hA and α
    Rows rows;
};

Rows singleStepRows(const char* F, const char* tv, const char* lv, const char* sigmaD) {
    return {
        {15, std::string("   Aufnehmbare Strebendruck-Kraft       F = ") + F + " kN"},
        {16, std::string("   Versatztiefe                        tv = ") + tv + " cm"},
        {17, std::string("   erf. Vorholzlänge             erf. lv >= ") + lv + " cm"},
        {18, std::string("   SigmaD-Nachweis der Strebe             = ") + sigmaD + " N/cm² < 1000 N/cm² ?"}};
}

Rows doubleStepRows(const char* F, const char* tv1, const char* tv2, const char* lv1, const char* lv2,
                    const char* sigmaD) {
    return {
        {14, std::string("   Aufnehmbare Strebendruck-Kraft        F = ") + F + " kN"},
        {15, std::string("   Versatztiefe                        tv1 = ") + tv1 + " cm"},
        {16, std::string("   Versatztiefe                        tv2 = ") + tv2 + " cm"},
        {17, std::string("   erf. Vorholzlänge             erf. lv1 >= ") + lv1 + " cm"},
        {18, std::string("   erf. Vorholzlänge             erf. lv2 >= ") + lv2 + " cm"},
        {19, std::string("   SigmaD-Nachweis der Strebe             = ") + sigmaD + " N/cm² < 1000 N/cm² ?"}};
}

// One row of the result screen.
Rows row(int y, const std::string& text) { return {{y, text}}; }

TEST(Notch, WorkedExamplesOnTheResultScreen) {
    for (const Example& e : {
             Example{notch1Program, "14\r10\r16\r30\r", singleStepRows("29.23", "4.00", "28.12", "208.77")},
             // hA / 4 = 5 is an odd whole number: the depth stays 4
             Example{notch1Program, "14\r10\r20\r30\r", singleStepRows("29.23", "4.00", "28.12", "208.77")},
             Example{notch1Program, "12\r10\r12\r60\r", singleStepRows("14.00", "2.00", "7.78", "116.67")},
             // the 60° row just inside the upper end
             Example{notch1Program, "12\r10\r12\r60.9\r", singleStepRows("14.00", "2.00", "7.78", "116.67")},
             Example{notch1Program, "14\r10\r16\r11\r",
                     row(17, "   erf. Vorholzlänge             erf. lv >= 34.28 cm")},
             Example{notch1Program, "14\r10\r16\r12\r",
                     row(17, "   erf. Vorholzlänge             erf. lv >= 34.36 cm")},
             Example{notch1Program, "14\r10\r16\r27\r",
                     row(15, "   Aufnehmbare Strebendruck-Kraft       F = 29.46 kN")},
             // the divisor goes from 4 to 5 at 50°
             Example{notch1Program, "14\r10\r24\r49.9\r", singleStepRows("42.06", "6.00", "30.66", "300.43")},
             Example{notch1Program, "14\r10\r24\r50\r", singleStepRows("28.02", "4.00", "20.00", "200.11")},
             Example{notch1Program, "14\r10\r1\r30\r", singleStepRows("0.00", "0.00", "0.00", "0.00")},
             // negative inputs give negative results without a message, the
             // decimal comma reads as a point
             Example{notch1Program, "-14\r10\r16,5\r30\r",
                     singleStepRows("29.23", "4.00", "28.12", "-208.77")},

             Example{notch2Program, "14\r10\r16\r30\r", singleStepRows("24.25", "4.00", "23.32", "173.20")},
             Example{notch2Program, "14\r10\r20\r30\r", singleStepRows("24.25", "4.00", "23.32", "173.20")},
             Example{notch2Program, "12\r10\r12\r60\r", singleStepRows("11.48", "2.00", "6.38", "95.70")},
             // the 5° row just inside the lower end
             Example{notch2Program, "14\r10\r16\r5\r", singleStepRows("31.86", "4.00", "35.24", "227.54")},
             Example{notch2Program, "14\r10\r16\r6\r",
                     row(15, "   Aufnehmbare Strebendruck-Kraft       F = 31.46 kN")},
             Example{notch2Program, "14\r10\r16\r7\r",
                     row(15, "   Aufnehmbare Strebendruck-Kraft       F = 35.06 kN")},
             Example{notch2Program, "14\r10\r16\r35\r",
                     row(15, "   Aufnehmbare Strebendruck-Kraft       F = 20.90 kN")},
             Example{notch2Program, "14\r10\r16\r36\r",
                     row(15, "   Aufnehmbare Strebendruck-Kraft       F = 23.14 kN")},
             Example{notch2Program, "14\r10\r1\r30\r", singleStepRows("0.00", "0.00", "0.00", "0.00")},

             Example{notch3Program, "14\r10\r16\r30\r",
                     doubleStepRows("47.63", "3.20", "4.00", "22.50", "45.82", "340.22")},
             Example{notch3Program, "14\r10\r20\r30\r",
                     doubleStepRows("47.63", "3.20", "4.00", "22.50", "45.82", "340.22")},
             Example{notch3Program, "12\r10\r12\r60\r",
                     doubleStepRows("22.68", "1.60", "2.00", "6.22", "12.60", "189.03")},
             Example{notch3Program, "14\r10\r16\r7\r",
                     row(14, "   Aufnehmbare Strebendruck-Kraft        F = 61.09 kN")},
             Example{notch3Program, "14\r10\r1\r30\r",
                     doubleStepRows("0.00", "0.00", "0.00", "0.00", "0.00", "0.00")},
         }) {
        ProgramSession session;
        // No wait after the results: the save menu takes the first answer.
        EXPECT_TRUE(session.runsUntilItWaits(e.program.routine, std::string(e.typed) + "2\r"));
        for (const auto& [y, text] : e.rows)
            EXPECT_EQ(utf8Row(session, y), text) << e.program.name << " " << e.typed << " row " << y;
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

// The report of Notch1's worked example, from line 3 on.
const std::vector<std::string> frontStepReport = {
    "  Stirnversatz für Winkel von 5° - 60° !",
    " ",
    "  Es wird die zulässige Strebendruck-Kraft berechnet.",
    "  Ebenfalls die erforderliche Versatztiefe und Vorholzlänge.",
    " ",
    " ",
    "  Eingabedaten: ",
    " ",
    "  Höhe der Strebe                      h= 14.000 cm",
    "  Breite der Strebe und Anschlußstab   b= 10.000 cm",
    "  Höhe Anschlußstab                    h= 16.000 cm",
    "  Anschlußwinkel                        = 30.00°",
    " ",
    " ",
    " ",
    "  Berechnete Werte: ",
    " ",
    "  Aufnehmbare Strebendruck-Kraft            F = 29.23 kN",
    "  Versatztiefe                             tv = 4.00 cm",
    "  Erforderliche Vorholzlänge              lv1 = 28.12 cm",
    "  SigmaD-Nachweis der Strebe                  = 208.77 N/cm² < 1000 N/cm² ?",
    " ",
    " ",
    "  Für lv sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.",
    "  Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.",
    " ",
};

std::vector<std::string> heelStepReport() {
    std::vector<std::string> report = frontStepReport;
    report[0] = "  Fersenversatz für Winkel von 5° - 60° !";
    report[17] = "  Aufnehmbare Strebendruck-Kraft            F = 24.25 kN";
    report[19] = "  Erforderliche Vorholzlänge              lv2 = 23.32 cm";
    report[20] = "  SigmaD-Nachweis der Strebe                  = 173.20 N/cm² < 1000 N/cm² ?";
    return report;
}

std::vector<std::string> doubleStepReport() {
    std::vector<std::string> report = frontStepReport;
    report[0] = "  Doppelter-Versatz für Winkel von 5° - 60° !";
    report.erase(report.begin() + 17, report.begin() + 21);
    const std::vector<std::string> results = {
        "  Aufnehmbare Strebendruck-Kraft             F = 47.63 kN",
        "  Versatztiefe                             tv1 = 3.20 cm",
        "  Versatztiefe                             tv2 = 4.00 cm",
        "  Erforderliche Vorholzlänge               lv1 = 22.50 cm",
        "  Erforderliche Vorholzlänge               lv2 = 45.82 cm",
        "  SigmaD-Nachweis der Strebe                  = 340.22 N/cm² < 1000 N/cm² ?",
    };
    report.insert(report.begin() + 17, results.begin(), results.end());
    return report;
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
             Saved{notch1Program, "1", "   Stirnversatz - für Winkel von 5° bis 60° !", frontStepReport},
             Saved{notch2Program, "0", "   Fersenversatz - für Winkel von 5° bis 60° !", heelStepReport()},
             Saved{notch3Program, "1.5", "   Doppelter-Versatz - für Winkel von 5° bis 60° !",
                   doubleStepReport()},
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
    std::vector<std::string> report = heelStepReport();
    report[8] = "  Höhe der Strebe                      h= 12.000 cm";
    report[10] = "  Höhe Anschlußstab                    h= 12.000 cm";
    report[11] = "  Anschlußwinkel                        = 60.00°";
    report[17] = "  Aufnehmbare Strebendruck-Kraft            F = 11.48 kN";
    report[18] = "  Versatztiefe                             tv = 2.00 cm";
    report[19] = "  Erforderliche Vorholzlänge              lv2 = 6.38 cm";
    report[20] = "  SigmaD-Nachweis der Strebe                  = 95.70 N/cm² < 1000 N/cm² ?";
    EXPECT_EQ(cp850::toUtf8(session.report("zwei.dat")), reportText(report));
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

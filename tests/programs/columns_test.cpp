// The column programs Colum1 to Colum4 against the in-memory screen (their
// worked examples are checked in worked_examples_test.cpp): the slenderness
// at the edges of the buckling table, each program's rejection and restart
// point, and the faults of a zero section side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colum1.h"
#include "colum2.h"
#include "colum3.h"
#include "colum4.h"
#include "memory_program_session.h"
#include "platform.h"
#include "program_checks.h"
#include "program_list.h"
#include "worked_examples.h"

namespace {

// The column programs' worked examples that pin a screen and a report.
std::vector<const WorkedExample*> columnExamples() {
    std::vector<const WorkedExample*> examples;
    for (const WorkedExample& e : workedExamples())
        if (e.program.starts_with("Colum") && !e.screen.empty()) examples.push_back(&e);
    return examples;
}

std::string what(const WorkedExample& e) { return std::string(e.program) + " " + std::string(e.line); }

// The slenderness at the edges of the table. For the axis under test each
// program gets the section side that makes its radius of gyration exactly
// 3.125 cm, so λ is 64·H with the buckling length 2·H and 32·H with H, and
// the heights below give each λ as exactly as a stored value can hold it.
struct SlendernessCase {
    const char* lambda;
    const char* H64;
    const char* H32;
    const char* lambdaR;  // as shown in the result row, or in the rejection
    const char* omega;    // null: rejected
};

const SlendernessCase slendernessCases[] = {
    {"0.4", "0.00625", "0.0125", "0", "1.00"},         {"0.5", "0.0078125", "0.015625", "0", "1.00"},
    {"1.5", "0.0234375", "0.046875", "2", "1.01"},     {"150.4", "2.35", "4.7", "150", "6.75"},
    {"150.5", "2.3515625", "4.703125", "150", "6.75"}, {"150.6", "2.353125", "4.70625", "151.00", nullptr},
    {"-0.4", "-0.00625", "-0.0125", "0", "1.00"},      {"-0.6", "-0.009375", "-0.01875", "-1.00", nullptr},
    {"102", "1.59375", "3.1875", "102", "3.12"},
};

struct SlendernessAxis {
    const char* what;
    void (*routine)();
    std::string (*typed)(const std::string& H);
    bool twiceTheHeight;  // the buckling length is 2·H
    int row;              // of the result row
    const char* label;
    int width;
    int rejectionRow;
};

const SlendernessAxis slendernessAxes[] = {
    // b = 10.813148789 cm gives 0.289·b = 3.125 cm.
    {"Colum1", colum1, [](const std::string& H) { return H + "\r30\r10.813148789\r50\r"; }, true, 18,
     "   lambda                  = ", 3, 14},
    // b = 10.8253175474 cm gives b/√12 = 3.125 cm.
    {"Colum2", colum2, [](const std::string& H) { return H + "\r30\r10.8253175474\r50\r"; }, false, 18,
     "   lambda                  = ", 5, 14},
    {"Colum3, z axis", colum3, [](const std::string& H) { return "\r" + H + "\r30\r10.813148789\r10\r0\r"; },
     false, 15, "   lambda (z)              = ", 5, 14},
    {"Colum3, y axis", colum3, [](const std::string& H) { return "\r" + H + "\r10.813148789\r30\r10\r0\r"; },
     false, 16, "   lambda (y)              = ", 5, 14},
    // h = 10.813148789 cm gives 0.289·h = 3.125 cm.
    {"Colum4", colum4, [](const std::string& H) { return "\r" + H + "\r10.813148789\r30\r10\r0\r0\r0\r0\r"; },
     true, 19, "   lambda                  = ", 5, 15},
};

const std::string rejectionText = " > 150 => Nicht zulässig für einteilige Druckstäbe !";

TEST(Columns, SlendernessAtTheEdgesOfTheTable) {
    for (const SlendernessAxis& axis : slendernessAxes) {
        for (const SlendernessCase& c : slendernessCases) {
            const std::string what = std::string(axis.what) + ", lambda = " + c.lambda;
            ProgramSession session;
            EXPECT_TRUE(
                session.runsUntilItWaits(axis.routine, axis.typed(axis.twiceTheHeight ? c.H64 : c.H32)))
                << what;  // behind the results or the rejection
            if (c.omega) {
                std::string shown = c.lambdaR;
                shown.insert(0, axis.width - shown.size(), ' ');
                EXPECT_EQ(session.row(axis.row), axis.label + shown + " => Omega = " + c.omega) << what;
            } else {
                EXPECT_EQ(cp850::toUtf8(session.row(axis.rejectionRow)),
                          std::string("   Lambda : ") + c.lambdaR + rejectionText)
                    << what;
                EXPECT_EQ(session.row(axis.row), "") << what << ": no results after a rejection";
            }
        }
    }
}

// A rejected slenderness, then Enter: every input is asked again on a
// cleared screen, and the worked example goes through.
struct Rejection {
    const WorkedExample& example;
    std::string typed;
    int row;
    const char* lambdaR;
};

const Rejection rejections[] = {
    {workedExample("Colum1", "2;20;10;50"), "3\r20\r10\r50\r", 14, "208.00"},
    {workedExample("Colum2", "3 20 10 50"), "5\r20\r10\r50\r", 14, "173.00"},
    // z: 216.3 after y: 86.5 passed
    {workedExample("Colum3", "3;20;12;50;2"), "5\r20\r8\r50\r2\r", 14, "216.00"},
    // y: 216.3 rejected before z: 247.2
    {workedExample("Colum3", "3;20;12;50;2"), "5\r8\r7\r50\r2\r", 14, "216.00"},
    {workedExample("Colum4", "3;24;16;40;5;2;3;0,5"), "4\r10\r16\r40\r5\r2\r3\r0.5\r", 15, "277.00"},
};

TEST(Columns, ARejectionStartsAgainAtTheRestartPoint) {
    for (const Rejection& r : rejections) {
        const WorkedExample& e = r.example;
        const std::string intro(e.introduction);
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(programCard(e.program).routine, intro + r.typed));
        EXPECT_EQ(cp850::toUtf8(session.row(r.row)), std::string("   Lambda : ") + r.lambdaR + rejectionText)
            << what(e);
        EXPECT_EQ(console().screen.cursorRow + 1, r.row + 1) << what(e);

        ProgramSession again;
        EXPECT_TRUE(
            again.runsUntilItWaits(programCard(e.program).routine, intro + r.typed + "\r" + valueKeys(e)));
        SCOPED_TRACE("after a rejection: " + what(e));
        expectScreen(again, e.screen);
    }
}

// The run error line stands below the last input; no result row follows.
TEST(ColumnsDeathTest, AZeroSectionSideOrAHugeSlendernessEndsBeforeAnyResult) {
    expectRunErrorsBelow(colum1, {
                                     {"2\r20\r0\r50\r", "F= 50", 200},       // b = 0
                                     {"2\r0\r10\r50\r", "F= 50", 200},       // h = 0
                                     {"-1e12\r20\r10\r50\r", "F= 50", 207},  // lambda beyond 32 bits
                                 });
    expectRunErrorsBelow(colum2, {
                                     {"3\r20\r0\r50\r", "F= 50", 200},
                                     {"3\r0\r10\r50\r", "F= 50", 200},
                                     {"1e12\r20\r10\r50\r", "F= 50", 207},
                                 });
    expectRunErrorsBelow(colum3, {
                                     {"\r3\r0\r12\r50\r2\r", "q = 2", 200},
                                     {"\r3\r20\r0\r50\r2\r", "q = 2", 200},
                                     {"\r1e12\r20\r1e20\r50\r2\r", "q = 2", 207},  // lambda y
                                 });
    expectRunErrorsBelow(colum4, {
                                     {"\r3\r0\r16\r40\r5\r2\r3\r0.5\r", "qz = 0.5", 200},
                                     {"\r3\r24\r0\r40\r5\r2\r3\r0.5\r", "qz = 0.5", 200},
                                     {"\r1e12\r24\r16\r40\r5\r2\r3\r0.5\r", "qz = 0.5", 207},
                                 });
}

// The sketch screens, shown once at the start; │ is the box-drawing byte
// 0xB3 and | the plain bar.
struct Sketch {
    const char* what;
    void (*routine)();
    Rows rows;
    int cursorColumn;  // behind the blanks that end row 22
};

const Sketch sketches[] = {
    {"Colum3",
     colum3,
     {{4, "   Pendel-Stütze mit mittiger V-Last und seitlicher q-Last."},
      {5, "   Eigengewicht wird berücksichtigt !"},
      {8, "                        Z"},
      {9, "                        |                               F"},
      {10, "               --------------------"},
      {11, "              │         |          │                 => │"},
      {12, "              │         |          │                 => │"},
      {13, "     =>       │         |          │       |         => │"},
      {14, "   q =>   Y---│--------------------│---Y   b       q => │"},
      {15, "     =>       │         |          │       |         => │"},
      {16, "              │         |          │                 => │"},
      {17, "              │         |          │                 => │"},
      {18, "               --------------------                  => │"},
      {19, "                        |"},
      {20, "                        Z"},
      {22, "                      - h -"}},
     59},
    {"Colum4",
     colum4,
     {{4, "   Krag - Stütze; außermittiger Kraftangriff möglich."},
      {5, "   Eigengewicht wird berücksichtigt !"},
      {6, "   ! Außermittigkeit nach Skizze, => Moment um die Z-Achse !"},
      {8, "                          Z"},
      {9, "                          |                                  F"},
      {10, "                 --------------------                     __"},
      {11, "                │         |          │            +H-->+q>│"},
      {12, "                │         |          │                 +q>│"},
      {13, "       +        │         |          │       |         +q>│"},
      {14, "    H --->  Y---│---------------*----│---Y   b         +q>│"},
      {15, "                │         |          │       |         +q>│"},
      {16, "                │         | ez  |    │                 +q>│"},
      {17, "                │         |          │                 +q>│"},
      {18, "                 --------------------                  +q>│"},
      {19, "                          |"},
      {20, "                          Z"},
      {22, "                        - h -"}},
     60},
};

TEST(Columns, TheSketchScreenWaitsForEnterBehindItsLastRow) {
    for (const Sketch& sketch : sketches) {
        ProgramSession session;
        SCOPED_TRACE(sketch.what);
        EXPECT_TRUE(session.runsUntilItWaits(sketch.routine, ""));
        expectScreen(session, sketch.rows, {sketch.cursorColumn, 22});
        EXPECT_NE(session.row(11).find('\xB3'), std::string::npos);
        EXPECT_EQ(console().screen.at(3, 3).attribute, 0x0F);
    }
}

// Answer 1 to the repeat menu: the title and input screen of Colum1 and
// Colum2 again, the input screen without the sketch for Colum3 and Colum4.
TEST(Columns, TheNextPassStartsAtTheRestartPoint) {
    for (const WorkedExample* example : columnExamples()) {
        const WorkedExample& e = *example;
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(programCard(e.program).routine, typedKeys(e) + "\r2\r1\r"));
        Rows restart;  // the rows down to the first prompt, which waits for its value
        int firstPrompt = 0;
        for (const auto& [y, text] : e.screen) {
            auto promptEnd = text.find("= ");
            restart[y] = text.substr(0, promptEnd == std::string::npos ? text.size() : promptEnd + 1);
            if (promptEnd == std::string::npos) continue;
            firstPrompt = y;
            break;
        }
        SCOPED_TRACE("the next pass of " + what(e));
        expectScreen(session, restart);
        EXPECT_EQ(console().screen.cursorRow + 1, firstPrompt) << what(e);
        EXPECT_EQ(console().screen.cursorColumn, static_cast<int>(session.row(firstPrompt).size()) + 1)
            << what(e);
    }
}

// Colum4's base moment keeps the sign of each load, and loads acting the
// other way lower it; σD takes its magnitude, so a moment and its opposite
// give the same σD, never less than the plain buckling stress of a moment 0.
TEST(Colum4, SigmaDTakesTheMagnitudeOfTheBaseMomentThatKeepsItsSign) {
    struct Case {
        const char* loads;  // ez, Hf, x, qz
        const char* M;
        const char* sigmaD;
        const char* tau;
    };
    for (Case c : {Case{"0\r0\r3\r0", "0.000", "256.250", "0.000"},
                   Case{"5\r2\r3\r0.5", "10.250", "823.470", "13.672"},
                   Case{"-5\r-2\r3\r-0.5", "-10.250", "823.470", "-13.672"},
                   Case{"5\r-2\r3\r0.5", "-1.750", "353.092", "-1.953"},
                   Case{"-5\r2\r3\r-0.5", "1.750", "353.092", "1.953"},
                   Case{"30\r0\r0\r0", "12.000", "920.312", "0.000"},
                   Case{"-30\r0\r0\r0", "-12.000", "920.312", "0.000"}}) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(colum4, std::string("\r3\r24\r16\r40\r") + c.loads + "\r"));
        EXPECT_EQ(session.row(18), std::string("   max M                   = ") + c.M + " kNm") << c.loads;
        EXPECT_EQ(cp850::toUtf8(session.row(20)),
                  std::string("   Knicknachweis SigmaD    = ") + c.sigmaD + " N/cm² < 850 N/cm² ?")
            << c.loads;
        EXPECT_EQ(cp850::toUtf8(session.row(21)),
                  std::string("   Schubspgn Tau           = ") + c.tau + " N/cm² < 90 N/cm² ?")
            << c.loads;
    }
}

// The report, too, gives the moment with its sign beside σD from its magnitude.
TEST(Colum4, TheReportKeepsTheSignOfTheMoment) {
    ProgramSession session;
    session.run(colum4, "\r3\r24\r16\r40\r-30\r0\r0\r0\r\r1\rColum4\r2\r");
    const std::string report = cp850::toUtf8(session.report("Colum4.dat"));
    EXPECT_NE(report.find("  max M                : -12.000 kNm\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  Knicknachweis SigmaD : 920.31 N/cm² < 850 N/cm² ?\r\n"), std::string::npos)
        << report;
}

}  // namespace

// The column programs Colum1 to Colum4 against the in-memory screen: the
// worked examples on the screen and in the report, the slenderness at the
// edges of the buckling table, each program's rejection and restart point,
// and the faults of a zero section side.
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

namespace {

std::string utf8Report(std::initializer_list<std::string_view> lines) {
    std::string all = cp850::toUtf8(ProgramSession::reportHead());
    for (auto line : lines) all += std::string(line) + "\r\n";
    return all;
}

struct WorkedExample {
    std::string what;
    void (*routine)();
    const char* intro;  // the Enter that ends a sketch screen
    std::string typed;
    Rows screen;              // while the results wait for Enter
    int waitRow, waitColumn;  // 1-based cell of the cursor then
    const char* reportName;
    std::string report;  // UTF-8
    int nameRow = 9;     // of the save dialog, at the end: 8 when the repeat menu on row 25 scrolled it up
};

const Rows colum1Inputs = {
    {4, "   Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz"},
    {5, "   Eigengewicht wird berücksichtigt, h => breite Seite !"},
    {7, "   Höhe der Stütze  [m] H= "},
    {8, "   Breite          [cm] h= "},
    {9, "   Dicke           [cm] b= "},
    {10, "   Kraft           [kN] F= "},
};

const Rows colum2Inputs = {
    {4, "   Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"},
    {5, "   Eigengewicht wird berücksichtigt, h => breite Seite !"},
    {7, "   Höhe der Stütze   [m] H= "},
    {8, "   Breite           [cm] h= "},
    {9, "   Dicke            [cm] b= "},
    {10, "   Kraft            [kN] F= "},
};

// The input rows with the typed values behind the prompts, and more rows.
Rows withInputs(const Rows& prompts, std::initializer_list<std::pair<int, std::string>> values,
                std::initializer_list<std::pair<int, std::string>> more) {
    Rows rows = prompts;
    for (auto& [y, text] : values) rows[y] += text;
    for (auto& [y, text] : more) rows[y] = text;
    return rows;
}

const Rows colum3Inputs = {
    {4, "   Höhe der Stütze  [m]    H = "}, {5, "   Breite           [cm]   h = "},
    {6, "   Dicke            [cm]   b = "}, {7, "   V-Last           [kN]   V = "},
    {8, "   H-Last           [kN/m] q = "},
};

const std::string colum3Note[] = {
    "Anmk.: Es werden beide Seiten bemessen, um Eingabefehler auszuschließen",
    "Normal nur SigmaD (z) maßgebend, da dort eh der größere Wert kommen muß,",
    "da das Moment, lt. Definition, um die Z-Achse wirken soll.",
};

// Only the size of the lateral load counts: q = 2 and q = -2 give the same results.
WorkedExample colum3Example(const std::string& q, const std::string& reportedQ) {
    return {"Colum3, H = 3, h = 20, b = 12, V = 50, q = " + q,
            colum3,
            "\r",
            "3\r20\r12\r50\r" + q + "\r",
            withInputs(colum3Inputs, {{4, "3"}, {5, "20"}, {6, "12"}, {7, "50"}, {8, q}},
                       {{14, "   F gesamt                =   50.43 kN"},
                        {15, "   lambda (z)              =    87 => Omega = 2.46"},
                        {16, "   lambda (y)              =    52 => Omega = 1.46"},
                        {17, "   Knicknachweis SigmaD (z) = 751.562 N/cm² < 850 N/cm² ?"},
                        {18, "   Knicknachweis SigmaD (y) = 304.167 N/cm² < 850 N/cm² ?"},
                        {19, "   Auflagerpressung      = 208.333 N/cm² < 250 N/cm² ?"},
                        {21, "   " + colum3Note[0]},
                        {22, "   " + colum3Note[1]},
                        {23, "   " + colum3Note[2]}}),
            24,
            1,
            "Colum3",
            utf8Report({"  Pendel-Stütze mit mittiger V-Last und seitlicher q-Last ",
                        " ",
                        " ",
                        "  Eingabedaten: ",
                        " ",
                        "  Höhe der Stütze   :  3.00 m",
                        "  Breite der Stütze : 20.00 cm",
                        "  Dicke der Stütze  : 12.00 cm",
                        "  Vertikal-Last     : 50.00 kN",
                        "  Horizontal-Last   : " + reportedQ + " kN/m",
                        " ",
                        " ",
                        " ",
                        "  Berechnete Werte: ",
                        " ",
                        "  F gesamt                 : 50.43 kN",
                        "  vorh. A                  : 240.00 cm²",
                        "  Lambda (y)               : 52.00 => Omega = 1.46",
                        "  Lambda (z)               : 87.00 => Omega = 2.46",
                        "  Knicknachweis SigmaD (z) : 751.56 N/cm² < 850 N/cm²",
                        "  Knicknachweis SigmaD (y) : 304.17 N/cm² < 850 N/cm²",
                        "  Auflagerpressung         : 208.33 N/cm² < 250 N/cm²",
                        " ",
                        " ",
                        "  " + colum3Note[0],
                        "  " + colum3Note[1],
                        "  " + colum3Note[2],
                        " "}),
            8};
}

const Rows colum4Inputs = {
    {4, "   ! h => Seite um die das Moment wirkt !"},
    {6, "   Höhe der Stütze                             [m] H  = "},
    {7, "   Breite                                     [cm] h  = "},
    {8, "   Dicke                                      [cm] b  = "},
    {9, "   Vertikalkraft                              [kN] V  = "},
    {10, "   Aussermittigkeit                           [cm] ez = "},
    {11, "   Horizontalkraft                            [kN] H  = "},
    {12, "   H wirkt in Höhe                             [m] x  = "},
    {13, "   qz                                       [kN/m] qz = "},
};

const char* const colum4Title = "  Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich ";

const WorkedExample examples[] = {
    // The required area comes from F, not from the total load: 214.34 with it.
    {"Colum1, H = 2, h = 20, b = 10, F = 50", colum1, "", "2\r20\r10\r50\r",
     withInputs(colum1Inputs, {{7, "2"}, {8, "20"}, {9, "10"}, {10, "50"}},
                {{16, "   F gesamt                =   50.24 KN"},
                 {17, "   vorh. A                 =  200.00 cm² > erf. A (geschätzt): 214.00 cm² ?"},
                 {18, "   lambda                  = 138 => Omega = 5.71"},
                 {19, "   Knicknachweis SigmaD    = 1427.500 N/cm² < 850 N/cm² ?"},
                 {20, "   Auflagerpressung        = 250.000 N/cm² < 250 N/cm² ?"}}),
     20, 57, "Colum1",
     utf8Report({"  Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ",
                 "  Eingabedaten: ", " ", "  Höhe der Stütze   :  2.00 m", "  Breite der Stütze : 20.00 cm",
                 "  Dicke der Stütze  : 10.00 cm", "  Kraft             : 50.00 kN", " ", " ", " ",
                 "  Berechnete Werte: ", " ", "  F gesamt             : 50.24 kN",
                 "  vorh. A              : 200.00 cm²", "  Lambda               : 138.00 => Omega = 5.71",
                 "  Knicknachweis SigmaD : 1427.50 N/cm² < 850 N/cm²",
                 "  Auflagerpressung     : 250.00 N/cm² < 250 N/cm²"})},
    {"Colum1, H = 1.5, h = 24, b = 12, F = 80", colum1, "", "1.5\r24\r12\r80\r",
     withInputs(colum1Inputs, {{7, "1.5"}, {8, "24"}, {9, "12"}, {10, "80"}},
                {{16, "   F gesamt                =   80.26 KN"},
                 {17, "   vorh. A                 =  288.00 cm² > erf. A (geschätzt): 193.00 cm² ?"},
                 {18, "   lambda                  =  87 => Omega = 2.46"},
                 {19, "   Knicknachweis SigmaD    = 683.333 N/cm² < 850 N/cm² ?"},
                 {20, "   Auflagerpressung        = 277.778 N/cm² < 250 N/cm² ?"}}),
     20, 57, "Colum1",
     utf8Report({"  Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ",
                 "  Eingabedaten: ", " ", "  Höhe der Stütze   :  1.50 m", "  Breite der Stütze : 24.00 cm",
                 "  Dicke der Stütze  : 12.00 cm", "  Kraft             : 80.00 kN", " ", " ", " ",
                 "  Berechnete Werte: ", " ", "  F gesamt             : 80.26 kN",
                 "  vorh. A              : 288.00 cm²", "  Lambda               : 87.00 => Omega = 2.46",
                 "  Knicknachweis SigmaD : 683.33 N/cm² < 850 N/cm²",
                 "  Auflagerpressung     : 277.78 N/cm² < 250 N/cm²"})},
    {"Colum2, H = 3, h = 20, b = 10, F = 50", colum2, "", "3\r20\r10\r50\r",
     withInputs(colum2Inputs, {{7, "3"}, {8, "20"}, {9, "10"}, {10, "50"}},
                {{16, "   F gesamt                =   50.36 kN"},
                 {17, "   vorh. A                 =  200.00 cm² > erf. A (geschätzt): 151.50 cm² ?"},
                 {18, "   lambda                  =   104 => Omega = 3.24"},
                 {19, "   Knicknachweis SigmaD    = 810.000 N/cm² < 850 N/cm² ?"},
                 {20, "   Auflagerpressung        = 250.000 N/cm² < 250 N/cm² ?"}}),
     20, 57, "Colum2",
     utf8Report({"  Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ", "  Eingabedaten: ", " ",
                 "  Höhe der Stütze   :  3.00 m", "  Breite der Stütze : 20.00 cm",
                 "  Dicke der Stütze  : 10.00 cm", "  Kraft             : 50.00 kN", " ", " ", " ",
                 "  Berechnete Werte: ", " ", "  F gesamt             : 50.36 kN",
                 "  vorh. A              : 200.00 cm²", "  Lambda               : 104.00 => Omega = 3.24",
                 "  Knicknachweis SigmaD : 810.00 N/cm² < 850 N/cm²",
                 "  Auflagerpressung     : 250.00 N/cm² < 250 N/cm²"})},
    colum3Example("2", " 2.00"),
    colum3Example("-2", "-2.00"),
    {"Colum4, H = 3, h = 24, b = 16, V = 40, ez = 5, H = 2, x = 3, qz = 0.5", colum4, "\r",
     "3\r24\r16\r40\r5\r2\r3\r0.5\r",
     withInputs(colum4Inputs,
                {{6, "3"}, {7, "24"}, {8, "16"}, {9, "40"}, {10, "5"}, {11, "2"}, {12, "3"}, {13, "0.5"}},
                {{16, "   F gesamt                =   40.69 kN"},
                 {17, "   vorh. A                 =  384.00 cm²"},
                 {18, "   max M                   = 10.250 kNm"},
                 {19, "   lambda                  =    87 => Omega = 2.46"},
                 {20, "   Knicknachweis SigmaD    = 823.470 N/cm² < 850 N/cm² ?"},
                 {21, "   Schubspgn Tau           = 13.672 N/cm² < 90 N/cm² ?"},
                 {22, "   Auflagerpressung        = 104.167 N/cm² < 250 N/cm² ?"}}),
     22, 57, "Colum4",
     utf8Report({colum4Title,
                 " ",
                 " ",
                 "  Eingabedaten: ",
                 " ",
                 "  Höhe der Stütze   :  3.00 m",
                 "  Breite der Stütze : 24.00 cm",
                 "  Dicke der Stütze  : 16.00 cm",
                 "  Kraft             : 40.00 kN",
                 "  Vertikalkraft     : 40.00 kN",
                 "  Aussermittigkeit  :  5.00 cm",
                 "  Horizontalkraft   :  2.00 kN",
                 "  H wirkt in Höhe   :  3.00 m",
                 "  qz                :  0.50 kN/m",
                 " ",
                 " ",
                 " ",
                 "  Berechnete Werte: ",
                 " ",
                 "  F gesamt             : 40.69 kN",
                 "  vorh. A              : 384.00 cm²",
                 "  max M                : 10.250 kNm",
                 "  Lambda               : 87.00 => Omega = 2.46",
                 "  Knicknachweis SigmaD : 823.47 N/cm² < 850 N/cm² ?",
                 "  Schubspannung  Tau   : 13.67 N/cm² < 90 N/cm² ?",
                 "  Auflagerpressung     : 104.17 N/cm² < 250 N/cm² ?",
                 " "}),
     8},
    {"Colum4, H = 4, h = 24, b = 16, V = 40, ez = 5, H = 2, x = 3, qz = 0.5", colum4, "\r",
     "4\r24\r16\r40\r5\r2\r3\r0.5\r",
     withInputs(colum4Inputs,
                {{6, "4"}, {7, "24"}, {8, "16"}, {9, "40"}, {10, "5"}, {11, "2"}, {12, "3"}, {13, "0.5"}},
                {{16, "   F gesamt                =   40.92 kN"},
                 {17, "   vorh. A                 =  384.00 cm²"},
                 {18, "   max M                   = 12.000 kNm"},
                 {19, "   lambda                  =   115 => Omega = 3.97"},
                 {20, "   Knicknachweis SigmaD    = 1077.604 N/cm² < 850 N/cm² ?"},
                 {21, "   Schubspgn Tau           = 15.625 N/cm² < 90 N/cm² ?"},
                 {22, "   Auflagerpressung        = 104.167 N/cm² < 250 N/cm² ?"}}),
     22, 57, "Colum4",
     utf8Report({colum4Title,
                 " ",
                 " ",
                 "  Eingabedaten: ",
                 " ",
                 "  Höhe der Stütze   :  4.00 m",
                 "  Breite der Stütze : 24.00 cm",
                 "  Dicke der Stütze  : 16.00 cm",
                 "  Kraft             : 40.00 kN",
                 "  Vertikalkraft     : 40.00 kN",
                 "  Aussermittigkeit  :  5.00 cm",
                 "  Horizontalkraft   :  2.00 kN",
                 "  H wirkt in Höhe   :  3.00 m",
                 "  qz                :  0.50 kN/m",
                 " ",
                 " ",
                 " ",
                 "  Berechnete Werte: ",
                 " ",
                 "  F gesamt             : 40.92 kN",
                 "  vorh. A              : 384.00 cm²",
                 "  max M                : 12.000 kNm",
                 "  Lambda               : 115.00 => Omega = 3.97",
                 "  Knicknachweis SigmaD : 1077.60 N/cm² < 850 N/cm² ?",
                 "  Schubspannung  Tau   : 15.63 N/cm² < 90 N/cm² ?",
                 "  Auflagerpressung     : 104.17 N/cm² < 250 N/cm² ?",
                 " "}),
     8},
};

TEST(Columns, WorkedExamplesOnTheScreenAndInTheReport) {
    for (const WorkedExample& e : examples) {
        {
            ProgramSession session;
            SCOPED_TRACE(e.what);
            EXPECT_TRUE(session.runsUntilItWaits(e.routine, e.intro + e.typed));
            expectScreen(session, e.screen, {e.waitColumn, e.waitRow});
            EXPECT_EQ(console().screen.at(3, 3).attribute, 0x0F);
        }
        ProgramSession session;
        session.run(e.routine, e.intro + e.typed + "\r1\r" + e.reportName + "\r2\r");
        EXPECT_EQ(cp850::toUtf8(session.report(std::string(e.reportName) + ".dat")), e.report) << e.what;
        EXPECT_EQ(session.row(e.nameRow),
                  "   Dateiname (z.B. " + std::string(e.reportName) + ") :" + e.reportName)
            << e.what;
        EXPECT_EQ(session.row(24), "   (1) Weitere Eingabe ? (2) Beenden ? 2") << e.what;
    }
}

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
    {examples[0], "3\r20\r10\r50\r", 14, "208.00"},    // Colum1
    {examples[2], "5\r20\r10\r50\r", 14, "173.00"},    // Colum2
    {examples[3], "5\r20\r8\r50\r2\r", 14, "216.00"},  // Colum3, z: 216.3 after y: 86.5 passed
    {examples[3], "5\r8\r7\r50\r2\r", 14, "216.00"},   // Colum3, y: 216.3 rejected before z: 247.2
    {examples[5], "4\r10\r16\r40\r5\r2\r3\r0.5\r", 15, "277.00"},  // Colum4
};

TEST(Columns, ARejectionStartsAgainAtTheRestartPoint) {
    for (const Rejection& r : rejections) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(r.example.routine, r.example.intro + r.typed));
        EXPECT_EQ(cp850::toUtf8(session.row(r.row)), std::string("   Lambda : ") + r.lambdaR + rejectionText)
            << r.example.what;
        EXPECT_EQ(console().screen.cursorRow + 1, r.row + 1) << r.example.what;

        ProgramSession again;
        EXPECT_TRUE(
            again.runsUntilItWaits(r.example.routine, r.example.intro + r.typed + "\r" + r.example.typed));
        SCOPED_TRACE(std::string("after a rejection: ") + r.example.what);
        expectScreen(again, r.example.screen);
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
    for (const WorkedExample& e : examples) {
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(e.routine, e.intro + e.typed + "\r2\r1\r"));
        Rows restart;  // the rows down to the first prompt, which waits for its value
        int firstPrompt = 0;
        for (const auto& [y, text] : e.screen) {
            auto promptEnd = text.find("= ");
            restart[y] = text.substr(0, promptEnd == std::string::npos ? text.size() : promptEnd + 1);
            if (promptEnd == std::string::npos) continue;
            firstPrompt = y;
            break;
        }
        SCOPED_TRACE("the next pass of " + e.what);
        expectScreen(session, restart);
        EXPECT_EQ(console().screen.cursorRow + 1, firstPrompt) << e.what;
        EXPECT_EQ(console().screen.cursorColumn, static_cast<int>(session.row(firstPrompt).size()) + 1)
            << e.what;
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

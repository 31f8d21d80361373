// The verdict of a scripted run, on the cases where it once was wrong: a
// demand judged by its magnitude, a limit of zero or below that carries
// nothing, a utilisation beyond a double, an estimate kept out of the
// verdict, and a case outside the range a program's checks hold for.
#include <gtest/gtest.h>

#include "batch_json.h"
#include "batch_run.h"

namespace {

struct VerdictCase {
    const char* program;
    const char* line;
    const char* check;  // the check in question
    bool checkMet;
    bool hasEta;       // false: no utilisation at all
    const char* hint;  // the start of the text that withholds the verdict, or ""
    int exitCode;
};

const VerdictCase verdictCases[] = {
    // Loads against the sketch give negative stresses of the same magnitude.
    {"Joist2", "2;-30;4;20;10", "Sigma", false, true, "", 1},
    {"Joist2", "2;-30;4;20;10", "Tau Aufl. A", false, true, "", 1},
    {"Joist1", "80;-2;-2;4;20;10", "Sigma", true, true, "", 1},
    {"Joist1", "80;-20;-20;4;20;10", "Sigma", false, true, "", 1},
    {"Canti1", "2;-20;20;10", "Sigma", false, true, "", 1},
    {"Colum4", "3;24;24;40;0;-40;3;0", "Schubspgn Tau", false, true, "", 1},
    // A rafter under 9.8 cm deep has an allowable shear stress below zero.
    {"Rafter1", "0,55;0.2;0.2;35;4;80;8;6", "Tau", false, false, "", 1},
    // Finite stored values whose ratio no double holds: no η, no run error.
    {"Joist1", "80;3,9e10;0;0,001;2e-102;10", "Durchbiegung f", false, false, "", 1},
    // The required area is an estimate: its ratio is reported, not judged.
    {"Colum1", "3;20;16;20", "Knicknachweis SigmaD", true, true, "", 0},
    // Outside the range of the checks: each met, the case not certified.
    {"Colum1", "3;16;20;20", "Knicknachweis SigmaD", true, true, "h < b", 1},
    {"Colum2", "3;20;10;-50", "Knicknachweis SigmaD", true, true, "F < 0", 1},
    {"Colum3", "3;12;20;50;2", "Knicknachweis SigmaD (z)", true, true, "b > h", 1},
    // Beyond the ω table in the direction of b: no allowable stress, and why.
    {"Colum4", "3;24;8;40;0;0;0;0", "Knicknachweis Richtung b SigmaD", false, false,
     "Richtung b: Lambda > 150", 1},
    {"Colum4", "3;24;24;-40;0;0;0;0", "Auflagerpressung", true, true, "V < 0", 1},
    {"Joist2", "5;1;4;20;10", "Sigma", true, true, "x < 0 oder x > l", 1},
};

TEST(BatchVerdict, EachCheckAndCaseIsJudgedAsAnEngineerWould) {
    for (const VerdictCase& c : verdictCases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.line + " " + c.check);
        const BatchRun run = runProgram(c.program, {"--batch", "--format=json"}, std::string(c.line) + "\n");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 1u) << run.out;
        const std::optional<JsonCheck> check = jsonCheck(lines[0], c.check);
        ASSERT_TRUE(check) << lines[0];
        EXPECT_EQ(check->met, c.checkMet);
        if (c.hasEta) {
            ASSERT_TRUE(check->eta) << lines[0];
            EXPECT_DOUBLE_EQ(*check->eta, std::abs(check->value) / check->limit);
            EXPECT_EQ(check->met, *check->eta <= 1);
        } else {
            EXPECT_FALSE(check->eta) << lines[0];
        }
        const std::vector<std::string> hints = jsonHintTexts(lines[0]);
        if (*c.hint == '\0') {
            EXPECT_TRUE(hints.empty()) << lines[0];
        } else {
            ASSERT_EQ(hints.size(), 1u) << lines[0];
            EXPECT_TRUE(hints[0].starts_with(c.hint)) << hints[0];
        }
        EXPECT_EQ(jsonCaseMet(lines[0]), c.exitCode == 0);
    }
}

// An estimate is a hint with its ratio, no verdict and no part of the
// case's; a CSV gives it a column of its own, and the hint why a case is not
// certified one more.
TEST(BatchVerdict, EstimatesAndHintsHaveTheirOwnCsvColumns) {
    const BatchRun run = runProgram("Colum1", {"--batch", "--format=csv"}, "3;20;16;20\n3;16;20;20\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_TRUE(lines[0].ends_with(";vorh. A > erf. A (geschätzt) eta;erfüllt;hinweis;fehler")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(";1,1;ja;;")) << lines[1];
    EXPECT_TRUE(
        lines[2].ends_with(";1,1;nein;h < b: nachgewiesen ist nur das Ausweichen in Richtung b, h muss die "
                           "breite Seite sein;"))
        << lines[2];
}

}  // namespace

// Scripted runs of Colum3 and Colum4 (their worked examples and their
// failures mid-file are checked in batch_test.cpp): their results and checks
// hold the values and directions of their screen rows.
#include <gtest/gtest.h>

#include <regex>

#include "batch_json.h"
#include "batch_run.h"
#include "colum3.h"
#include "colum4.h"

namespace {

struct Stored {
    const char* program;
    const char* line;
    std::vector<std::pair<const char*, double>> results;  // as the screen shows them, to its last digit
    std::vector<AtMostCheck> checks;                      // each a stress against its allowable stress
    std::vector<std::string> offScreen = {};              // checks after the screen's rows
};

// Colum4's check in the direction of b, which its screen leaves to the user.
const std::vector<std::string> directionB = {"Knicknachweis Richtung b SigmaD"};

TEST(BatchColumns, ResultsAndChecksHoldTheScreensValuesAndDirections) {
    for (const Stored& s : {
             // Both slendernesses inside the table; the moment tips σD (z) over its limit.
             Stored{"Colum3",
                    "5;20;12;50;2",
                    {{"A", 240},
                     {"M", 6.25},
                     {"Mcm", 625000},
                     {"W", 800},
                     {"lambdaY", 86.505},
                     {"lambdaRy", 87},
                     {"omegaY", 2.46},
                     {"lambdaZ", 144.175},
                     {"lambdaRz", 144},
                     {"omegaZ", 6.22},
                     {"sigmaDz", 1959.896},
                     {"sigmaDy", 512.5},
                     {"sigmaA", 208.333}},
                    {{"Knicknachweis SigmaD (z)", 850, false},
                     {"Knicknachweis SigmaD (y)", 850, true},
                     {"Auflagerpressung", 250, true}}},
             Stored{"Colum4",
                    "4;24;16;40;5;2;3;0.5",
                    {{"Fges", 40.922},
                     {"A", 384},
                     {"M", 12},
                     {"W", 1536},
                     {"lambda", 115.340},
                     {"lambdaR", 115},
                     {"omega", 3.97},
                     {"Q", 4},
                     {"tau", 15.625},
                     {"sigmaD", 1077.604},
                     {"sigmaA", 104.167}},
                    {{"Knicknachweis SigmaD", 850, false},
                     {"Schubspgn Tau", 90, true},
                     {"Auflagerpressung", 250, true}},
                    directionB},
             // A base moment of the other sign bends as much: σD from its
             // magnitude is over the limit, as for ez = 30.
             Stored{"Colum4",
                    "3;24;16;40;-30;0;0;0",
                    {{"M", -12}, {"sigmaD", 920.312}},
                    {{"Knicknachweis SigmaD", 850, false},
                     {"Schubspgn Tau", 90, true},
                     {"Auflagerpressung", 250, true}},
                    directionB},
         }) {
        SCOPED_TRACE(s.program);
        const std::string line =
            runProgram(s.program, {"--batch", "--format=json"}, std::string(s.line) + "\n").out;
        for (const auto& [symbol, value] : s.results) {
            ASSERT_TRUE(jsonResult(line, symbol)) << symbol << " in " << line;
            EXPECT_NEAR(*jsonResult(line, symbol), value, 5e-4) << symbol;
        }
        std::vector<std::string> names;
        for (const AtMostCheck& check : s.checks) {
            expectAtMost(line, check);
            names.push_back(check.name);
        }
        names.insert(names.end(), s.offScreen.begin(), s.offScreen.end());
        EXPECT_EQ(jsonCheckNames(line), names) << "every row with a limit, in the screen's order";
    }
}

struct SidewaysCase {
    const char* colum4;  // H;h;b;V;ez;Hf;x;qz
    const char* colum1;  // the same column under V alone: H;h;b;F
    bool met;            // the check in the direction of b
    int exitCode;
};

// Colum4 checks the direction of b as Colum1 checks the same column: the
// same slenderness, ω and stress to the last bit; where Colum1 rejects λ
// beyond 150, the check has no allowable stress and the hint says why.
TEST(BatchColumns, Colum4ChecksTheDirectionOfBAsColum1Does) {
    for (const SidewaysCase& c : {
             // The worked example: σD 823 in the direction of h, 528 in that of b.
             SidewaysCase{"3;24;16;40;5;2;3;0,5", "3;24;16;40", true, 0},
             // Without the moment the direction of b governs, and fails.
             SidewaysCase{"3;24;16;70;0;0;0;0", "3;24;16;70", false, 1},
             // b > h: the direction of b is the stiffer one and holds.
             SidewaysCase{"3;16;24;40;0;0;0;0", "3;16;24;40", true, 0},
             // λ 173 in the direction of b, beyond the table; 115 in that of h.
             SidewaysCase{"4;24;16;40;0;0;0;0", "4;24;16;40", false, 1},
         }) {
        SCOPED_TRACE(c.colum4);
        const BatchRun run = runProgram("Colum4", {"--batch", "--format=json"}, std::string(c.colum4) + "\n");
        const BatchRun colum1 =
            runProgram("Colum1", {"--batch", "--format=json"}, std::string(c.colum1) + "\n");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        const std::optional<JsonCheck> sideways = jsonCheck(run.out, directionB[0]);
        ASSERT_TRUE(sideways) << run.out;
        EXPECT_EQ(sideways->met, c.met);
        EXPECT_TRUE(jsonCheck(run.out, "Knicknachweis SigmaD")->met) << "the screen's own check holds";
        if (jsonResult(colum1.out, "sigmaD")) {
            EXPECT_EQ(jsonResult(run.out, "lambdaB"), jsonResult(colum1.out, "lambda"));
            EXPECT_EQ(jsonResult(run.out, "omegaB"), jsonResult(colum1.out, "omega"));
            EXPECT_EQ(sideways->value, *jsonResult(colum1.out, "sigmaD"));
            expectAtMost(run.out, {directionB[0].c_str(), 850, c.met});
            EXPECT_TRUE(jsonHintTexts(run.out).empty()) << run.out;
        } else {
            EXPECT_NE(colum1.out.find("\"abgelehnt\":\"Lambda : "), std::string::npos) << colum1.out;
            EXPECT_GT(*jsonResult(run.out, "lambdaRb"), 150);
            EXPECT_EQ(sideways->limit, 0);
            EXPECT_FALSE(sideways->eta);
            EXPECT_EQ(jsonHintTexts(run.out),
                      std::vector<std::string>{"Richtung b: Lambda > 150 => Nicht zulässig für einteilige "
                                               "Druckstäbe, keine Knickzahl Omega"});
        }
    }
}

// The screen calls the height and the horizontal force both H; a header
// tells them apart as H and Hf.
TEST(BatchColumns, Colum4sHeaderNamesTheHorizontalForceHf) {
    EXPECT_EQ(
        runProgram("Colum4", {"--batch", "--format=csv"}, "Hf;x;qz;H;h;b;V;ez\n2;3;0.5;3;24;16;40;5\n").out,
        std::regex_replace(runProgram("Colum4", {"--batch", "--format=csv"}, "3;24;16;40;5;2;3;0.5\n").out,
                           std::regex("\n1;"), "\n2;"));
}

}  // namespace

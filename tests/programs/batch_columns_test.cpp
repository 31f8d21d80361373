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
};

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
                     {"Auflagerpressung", 250, true}}},
             // A base moment of the other sign bends as much: σD from its
             // magnitude is over the limit, as for ez = 30.
             Stored{"Colum4",
                    "3;24;16;40;-30;0;0;0",
                    {{"M", -12}, {"sigmaD", 920.312}},
                    {{"Knicknachweis SigmaD", 850, false},
                     {"Schubspgn Tau", 90, true},
                     {"Auflagerpressung", 250, true}}},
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
        EXPECT_EQ(jsonCheckNames(line), names) << "every row with a limit, in the screen's order";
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

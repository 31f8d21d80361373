// Scripted runs of Rectsec and Roundsec (their worked examples and a run
// error mid-file are checked in batch_test.cpp): their results hold the
// section values, and with no row set beside a limit they have no checks:
// every computed case exits 0.
#include <gtest/gtest.h>

#include "batch_json.h"
#include "batch_run.h"
#include "rectsec.h"
#include "roundsec.h"

namespace {

struct Stored {
    const char* program;
    const char* line;
    std::vector<std::pair<const char*, double>> results;  // as the screen shows them, to its last digit
};

// Negative sides give negative values and still no check that fails.
TEST(BatchSections, ResultsHoldTheSectionValuesAndThereIsNoCheck) {
    for (const Stored& s : {
             Stored{"Rectsec",
                    "20;10;6",
                    {{"A", 200},
                     {"G", 120},
                     {"Iy", 6666.667},
                     {"Iz", 1666.667},
                     {"Wy", 666.667},
                     {"Wz", 333.333},
                     {"iy", 5.78},
                     {"iz", 2.89}}},
             Stored{"Rectsec", "-2,5;4;6", {{"A", -10}, {"G", -6}, {"Wy", 4.167}, {"Iy", -5.208}}},
             Stored{"Roundsec",
                    "20;6",
                    {{"U", 62.832},
                     {"A", 314.159},
                     {"G", 188.495},
                     {"I", 7853.975},
                     {"W", 785.397},
                     {"i", 5},
                     {"maxSk", 7.5}}},
         }) {
        SCOPED_TRACE(std::string(s.program) + " " + s.line);
        const BatchRun run = runProgram(s.program, {"--batch", "--format=json"}, std::string(s.line) + "\n");
        for (const auto& [symbol, value] : s.results) {
            ASSERT_TRUE(jsonResult(run.out, symbol)) << symbol << " in " << run.out;
            EXPECT_NEAR(*jsonResult(run.out, symbol), value, 5e-4) << symbol;
        }
        EXPECT_NE(run.out.find("\"nachweise\":[]"), std::string::npos) << run.out;
        EXPECT_EQ(run.exitCode, 0);
    }
}

// A field is read as the dialog reads it: a value beyond the range is that
// line's run error 205, one below it is 0.
TEST(BatchSections, AFieldBeyondTheRangeIsRunError205AndOneBelowItIs0) {
    const std::string runError = "\"eingaben\":{\"h\":null,\"b\":null,\"γ\":null},\"laufzeitfehler\":205}";
    struct Case {
        const char* h;
        std::string outcome;
    };
    for (const Case& c :
         {Case{"1e400", runError}, Case{"1e40000", runError}, Case{"3e65536", runError},
          Case{"1e-40000", "\"eingaben\":{\"h\":0,\"b\":10,\"γ\":6},\"ergebnisse\":{\"A\":0,"}}) {
        const BatchRun run =
            runProgram("Rectsec", {"--batch", "--format=json"}, std::string(c.h) + ";10;6\n");
        EXPECT_NE(run.out.find(c.outcome), std::string::npos) << c.h << ": " << run.out;
    }
}

}  // namespace

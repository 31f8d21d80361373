// Scripted runs of the step joints Notch1 to Notch3 (their worked examples
// and their failures mid-file are checked in batch_test.cpp): their results
// and σD's check hold the values of the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "batch_json.h"
#include "batch_run.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"

namespace {

struct Stored {
    const char* program;
    std::vector<std::pair<const char*, double>> results;  // of the worked example 14;10;16;30
    double sigmaDOfAShortStrut;                           // the same joint with a strut of height 2 cm
};

// The strut's σD under the joint's allowable force against 1000 N/cm²:
// met in the worked example, not met once the strut is short.
TEST(BatchStepJoints, ResultsAndTheStrutsCheckHoldTheScreensValues) {
    for (const Stored& s : {
             Stored{"Notch1",
                    {{"tvmax", 4},
                     {"TF", 73.07},
                     {"TL", 7.03},
                     {"tv", 4},
                     {"F", 29.228},
                     {"lv", 28.12},
                     {"sigmaD", 208.771}},
                    1461.4},
             Stored{"Notch2",
                    {{"tvmax", 4},
                     {"TF", 60.62},
                     {"TL", 5.83},
                     {"tv", 4},
                     {"F", 24.248},
                     {"lv", 23.32},
                     {"sigmaD", 173.2}},
                    1212.4},
             Stored{"Notch3",
                    {{"tvmax", 4},
                     {"TF2", 60.62},
                     {"TL2", 5.83},
                     {"TF1", 73.07},
                     {"TL1", 7.03},
                     {"tv2", 4},
                     {"tv1", 3.2},
                     {"F1", 23.382},
                     {"F2", 24.248},
                     {"F", 47.630},
                     {"lv1", 22.496},
                     {"lvH", 23.32},
                     {"lv2", 45.816},
                     {"sigmaD", 340.217}},
                    2381.52},
         }) {
        SCOPED_TRACE(s.program);
        const BatchRun run = runProgram(s.program, {"--batch", "--format=json"}, "14;10;16;30\n2;10;16;30\n");
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        for (const auto& [symbol, value] : s.results) {
            ASSERT_TRUE(jsonResult(lines[0], symbol)) << symbol << " in " << lines[0];
            EXPECT_NEAR(*jsonResult(lines[0], symbol), value, 5e-4) << symbol;
        }
        EXPECT_NEAR(*jsonResult(lines[1], "sigmaD"), s.sigmaDOfAShortStrut, 5e-4);
        EXPECT_EQ(jsonCheckNames(lines[0]), std::vector<std::string>{"SigmaD-Nachweis der Strebe"});
        expectAtMost(lines[0], {"SigmaD-Nachweis der Strebe", 1000, true});
        expectAtMost(lines[1], {"SigmaD-Nachweis der Strebe", 1000, false});
        EXPECT_EQ(run.exitCode, 1);
    }
}

}  // namespace

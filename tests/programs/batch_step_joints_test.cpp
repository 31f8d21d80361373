// Scripted runs of the step joints Notch1 to Notch3: their worked examples
// give the dialog's reports, their results and σD's check hold the values
// of the screen, and an angle the dialog ends on rejects only its own case.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "batch_json.h"
#include "batch_run.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"

namespace {

struct Example {
    const char* program;
    void (*routine)();
    std::string typed;  // h, b, hA and α, each ended by Enter
};

// The same values as a line of a batch file.
std::string batchLine(std::string typed) {
    typed.pop_back();
    std::replace(typed.begin(), typed.end(), '\r', ';');
    return typed;
}

const Example examples[] = {
    {"Notch1", notch1, "14\r10\r16\r30\r"},    {"Notch1", notch1, "14\r10\r20\r30\r"},
    {"Notch1", notch1, "12\r10\r12\r60\r"},    {"Notch1", notch1, "12\r10\r12\r60.9\r"},
    {"Notch1", notch1, "14\r10\r16\r11\r"},    {"Notch1", notch1, "14\r10\r16\r12\r"},
    {"Notch1", notch1, "14\r10\r16\r27\r"},    {"Notch1", notch1, "14\r10\r24\r49.9\r"},
    {"Notch1", notch1, "14\r10\r24\r50\r"},    {"Notch1", notch1, "14\r10\r1\r30\r"},
    {"Notch1", notch1, "-14\r10\r16,5\r30\r"}, {"Notch2", notch2, "14\r10\r16\r30\r"},
    {"Notch2", notch2, "14\r10\r20\r30\r"},    {"Notch2", notch2, "12\r10\r12\r60\r"},
    {"Notch2", notch2, "14\r10\r16\r5\r"},     {"Notch2", notch2, "14\r10\r16\r6\r"},
    {"Notch2", notch2, "14\r10\r16\r7\r"},     {"Notch2", notch2, "14\r10\r16\r35\r"},
    {"Notch2", notch2, "14\r10\r16\r36\r"},    {"Notch2", notch2, "14\r10\r1\r30\r"},
    {"Notch3", notch3, "14\r10\r16\r30\r"},    {"Notch3", notch3, "14\r10\r20\r30\r"},
    {"Notch3", notch3, "12\r10\r12\r60\r"},    {"Notch3", notch3, "14\r10\r16\r7\r"},
    {"Notch3", notch3, "14\r10\r1\r30\r"},
};

// Every worked example keeps σD below 1000 N/cm².
TEST(BatchStepJoints, EveryWorkedExampleGivesTheDialogsReportByteForByte) {
    for (const Example& e : examples) {
        const std::string line = batchLine(e.typed);
        SCOPED_TRACE(std::string(e.program) + " " + line);
        const BatchRun run = runProgram(e.program, {"--batch", "--cp850"}, line + "\n");
        EXPECT_EQ(run.out, dialogReport(e.routine, e.typed, false) + "\f");
        EXPECT_EQ(run.exitCode, 0);
    }
}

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
        const std::vector<std::string> lines = jsonLines(run.out);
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

// The dialog ends the program after a rejected angle; a batch goes on with
// the next line, past a run error too (h = 0), and computes as before.
TEST(BatchStepJoints, ARejectedAngleAndARunErrorMidFileLeaveTheLaterCasesAlone) {
    const BatchRun run = runProgram("Notch2", {"--batch", "--format=json"},
                                    "14;10;16;30\n14;10;16;61\n0;10;16;30\n14;10;16;30\n");
    const std::vector<std::string> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(
        lines[1],
        "{\"zeile\":2,\"eingaben\":{\"h\":14,\"b\":10,\"hA\":16,\"α\":61},\"abgelehnt\":\"Winkel liegt nicht "
        "zwischen 5° und 60° Grad !\"}");
    EXPECT_EQ(lines[2],
              "{\"zeile\":3,\"eingaben\":{\"h\":0,\"b\":10,\"hA\":16,\"α\":30},\"laufzeitfehler\":200}");
    EXPECT_EQ(lines[3], std::regex_replace(lines[0], std::regex("\"zeile\":1"), "\"zeile\":4"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 4);
}

}  // namespace

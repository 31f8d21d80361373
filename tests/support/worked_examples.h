// The programs' worked examples in one place: for each, the line of a
// scripted run, the keys the dialog takes for it, and the exit code both
// end with. The scripted-run tests check that each line gives the dialog's
// report byte for byte.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct WorkedExample {
    std::string_view program;  // "Colum2"
    std::string_view line;     // a line of a batch file; ';', blank and tab separate the values
    int exitCode = 0;          // 1 where a check is not met
    // The keys that close the screens before the first question (Colum3's
    // sketch, Compo1's introduction), which a scripted run skips.
    std::string_view introduction = "";
    // The save menu follows the results only after an Enter.
    bool waitsAfterResults = true;
};

std::span<const WorkedExample> workedExamples();

// The keys the dialog takes for the example: its introduction, then each
// value closed with Enter.
std::string typedKeys(const WorkedExample& example);

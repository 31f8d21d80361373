// The programs' worked examples in one place: for each, the line of a
// scripted run, the keys the dialog takes for it, the exit code both end
// with, and, where a test pins them, the screen the results leave and the
// report the dialog saves. The scripted-run tests check that each line
// gives the dialog's report byte for byte; the program tests and the
// terminal sessions type the same values and expect the same screen and
// report.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rows.h"

struct WorkedExample {
    std::string_view program;  // "Colum2"
    std::string_view line;     // a line of a batch file; ';', blank and tab separate the values
    int exitCode = 0;          // 1 where a check is not met
    // The keys that close the screens before the first question (Colum3's
    // sketch, Compo1's introduction), which a scripted run skips.
    std::string_view introduction = "";
    // The save menu follows the results only after an Enter.
    bool waitsAfterResults = true;

    // The whole screen once the results stand and the program waits for its
    // next key (the Enter, or the answer to the save menu): the rows named,
    // the credits line on row 2, every other row blank; and the cursor then
    // as (column, row), both 1-based. Empty where no test pins it.
    Rows screen = {};
    std::pair<int, int> cursor = {0, 0};
    // Rows of that screen pinned on their own, where the whole is not.
    Rows resultRows = {};
    // The report the dialog saves, in UTF-8 and without line ends, from its
    // third line on: the first two (a blank and the credits line) are every
    // report's. Empty where no test pins it.
    std::vector<std::string> report = {};
};

std::span<const WorkedExample> workedExamples();
// The example of `program` on `line`; throws std::invalid_argument when the
// table has none.
const WorkedExample& workedExample(std::string_view program, std::string_view line);

// The example's values as typed ("1,5").
std::vector<std::string> typedValues(const WorkedExample& example);
// Each value closed with Enter.
std::string valueKeys(const WorkedExample& example);
// The keys the dialog takes for the example: its introduction, then each
// value closed with Enter.
std::string typedKeys(const WorkedExample& example);

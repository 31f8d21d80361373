// The calculation cycle that every program runs: its screens, the input,
// the computation and the results come from the program; the menus, the
// save dialog and the common head of the report come from here.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "checks.h"
#include "program_card.h"
#include "report.h"

struct CalcCycle {
    // Screens shown once before the restart point (a sketch, notes); may be empty.
    std::function<void()> introduction{};
    // From the restart point on: the input screen, the computation and the
    // result lines. Returns false when the computation rejected the input;
    // the cycle then starts again at the restart point.
    std::function<bool()> pass{};
    bool waitAfterResults = true;
    int saveRow = 22;
    int repeatRow = 24;
    // The save dialog: its title lines from row 4 and the example name of its prompt.
    std::vector<std::string_view> saveTitle{};
    std::string_view exampleName{};
    // The program's own report lines, from line 3 on.
    std::function<void(ReportFile&)> saveReport{};
    // For scripted runs: the inputs as the program's card lists them, the
    // stored results by symbol, the checks, the rows that only estimate,
    // and the range of inputs the checks hold for.
    std::span<const InputField> inputs{};
    std::vector<NamedResult> results{};
    std::vector<Check> checks{};
    std::vector<Check> estimates{};
    std::vector<ValidityCondition> validity{};

    // Runs passes until the repeat menu gets any answer but 1; in a
    // scripted run, one pass for its case.
    void run() const;
};

// The report as the save dialog writes it: the common head, then the
// program's lines.
void writeReport(const CalcCycle& cycle, ReportFile& file);

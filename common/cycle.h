// The calculation cycle that every program runs: its screens, the input,
// the computation and the results come from the program; the menus, the
// save dialog and the common head of the report come from here.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "console.h"
#include "numbers.h"
#include "report.h"

// The credits line at column 4 of row 2 on every screen and line 2 of every
// report.
std::string_view bannerLine();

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

    // Runs passes until the repeat menu gets any answer but 1.
    void run() const;
};

// Screen rows shared by the programs.
// `bannerLine` at (4, 2) and the title lines from (4, 4) down.
void showHead(const std::vector<std::string_view>& title);
// Fixed lines such as a sketch, one a row from `firstRow` down, each at column 4.
void showRows(int firstRow, const std::vector<std::string_view>& rows);
// A rejected input: the message at column 4 of its row, then the wait for
// Enter. The program then starts its pass again, or ends.
void showRejection(int row, std::string_view message);
// The prompt at (x, y), then `readNumber` right behind it.
void askNumber(int x, int y, std::string_view prompt, Real48& v);
// A result row at column 4: label, number and unit.
void showValue(int row, std::string_view label, long double x, int w, int d, std::string_view unit);
// A row that sets a value beside another (its limit, or the same value in
// other units): label, x, the text between, y, unit.
void showValues(int row, std::string_view label, long double x, int w, int d, std::string_view between,
                long double y, int yw, int yd, std::string_view unit);

// Report lines: each ends with CR LF.
// The blank lines and headings every report puts after its title and
// between its input values and its results.
void reportInputHeading(ReportFile& file);
void reportResultsHeading(ReportFile& file);
void reportLine(ReportFile& file, std::string_view text);
void reportValue(ReportFile& file, std::string_view label, long double x, int w, int d,
                 std::string_view unit);
void reportValues(ReportFile& file, std::string_view label, long double x, int w, int d,
                  std::string_view between, long double y, int yw, int yd, std::string_view unit);

// Which cells of a console window must be written so it shows the screen:
// per row, the run from the first to the last cell that differs from what
// it shows. Pure, so the Windows console device only writes the runs.
#pragma once

#include <vector>

#include "console.h"

struct CellRun {
    int row;
    int first;  // columns, both included
    int last;
};

// The runs within the top left `columns` x `rows` of `screen` that differ
// from `shown`, which has the same size as `screen`.
std::vector<CellRun> changedRuns(const Screen& shown, const Screen& screen, int columns, int rows);

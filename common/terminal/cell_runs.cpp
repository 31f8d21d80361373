#include "cell_runs.h"

std::vector<CellRun> changedRuns(const Screen& shown, const Screen& screen, int columns, int rows) {
    std::vector<CellRun> runs;
    for (int row = 0; row < rows; ++row) {
        int first = -1, last = -1;
        for (int column = 0; column < columns; ++column) {
            if (shown.at(column, row) == screen.at(column, row)) continue;
            if (first < 0) first = column;
            last = column;
        }
        // One run a row: a write costs more than the unchanged cells between.
        if (first >= 0) runs.push_back({row, first, last});
    }
    return runs;
}

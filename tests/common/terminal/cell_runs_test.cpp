// Which cells a console screen update writes: one run a row, from the
// first to the last changed cell within the window. The rule is pure, so it
// runs on every platform.
#include "cell_runs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(ChangedRuns, SpanFromTheFirstToTheLastChangedCellOfEachRow) {
    Screen shown(10, 4, 0x07), screen(10, 4, 0x07);
    screen.at(2, 0).character = 'a';
    screen.at(7, 0).character = 'b';
    screen.at(0, 2).attribute = 0x70;  // an attribute alone is a change
    screen.at(9, 3).character = 'c';
    screen.at(5, 1).character = 'x';
    shown.at(5, 1).character = 'x';  // equal: no run
    const std::vector<CellRun> runs = changedRuns(shown, screen, 10, 4);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ((std::array{runs[0].row, runs[0].first, runs[0].last}), (std::array{0, 2, 7}));
    EXPECT_EQ((std::array{runs[1].row, runs[1].first, runs[1].last}), (std::array{2, 0, 0}));
    EXPECT_EQ((std::array{runs[2].row, runs[2].first, runs[2].last}), (std::array{3, 9, 9}));
}

// A window smaller than the screen shows its top left part only.
TEST(ChangedRuns, StayWithinTheWindow) {
    Screen shown(10, 4, 0x07), screen(10, 4, 0x07);
    screen.at(3, 0).character = 'a';
    screen.at(8, 0).character = 'b';
    screen.at(1, 3).character = 'c';
    const std::vector<CellRun> runs = changedRuns(shown, screen, 5, 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ((std::array{runs[0].row, runs[0].first, runs[0].last}), (std::array{0, 3, 3}));
}

}  // namespace

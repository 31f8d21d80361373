/*
 * Drives the console's drawing functions and checks the cells, cursor, colours and bells they
 * leave, without a real terminal. Constructing a MemoryConsole makes it the device they draw on,
 * so a test creates one before it writes; its arguments set the window's size and first attribute.
 * moveTo and row() count from 1, the screen's own cells and cursor from 0. The last test binds a
 * device that shows no screen and checks that drawing stops until a MemoryConsole takes over
 * again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "console.h"
#include "memory_console.h"
#include "screen_rows.h"

namespace {

struct ScreenRules : testing::Test {
    MemoryConsole device;
    // Declared after device, whose constructor has to bind the console before this reference is
    // taken.
    Screen& screen = console().screen;

    void expectCursor(int column, int row) {
        EXPECT_EQ(screen.cursorColumn + 1, column);
        EXPECT_EQ(screen.cursorRow + 1, row);
    }
};

TEST_F(ScreenRules, ClearScreenFillsWithTheAttributeAndHomesTheCursor) {
    moveTo(10, 10);
    writeText("old");
    setTextColor(0x1E);  // blink bit set: (0x07 & 0x70) | 0x0E | 0x80
    clearScreen();
    writeText("A");
    EXPECT_EQ(device.row(1), "A");
    EXPECT_EQ(device.row(10), "");
    // No text was written to this corner, so its 0x8E can only come from clearScreen.
    EXPECT_EQ(screen.at(79, 24), (Cell{' ', 0x8E}));
    expectCursor(2, 1);
}

TEST_F(ScreenRules, MoveToOutsideTheWindowKeepsTheCursor) {
    moveTo(7, 3);
    // Each of the first four pairs leaves the window by one step on one side. The whole move is
    // dropped, not clamped: {81, 5} does not change the row either.
    for (auto [x, y] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {255, 255}}) {
        moveTo(x, y);
        expectCursor(7, 3);
    }
    writeText("here");
    EXPECT_EQ(device.row(3), "      here");
}

TEST_F(ScreenRules, LongTextContinuesAtTheLeftOfTheNextRow) {
    moveTo(78, 4);
    writeText("abcde");
    EXPECT_EQ(device.row(4), std::string(77, ' ') + "abc");
    EXPECT_EQ(device.row(5), "de");
    expectCursor(3, 5);
}

// The scroll comes with the character itself, not with the next one: "x" is already in row 24 when
// writeText returns.
TEST_F(ScreenRules, TheBottomRightCellScrollsTheWindow) {
    moveTo(1, 1);
    writeText("top");
    moveTo(1, 2);
    writeText("second");
    moveTo(80, 25);
    writeText("x");
    EXPECT_EQ(device.row(1), "second");
    EXPECT_EQ(device.row(24), std::string(79, ' ') + "x");
    EXPECT_EQ(device.row(25), "");
    expectCursor(1, 25);
}

// newLine also goes back to column 1, unlike the "\n" byte in ControlBytes, which keeps the
// column.
TEST_F(ScreenRules, NewLineOnTheBottomRowScrolls) {
    moveTo(1, 1);
    writeText("top");
    moveTo(30, 25);
    writeText("last");
    newLine();
    EXPECT_EQ(device.row(1), "");
    EXPECT_EQ(device.row(24), std::string(29, ' ') + "last");
    expectCursor(1, 25);
}

TEST_F(ScreenRules, ControlBytes) {
    moveTo(5, 5);
    writeChars("ab\b\bX");  // BS moves back without erasing
    EXPECT_EQ(device.row(5), "    Xb");
    moveTo(1, 6);
    writeChars("\b");  // BS at the left edge stays
    expectCursor(1, 6);
    writeChars("\a");  // BEL rings and does not move
    EXPECT_EQ(device.bells, 1);
    expectCursor(1, 6);
    moveTo(9, 7);
    writeChars("\n");  // LF keeps the column
    expectCursor(9, 8);
    writeChars("\r");
    expectCursor(1, 8);
    writeChars("\x01\x1b\x1a");  // other control bytes are put into cells
    EXPECT_EQ(device.row(8), "\x01\x1b\x1a");
}

// Colour 20 is 0x14: its low four bits give foreground 4 and bit 0x10 becomes the blink bit 0x80,
// so 0x07 turns into 0x84. A colour below 16 clears blink: 0xF7 with 3 gives 0x73.
TEST(TextColor, KeepsTheBackgroundAndReplacesForegroundAndBlink) {
    struct Case {
        unsigned char start;
        int color;
        unsigned char expected;
    };
    for (Case c : {Case{0x07, 15, 0x0F}, Case{0x17, 15, 0x1F}, Case{0x07, 20, 0x84}, Case{0x97, 20, 0x94},
                   Case{0xF7, 3, 0x73}, Case{0x17, 255, 0x9F}}) {
        MemoryConsole device(80, 25, c.start);
        setTextColor(c.color);
        EXPECT_EQ(console().screen.textAttr, c.expected) << int(c.start) << " " << c.color;
        writeText("w");
        EXPECT_EQ(console().screen.at(0, 0).attribute, c.expected);
    }
}

TEST(Window, FollowsTheConsoleSize) {
    MemoryConsole device(40, 10);
    // Column 41 is outside this window, so the move is ignored. "z" then fills the bottom right
    // cell and scrolls up to row 9.
    moveTo(41, 1);
    moveTo(40, 10);
    writeText("z");
    EXPECT_EQ(device.row(9), std::string(39, ' ') + "z");
}

// A device that shows no screen, as a scripted case is; it types Enter
// whenever it is asked for a key.
struct ScreenlessDevice final : ConsoleDevice {
    void bell() override { ++bells; }
    // Answers at once and counts, so an unwanted wait fails the test below instead of hanging it.
    Key waitForKey(const Screen&) override {
        ++keysAsked;
        return Key{'\r', 0};
    }
    [[noreturn]] void end(const Screen&, int) override { std::abort(); }
    bool showsScreen() const override { return false; }

    int bells = 0;
    int keysAsked = 0;
};

TEST(UnseenConsole, DrawsNothingWaitsForNoOneAndEndsWithTheNextDeviceThatShows) {
    {
        MemoryConsole shown;
        writeText("old");
    }
    ScreenlessDevice screenless;
    bindConsole(screenless, 80, 25);
    // A copy, taken after binding, to compare with once the calls below have run.
    const Screen before = console().screen;
    clearScreen();
    moveTo(5, 5);
    writeText("unseen\a\r\n");
    writeNumber(3.5, 6, 2);
    showRejection(14, "Lambda > 150");
    EXPECT_EQ(console().screen.cells, before.cells);
    EXPECT_EQ(console().screen.cursorRow, before.cursorRow);
    EXPECT_EQ(screenless.bells, 0);
    EXPECT_EQ(screenless.keysAsked, 0);

    // Binding a device that shows its screen brings drawing back, starting at the top left.
    MemoryConsole shownAgain;
    writeText("new");
    EXPECT_EQ(shownAgain.row(1), "new");
}

}  // namespace

// What the terminal layer sends: only the cells that changed, from where the
// cursor stands, code page 850 as UTF-8, and colours that read on dark and
// light themes alike.
#include <gtest/gtest.h>

#include "console.h"
#include "entry.h"
#include "pty_child.h"

namespace {

void askWithBoxLine() {
    clearScreen();
    moveTo(1, 1);
    writeText("\xB3\x81\x84\x94\xE1\xEC\xFD\xFC\xF8 h= ");  // │üäößý²³° in code page 850
    Real48 v;
    readNumber(v);
    waitForEnter();
}

TEST(TerminalOutput, ShowsCodePage850AsUnicodeCharacters) {
    Child child(askWithBoxLine);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor(" h= "));
    EXPECT_NE(child.received.find("│üäößý²³° h= "), std::string::npos);
}

// The first screen erases once and sends only what is not blank; a typed
// digit then costs its own byte, a Backspace three.
TEST(TerminalOutput, SendsOnlyWhatChangedFromWhereTheCursorIs) {
    Child child(askWithBoxLine);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor(" h= "));
    child.readUntilQuiet();
    EXPECT_EQ(child.received, "\x1b[?25l\x1b[0m\x1b[2J\x1b[H│üäößý²³° h= \x1b[?25h");

    std::size_t before = child.received.size();
    child.type("7");
    child.readUntilQuiet();
    EXPECT_EQ(child.received.substr(before), "7");

    before = child.received.size();
    child.type("\x7f");
    child.readUntilQuiet();
    EXPECT_EQ(child.received.substr(before), "\b \b");
}

void scatteredCells() {
    clearScreen();
    moveTo(1, 1);
    writeText("abcd");
    moveTo(10, 1);
    writeText("e");
    moveTo(10, 2);
    writeText("f");
    moveTo(1, 20);
    writeText("g");
    waitForEnter();
    moveTo(1, 1);
    writeText("A");
    moveTo(3, 1);
    writeText("C");
    waitForEnter();
    moveTo(1, 1);
    writeText("          ");
    waitForEnter();
    clearScreen();
    waitForEnter();
}

// Each move takes the shortest form: a skip along the row, a line feed and
// a backspace, a full address; an unchanged cell between two changed ones
// is sent again when that is shorter than skipping it. Blanks that end a
// row erase it, and a screen cleared of much erases it whole.
TEST(TerminalOutput, MovesTheCursorTheShortestWay) {
    Child child(scatteredCells);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("g"));
    child.readUntilQuiet();
    EXPECT_EQ(child.received, "\x1b[?25l\x1b[0m\x1b[2J\x1b[Habcd\x1b[5Ce\n\bf\x1b[20Hg\x1b[?25h");
    EXPECT_EQ(child.screen.row(1), "abcd     e");
    EXPECT_EQ(child.screen.row(2), "         f");

    const std::size_t before = child.received.size();
    child.type("\r");
    ASSERT_TRUE(child.waitFor("AbC"));
    child.readUntilQuiet();
    EXPECT_EQ(child.received.substr(before), "\x1b[HAbC");

    const std::size_t cleared = child.received.size();
    child.type("\r");
    child.readUntilQuiet();
    EXPECT_EQ(child.received.substr(cleared), "\r\x1b[K\x1b[10C");

    const std::size_t erased = child.received.size();
    child.type("\r");
    child.readUntilQuiet();
    EXPECT_EQ(child.received.substr(erased), "\x1b[2J\r");
}

void whiteThenGrey() {
    setTextColor(15);
    writeText("W");
    setTextColor(7);
    writeText("g");
    setTextColor(0x1C);  // light red, blinking
    writeText("r");
    waitForEnter();
}

// Grey on black is the terminal's own default colours and white its bold
// form, so neither is fixed to a colour that a light theme cannot show.
TEST(TerminalOutput, UsesTheTerminalsOwnColoursForGreyAndWhite) {
    Child child(whiteThenGrey);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("Wgr"));
    EXPECT_NE(child.received.find("\x1b[0;1mW\x1b[0mg\x1b[0;5;91mr"), std::string::npos);
}

}  // namespace

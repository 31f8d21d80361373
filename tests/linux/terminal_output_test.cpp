// What the terminal layer sends: only the cells that changed, from where the
// cursor stands, code page 850 as UTF-8, and colours that read on dark and
// light themes alike.
#include <gtest/gtest.h>

#include "console.h"
#include "entry.h"
#include "terminal_process.h"
#include "terminal_session.h"

namespace {

// The bytes the terminal got from `from` on are `expected`: read until that
// many have come, so a slow machine only makes the test wait longer. Bytes
// beyond them show in the next step's.
::testing::AssertionResult sentFrom(TerminalSession& term, std::size_t from, std::string_view expected) {
    term.waitForBytes(from + expected.size());
    const std::string sent = term.received().substr(from);
    if (sent == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "sent " << ::testing::PrintToString(sent) << ", expected "
                                         << ::testing::PrintToString(std::string(expected));
}

void askWithBoxLine() {
    clearScreen();
    moveTo(1, 1);
    writeText("\xB3\x81\x84\x94\xE1\xEC\xFD\xFC\xF8 h= ");  // │üäößý²³° in code page 850
    Real48 v;
    readNumber(v);
    waitForEnter();
}

TEST(TerminalOutput, ShowsCodePage850AsUnicodeCharacters) {
    TerminalSession term;
    startRoutine(term, askWithBoxLine);
    ASSERT_TRUE(term.waitForTextAnywhere(" h= "));
    EXPECT_NE(term.received().find("│üäößý²³° h= "), std::string::npos);
}

// The first screen erases once and sends only what is not blank; a typed
// digit then costs its own byte, a Backspace three.
TEST(TerminalOutput, SendsOnlyWhatChangedFromWhereTheCursorIs) {
    TerminalSession term;
    startRoutine(term, askWithBoxLine);
    ASSERT_TRUE(term.waitForTextAnywhere(" h= "));
    EXPECT_TRUE(sentFrom(term, 0, "\x1b[?25l\x1b[0m\x1b[2J\x1b[H│üäößý²³° h= \x1b[?25h"));

    std::size_t before = term.received().size();
    term.send("7");
    EXPECT_TRUE(sentFrom(term, before, "7"));

    before = term.received().size();
    term.send("\x7f");
    EXPECT_TRUE(sentFrom(term, before, "\b \b"));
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
    TerminalSession term;
    startRoutine(term, scatteredCells);
    ASSERT_TRUE(term.waitForTextAnywhere("g"));
    EXPECT_TRUE(sentFrom(term, 0, "\x1b[?25l\x1b[0m\x1b[2J\x1b[Habcd\x1b[5Ce\n\bf\x1b[20Hg\x1b[?25h"));
    EXPECT_EQ(term.row(1), "abcd     e");
    EXPECT_EQ(term.row(2), "         f");

    const std::size_t before = term.received().size();
    term.send("\r");
    ASSERT_TRUE(term.waitForTextAnywhere("AbC"));
    EXPECT_TRUE(sentFrom(term, before, "\x1b[HAbC"));

    const std::size_t cleared = term.received().size();
    term.send("\r");
    EXPECT_TRUE(sentFrom(term, cleared, "\r\x1b[K\x1b[10C"));

    const std::size_t erased = term.received().size();
    term.send("\r");
    EXPECT_TRUE(sentFrom(term, erased, "\x1b[2J\r"));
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
    TerminalSession term;
    startRoutine(term, whiteThenGrey);
    ASSERT_TRUE(term.waitForTextAnywhere("Wgr"));
    EXPECT_NE(term.received().find("\x1b[0;1mW\x1b[0mg\x1b[0;5;91mr"), std::string::npos);
}

}  // namespace

// What the terminal layer sends: only the cells that changed, code page 850
// as UTF-8, and colours that read on dark and light themes alike.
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

TEST(TerminalOutput, SendsOnlyWhatChangedAfterAKey) {
    Child child(askWithBoxLine);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor(" h= "));
    child.readUntilQuiet();
    const std::size_t fullScreen = child.received.size();
    EXPECT_GT(fullScreen, 2000u);  // the first screen sends every cell

    child.type("7");
    child.readUntilQuiet();
    std::string echo = child.received.substr(fullScreen);
    EXPECT_NE(echo.find('7'), std::string::npos);
    EXPECT_LT(echo.size(), 40u) << "more than the one changed cell and the cursor: " << echo;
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

// The bytes the screen update sends, as a table of cases: what the terminal
// showed before, the screen now, what the terminal can show → the bytes.
#include "screen_update.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {

void put(Screen& screen, int column, int row, std::string_view text, unsigned char attribute = 0x07) {
    for (char c : text) screen.at(column++, row) = Cell{static_cast<unsigned char>(c), attribute};
}

Screen withCursor(Screen screen, int column, int row) {
    screen.cursorColumn = column;
    screen.cursorRow = row;
    return screen;
}

// "Hallo" at (3, 1) and the cursor behind it, as a prompt leaves it.
Screen prompt() {
    Screen screen(80, 25, 0x07);
    put(screen, 3, 1, "Hallo");
    return withCursor(screen, 8, 1);
}

struct UpdateCase {
    const char* what;
    std::function<Screen()> before;  // already sent; none: the terminal's contents are unknown
    std::function<Screen()> now;
    TerminalView view;
    std::string expected;
};

const TerminalView utf8View{80, 25, TerminalCharset::utf8};

const UpdateCase updateCases[] = {
    {"the first update erases, draws with the cursor hidden, and leaves it behind the text", nullptr, prompt,
     utf8View, "\x1b[?25l\x1b[0m\x1b[2J\x1b[2;4HHallo\x1b[?25h"},
    {"a typed character is that byte alone", prompt,
     [] {
         Screen s = prompt();
         put(s, 8, 1, "x");
         return withCursor(s, 9, 1);
     },
     utf8View, "x"},
    {"an unchanged screen sends nothing", prompt, prompt, utf8View, ""},
    {"a row gone blank is erased from the first changed cell", prompt,
     [] { return withCursor(Screen(80, 25, 0x07), 3, 1); }, utf8View, "\x1b[4G\x1b[K"},
    {"one row down is a line feed, and a new colour its rendition", prompt,
     [] {
         Screen s = prompt();
         put(s, 8, 2, "Wert", 0x0F);
         return withCursor(s, 12, 2);
     },
     utf8View, "\n\x1b[0;1mWert"},
    {"a single-byte terminal gets ü as its Latin-1 byte",
     nullptr,
     [] {
         Screen s(80, 25, 0x07);
         put(s, 3, 1, "\x81");
         return withCursor(s, 4, 1);
     },
     {80, 25, TerminalCharset::latin1},
     "\x1b[?25l\x1b[0m\x1b[2J\x1b[2;4H\xfc\x1b[?25h"},
    {"cells beyond a window made smaller wait until it grows",
     nullptr,
     [] {
         Screen s(80, 25, 0x07);
         put(s, 3, 1, "\x81");
         put(s, 78, 24, "Z");
         return withCursor(s, 4, 1);
     },
     {40, 10, TerminalCharset::utf8},
     "\x1b[?25l\x1b[0m\x1b[2J\x1b[2;4H\xc3\xbc\x1b[?25h"},
};

TEST(ScreenUpdate, SendsWhatDiffersTheShortestWay) {
    for (const UpdateCase& c : updateCases) {
        ShownScreen shown;
        if (c.before) screenUpdate(shown, c.before(), c.view);
        EXPECT_EQ(screenUpdate(shown, c.now(), c.view), c.expected) << c.what;
    }
}

// Whatever the update chose, the terminal then shows the screen: a second
// update of the same screen has nothing left to send.
TEST(ScreenUpdate, LeavesNothingToSendForTheSameScreen) {
    for (const UpdateCase& c : updateCases) {
        ShownScreen shown;
        if (c.before) screenUpdate(shown, c.before(), c.view);
        screenUpdate(shown, c.now(), c.view);
        EXPECT_EQ(screenUpdate(shown, c.now(), c.view), "") << c.what;
    }
}

}  // namespace

/*
 * Keeps a text screen in memory as cells of character and attribute, and lets the programs write
 * to it through one shared console. Cursor and current attribute persist between calls, so each
 * write continues where the last one stopped. `bindConsole` comes first: it sizes the screen and
 * sets the device that rings the bell.
 */
#include "console.h"

#include "numbers.h"

Screen::Screen(int columns, int rows, unsigned char attribute)
    : columns(columns), rows(rows), cells(columns * rows, Cell{' ', attribute}), textAttr(attribute) {}

std::string Screen::rowText(int row) const {
    std::string text;
    for (int column = 0; column < columns; ++column) text += static_cast<char>(at(column, row).character);
    // In a blank row the search gives npos, and npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void Screen::scrollUp() {
    std::copy(cells.begin() + columns, cells.end(), cells.begin());
    std::fill(cells.end() - columns, cells.end(), Cell{' ', textAttr});
}

void Screen::fill() { std::fill(cells.begin(), cells.end(), Cell{' ', textAttr}); }

Console& console() {
    static Console theConsole;
    return theConsole;
}

void bindConsole(ConsoleDevice& device, int columns, int rows, unsigned char attribute) {
    console().screen = Screen(columns, rows, attribute);
    // Only the address is kept, so the device has to outlive its use by the console.
    console().device = &device;
    console().keyboard = KeyboardLine{};
}

void clearScreen() {
    console().screen.fill();
    moveTo(1, 1);
}

void moveTo(int x, int y) {
    Screen& screen = console().screen;
    // A position off the screen is ignored and leaves the cursor where it was.
    if (x < 1 || y < 1 || x > screen.columns || y > screen.rows) return;
    screen.cursorColumn = x - 1;
    screen.cursorRow = y - 1;
}

void setTextColor(int color) {
    Screen& screen = console().screen;
    // Color 20 becomes 4 with bit 0x80 set; on attribute 0x17 the background 0x10 stays and the
    // result is 0x94.
    int blinkAndForeground = color > 15 ? (color & 0x0F) | 0x80 : color;
    screen.textAttr = static_cast<unsigned char>((screen.textAttr & 0x70) | blinkAndForeground);
}

void writeChars(std::string_view bytes) {
    Screen& screen = console().screen;
    int& column = screen.cursorColumn;
    int& row = screen.cursorRow;
    const int bottom = screen.rows - 1;
    for (unsigned char b : bytes) {
        switch (b) {
        case '\n':
            // The column stays as it is, which is why `newLine` sends "\r" as well.
            if (row < bottom) ++row; else screen.scrollUp();
            break;
        case '\r':
            column = 0;
            break;
        case '\b':
            if (column > 0) --column;
            break;
        case '\a':
            console().device->bell();
            break;
        default:
            screen.at(column, row) = Cell{b, screen.textAttr};
            if (++column == screen.columns) {
                column = 0;
                ++row;
            }
            // Filling the last cell of the bottom row scrolls at once, without waiting for another
            // character.
            if (row > bottom) {
                screen.scrollUp();
                row = bottom;
            }
        }
    }
}

void writeText(std::string_view text) { writeChars(text); }
void writeNumber(long double x, int w, int d) { writeChars(formatNumber(x, w, d)); }
void newLine() { writeChars("\r\n"); }

/*
 * Carries out cursor moves, colour changes and text writes on a grid of cells held in the one
 * object that console() returns. Texts and numbers all end in writeChars, which starts at the
 * cursor and attribute left by earlier calls and moves the cursor on. bindConsole sets up device,
 * grid and keyboard line before a dialog or case; after unbindConsole the unseen flag turns the
 * writes into no-ops.
 */
#include "console.h"

#include "numbers.h"

Screen::Screen(int columns, int rows, unsigned char attribute)
    : columns(columns), rows(rows), cells(columns * rows, Cell{' ', attribute}), textAttr(attribute) {}

std::string Screen::rowText(int row) const {
    std::string text;
    for (int column = 0; column < columns; ++column) text += static_cast<char>(at(column, row).character);
    // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void Screen::scrollUp() {
    // The ranges overlap; a forward copy is right because the target lies before the source.
    std::copy(cells.begin() + columns, cells.end(), cells.begin());
    std::fill(cells.end() - columns, cells.end(), Cell{' ', textAttr});
}

void Screen::fill() { std::fill(cells.begin(), cells.end(), Cell{' ', textAttr}); }

namespace {

bool isCursorControl(unsigned char b) { return b == '\n' || b == '\r' || b == '\b' || b == '\a'; }

}  // namespace

void bindConsole(ConsoleDevice& device, int columns, int rows, unsigned char attribute) {
    Screen& screen = console().screen;
    console().unseen = !device.showsScreen();
    // A recorder set before this call is lost, so a case has to set its own afterwards.
    console().recorder = nullptr;
    // A scripted run binds the console once a case: the cells are kept, and
    // blanked only when someone will see them.
    if (screen.columns == columns && screen.rows == rows) {
        screen.textAttr = attribute;
        if (!console().unseen) screen.fill();
        screen.cursorColumn = screen.cursorRow = 0;
    } else {
        screen = Screen(columns, rows, attribute);
    }
    console().device = &device;
    console().keyboard = KeyboardLine{};
}

void unbindConsole() {
    // With no device a bell would go through a null pointer; unseen, set below, stops writeChars
    // before that.
    console().device = nullptr;
    console().recorder = nullptr;
    console().unseen = true;
}

void clearScreen() {
    if (console().unseen) return;
    console().screen.fill();
    moveTo(1, 1);
}

void moveTo(int x, int y) {
    if (console().unseen) return;
    Screen& screen = console().screen;
    if (x < 1 || y < 1 || x > screen.columns || y > screen.rows) return;
    screen.cursorColumn = x - 1;
    screen.cursorRow = y - 1;
}

void setTextColor(int color) {
    if (console().unseen) return;
    Screen& screen = console().screen;
    // Colours above 15 blink: 20 (0x14) becomes 0x84, and on attribute 0x17 the result is 0x94,
    // with background 1 kept.
    int blinkAndForeground = color > 15 ? (color & 0x0F) | 0x80 : color;
    screen.textAttr = static_cast<unsigned char>((screen.textAttr & 0x70) | blinkAndForeground);
}

void writeChars(std::string_view bytes) {
    if (console().unseen) return;
    Screen& screen = console().screen;
    int& column = screen.cursorColumn;
    int& row = screen.cursorRow;
    const int bottom = screen.rows - 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = bytes[i];
        switch (b) {
        case '\n':
            // The column stays; only CR resets it, hence the pair in newLine.
            if (row < bottom)
                ++row;
            else
                screen.scrollUp();
            break;
        case '\r':
            column = 0;
            break;
        case '\b':
            // Moves without erasing, and stops at the row's start.
            if (column > 0) --column;
            break;
        case '\a':
            console().device->bell();
            break;
        default: {
            // The bytes up to the next control byte or the row's end go in
            // one run: they only fill cells.
            Cell* cell = &screen.at(column, row);
            const unsigned char attribute = screen.textAttr;
            std::size_t end = i;
            // The first byte always passes, so the run is never empty. With 80 columns and the
            // cursor at column 78, five letters give a run of two, then one of three on the next
            // row.
            while (end < bytes.size() && column + static_cast<int>(end - i) < screen.columns &&
                   !isCursorControl(static_cast<unsigned char>(bytes[end])))
                *cell++ = Cell{static_cast<unsigned char>(bytes[end++]), attribute};
            column += static_cast<int>(end - i);
            // The loop's own ++i then lands on the first byte not yet written.
            i = end - 1;
            if (column == screen.columns) {
                column = 0;
                ++row;
            }
            if (row > bottom) {
                screen.scrollUp();
                row = bottom;
            }
        }
        }
    }
}

void writeText(std::string_view text) { writeChars(text); }
void writeNumber(long double x, int w, int d) {
    // Formatting has no effect but its text, which no one would see.
    if (!console().unseen) writeChars(formatNumber(x, w, d));
}
void newLine() { writeChars("\r\n"); }

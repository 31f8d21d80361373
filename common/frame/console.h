// The console: a grid of cells (code page 850 byte and attribute byte), the
// cursor and the text attribute, and the writes that put texts and numbers
// on it. The same writes into a report file stand beside `ReportFile`.
//
// The grid is a plain model. A `ConsoleDevice` shows it: the Linux terminal
// layer on a real terminal, an in-memory device in the tests. A device that
// shows no screen (a scripted case) leaves the grid unseen: the writes then
// change nothing. Beside the device, a scripted case binds the recorder of
// its outcome; the dialog binds none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Cell {
    unsigned char character = ' ';
    unsigned char attribute = 0x07;
    bool operator==(const Cell&) const = default;
};

struct Screen {
    Screen(int columns, int rows, unsigned char attribute);

    Cell& at(int column, int row) { return cells[row * columns + column]; }
    const Cell& at(int column, int row) const { return cells[row * columns + column]; }
    // The bytes of a row (0-based), trailing blanks removed.
    std::string rowText(int row) const;

    // Rows 1 to bottom move up one row; the bottom row fills with blanks.
    void scrollUp();
    void fill();

    int columns;
    int rows;
    std::vector<Cell> cells;
    int cursorColumn = 0;  // 0-based cell of the cursor
    int cursorRow = 0;
    unsigned char textAttr;  // bits 0-3 foreground, 4-6 background, 7 blink
};

// A key of the PC keyboard: its code page 850 character byte, or for a key
// without a character (cursor and function keys) 0 and its scan code.
struct Key {
    unsigned char character = 0;
    unsigned char scan = 0;
};

class CaseRecorder;

// Where the screen is shown and the keys come from.
class ConsoleDevice {
public:
    virtual ~ConsoleDevice() = default;
    virtual void bell() = 0;
    // Shows the screen as it is now, then blocks until a key arrives.
    virtual Key waitForKey(const Screen& screen) = 0;
    // Shows the screen, gives the terminal back as it was and ends the
    // process with the exit code.
    [[noreturn]] virtual void end(const Screen& screen, int exitCode) = 0;
    // False for a device that shows no screen at all.
    virtual bool showsScreen() const { return true; }
};

// The keyboard line of the entry operations: the typed bytes followed by
// CR LF and the read position; and the scan code still to be read after the
// 0 of a key without a character.
struct KeyboardLine {
    std::string bytes;
    std::size_t position = 0;
    unsigned char pendingScanCode = 0;
};

struct Console {
    Screen screen{80, 25, 0x07};
    ConsoleDevice* device = nullptr;
    KeyboardLine keyboard;
    // No one sees the screen: it stays as it is (no cell, cursor or colour
    // changes, no bell), and nothing waits for a message to be read.
    bool unseen = false;
    // Where a scripted case is recorded; none in the dialog.
    CaseRecorder* recorder = nullptr;
};

// Inline, as the line editor and the writes ask for it at every byte.
inline Console& console() {
    static Console theConsole;
    return theConsole;
}

// Binds the console to a device of the given size, with an empty keyboard
// line and no recorder; 0x07 is the start-up attribute because a terminal
// cannot report the one under its cursor. The console is unseen while the
// device shows no screen.
void bindConsole(ConsoleDevice& device, int columns, int rows, unsigned char attribute = 0x07);
// Leaves the console bound to no device and no recorder, unseen: what a
// case bound ends with the case.
void unbindConsole();

void clearScreen();
// 1-based column x and row y; ignored when either is 0 or outside the window.
void moveTo(int x, int y);
void setTextColor(int color);

// The writes a program makes: a text, a number in its field, CR LF.
void writeText(std::string_view text);
void writeNumber(long double x, int w, int d);
void newLine();
// The byte path beneath them, with the cursor and control-byte rules; the
// line editor echoes typed keys through it.
void writeChars(std::string_view bytes);

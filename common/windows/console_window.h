// The Windows console: the only code that touches it. The screen written with the classic console API (the
// cells that changed, the cursor, the PC attribute byte as the console's own attribute), the keys read as
// input events (console_window.cpp), and handing the console to a program the menu starts
// (child_program.cpp); its modes are raw_mode.h's. VT sequences are not used: the classic API works on every
// Windows console, and under Wine, where the tests run, it is the only output that is shown right.
#pragma once

#include <windows.h>

#include <string>

#include "console.h"

class ConsoleWindow final : public ConsoleDevice {
public:
    // Opens CONIN$ and CONOUT$, so redirected standard handles change
    // nothing, saves their modes and sets the input to key events with
    // Ctrl+C as a control event.
    ConsoleWindow();

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void bell() override;
    Key waitForKey(const Screen& screen) override;
    [[noreturn]] void end(const Screen& screen, int exitCode) override;

    // Starts the program at `path` in this console, with the modes of
    // before, waits for it and takes the console back; the whole screen is
    // written anew at the next wait for a key. A program that did not end
    // with 0 leaves its last screen standing until Enter.
    int runProgram(const std::wstring& path);

private:
    // Where the screen's top left cell lies in the console buffer and how
    // much of the screen the window shows.
    struct Window {
        SHORT left = 0, top = 0, columns = 0, rows = 0;
        bool operator==(const Window&) const = default;
    };

    void present(const Screen& screen);
    void writeWhole(const Screen& screen);
    void writeRun(const Screen& screen, int row, int first, int last);
    bool readWindow(Window& window) const;
    // The next key event, or none for any other input; blocks until input
    // or a control event arrives, or the time is up.
    bool nextKeyEvent(KEY_EVENT_RECORD& event, DWORD timeoutMilliseconds);
    void waitForEnterUnseen();

    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE output_ = INVALID_HANDLE_VALUE;
    int columns_ = 80;
    int rows_ = 25;
    Window window_;
    Screen shown_{0, 0, 0};  // what the window shows; empty: unknown
    COORD shownCursor_{-1, -1};
    bool bellPending_ = false;
    Key repeatedKey_;
    int repeatsLeft_ = 0;  // a held key's further presses, reported in one event
};

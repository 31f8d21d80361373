// The Linux terminal: the only code that touches it. It shows the console's
// cell grid in UTF-8 with SGR colours, sending only the cells that changed
// in one write before each wait for a key, and decodes the keys.
#pragma once

#include <termios.h>

#include <string>

#include "charset.h"
#include "console.h"

class Terminal final : public ConsoleDevice {
public:
    // Opens /dev/tty, so redirected standard input or output change nothing;
    // without any terminal it reads standard input and writes standard
    // output. Puts the terminal into raw mode with the interrupt keys left
    // as signals.
    Terminal();

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void bell() override;
    Key waitForKey(const Screen& screen) override;
    [[noreturn]] void end(const Screen& screen, int exitCode) override;

    // Hands the terminal to the program at `path` (no arguments) and takes it
    // back when that ends: the modes of before while it runs, the interrupt
    // keys its alone; then raw mode again and the whole screen sent anew at
    // the next wait for a key. A program that did not end with 0 (a run
    // error) leaves its last screen standing until Enter, so its message can
    // be read. Returns its exit code, 128 + the signal that ended it, or -1
    // when it could not be started.
    int runProgram(const std::string& path);

private:
    void present(const Screen& screen);
    // What the terminal shows: its cells, where its cursor stands (-1:
    // unknown) and the attribute it writes in, as the last update left them.
    struct Shown {
        Screen cells{0, 0, 0};  // empty until the first update
        int column = -1;
        int row = -1;
        int attribute = -1;
    };
    std::string changes(Shown& shown, const Screen& screen) const;
    bool eraseRowEnd(std::string& out, Shown& shown, const Screen& screen, int column, int row) const;
    void moveCursor(std::string& out, Shown& shown, const Screen& screen, int column, int row) const;
    void flush();
    bool waitForOutput();
    bool waitForInput(int timeoutMilliseconds);
    void waitForEnterUnseen();
    void readSize(int& columns, int& rows) const;

    int input_ = 0;
    int output_ = 1;
    int columns_ = 80;  // the window, fixed at start-up
    int rows_ = 25;
    int visibleColumns_ = 80;  // what the terminal shows of it now
    int visibleRows_ = 25;
    Shown shown_;
    std::string outgoing_;
    std::string typed_;  // bytes read but not yet decoded into keys
    TerminalCharset charset_ = TerminalCharset::utf8;
};

// Start-up of a program on the terminal: the console bound to it, the
// faults handled; then the routine; then the normal end with exit code 0.
int runOnTerminal(void (*routine)());

// Terminal::runProgram on the terminal the console is bound to; -1 on any
// other device.
int runProgram(const std::string& path);

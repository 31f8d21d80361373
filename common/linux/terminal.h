// The Linux terminal: the only code that touches it. The console device on
// it (terminal.cpp: the wait for keys and for output, start-up) and handing
// it to a program the menu starts (child_program.cpp); raw mode is
// raw_mode.h's. What to send comes from the screen update, which keys the
// bytes are from the key decoder.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "console.h"
#include "screen_update.h"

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
    // keys its alone, the keys typed ahead its to read; then raw mode again
    // and the whole screen sent anew at the next wait for a key. A program
    // that did not end with 0 (a run error, or a signal, which gets a line
    // naming it) leaves its last screen standing until Enter, so its message
    // can be read. A kill or hang-up of this process is passed on to the
    // program, and both end: this one with run error 308. Returns its exit
    // code, 128 + the signal that ended it, or -1 when it could not be
    // started.
    int runProgram(const std::string& path);

private:
    void present(const Screen& screen);
    void flush();
    bool waitForOutput();
    bool waitForOutputWhileEnding();
    bool waitForInput(int timeoutMilliseconds);
    int readByte();
    int waitForProgram(pid_t child);
    void tellSignalEnded(const std::string& name, int signal);
    void waitForEnterEchoed();
    void readSize(int& columns, int& rows) const;

    int input_ = 0;
    int output_ = 1;
    int columns_ = 80;  // the window, fixed at start-up
    int rows_ = 25;
    TerminalView view_;  // what the terminal shows of it now, and its charset
    ShownScreen shown_;
    std::string outgoing_;
    std::string typed_;  // bytes read but not yet decoded into keys
    // Set at the first wait for output after an ending signal.
    std::optional<std::chrono::steady_clock::time_point> endingDeadline_;
};

// Runs a program binary in a pseudo-terminal of 80 columns by 25 rows and
// renders everything it writes with libvterm, so a test can type keys and
// read the screen the way a person at the console would.
//
// Every wait is bounded: a program that hangs makes the wait return false
// and is killed when the session ends, so CTest never hangs on it.
#pragma once

#include <termios.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;
struct VTermState;

class TerminalSession {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    TerminalSession();
    ~TerminalSession();  // kills a child that is still running
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Starts `binary` (no arguments) with `workingDir` as its working
    // directory and TERM=xterm-256color. Throws std::runtime_error on failure.
    void start(const std::string& binary, const std::string& workingDir);

    // Before start: a variable added to the program's environment.
    void setEnvironment(const std::string& name, const std::string& value);
    // Before start: the terminal speaks ISO-8859-15, as an xterm under such
    // a locale: the program's bytes are read one character each, and typed
    // text is sent that way.
    void useLatin9() { latin9_ = true; }
    // Every byte the program has sent, as it came.
    const std::string& received() const { return received_; }

    // Gives the pty and the rendering terminal a new size, as when a person
    // drags the window's corner; the program gets SIGWINCH.
    void resize(int columns, int rows);

    // Types UTF-8 text one character at a time with a short pause after each,
    // as at a keyboard. Enter is "\r", Ctrl+C is "\x03".
    void type(std::string_view utf8);

    // Sends the bytes all at once, as a paste or keys typed ahead arrive:
    // whatever the program reads next finds them all waiting.
    void paste(std::string_view bytes);

    // The program's process, for a signal sent from outside.
    pid_t pid() const { return pid_; }

    // Reads the program's output until `done` holds. False on timeout, or as
    // soon as the program has ended and its last output did not make it hold.
    bool waitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until row `row` contains `text`.
    bool waitForText(int row, std::string_view text,
                     std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until row `row` reads exactly `text` (after trimming).
    bool waitForRow(int row, std::string_view text,
                    std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until the pty is in raw mode (no line editing, no echo): only
    // then does typed input reach the program key by key, unechoed.
    bool waitForRawMode(std::chrono::milliseconds timeout = defaultTimeout);

    // Row `row` (1-based) as UTF-8, trailing blanks removed.
    std::string row(int row) const;
    // All rows, numbered, for failure messages.
    std::string screenDump() const;
    // How a cell looks: its character and its colours as the palette
    // indexes 0 to 15 (-1: the terminal's default colour), bold or not.
    struct CellLook {
        std::string text;  // UTF-8, a blank for an empty cell
        int foreground = -1;
        int background = -1;
        bool bold = false;
        bool operator==(const CellLook&) const = default;
    };
    CellLook look(int row, int column) const;  // both 1-based
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Cursor as (column, row), both 1-based.
    std::pair<int, int> cursor() const;

    // Waits for the program to end and returns its exit code; 128 + signal
    // number when a signal ended it; nullopt when it had to be killed because
    // it did not end in time.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = defaultTimeout);
    bool running() const { return pid_ > 0 && !status_; }

    // The pty's settings right before the program started and right after it
    // ended (read on the master side). `termiosAfter` is set once the program
    // has ended by itself; it stays empty when it had to be killed.
    const termios& termiosBefore() const { return before_; }
    const std::optional<termios>& termiosAfter() const { return after_; }
    // The pty's settings now.
    termios currentTermios() const;

private:
    // Reads whatever arrives within `timeout` into the terminal emulator.
    void pump(std::chrono::milliseconds timeout);
    void reap(bool block);
    void kill();
    static void answerTerminalQuery(const char* bytes, size_t length, void* self);

    int columns_ = 80;
    int rows_ = 25;
    int master_ = -1;
    int slave_ = -1;  // held open so the pty settings outlive the program
    pid_t pid_ = -1;
    std::optional<int> status_;  // raw waitpid status once reaped
    bool killed_ = false;
    termios before_{};
    std::optional<termios> after_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermState* state_ = nullptr;
    std::vector<std::string> extraEnvironment_;
    bool latin9_ = false;
    std::string received_;
};

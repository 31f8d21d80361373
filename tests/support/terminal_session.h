// The one pseudo-terminal harness of the tests, the screen pictures and the
// benchmark: a program (a binary, or a function in a forked child) on a
// pseudo-terminal of 80 columns by 25 rows, or on pipes, with everything it
// writes rendered by libvterm, so a caller can type keys and read the screen
// the way a person at the console would, and keep every byte it sent.
//
// Every wait is bounded: a program that hangs makes the wait return false
// and is killed when the session ends, so CTest never hangs on it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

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
    using Clock = std::chrono::steady_clock;
    // Long enough for a loaded machine and a cold Wine start: it only stops a
    // hung program, no wait is expected to take it.
    static constexpr std::chrono::milliseconds defaultTimeout{30000};

    TerminalSession();
    ~TerminalSession();  // kills a child that is still running
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Before start: a variable added to the program's environment.
    void setEnvironment(const std::string& name, const std::string& value);
    // Before start: the terminal speaks ISO-8859-15, as an xterm under such
    // a locale: the program's bytes are read one character each, and typed
    // text is sent that way.
    void useLatin9() { latin9_ = true; }
    // Before start: the size the pseudo-terminal reports to the program,
    // when it is to differ from the screen's own (an absurd size).
    void reportWindowSize(int columns, int rows) { reported_ = {columns, rows}; }

    // Starts `binary` (no arguments), or a command with its arguments, with
    // `workingDir` as its working directory and TERM=xterm-256color, the
    // locale variables removed so that the terminal speaks UTF-8. Throws
    // std::runtime_error on failure.
    void start(const std::string& binary, const std::string& workingDir);
    void start(const std::vector<std::string>& command, const std::string& workingDir);
    // Runs `child` in a forked child, the leader of a session of its own
    // whose controlling terminal is the pseudo-terminal; it inherits the
    // caller's environment and must not return.
    void startFunction(const std::function<void()>& child);
    // The same on pipes instead: standard input, output and error, no terminal.
    void startFunctionOnPipes(const std::function<void()>& child);
    // Taken right before the fork: a start-up is timed from here.
    Clock::time_point startedAt() const { return startedAt_; }

    // Gives the pty and the rendering terminal a new size, as when a person
    // drags the window's corner; the program gets SIGWINCH.
    void resize(int columns, int rows);

    // Types UTF-8 text one character at a time with a short pause after each,
    // as at a keyboard. Enter is "\r", Ctrl+C is "\x03".
    void type(std::string_view utf8);
    // Sends the bytes as they are, in one write and without a pause: keys
    // that arrive together, as an escape sequence does.
    void send(std::string_view bytes);
    // Closes the program's input: on pipes, its end.
    void closeInput();
    // Sends a signal to the started process.
    void signal(int number);

    // Reads the program's output until `done` holds. False on timeout, or as
    // soon as the program has ended and its last output did not make it hold.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until row `row` contains `text`.
    bool waitForText(int row, std::string_view text, std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until row `row` reads exactly `text` (after trimming).
    bool waitForRow(int row, std::string_view text, std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until some row contains `text`, which may end in blanks.
    bool waitForTextAnywhere(std::string_view text, std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until the pty is in raw mode (no line editing, no echo): only
    // then does typed input reach the program key by key, unechoed.
    bool waitForRawMode(std::chrono::milliseconds timeout = defaultTimeout);
    // Reads until `count` bytes in all have come; false when the program
    // ends first or the time is up. Nothing is rendered on the way, so a
    // timed read measures the program alone.
    bool waitForBytes(std::size_t count, std::chrono::milliseconds timeout = defaultTimeout);
    // Reads what comes within `first`, then on until nothing came for `quiet`.
    void readUntilQuiet(std::chrono::milliseconds first, std::chrono::milliseconds quiet);

    // Row `row` (1-based) as UTF-8, trailing blanks removed.
    std::string row(int row) const;
    // All rows, numbered, for failure messages.
    std::string screenDump() const;
    // How a cell looks: its character and its colours as the palette
    // indexes 0 to 15 (-1: the terminal's default colour), bold, blinking.
    struct CellLook {
        std::string text;  // UTF-8, a blank for an empty cell
        int foreground = -1;
        int background = -1;
        bool bold = false;
        bool blink = false;
        bool operator==(const CellLook&) const = default;
    };
    CellLook look(int row, int column) const;  // both 1-based
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Cursor as (column, row), both 1-based.
    std::pair<int, int> cursor() const;
    // Every byte the program has sent, as it came.
    const std::string& received() const { return received_; }

    // Waits for the program to end and returns its exit code; 128 + signal
    // number when a signal ended it; nullopt when it had to be killed because
    // it did not end in time.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = defaultTimeout);
    // The same without reading what the program still sends: a terminal
    // that does not read (a stalled link).
    std::optional<int> waitForExitWithoutReading(std::chrono::milliseconds timeout = defaultTimeout);
    bool running() const { return pid_ > 0 && !status_; }
    // The started process, for a look at it (and its children) in /proc.
    pid_t pid() const { return pid_; }
    // The wait status once the program has ended (also when it was killed).
    const std::optional<int>& waitStatus() const { return status_; }
    // What the ended program used, its peak memory among it.
    const rusage& usage() const { return usage_; }

    // The pty's settings right before the program started and right after it
    // ended (read on the master side). `termiosAfter` is set once the program
    // has ended by itself; it stays empty when it had to be killed.
    const termios& termiosBefore() const { return before_; }
    const std::optional<termios>& termiosAfter() const { return after_; }
    // The pty's settings now.
    termios currentTermios() const;

private:
    void openPty();
    void fork(const std::function<void()>& child);
    // Reads what arrives within `timeout`, then what is already there.
    void pump(std::chrono::milliseconds timeout);
    // One read of what arrives within `timeout`; false when nothing did,
    // or at the end of the output.
    bool readSome(std::chrono::milliseconds timeout);
    // The bytes received and not yet shown on the rendering terminal.
    void render() const;
    std::optional<int> exitCode() const;
    void reap(bool block);
    void kill();
    static void answerTerminalQuery(const char* bytes, size_t length, void* self);

    int columns_ = 80;
    int rows_ = 25;
    std::optional<std::pair<int, int>> reported_;
    int master_ = -1;    // the pty, or -1 on pipes
    int slave_ = -1;     // held open so the pty settings outlive the program
    int input_ = -1;     // where typed bytes go: the pty, or a pipe
    int output_ = -1;    // where the program's bytes come from
    int heldPipe_ = -1;  // the reading end of the input pipe, so a write never raises SIGPIPE
    pid_t pid_ = -1;
    Clock::time_point startedAt_;
    std::optional<int> status_;  // raw wait status once reaped
    rusage usage_{};
    bool killed_ = false;
    termios before_{};
    std::optional<termios> after_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermState* state_ = nullptr;
    std::vector<std::string> extraEnvironment_;
    bool latin9_ = false;
    std::string received_;
    mutable std::size_t rendered_ = 0;  // how much of received_ the screen shows
};

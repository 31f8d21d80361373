// The console device on the Linux terminal, and the start-up of a program on it.
#include "terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "failure.h"
#include "faults.h"
#include "key_decoder.h"
#include "platform.h"
#include "raw_mode.h"

namespace {

// After an Esc this long without a further byte, it was the Esc key and not
// the start of a cursor or function key sequence.
constexpr int escapeWaitMilliseconds = 40;

}  // namespace

// Of the user's LC_CTYPE locale.
TerminalCharset localeCharset() {
    // Only for the question: the programs themselves keep running in the C locale.
    if (!setlocale(LC_CTYPE, "")) return TerminalCharset::utf8;
    const TerminalCharset charset = charsetOfCodeset(nl_langinfo(CODESET));
    setlocale(LC_CTYPE, "C");
    return charset;
}

Terminal::Terminal() {
    // Non-blocking, so that a terminal that does not read (a stalled link)
    // leaves the program waiting in ppoll, where the interrupt and end
    // signals reach it. The flag belongs to this open of /dev/tty alone;
    // standard input and output, shared with the shell, stay as they are.
    int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (tty >= 0) input_ = output_ = tty;
    if (isatty(input_)) enterRawMode(input_);
    readSize(columns_, rows_);
    view_ = {columns_, rows_, localeCharset()};
}

// moveTo reaches no column or row beyond 255, so a larger window (or an
// absurd size a terminal reports) adds nothing the programs could use.
void Terminal::readSize(int& columns, int& rows) const {
    constexpr int largest = 255;
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns = std::min<int>(size.ws_col, largest);
        rows = std::min<int>(size.ws_row, largest);
    }
}

void Terminal::bell() { outgoing_ += '\a'; }

void Terminal::present(const Screen& screen) {
    outgoing_ += screenUpdate(shown_, screen, view_);
    flush();
}

// Writes what is queued. When the terminal does not take all of it, what it
// shows is unknown: the next update starts again from an erased screen.
void Terminal::flush() {
    std::size_t sent = 0;
    while (sent < outgoing_.size()) {
        ssize_t n = ::write(output_, outgoing_.data() + sent, outgoing_.size() - sent);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitForOutput()) break;
        } else if (!(n < 0 && errno == EINTR)) {
            break;  // the terminal is gone
        }
    }
    if (sent < outgoing_.size()) shown_ = ShownScreen{};
    outgoing_.clear();
}

// Waits until the terminal takes more output. An interrupt or end signal
// ends the program here.
bool Terminal::waitForOutput() {
    if (pendingSignalRunError()) return waitForOutputWhileEnding();
    pollfd ready{output_, POLLOUT, 0};
    ppoll(&ready, 1, nullptr, &keyWaitSignalMask());
    endOnPendingSignal();
    return true;
}

// Once the program ends on a signal, a slow link still gets its last screen
// and the run error line that says why it ended; a stalled one cannot hold
// the end longer than this grace, counted from the first wait, after which
// what it did not take is dropped. The ending signals stay held back here.
bool Terminal::waitForOutputWhileEnding() {
    using namespace std::chrono;
    constexpr auto endingGrace = seconds(2);
    if (!endingDeadline_) endingDeadline_ = steady_clock::now() + endingGrace;
    const auto left = ceil<milliseconds>(*endingDeadline_ - steady_clock::now());
    if (left <= milliseconds::zero()) return false;
    pollfd ready{output_, POLLOUT, 0};
    const int n = poll(&ready, 1, static_cast<int>(left.count()));
    return n > 0 || (n < 0 && errno == EINTR);
}

// Blocks in the kernel until input arrives or the time is up (-1: no limit).
// The interrupt and end signals end the program here. Another signal (a
// resize) ends a wait without a limit, so the caller can redraw; a wait
// with a limit goes on to its end, or a resize in the short wait after an
// Esc would split a cursor key into Esc and its tail.
bool Terminal::waitForInput(int timeoutMilliseconds) {
    using namespace std::chrono;
    pollfd ready{input_, POLLIN, 0};
    if (timeoutMilliseconds < 0) {
        int n = ppoll(&ready, 1, nullptr, &keyWaitSignalMask());
        endOnPendingSignal();
        return n > 0;
    }
    const auto deadline = steady_clock::now() + milliseconds(timeoutMilliseconds);
    for (;;) {
        const auto left =
            duration_cast<nanoseconds>(std::max(deadline - steady_clock::now(), steady_clock::duration{}));
        const timespec limit{static_cast<time_t>(left.count() / 1000000000),
                             static_cast<long>(left.count() % 1000000000)};
        int n = ppoll(&ready, 1, &limit, &keyWaitSignalMask());
        endOnPendingSignal();
        if (n >= 0) return n > 0;
    }
}

Key Terminal::waitForKey(const Screen& screen) {
    present(screen);
    for (;;) {
        if (takeScreenLost()) {
            readSize(view_.columns, view_.rows);
            shown_ = ShownScreen{};
            present(screen);
        }
        bool moreMayFollow = true;
        if (!typed_.empty()) {
            DecodedKey decoded = decodeKey(typed_, false, view_.charset);
            if (decoded.status == DecodedKey::incomplete && !waitForInput(escapeWaitMilliseconds)) {
                decoded = decodeKey(typed_, true, view_.charset);
                moreMayFollow = false;
            }
            if (decoded.status != DecodedKey::incomplete) {
                typed_.erase(0, decoded.length);
                if (decoded.status == DecodedKey::complete) return decoded.key;
                continue;
            }
        }
        if (moreMayFollow && !waitForInput(-1)) continue;
        if (const int byte = readByte(); byte >= 0) typed_ += static_cast<char>(byte);
    }
}

// One byte per read: the keys typed or pasted ahead past an answer's Enter
// stay in the terminal for whoever reads next, the menu or the program it
// starts. Keys come at the pace of typing or pasting, so this costs nothing.
// -1 when no byte was there after all.
int Terminal::readByte() {
    unsigned char byte;
    const ssize_t n = ::read(input_, &byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
    // The terminal is gone (hung up, or the end of piped input): no key
    // will ever come, so the program ends as if told to.
    if (n <= 0) runError(308);
    return byte;
}

void Terminal::end(const Screen& screen, int exitCode) {
    present(screen);
    if (shown_.attribute != 0x07) outgoing_ += "\x1b[0m";
    flush();
    restoreModes();
    _exit(exitCode);
}

int runOnTerminal(void (*routine)()) {
    // Handlers first: an interrupt key pressed while the terminal turns raw
    // must not end the program with the terminal left raw.
    installFaultHandlers();
    static Terminal terminal;
    bindConsole(terminal, terminal.columns(), terminal.rows());
    routine();
    endProgram(0);
}

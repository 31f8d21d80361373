#include "terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "failure.h"
#include "key_decoder.h"
#include "platform.h"
#include "signals.h"

namespace {

// The modes the terminal had before start-up, put back on every way out,
// and the raw modes the program reads keys in.
int modesFd = -1;
termios savedModes;
termios rawModes;

// After an Esc this long without a further byte, it was the Esc key and not
// the start of a cursor or function key sequence.
constexpr int escapeWaitMilliseconds = 40;

// TCSANOW: the bytes already written were processed when they were written,
// and waiting for a terminal that does not read would keep the program from
// ending.
void restoreModes() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &savedModes);
}

void enterRawMode(int fd) {
    if (tcgetattr(fd, &savedModes) != 0) return;
    termios& raw = rawModes;
    raw = savedModes;
    raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_cflag |= CS8;
    // ISIG stays: Ctrl+C and the break key arrive as signals. Ctrl+Z is
    // just a key here, which the line editor ignores.
    raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    modesFd = fd;
    tcsetattr(fd, TCSANOW, &raw);
}

}  // namespace

// Of the user's LC_CTYPE locale.
TerminalCharset localeCharset() {
    // Only for the question: the programs themselves keep running in the C locale.
    if (!setlocale(LC_CTYPE, "")) return TerminalCharset::utf8;
    const TerminalCharset charset = charsetOfCodeset(nl_langinfo(CODESET));
    setlocale(LC_CTYPE, "C");
    return charset;
}

void leaveTerminal() {
    if (modesFd < 0) return;
    constexpr char plain[] = "\x1b[0m\x1b[?25h";
    (void)!::write(modesFd, plain, sizeof plain - 1);
    restoreModes();
}

void resumeRawMode() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &rawModes);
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

int Terminal::runProgram(const std::string& path) {
    std::string file = path;  // everything the child needs, made before fork
    char* arguments[] = {file.data(), nullptr};
    const pid_t menu = getpid();
    // Ctrl+C reaches the whole foreground group: it ends the program, and
    // this one only learns of it by the exit code.
    ignoreInterruptKeys();
    outgoing_ += "\x1b[0m";
    flush();
    restoreModes();

    const pid_t child = fork();
    if (child == 0) {
        resetSignalsForChild();
        endWithParent(menu);
        execv(file.c_str(), arguments);
        _exit(127);
    }
    const int status = child > 0 ? waitForProgram(child) : 0;

    heedInterruptKeys();
    const int code = child < 0             ? -1
                     : WIFEXITED(status)   ? WEXITSTATUS(status)
                     : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                           : -1;
    if (child > 0 && WIFSIGNALED(status)) tellSignalEnded(file.substr(file.rfind('/') + 1), WTERMSIG(status));
    if (code != 0) waitForEnterEchoed();
    resumeRawMode();
    readSize(view_.columns, view_.rows);
    shown_ = ShownScreen{};  // the program drew on it: sent anew
    return code;
}

namespace {

// Waits until the process behind `pidfd` ends, a signal let through by
// `mask` arrives, or the time is up (nullptr: no limit). Without a pidfd
// (a kernel before 5.3) it looks again every 50 ms.
void waitForEnd(int pidfd, const timespec* limit, const sigset_t* mask) {
    constexpr timespec again{0, 50'000'000};
    pollfd ended{pidfd, POLLIN, 0};
    if (pidfd < 0 && (!limit || limit->tv_sec > 0 || limit->tv_nsec > again.tv_nsec)) limit = &again;
    ppoll(&ended, pidfd >= 0 ? 1 : 0, limit, mask);
}

bool reaped(pid_t child, int& status) {
    int result;
    while ((result = waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    return result != 0;  // ended, or no longer a child of this process at all
}

// A kill or hang-up ends the program too, as it would have ended it had it
// arrived there: its run error, its terminal modes put back. One that does
// not end within the second (stopped, or the signal came before it could
// take it) is killed.
void passOnAndWait(pid_t child, int pidfd, int signal) {
    kill(child, signal);
    kill(child, SIGCONT);
    int status;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
    while (!reaped(child, status)) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return;
        }
        const long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec limit{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
        waitForEnd(pidfd, &limit, nullptr);
    }
}

const char* nameOfSignal(int signal) {
    const char* name = sigabbrev_np(signal);
    return name ? name : "";
}

}  // namespace

// The end signals are let through while the program runs, so a logout, a
// closed connection or a supervisor's kill ends both at once instead of
// waiting for the user to finish the program. The pidfd makes the wait and
// the signals one atomic step.
int Terminal::waitForProgram(pid_t child) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    int status = 0;
    while (!reaped(child, status)) {
        waitForEnd(pidfd, nullptr, &keyWaitSignalMask());
        if (const int signal = pendingEndingSignal()) {
            passOnAndWait(child, pidfd, signal);
            resumeRawMode();
            shown_ = ShownScreen{};  // the program's screen stands there: the menu's is sent anew
            endOnPendingSignal();
        }
    }
    if (pidfd >= 0) close(pidfd);
    return status;
}

// A program ended by a signal it could not catch (SIGKILL, or one whose
// default was left to end it) wrote nothing and left the terminal raw: a
// line below its cursor says which program ended and how, in plain colours,
// on a row of its own so that it does not wrap behind a long prompt.
void Terminal::tellSignalEnded(const std::string& name, int signal) {
    restoreModes();
    const std::string signalName =
        *nameOfSignal(signal) ? std::string("SIG") + nameOfSignal(signal) : std::to_string(signal);
    outgoing_ += "\x1b[0m\x1b[?25h\r\nDas Programm " + name + " wurde durch " + signalName + " beendet.\r\n";
    flush();
}

// After a run error or a signal the program's last screen stays standing
// until Enter, so its message can be read. The terminal is in its modes of
// before meanwhile, so the keys typed echo and can be corrected as at any
// prompt; each byte read alone, so the keys typed after the Enter are the
// menu's.
void Terminal::waitForEnterEchoed() {
    restoreModes();
    for (;;) {
        if (!waitForInput(-1)) continue;
        const int byte = readByte();
        if (byte == '\r' || byte == '\n') return;
    }
}

int runProgramBeside(std::string_view name) {
    auto* terminal = dynamic_cast<Terminal*>(console().device);
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self);
    if (!terminal || n <= 0 || n == sizeof self) return -1;
    std::string path(self, n);
    path = path.substr(0, path.rfind('/') + 1) + std::string(name);
    if (access(path.c_str(), X_OK) != 0) return -1;
    return terminal->runProgram(path);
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

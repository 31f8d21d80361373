#include "terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "cp850.h"
#include "failure.h"
#include "faults.h"
#include "key_decoder.h"

namespace {

// The modes the terminal had before start-up, put back on every way out,
// and the raw modes the program reads keys in.
int modesFd = -1;
termios savedModes;
termios rawModes;

// Set when the terminal may no longer show the screen as it was sent: its
// window changed size (it may have rewrapped or dropped what it showed), or
// the program was stopped and the shell wrote on it. The whole screen is
// sent again.
volatile sig_atomic_t screenLost = 0;

void onResize(int) { screenLost = 1; }

// After an Esc this long without a further byte, it was the Esc key and not
// the start of a cursor or function key sequence.
constexpr int escapeWaitMilliseconds = 40;

// TCSANOW: the bytes already written were processed when they were written,
// and waiting for a terminal that does not read would keep the program from
// ending.
void restoreModes() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &savedModes);
}

// Gives the terminal back from a signal handler: plain colours, a visible
// cursor and the modes of before.
void leaveTerminal() {
    if (modesFd < 0) return;
    constexpr char plain[] = "\x1b[0m\x1b[?25h";
    (void)!::write(modesFd, plain, sizeof plain - 1);
    restoreModes();
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Signals that end the process by default, besides those the program maps
// onto run errors: faults left to the platform (an abort, an illegal
// instruction) and signals another process may send. Each gives the
// terminal back, then ends the process as it would have.
constexpr int deadlySignals[] = {SIGABRT, SIGILL,  SIGBUS,    SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGSTKFLT};

void onDeadlySignal(int signal) {
    leaveTerminal();
    ::signal(signal, SIG_DFL);
    raise(signal);  // delivered when the handler returns
}

// Stopped from outside (kill -TSTP; the key itself is off in raw mode): the
// shell gets its terminal back while the program waits.
void onStop(int) {
    int savedErrno = errno;
    leaveTerminal();
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // the process stops here until it is continued
    setHandler(SIGTSTP, onStop);
    errno = savedErrno;
}

// Continued: raw mode again, and the screen sent anew at the next wait.
void onContinue(int) {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &rawModes);
    screenLost = 1;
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
    // The way back first, so that no signal finds the terminal raw without it.
    for (int signal : deadlySignals) setHandler(signal, onDeadlySignal);
    setHandler(SIGTSTP, onStop);
    setHandler(SIGCONT, onContinue);
    modesFd = fd;
    tcsetattr(fd, TCSANOW, &raw);
}

// PC colour numbers (blue = 1, red = 4) in ANSI order (red = 1, blue = 4).
constexpr int ansiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Light grey on black, the usual attribute, is the terminal's own default
// colours, so the screens read well on dark and light themes alike; white
// is its bold form.
std::string selectGraphicRendition(unsigned char attribute) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    std::string sgr = "\x1b[0";
    if (attribute & 0x80) sgr += ";5";
    if (background == 0 && (foreground == 7 || foreground == 15)) {
        if (foreground == 15) sgr += ";1";
    } else {
        int base = foreground < 8 ? 30 : 90;
        sgr += ';';
        sgr += std::to_string(base + ansiColor[foreground & 7]);
        if (background != 0) {
            sgr += ';';
            sgr += std::to_string(40 + ansiColor[background]);
        }
    }
    sgr += 'm';
    return sgr;
}

// The shortest way to move the terminal's cursor from (fromColumn, fromRow)
// to (column, row), all 0-based; a negative start means it is unknown. In
// raw mode a line feed goes straight down and a carriage return to the left
// edge, so short moves cost a byte or two against eight for a full address.
std::string cursorMotion(int fromColumn, int fromRow, int column, int row) {
    auto csi = [](int count, char final) {
        std::string sequence = "\x1b[";
        if (count != 1) sequence += std::to_string(count);
        return sequence += final;
    };
    std::string best = "\x1b[";
    if (row != 0 || column != 0) best += std::to_string(row + 1);
    if (column != 0) best += ';' + std::to_string(column + 1);
    best += 'H';
    if (fromColumn < 0 || fromRow < 0) return best;

    std::string down;
    if (row > fromRow) {
        down = row - fromRow <= 3 ? std::string(row - fromRow, '\n') : csi(row - fromRow, 'B');
    } else if (row < fromRow) {
        down = csi(fromRow - row, 'A');
    }
    std::string across;
    if (column == 0 && fromColumn != 0) {
        across = "\r";
    } else if (column > fromColumn) {
        across = csi(column - fromColumn, 'C');
    } else if (column < fromColumn) {
        across = fromColumn - column <= 3 ? std::string(fromColumn - column, '\b') : csi(column + 1, 'G');
    }
    if (down.size() + across.size() < best.size()) best = down + across;
    return best;
}

// A blank shows only its background (and blinks on none), so blanks that
// differ in their foreground look the same and need not be sent.
bool looksSame(const Cell& a, const Cell& b) {
    auto blank = [](const Cell& cell) { return cell.character == ' ' || cell.character == 0; };
    return a == b || (blank(a) && blank(b) && (a.attribute & 0xF0) == (b.attribute & 0xF0));
}

// Erasing fills with the current background; with none, and not blinking,
// it leaves blanks like those of a cleared screen.
bool erasesToBlank(int attribute) { return attribute >= 0 && (attribute & 0xF0) == 0; }

// The one place a cell's character goes out, in the terminal's charset.
void appendGlyph(std::string& out, unsigned char character, TerminalCharset charset) {
    appendInCharset(out, cp850::glyphOf(character), charset);
}

// An update longer than this may reach the terminal in pieces (a slow link
// takes milliseconds per byte), so the cursor is hidden while it draws;
// shorter ones, a typed character above all, go without.
constexpr std::size_t flickerFreeBytes = 32;

}  // namespace

Terminal::Terminal() {
    // Non-blocking, so that a terminal that does not read (a stalled link)
    // leaves the program waiting in ppoll, where the interrupt and end
    // signals reach it. The flag belongs to this open of /dev/tty alone;
    // standard input and output, shared with the shell, stay as they are.
    int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (tty >= 0) input_ = output_ = tty;
    if (isatty(input_)) enterRawMode(input_);
    charset_ = charsetOfLocale();
    readSize(columns_, rows_);
    visibleColumns_ = columns_;
    visibleRows_ = rows_;
    // A reader that went away must not kill the program mid-report.
    ::signal(SIGPIPE, SIG_IGN);

    // Like the interrupt keys, a resize is taken only while waiting for a key.
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    sigprocmask(SIG_BLOCK, &resize, nullptr);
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

// Sends what differs from what the terminal shows, from where its cursor
// stands and in the attribute it writes in; or, when shorter, erases the
// screen and sends what is not blank. The first update, and any after the
// terminal lost the screen, always erases.
void Terminal::present(const Screen& screen) {
    Shown erased;
    erased.cells = Screen(screen.columns, screen.rows, 0x07);
    erased.attribute = erasesToBlank(shown_.attribute) ? shown_.attribute : 0x07;
    erased.column = shown_.column;  // the erase leaves the cursor where it is
    erased.row = shown_.row;
    std::string update = erasesToBlank(shown_.attribute) ? "\x1b[2J" : "\x1b[0m\x1b[2J";
    update += changes(erased, screen);
    // Unknown, the cursor may also have been left hidden: it is shown again.
    const bool known = shown_.cells.columns == screen.columns && shown_.cells.rows == screen.rows;
    if (known) {
        Shown kept = shown_;
        std::string keptUpdate = changes(kept, screen);
        if (keptUpdate.size() <= update.size()) {
            update = std::move(keptUpdate);
            erased = std::move(kept);
        }
    }
    shown_ = std::move(erased);
    if (!known || update.size() > flickerFreeBytes) update = "\x1b[?25l" + update + "\x1b[?25h";
    outgoing_ += update;
    flush();
}

// The bytes that turn what the terminal shows into the screen, with the
// cursor left on the screen's cursor; `shown` follows them.
std::string Terminal::changes(Shown& shown, const Screen& screen) const {
    std::string out;
    // Cells beyond a window made smaller would only be clamped onto its
    // edge; they wait until it grows again.
    const int columns = std::min(screen.columns, visibleColumns_);
    const int rows = std::min(screen.rows, visibleRows_);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Cell& cell = screen.at(x, y);
            if (looksSame(cell, shown.cells.at(x, y))) continue;
            moveCursor(out, shown, screen, x, y);
            if (eraseRowEnd(out, shown, screen, x, y)) break;
            if (cell.attribute != shown.attribute) {
                out += selectGraphicRendition(cell.attribute);
                shown.attribute = cell.attribute;
            }
            appendGlyph(out, cell.character, charset_);
            shown.cells.at(x, y) = cell;
            // After the last column the terminal waits to wrap; from there
            // only a full address is safe.
            shown.column = x + 1 < visibleColumns_ ? x + 1 : -1;
        }
    }
    moveCursor(out, shown, screen, screen.cursorColumn, screen.cursorRow);
    // A cursor outside a window made smaller is clamped onto its edge.
    if (screen.cursorColumn >= visibleColumns_ || screen.cursorRow >= visibleRows_) shown.column = shown.row = -1;
    return out;
}

// Erases the row from the cursor on when the rest of the row is blank and
// that is shorter than sending the blanks that changed.
bool Terminal::eraseRowEnd(std::string& out, Shown& shown, const Screen& screen, int column, int row) const {
    constexpr Cell blank{};
    const int columns = std::min(screen.columns, visibleColumns_);
    int changed = 0;
    for (int x = column; x < columns; ++x) {
        if (!looksSame(screen.at(x, row), blank)) return false;
        if (!looksSame(shown.cells.at(x, row), blank)) ++changed;
    }
    const std::string erase = erasesToBlank(shown.attribute) ? "\x1b[K" : "\x1b[0m\x1b[K";
    if (static_cast<int>(erase.size()) >= changed) return false;
    out += erase;
    if (!erasesToBlank(shown.attribute)) shown.attribute = blank.attribute;
    for (int x = column; x < columns; ++x) shown.cells.at(x, row) = blank;
    return true;
}

// Puts the terminal's cursor on (column, row) the shortest way: a motion,
// or along the row by sending again the cells it passes when they look the
// same in the current attribute and that is shorter.
void Terminal::moveCursor(std::string& out, Shown& shown, const Screen& screen, int column, int row) const {
    if (column == shown.column && row == shown.row) return;
    const std::string motion = cursorMotion(shown.column, shown.row, column, row);
    if (row == shown.row && shown.column >= 0 && column > shown.column &&
        column - shown.column < static_cast<int>(motion.size())) {
        const std::size_t mark = out.size();
        int x = shown.column;
        while (x < column && looksSame(screen.at(x, row), shown.cells.at(x, row)) &&
               looksSame(Cell{shown.cells.at(x, row).character, static_cast<unsigned char>(shown.attribute)},
                         shown.cells.at(x, row)))
            appendGlyph(out, shown.cells.at(x++, row).character, charset_);
        if (x == column && out.size() - mark <= motion.size()) {
            shown.column = column;
            return;
        }
        out.resize(mark);
    }
    out += motion;
    shown.column = column;
    shown.row = row;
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
    if (sent < outgoing_.size()) shown_ = Shown{};
    outgoing_.clear();
}

// Waits until the terminal takes more output. An interrupt or end signal
// ends the program here; once the program ends on one, what the terminal
// does not take at once is dropped, or the end would wait for it forever.
bool Terminal::waitForOutput() {
    if (pendingSignalRunError()) return false;
    pollfd ready{output_, POLLOUT, 0};
    ppoll(&ready, 1, nullptr, &keyWaitSignalMask());
    endOnPendingSignal();
    return true;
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
        const auto left = duration_cast<nanoseconds>(std::max(deadline - steady_clock::now(), steady_clock::duration{}));
        const timespec limit{static_cast<time_t>(left.count() / 1000000000), static_cast<long>(left.count() % 1000000000)};
        int n = ppoll(&ready, 1, &limit, &keyWaitSignalMask());
        endOnPendingSignal();
        if (n >= 0) return n > 0;
    }
}

Key Terminal::waitForKey(const Screen& screen) {
    present(screen);
    for (;;) {
        if (screenLost) {
            screenLost = 0;
            readSize(visibleColumns_, visibleRows_);
            shown_ = Shown{};
            present(screen);
        }
        bool moreMayFollow = true;
        if (!typed_.empty()) {
            DecodedKey decoded = decodeKey(typed_, false, charset_);
            if (decoded.status == DecodedKey::incomplete && !waitForInput(escapeWaitMilliseconds)) {
                decoded = decodeKey(typed_, true, charset_);
                moreMayFollow = false;
            }
            if (decoded.status != DecodedKey::incomplete) {
                typed_.erase(0, decoded.length);
                if (decoded.status == DecodedKey::complete) return decoded.key;
                continue;
            }
        }
        if (moreMayFollow && !waitForInput(-1)) continue;
        char bytes[4096];
        ssize_t n = ::read(input_, bytes, sizeof bytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // The terminal is gone (hung up, or the end of piped input): no key
        // will ever come, so the program ends as if told to.
        if (n <= 0) runError(308);
        typed_.append(bytes, n);
    }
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
    // Ctrl+C reaches the whole foreground group: it ends the program, and
    // this one only learns of it by the exit code.
    struct sigaction ignore {}, savedInterrupt{}, savedQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &savedInterrupt);
    sigaction(SIGQUIT, &ignore, &savedQuit);
    outgoing_ += "\x1b[0m";
    flush();
    restoreModes();

    const pid_t child = fork();
    if (child == 0) {
        for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execv(file.c_str(), arguments);
        _exit(127);
    }
    int status = 0;
    if (child > 0)
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }

    // Held back as they are outside a wait, the keys' signals stayed pending
    // here; ignoring them once more drops them.
    sigaction(SIGINT, &ignore, nullptr);
    sigaction(SIGQUIT, &ignore, nullptr);
    sigaction(SIGINT, &savedInterrupt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &rawModes);
    typed_.clear();  // typed before the hand-over: meant for no one now
    const int code = child < 0              ? -1
                     : WIFEXITED(status)    ? WEXITSTATUS(status)
                     : WIFSIGNALED(status)  ? 128 + WTERMSIG(status)
                                            : -1;
    if (code != 0) waitForEnterUnseen();
    screenLost = 1;
    return code;
}

// Reads keys up to Enter without sending anything, so the terminal keeps
// showing what is on it.
void Terminal::waitForEnterUnseen() {
    for (;;) {
        if (!waitForInput(-1)) continue;
        char bytes[256];
        ssize_t n = ::read(input_, bytes, sizeof bytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) runError(308);
        const std::string_view got(bytes, n);
        if (const auto enter = got.find_first_of("\r\n"); enter != std::string_view::npos) {
            typed_.assign(got.substr(enter + 1));
            return;
        }
    }
}

int runProgram(const std::string& path) {
    auto* terminal = dynamic_cast<Terminal*>(console().device);
    return terminal ? terminal->runProgram(path) : -1;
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

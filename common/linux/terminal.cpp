#include "terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "cp850.h"
#include "failure.h"
#include "faults.h"
#include "key_decoder.h"

namespace {

// The modes the terminal had before start-up, put back on every way out.
int modesFd = -1;
termios savedModes;

// Set when the terminal window changed its size: the terminal may have
// rewrapped or dropped what it showed, so the whole screen is sent again.
volatile sig_atomic_t resized = 0;

void onResize(int) { resized = 1; }

// After an Esc this long without a further byte, it was the Esc key and not
// the start of a cursor or function key sequence.
constexpr int escapeWaitMilliseconds = 40;

void restoreModes() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSADRAIN, &savedModes);
}

// Faults left to the platform (an abort, an illegal instruction) still give
// the terminal back before the process dies.
void onOtherFault(int signal) {
    restoreModes();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void enterRawMode(int fd) {
    if (tcgetattr(fd, &savedModes) != 0) return;
    modesFd = fd;
    termios raw = savedModes;
    raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_cflag |= CS8;
    // ISIG stays: Ctrl+C and the break key arrive as signals. Ctrl+Z is
    // just a key here, which the line editor ignores.
    raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(fd, TCSADRAIN, &raw);
    for (int signal : {SIGABRT, SIGILL, SIGBUS, SIGSYS}) ::signal(signal, onOtherFault);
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
        sgr += ";" + std::to_string(base + ansiColor[foreground & 7]);
        if (background != 0) sgr += ";" + std::to_string(40 + ansiColor[background]);
    }
    return sgr + "m";
}

std::string cursorTo(int column, int row) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

Terminal::Terminal() {
    int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty >= 0) input_ = output_ = tty;
    if (isatty(input_)) enterRawMode(input_);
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

void Terminal::readSize(int& columns, int& rows) const {
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns = size.ws_col;
        rows = size.ws_row;
    }
}

void Terminal::bell() { outgoing_ += '\a'; }

void Terminal::present(const Screen& screen) {
    bool redraw = shown_.columns != screen.columns || shown_.rows != screen.rows;
    if (redraw) shown_ = Screen(screen.columns, screen.rows, 0);
    int column = -1, row = -1;  // where the terminal's cursor is; -1 when unknown
    int attribute = -1;
    outgoing_ += "\x1b[?25l";  // no cursor flickering across the screen while cells change
    for (int y = 0; y < screen.rows; ++y) {
        for (int x = 0; x < screen.columns; ++x) {
            const Cell& cell = screen.at(x, y);
            // Cells beyond a window made smaller would only be clamped
            // onto its edge; they wait until it grows again.
            if (x >= visibleColumns_ || y >= visibleRows_) continue;
            if (!redraw && cell == shown_.at(x, y)) continue;
            if (x != column || y != row) outgoing_ += cursorTo(x, y);
            if (cell.attribute != attribute) outgoing_ += selectGraphicRendition(cell.attribute);
            cp850::appendUtf8(outgoing_, cp850::glyphOf(cell.character));
            shown_.at(x, y) = cell;
            attribute = cell.attribute;
            column = x + 1 < screen.columns ? x + 1 : -1;
            row = y;
        }
    }
    outgoing_ += cursorTo(screen.cursorColumn, screen.cursorRow) + "\x1b[?25h";
    flush();
}

void Terminal::flush() {
    std::size_t sent = 0;
    while (sent < outgoing_.size()) {
        ssize_t n = ::write(output_, outgoing_.data() + sent, outgoing_.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += n;
    }
    outgoing_.clear();
}

// Blocks in the kernel until input arrives or the time is up (-1: no limit).
// The interrupt and end signals can only arrive here; they end the program.
bool Terminal::waitForInput(int timeoutMilliseconds) {
    pollfd ready{input_, POLLIN, 0};
    timespec limit{timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1000000L};
    int n = ppoll(&ready, 1, timeoutMilliseconds < 0 ? nullptr : &limit, &keyWaitSignalMask());
    if (int number = pendingSignalRunError()) runError(number);
    return n > 0;
}

Key Terminal::waitForKey(const Screen& screen) {
    present(screen);
    for (;;) {
        if (resized) {
            resized = 0;
            readSize(visibleColumns_, visibleRows_);
            shown_ = Screen(0, 0, 0);
            outgoing_ += "\x1b[0m\x1b[2J";
            present(screen);
        }
        bool moreMayFollow = true;
        if (!typed_.empty()) {
            DecodedKey decoded = decodeKey(typed_, false);
            if (decoded.status == DecodedKey::incomplete && !waitForInput(escapeWaitMilliseconds)) {
                decoded = decodeKey(typed_, true);
                moreMayFollow = false;
            }
            if (decoded.status != DecodedKey::incomplete) {
                typed_.erase(0, decoded.length);
                if (decoded.status == DecodedKey::complete) return decoded.key;
                continue;
            }
        }
        if (moreMayFollow && !waitForInput(-1)) continue;
        char bytes[256];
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
    outgoing_ += "\x1b[0m";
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

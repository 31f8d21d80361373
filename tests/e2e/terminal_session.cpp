/*
 * Runs a program as the child of a pseudo-terminal and plays both its keyboard and its screen.
 * Keys are written to the master side; pump() reads the program's output from there and feeds it
 * to libvterm, whose cells row(), look() and cursor() read. No thread works in the background, so
 * the picture advances just while a call such as type(), waitUntil() or waitForExit() pumps.
 * start() comes before typing or waiting for the end, and setEnvironment() before start(). Once
 * reap() has stored the exit status, the waits stop early and the last screen stays readable.
 */
#include "terminal_session.h"

#include <pty.h>
#include <sys/ioctl.h>
#include <utmp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include <vterm.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Pause after each typed character: the program gets every key on its own,
// as from a keyboard, without slowing a session noticeably.
constexpr milliseconds keyPause{2};
// Longest single wait for output, so a program's end is noticed promptly.
constexpr milliseconds pollSlice{20};

// Appends one code point in one to four bytes. For ö, U+00F6, the lead byte is 0xC0 | 3 = 0xC3 and
// the second 0x80 | 0x36 = 0xB6.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Repeats until the whole length is written, as a pty may take just part of it at a time. The 5
// seconds apply to each pass, not to the total, and running out of them throws.
void writeAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, 5000) <= 0) throw std::runtime_error("pty does not take input");
        ssize_t n = write(fd, bytes, length);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw std::runtime_error(std::string("write to pty: ") + std::strerror(errno));
        }
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

// The characters ISO-8859-15 puts where ISO-8859-1 has other signs; every
// other byte from 0xA0 up is the character of its own number.
constexpr std::pair<unsigned char, uint32_t> latin9Replaced[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

// Each byte is a whole character here, so a read may be cut anywhere and still convert correctly.
std::string latin9ToUtf8(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        uint32_t c = b;
        for (auto [byte, character] : latin9Replaced)
            if (byte == b) c = character;
        appendUtf8(out, c);
    }
    return out;
}

// One UTF-8 character as its ISO-8859-15 byte.
char latin9Byte(std::string_view utf8) {
    auto lead = static_cast<unsigned char>(utf8[0]);
    if (utf8.size() == 1) return static_cast<char>(lead);
    // The lead byte keeps 5 payload bits in a two-byte character and 4 in a three-byte one. The
    // euro sign E2 82 AC gives 2, then 0x82, then 0x20AC, which the table turns into byte 0xA4.
    uint32_t c = lead & (utf8.size() == 2 ? 0x1F : 0x0F);
    for (size_t i = 1; i < utf8.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    for (auto [byte, character] : latin9Replaced)
        if (character == c) return static_cast<char>(byte);
    if (c >= 0xA0 && c <= 0xFF) return static_cast<char>(c);
    throw std::invalid_argument("ISO-8859-15 has no byte for U+" + std::to_string(c));
}

// Never negative, because poll() takes a negative timeout as "wait forever". Less than a whole
// millisecond counts as nothing left.
milliseconds remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? left : milliseconds{0};
}

}  // namespace

TerminalSession::TerminalSession() {
    vt_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vt_, 1);
    // Answers to terminal queries (cursor position, device attributes) go
    // back to the program as a real terminal would send them.
    vterm_output_set_callback(vt_, &TerminalSession::answerTerminalQuery, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
    state_ = vterm_obtain_state(vt_);
}

// The child is killed and reaped first, since reap() still pumps output through master_ and vt_.
// screen_ and state_ belong to vt_ and go with it.
TerminalSession::~TerminalSession() {
    kill();
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    vterm_free(vt_);
}

void TerminalSession::answerTerminalQuery(const char* bytes, size_t length, void* self) {
    auto* session = static_cast<TerminalSession*>(self);
    if (session->master_ < 0) return;
    // The callback is called from libvterm's C code, through which no exception may pass.
    try {
        writeAll(session->master_, bytes, length);
    } catch (const std::exception&) {
        // The program is gone; nobody is waiting for the answer.
    }
}

void TerminalSession::start(const std::string& binary, const std::string& workingDir) {
    if (pid_ > 0) throw std::runtime_error("session already started");

    winsize size{};
    size.ws_row = rows_;
    size.ws_col = columns_;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    // The settings before the program touches them; reap() stores their counterpart in after_.
    if (tcgetattr(master_, &before_) != 0)
        throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));

    // Everything the child needs is prepared before fork.
    std::vector<std::string> envStrings;
    // The session's terminal speaks UTF-8 whatever locale the tests run in,
    // unless the test sets one.
    auto replaced = [](const char* variable) {
        // The "=" is part of each prefix, so LANG= does not also match LANGUAGE=.
        for (const char* name : {"TERM=", "LANG=", "LC_ALL=", "LC_CTYPE="})
            if (std::strncmp(variable, name, std::strlen(name)) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!replaced(*e)) envStrings.emplace_back(*e);
    envStrings.emplace_back("TERM=xterm-256color");
    for (const auto& variable : extraEnvironment_) envStrings.push_back(variable);
    // Filled after the last push_back to envStrings: a growing vector moves its strings and would
    // leave these pointers dangling.
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = binary;
    char* argv[] = {path.data(), nullptr};

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        close(master_);
        // Makes the pty the child's controlling terminal and its stdin, stdout and stderr, so a
        // typed Ctrl-C can become SIGINT. The parent keeps its own slave_ open, which leaves the
        // terminal and its settings readable after the child has ended.
        if (login_tty(slave_) != 0) _exit(126);
        if (chdir(workingDir.c_str()) != 0) _exit(126);
        execve(path.c_str(), argv, envp.data());
        // Reached when execve() fails. _exit() skips the exit handlers and stdio buffers copied
        // from the test process; waitForExit() then reports 127, or 126 if the terminal or folder
        // could not be set up.
        _exit(127);
    }
}

// Takes effect at start(), which copies the list into the child's environment; a later call does
// not reach a running program.
void TerminalSession::setEnvironment(const std::string& name, const std::string& value) {
    extraEnvironment_.push_back(name + "=" + value);
}

void TerminalSession::type(std::string_view utf8) {
    if (master_ < 0) throw std::runtime_error("session not started");
    size_t i = 0;
    while (i < utf8.size()) {
        // Keep the bytes of one UTF-8 character together.
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        if (latin9_) {
            const char byte = latin9Byte(utf8.substr(i, n));
            writeAll(master_, &byte, 1);
        } else {
            writeAll(master_, utf8.data() + i, n);
        }
        i += n;
        pump(keyPause);
    }
}

// Sends the bytes in one go and as they are: unlike type(), with no pause between characters and
// no conversion to ISO-8859-15.
void TerminalSession::paste(std::string_view bytes) {
    if (master_ < 0) throw std::runtime_error("session not started");
    writeAll(master_, bytes.data(), bytes.size());
    pump(keyPause);
}

// Waits up to the timeout for the first output, then drains what is there without waiting again.
// Feeding libvterm can call answerTerminalQuery(), so a pump may also write to the program.
void TerminalSession::pump(milliseconds timeout) {
    if (master_ < 0) return;
    char buffer[4096];
    int wait = static_cast<int>(timeout.count());
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        int ready = poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || !(p.revents & POLLIN)) return;
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return;
        // Kept as the program sent it, before any conversion.
        received_.append(buffer, static_cast<size_t>(n));
        if (latin9_) {
            const std::string text = latin9ToUtf8({buffer, static_cast<size_t>(n)});
            vterm_input_write(vt_, text.data(), text.size());
        } else {
            vterm_input_write(vt_, buffer, static_cast<size_t>(n));
        }
        wait = 0;  // take what is already there, then report back
    }
}

void TerminalSession::reap(bool block) {
    // A stored status is final: the process is gone after a successful waitpid(), so it must not
    // be waited for again.
    if (pid_ <= 0 || status_) return;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid_) {
        status_ = status;
        pump(milliseconds{0});  // the last output is already in the pty
        termios after{};
        // A killed program had no chance to restore its terminal, so after_ stays empty for it.
        if (!killed_ && tcgetattr(master_, &after) == 0) after_ = after;
    }
}

void TerminalSession::kill() {
    if (pid_ > 0 && !status_) {
        // Set before reap(), which checks it when deciding whether to record after_.
        killed_ = true;
        ::kill(pid_, SIGKILL);
        reap(true);
    }
}

// The condition is tested at least once, even with a zero timeout. After that it is tested again
// at each slice of output, or after at most about 20 ms of silence.
bool TerminalSession::waitUntil(const std::function<bool()>& done, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pump(milliseconds{0});
        if (done()) return true;
        // An ended program draws nothing more, so one last look at its remaining output decides
        // without using up the timeout.
        if (pid_ > 0 && status_) {
            pump(milliseconds{0});
            return done();
        }
        auto left = remaining(deadline);
        if (left.count() == 0) return false;
        pump(std::min(left, pollSlice));
        reap(false);
    }
}

bool TerminalSession::waitForText(int row, std::string_view text, milliseconds timeout) {
    return waitUntil([&] { return this->row(row).find(text) != std::string::npos; }, timeout);
}

bool TerminalSession::waitForRow(int row, std::string_view text, milliseconds timeout) {
    return waitUntil([&] { return this->row(row) == text; }, timeout);
}

bool TerminalSession::waitForRawMode(milliseconds timeout) {
    return waitUntil(
        [&] {
            // The settings are read through the master, which on Linux reports those of the slave
            // side. Both line editing and echo must be off.
            termios t = currentTermios();
            return (t.c_lflag & (ICANON | ECHO)) == 0;
        },
        timeout);
}

termios TerminalSession::currentTermios() const {
    termios t{};
    if (master_ >= 0) tcgetattr(master_, &t);
    return t;
}

void TerminalSession::resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    // The emulated screen changes size before the ioctl, whose SIGWINCH makes the program redraw;
    // its new output then meets a screen of the right size.
    vterm_set_size(vt_, rows, columns);
    winsize size{};
    size.ws_row = rows;
    size.ws_col = columns;
    if (ioctl(master_, TIOCSWINSZ, &size) != 0)
        throw std::runtime_error(std::string("TIOCSWINSZ: ") + std::strerror(errno));
}

std::string TerminalSession::row(int row) const {
    std::string text;
    // Rows count from 1, while libvterm counts from 0. A row outside the current size reads as
    // empty, such as row 24 after a resize to 20 rows.
    if (row < 1 || row > rows_) return text;
    for (int col = 0; col < columns_; ++col) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row - 1, col}, &cell);
        if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) {
            text += ' ';
        } else {
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
                appendUtf8(text, cell.chars[i]);
        }
        // A double-width character fills two cells; the second holds no character of its own and
        // is skipped.
        if (cell.width > 1) col += cell.width - 1;
    }
    // On a blank row the search returns npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TerminalSession::CellLook TerminalSession::look(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    CellLook look;
    if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) look.text = " ";
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) appendUtf8(look.text, cell.chars[i]);
    // -1 stands for the terminal's default colour and also for a colour given directly instead of
    // by palette index.
    auto index = [](const VTermColor& color, bool isDefault) {
        return isDefault || !VTERM_COLOR_IS_INDEXED(&color) ? -1 : color.indexed.idx;
    };
    look.foreground = index(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
    look.background = index(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
    look.bold = cell.attrs.bold;
    if (cell.attrs.reverse) std::swap(look.foreground, look.background);
    return look;
}

std::string TerminalSession::screenDump() const {
    std::string dump = "screen (cursor at column " + std::to_string(cursor().first) + ", row " +
                       std::to_string(cursor().second) + "):\n";
    for (int r = 1; r <= rows_; ++r) {
        std::string number = std::to_string(r);
        dump += std::string(2 - number.size(), ' ') + number + " |" + row(r) + "\n";
    }
    return dump;
}

// Column first, then row, both counted from 1.
std::pair<int, int> TerminalSession::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(state_, &pos);
    return {pos.col + 1, pos.row + 1};
}

// Output is pumped while waiting, as a program blocked on a full pty would never reach its end. On
// timeout the program is killed and the result is empty.
std::optional<int> TerminalSession::waitForExit(milliseconds timeout) {
    if (pid_ <= 0) throw std::runtime_error("session not started");
    const auto deadline = Clock::now() + timeout;
    while (!status_) {
        auto left = remaining(deadline);
        if (left.count() == 0) {
            kill();
            return std::nullopt;
        }
        pump(std::min(left, pollSlice));
        reap(false);
    }
    pump(milliseconds{0});
    if (WIFEXITED(*status_)) return WEXITSTATUS(*status_);
    // Follows the shell's convention: an end by SIGTERM, signal 15, gives 143.
    if (WIFSIGNALED(*status_)) return 128 + WTERMSIG(*status_);
    return std::nullopt;
}

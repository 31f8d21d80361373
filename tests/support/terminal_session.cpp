/*
 * Runs a child on a pseudo-terminal or on pipes and plays the person in front of it. Typed bytes
 * go out through input_; readSome appends what comes back to received_, and render feeds the part
 * not yet drawn to libvterm, from which row, look and cursor read. The waits alternate between
 * pumping output and a non-blocking reap. Once reap has stored status_, the session counts as
 * ended and no further signal is sent to the pid.
 */
#include "terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "utf8.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Pause after each typed character: the program gets every key on its own,
// as from a keyboard, without slowing a session noticeably.
constexpr milliseconds keyPause{2};
// Longest single wait for output, so a program's end is noticed promptly.
constexpr milliseconds pollSlice{20};

// A write may take only part of the bytes, so pointer and length move on by what it took. The time
// limit starts anew for each piece.
void writeAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, static_cast<int>(TerminalSession::defaultTimeout.count())) <= 0)
            throw std::runtime_error("the program's input takes nothing");
        ssize_t n = write(fd, bytes, length);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw std::runtime_error(std::string("write to the program: ") + std::strerror(errno));
        }
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

// Never negative, because poll takes a negative timeout as waiting without end.
milliseconds remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? left : milliseconds{0};
}

// Call it directly after the failing call, while errno still holds its error.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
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

TerminalSession::~TerminalSession() {
    // Comes first: reaping still pumps the last output through the descriptors and into libvterm,
    // which are released below.
    kill();
    for (int fd : {master_, slave_, heldPipe_})
        if (fd >= 0) close(fd);
    // On a pty, input_ and output_ are the same descriptor as master_, closed above; only pipe
    // ends are left to close here.
    if (input_ >= 0 && input_ != master_) close(input_);
    if (output_ >= 0 && output_ != master_) close(output_);
    vterm_free(vt_);
}

// libvterm calls this from within vterm_input_write, so an answer goes out while render is
// running. Exceptions stop here because they must not travel through the library's C frames.
void TerminalSession::answerTerminalQuery(const char* bytes, size_t length, void* self) {
    auto* session = static_cast<TerminalSession*>(self);
    if (session->input_ < 0) return;
    try {
        writeAll(session->input_, bytes, length);
    } catch (const std::exception&) {
        // The program is gone; nobody is waiting for the answer.
    }
}

void TerminalSession::openPty() {
    if (pid_ > 0) throw std::runtime_error("session already started");
    winsize size{};
    // A reported size reaches only the pty; the rendering terminal keeps columns_ by rows_.
    size.ws_col = static_cast<unsigned short>(reported_ ? reported_->first : columns_);
    size.ws_row = static_cast<unsigned short>(reported_ ? reported_->second : rows_);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
    // Keeps both ends out of an executed program. The copies login_tty makes as descriptors 0 to 2
    // do not carry the flag and stay open.
    for (int fd : {master_, slave_}) fcntl(fd, F_SETFD, FD_CLOEXEC);
    // Read before the fork, so the child cannot have changed the settings yet.
    if (tcgetattr(master_, &before_) != 0) fail("tcgetattr");
    input_ = output_ = master_;
}

void TerminalSession::fork(const std::function<void()>& child) {
    startedAt_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
        if (master_ >= 0) close(master_);  // a forked function runs without exec, which would close it
        child();
        // Reached when `child` returns, as after a failed execve. The forked copy must not run on
        // into the caller's test code.
        _exit(127);
    }
}

void TerminalSession::start(const std::string& binary, const std::string& workingDir) {
    start(std::vector<std::string>{binary}, workingDir);
}

void TerminalSession::start(const std::vector<std::string>& command, const std::string& workingDir) {
    openPty();
    // Everything the child needs is prepared before fork.
    std::vector<std::string> envStrings;
    // The session's terminal speaks UTF-8 whatever locale the tests run in,
    // unless the test sets one.
    auto replaced = [](const char* variable) {
        // The "=" is part of the comparison, so TERMINFO=... is not taken for TERM.
        for (const char* name : {"TERM=", "LANG=", "LC_ALL=", "LC_CTYPE="})
            if (std::strncmp(variable, name, std::strlen(name)) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!replaced(*e)) envStrings.emplace_back(*e);
    envStrings.emplace_back("TERM=xterm-256color");
    for (const auto& variable : extraEnvironment_) envStrings.push_back(variable);
    // envp, like argv below, points into the strings themselves, so their vectors must not change
    // from here on.
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    fork([&] {
        // Starts a new session with the pty as controlling terminal and as standard input, output
        // and error. Exit code 126 marks a failed setup, 127 a failed execve.
        if (login_tty(slave_) != 0) _exit(126);
        if (chdir(workingDir.c_str()) != 0) _exit(126);
        // execve does not search PATH, so the first word must be a path; a relative one is
        // resolved against workingDir, entered just before.
        execve(argv[0], argv.data(), envp.data());
    });
}

void TerminalSession::startFunction(const std::function<void()>& child) {
    openPty();
    fork([&] {
        if (login_tty(slave_) != 0) _exit(126);
        child();
    });
}

void TerminalSession::startFunctionOnPipes(const std::function<void()>& child) {
    if (pid_ > 0) throw std::runtime_error("session already started");
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) fail("pipe2");
    fork([&] {
        // Leaves the caller's session, so the child has no controlling terminal to fall back on.
        setsid();
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        // The forked function runs without exec: these stay open unless closed.
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        child();
    });
    // With a writing end left open here, output_ would not reach end of file when the child ends.
    close(out[1]);
    heldPipe_ = in[0];
    input_ = in[1];
    output_ = out[0];
}

void TerminalSession::setEnvironment(const std::string& name, const std::string& value) {
    extraEnvironment_.push_back(name + "=" + value);
}

void TerminalSession::type(std::string_view utf8) {
    if (input_ < 0) throw std::runtime_error("session not started");
    size_t i = 0;
    while (i < utf8.size()) {
        // Keep the bytes of one UTF-8 character together.
        const size_t first = i;
        // next moves i behind the character: "ü" at 0 leaves first = 0 and i = 2, so both bytes go
        // out in one write. In Latin-9 mode it is a single byte.
        const char32_t c = utf8::next(utf8, i);
        if (latin9_) {
            const char byte = utf8::latin9Byte(c);
            writeAll(input_, &byte, 1);
        } else {
            writeAll(input_, utf8.data() + first, i - first);
        }
        // Serves as the pause between keys and also draws the program's reaction.
        pump(keyPause);
    }
}

void TerminalSession::send(std::string_view bytes) {
    if (input_ < 0) throw std::runtime_error("session not started");
    writeAll(input_, bytes.data(), bytes.size());
}

// On a pty the master stays open for reading and only the way in is given up. Later calls of type
// or send throw.
void TerminalSession::closeInput() {
    if (input_ >= 0 && input_ != master_) close(input_);
    input_ = -1;
}

// After reaping, the kernel may give the pid to another process, so nothing is sent once status_
// is set.
void TerminalSession::signal(int number) {
    if (pid_ > 0 && !status_) ::kill(pid_, number);
}

bool TerminalSession::readSome(milliseconds timeout) {
    if (output_ < 0) return false;
    // One deadline covers the retries, so interruptions do not lengthen the wait.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd p{output_, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(remaining(deadline).count()));
        if (ready < 0 && errno == EINTR) continue;
        // A hangup with bytes still buffered reports POLLIN as well, so the rest is read before
        // the end counts.
        if (ready <= 0 || !(p.revents & POLLIN)) return false;
        char buffer[8192];
        ssize_t n = read(output_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        received_.append(buffer, static_cast<size_t>(n));
        return true;
    }
}

// Waits only for the first bytes; the rest of the burst is taken without waiting and drawn in one
// go. A timeout of zero takes just what is already there.
void TerminalSession::pump(milliseconds timeout) {
    if (!readSome(timeout)) return;
    while (readSome(milliseconds{0})) {
    }
    render();  // at once, so that a query the program sent is answered
}

void TerminalSession::render() const {
    // rendered_ is a position in received_, so each byte is drawn once: with 100 bytes received
    // and 60 drawn, the last 40 are passed on.
    if (rendered_ == received_.size()) return;
    const std::string_view pending = std::string_view(received_).substr(rendered_);
    rendered_ = received_.size();
    if (latin9_) {
        const std::string text = utf8::fromLatin9(pending);
        vterm_input_write(vt_, text.data(), text.size());
    } else {
        vterm_input_write(vt_, pending.data(), pending.size());
    }
}

// Stores the wait status and resource usage once; later calls return at once. With `block` false
// it merely looks whether the child has ended.
void TerminalSession::reap(bool block) {
    if (pid_ <= 0 || status_) return;
    int status = 0;
    pid_t r;
    do {
        r = wait4(pid_, &status, block ? 0 : WNOHANG, &usage_);
    } while (r < 0 && errno == EINTR);
    if (r == pid_) {
        status_ = status;
        pump(milliseconds{0});  // the last output is already in the pty
        termios after{};
        // Works after the child's end because slave_ is held open. A killed program had no chance
        // to restore the settings, so after_ stays empty for it.
        if (!killed_ && master_ >= 0 && tcgetattr(master_, &after) == 0) after_ = after;
    }
}

void TerminalSession::kill() {
    if (pid_ > 0 && !status_) {
        // Set before reaping, since reap checks it to leave after_ empty and exitCode to return
        // nullopt.
        killed_ = true;
        ::kill(pid_, SIGKILL);
        reap(true);
    }
}

// The condition is tested before the deadline, so even a zero timeout tests it once. Waiting in
// slices of at most pollSlice lets reap notice the program's end early; `done` then gets a last
// test on the final output.
bool TerminalSession::waitUntil(const std::function<bool()>& done, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pump(milliseconds{0});
        if (done()) return true;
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

// row() drops trailing blanks, so a `text` ending in a blank is not found at the end of a row;
// waitForTextAnywhere pads the rows for that.
bool TerminalSession::waitForText(int row, std::string_view text, milliseconds timeout) {
    return waitUntil([&] { return this->row(row).find(text) != std::string::npos; }, timeout);
}

bool TerminalSession::waitForRow(int row, std::string_view text, milliseconds timeout) {
    return waitUntil([&] { return this->row(row) == text; }, timeout);
}

bool TerminalSession::waitForTextAnywhere(std::string_view text, milliseconds timeout) {
    return waitUntil(
        [&] {
            for (int r = 1; r <= rows_; ++r) {
                std::string cells = row(r);  // with its trailing blanks, which the text may end in
                // "Name:" gets 75 blanks in 80 columns, so a search for "Name: " succeeds. The min
                // keeps the unsigned subtraction from going below zero.
                cells.append(columns_ - std::min<std::size_t>(utf8::length(cells), columns_), ' ');
                if (cells.find(text) != std::string::npos) return true;
            }
            return false;
        },
        timeout);
}

bool TerminalSession::waitForRawMode(milliseconds timeout) {
    return waitUntil(
        [&] {
            termios t = currentTermios();
            return (t.c_lflag & (ICANON | ECHO)) == 0;
        },
        timeout);
}

// Counts from the start of the session, so a caller waiting for further output adds the size
// already received.
bool TerminalSession::waitForBytes(std::size_t count, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (received_.size() < count)
        if (!readSome(remaining(deadline))) return false;
    return true;
}

// Each read starts the quiet span anew, so steady output keeps this going without a limit of its
// own.
void TerminalSession::readUntilQuiet(milliseconds first, milliseconds quiet) {
    if (!readSome(first)) return;
    while (readSome(quiet)) {
    }
}

// All fields stay zero on pipes, where there is no pty to ask.
termios TerminalSession::currentTermios() const {
    termios t{};
    if (master_ >= 0) tcgetattr(master_, &t);
    return t;
}

void TerminalSession::resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    render();  // what came before was drawn at the old size
    // Goes before the ioctl, whose SIGWINCH may make the program redraw at once for the new size.
    vterm_set_size(vt_, rows, columns);
    winsize size{};
    size.ws_row = rows;
    size.ws_col = columns;
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

// Joins the cells into text, a blank for each empty one; a row outside the screen gives "".
// Drawing is brought up to date first, so the result covers the bytes received so far, but nothing
// new is read.
std::string TerminalSession::row(int row) const {
    render();
    std::string text;
    if (row < 1 || row > rows_) return text;
    for (int col = 0; col < columns_; ++col) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row - 1, col}, &cell);
        if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) {
            text += ' ';
        } else {
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
                utf8::append(text, cell.chars[i]);
        }
        // A wide character fills two cells; the second is skipped so that it adds no blank.
        if (cell.width > 1) col += cell.width - 1;
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0, which erases the whole text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TerminalSession::CellLook TerminalSession::look(int row, int column) const {
    render();
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    CellLook look;
    if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) look.text = " ";
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
        utf8::append(look.text, cell.chars[i]);
    // Gives -1 for a default colour and also for one set as RGB, which has no palette index.
    auto index = [](const VTermColor& color, bool isDefault) {
        return isDefault || !VTERM_COLOR_IS_INDEXED(&color) ? -1 : color.indexed.idx;
    };
    look.foreground = index(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
    look.background = index(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
    look.bold = cell.attrs.bold;
    look.blink = cell.attrs.blink;
    // Reports the colours as seen: foreground 7 on background 4, reversed, becomes 4 on 7. With
    // both at default, both stay -1.
    if (cell.attrs.reverse) std::swap(look.foreground, look.background);
    return look;
}

std::string TerminalSession::screenDump() const {
    std::string dump = "screen (cursor at column " + std::to_string(cursor().first) + ", row " +
                       std::to_string(cursor().second) + "):\n";
    for (int r = 1; r <= rows_; ++r) {
        std::string number = std::to_string(r);
        // Pads the number to two places, so rows 5 and 12 line up as " 5" and "12".
        dump += std::string(2 - std::min<std::size_t>(number.size(), 2), ' ') + number + " |" + row(r) + "\n";
    }
    return dump;
}

std::pair<int, int> TerminalSession::cursor() const {
    render();
    VTermPos pos{};
    vterm_state_get_cursorpos(state_, &pos);
    // libvterm counts from 0, this class from 1.
    return {pos.col + 1, pos.row + 1};
}

std::optional<int> TerminalSession::exitCode() const {
    // A killed child has a status too, but 128 + SIGKILL would look like a signal from elsewhere,
    // so killed_ is asked first.
    if (killed_ || !status_) return std::nullopt;
    if (WIFEXITED(*status_)) return WEXITSTATUS(*status_);
    // SIGINT, number 2, gives 130, as a shell reports it.
    if (WIFSIGNALED(*status_)) return 128 + WTERMSIG(*status_);
    return std::nullopt;
}

// Keeps reading while it waits: a program blocked on a full output buffer could not end otherwise.
// When the time is up the child is killed, so the session is over either way.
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
    return exitCode();
}

// Sleeps instead of pumping, so unread output piles up in the pty or pipe until the child has
// ended; reap then reads what is left.
std::optional<int> TerminalSession::waitForExitWithoutReading(milliseconds timeout) {
    if (pid_ <= 0) throw std::runtime_error("session not started");
    const auto deadline = Clock::now() + timeout;
    while (!status_) {
        if (remaining(deadline).count() == 0) {
            kill();
            return std::nullopt;
        }
        std::this_thread::sleep_for(milliseconds{10});
        reap(false);
    }
    return exitCode();
}

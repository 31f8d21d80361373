// A program started through runOnTerminal in a child process, on a pseudo
// terminal of its own or on pipes, and a small grid that replays what it drew.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform.h"

constexpr int screenColumns = 80, screenRows = 25;

// What a program drew on the terminal: its cursor moves and characters
// replayed on a grid; colours are ignored, and so is erasing, as every
// program starts from a blank screen.
class DrawnScreen {
public:
    void feed(std::string_view bytes) {
        for (char c : bytes) {
            auto b = static_cast<unsigned char>(c);
            if (!escape_.empty()) {
                escape_ += c;
                if (escape_.size() > 2 && b >= 0x40 && b <= 0x7E) finishEscape();
            } else if (b == 0x1B) {
                escape_ = c;
            } else if (b == '\r') {
                column_ = 0;
            } else if (b == '\b') {
                if (column_ > 0) --column_;
            } else if (b == '\n') {
                if (row_ < screenRows - 1) ++row_;
            } else if (b >= 0x20 && (b & 0xC0) != 0x80) {  // one cell per UTF-8 character
                if (column_ < screenColumns) rows_[row_][column_++] = b < 0x80 ? c : '?';
            }
        }
    }

    // All rows, trailing blanks removed, each ended by a line feed.
    std::string text() const {
        std::string all;
        for (const std::string& row : rows_) all += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
        return all;
    }

    bool shows(std::string_view text) const {
        for (const std::string& row : rows_)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }

    // A 1-based row, trailing blanks removed.
    std::string row(int y) const {
        const std::string& row = rows_[y - 1];
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }

private:
    void finishEscape() {
        const char final = escape_.back();
        if (escape_[1] == '[' && final == 'H') {
            int row = 1, column = 1;
            std::sscanf(escape_.c_str() + 2, "%d;%d", &row, &column);
            row_ = std::clamp(row - 1, 0, screenRows - 1);
            column_ = std::clamp(column - 1, 0, screenColumns - 1);
        } else if (escape_[1] == '[' && std::strchr("ABCDG", final) != nullptr) {
            int count = 1;  // also when the number is left out
            std::sscanf(escape_.c_str() + 2, "%d", &count);
            if (final == 'A') row_ = std::max(row_ - count, 0);
            if (final == 'B') row_ = std::min(row_ + count, screenRows - 1);
            if (final == 'C') column_ = std::min(column_ + count, screenColumns - 1);
            if (final == 'D') column_ = std::max(column_ - count, 0);
            if (final == 'G') column_ = std::clamp(count - 1, 0, screenColumns - 1);
        }
        escape_.clear();
    }

    std::vector<std::string> rows_ = std::vector<std::string>(screenRows, std::string(screenColumns, ' '));
    int row_ = 0, column_ = 0;
    std::string escape_;  // an escape sequence not yet complete
};

// A program started through runOnTerminal in a child process of its own
// session; killed when it takes longer than a few seconds.
class Child {
public:
    // On a new pseudo terminal that becomes the child's controlling terminal,
    // with a window of the given size.
    explicit Child(void (*routine)(), int columns = screenColumns, int rows = screenRows, bool asJob = false) {
        master_ = input_ = output_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        std::string slaveName = ptsname(master_);
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
        tcgetattr(master_, &modesBefore_);
        int jobPid[2];
        if (pipe2(jobPid, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            ::close(master_);
            int slave = ::open(slaveName.c_str(), O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            for (int fd : {0, 1, 2}) dup2(slave, fd);
            if (slave > 2) ::close(slave);
            if (asJob) startAsJob(routine, jobPid[1]);
            start(routine);
        }
        ::close(jobPid[1]);
        if (!asJob || ::read(jobPid[0], &job_, sizeof job_) != sizeof job_) job_ = pid_;
        ::close(jobPid[0]);
    }

    // As the foreground job of a shell-like session leader, which ends as the
    // job ends. Only such a job can be stopped: the kernel drops the stop
    // signals of a process group with no parent in its session outside it.
    struct AsJob {};
    Child(void (*routine)(), AsJob) : Child(routine, screenColumns, screenRows, true) {}

    // Without any terminal: standard input and output are pipes.
    struct OnPipes {};
    Child(void (*routine)(), OnPipes) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);  // else the input never ends
            start(routine);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (input_ >= 0 && input_ != output_) ::close(input_);
        if (output_ >= 0) ::close(output_);
    }

    bool started() const { return pid_ > 0; }
    // The pseudo terminal's modes: as the test found them, and now.
    const termios& modesBefore() const { return modesBefore_; }
    bool modesNow(termios& modes) const { return tcgetattr(master_, &modes) == 0; }
    DrawnScreen screen;
    std::string received;  // every byte the child sent

    void type(std::string_view bytes) {
        // A child that ended early must fail the test, not kill it.
        auto previous = ::signal(SIGPIPE, SIG_IGN);
        (void)!::write(input_, bytes.data(), bytes.size());
        ::signal(SIGPIPE, previous);
    }

    void closeInput() {
        ::close(input_);
        input_ = -1;
    }

    void signal(int number) { kill(job_, number); }

    // Reads until the screen shows the text; false when the child ends first
    // or the time is up.
    bool waitFor(std::string_view text) {
        while (!screen.shows(text)) {
            if (!readSome()) return false;
        }
        return true;
    }

    // Reads what arrives until the child has been quiet for a while.
    void readUntilQuiet() {
        pollfd ready{output_, POLLIN, 0};
        while (poll(&ready, 1, 200) > 0 && readSome()) {
        }
    }

    // Reads to the end of the output and returns the wait status; -1 when
    // the child had to be killed.
    int finish() {
        while (readSome()) {
        }
        return waitForExit();
    }

    // The wait status, without reading what the child still sends: for a
    // terminal that does not read.
    int waitForExit() {
        int status = -1;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline_) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                status = -1;
                break;
            }
            usleep(10000);
        }
        pid_ = -1;
        return status;
    }

    // True once the job is stopped by a signal.
    bool waitUntilStopped() {
        const std::string statPath = "/proc/" + std::to_string(job_) + "/stat";
        while (std::chrono::steady_clock::now() < deadline_) {
            char stat[256] = {};
            int fd = ::open(statPath.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return false;
            (void)!::read(fd, stat, sizeof stat - 1);
            ::close(fd);
            const char* afterName = std::strrchr(stat, ')');  // "pid (name) state ..."
            if (afterName != nullptr && afterName[1] == ' ' && afterName[2] == 'T') return true;
            usleep(10000);
        }
        return false;
    }

private:
    [[noreturn]] static void start(void (*routine)()) {
        runOnTerminal(routine);
        _exit(99);
    }

    [[noreturn]] static void startAsJob(void (*routine)(), int jobPidOut) {
        pid_t job = fork();
        if (job == 0) {
            setpgid(0, 0);
            ::signal(SIGTTOU, SIG_IGN);  // taking the terminal from the background
            tcsetpgrp(0, getpid());
            ::signal(SIGTTOU, SIG_DFL);
            start(routine);
        }
        setpgid(job, job);
        (void)!::write(jobPidOut, &job, sizeof job);
        int status = 0;
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
        ::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
        _exit(128 + WTERMSIG(status));
    }

    // False at the end of the output (a pseudo terminal reports EIO once the
    // child has closed it) or when the time is up.
    bool readSome() {
        while (std::chrono::steady_clock::now() < deadline_) {
            pollfd ready{output_, POLLIN, 0};
            if (poll(&ready, 1, 100) == 0) continue;
            char bytes[4096];
            ssize_t n = ::read(output_, bytes, sizeof bytes);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            received.append(bytes, n);
            screen.feed(std::string_view(bytes, n));
            return true;
        }
        return false;
    }

    int master_ = -1;
    termios modesBefore_{};
    int input_ = -1;
    int output_ = -1;
    pid_t pid_ = -1;
    pid_t job_ = -1;  // the process that runs the routine: the child, or its job
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(10);
};

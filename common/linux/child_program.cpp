// Handing the Linux terminal to a program the menu starts: the modes of
// before while it runs, the end signals passed on to it, its last screen
// left standing after a failure, then raw mode and the whole screen anew.
#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "faults.h"
#include "platform.h"
#include "raw_mode.h"
#include "terminal.h"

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

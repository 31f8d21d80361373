/*
 * Starts a routine in a forked child, directly on the pseudo-terminal, as a job under a session
 * leader, or on pipes, and each way ends in run(). The other half watches a process from outside:
 * it reads /proc once a millisecond until the wanted state shows, the process has ended or the
 * deadline passes.
 */
#include "terminal_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform.h"

namespace {

[[noreturn]] void run(void (*routine)()) {
    runOnTerminal(routine);
    // Reached only when runOnTerminal returns, which exit code 99 then shows. _exit skips the exit
    // handlers and stdio buffers inherited from the test process.
    _exit(99);
}

[[noreturn]] void runAsJob(void (*routine)(), int jobPidOut) {
    pid_t job = fork();
    if (job == 0) {
        // The group must exist before tcsetpgrp can make it the terminal's foreground group.
        setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);  // taking the terminal from the background
        tcsetpgrp(0, getpid());
        ::signal(SIGTTOU, SIG_DFL);
        run(routine);
    }
    // Repeats the child's own call: whichever process runs first, the group exists before the pid
    // is reported to the test.
    setpgid(job, job);
    (void)!::write(jobPidOut, &job, sizeof job);
    int status = 0;
    while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
    ::signal(WTERMSIG(status), SIG_DFL);
    // The leader dies of the same signal as the job, so the session's wait status shows it; the
    // _exit below serves a signal whose default action does not end a process.
    raise(WTERMSIG(status));
    _exit(128 + WTERMSIG(status));
}

}  // namespace

void startRoutine(TerminalSession& term, void (*routine)()) {
    term.startFunction([routine] { run(routine); });
}

pid_t startRoutineAsJob(TerminalSession& term, void (*routine)()) {
    int jobPid[2];
    if (pipe2(jobPid, O_CLOEXEC) != 0) return -1;
    term.startFunction([&] {
        ::close(jobPid[0]);
        runAsJob(routine, jobPid[1]);
    });
    ::close(jobPid[1]);
    pid_t job = -1;
    // The test's own writing end is closed by now; while it was open, this read could not see end
    // of file if the child ended without reporting a pid.
    if (::read(jobPid[0], &job, sizeof job) != sizeof job) job = -1;
    ::close(jobPid[0]);
    return job;
}

void startRoutineOnPipes(TerminalSession& term, void (*routine)()) {
    term.startFunctionOnPipes([routine] { run(routine); });
}

namespace {

// A zombie still has its /proc entry until its parent reaps it, so its state letter counts as
// ended too.
bool ended(const std::optional<ProcessState>& process) {
    return !process || process->state == 'Z' || process->state == 'X';
}

}  // namespace

std::optional<ProcessState> processState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // "pid (name) S ppid ...": the name may hold blanks and parentheses.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    // "12 (a) b) S 7" is cut behind the last parenthesis, which leaves state 'S' and parent 7.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    ProcessState process{};
    if (!(rest >> process.state >> process.parent)) return std::nullopt;
    return process;
}

bool waitUntilStopped(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto process = processState(pid);
        if (ended(process)) return false;
        if (process->state == 'T') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::optional<SleepingCall> sleepingCall(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    SleepingCall call;
    // "running" while it runs, "-1 …" outside a system call.
    if (!(file >> call.number) || call.number < 0) return std::nullopt;
    // The call number is decimal, the arguments are hexadecimal with a 0x prefix.
    for (unsigned long& argument : call.arguments) file >> std::hex >> argument;
    // Read after the call: the state says it still sleeps in it, not just passes through.
    if (const auto process = processState(pid); !process || process->state != 'S') return std::nullopt;
    return call;
}

bool waitUntilSleeping(pid_t pid, const std::function<bool(const SleepingCall&)>& matches,
                       std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ended(processState(pid))) return false;
        if (const auto call = sleepingCall(pid); call && (!matches || matches(*call))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

#include "terminal_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform.h"

namespace {

[[noreturn]] void run(void (*routine)()) {
    runOnTerminal(routine);
    _exit(99);
}

[[noreturn]] void runAsJob(void (*routine)(), int jobPidOut) {
    pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);  // taking the terminal from the background
        tcsetpgrp(0, getpid());
        ::signal(SIGTTOU, SIG_DFL);
        run(routine);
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
    if (::read(jobPid[0], &job, sizeof job) != sizeof job) job = -1;
    ::close(jobPid[0]);
    return job;
}

void startRoutineOnPipes(TerminalSession& term, void (*routine)()) {
    term.startFunctionOnPipes([routine] { run(routine); });
}

bool waitUntilStopped(pid_t pid, std::chrono::milliseconds timeout) {
    const std::string statPath = "/proc/" + std::to_string(pid) + "/stat";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        char stat[256] = {};
        int fd = ::open(statPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        (void)!::read(fd, stat, sizeof stat - 1);
        ::close(fd);
        const char* afterName = std::strrchr(stat, ')');  // "pid (name) state ..."
        if (afterName != nullptr && afterName[1] == ' ' && afterName[2] == 'T') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A routine run the way a program's main runs it, through runOnTerminal, in
// a forked child on the pseudo-terminal harness (or on pipes): for the tests
// of the terminal layer itself, which need no built program.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "terminal_session.h"

void startRoutine(TerminalSession& term, void (*routine)());

// As the foreground job of a shell-like session leader, which ends as the
// job ends. Only such a job can be stopped: the kernel drops the stop
// signals of a process group with no parent in its session outside it.
// Returns the job's process id, where its signals go.
pid_t startRoutineAsJob(TerminalSession& term, void (*routine)());

// Without any terminal: standard input and output are pipes.
void startRoutineOnPipes(TerminalSession& term, void (*routine)());

// A process as /proc/<pid>/stat shows it: its state letter ('T' stopped,
// 'Z' ended but not yet reaped) and its parent.
struct ProcessState {
    char state;
    pid_t parent;
};
// None once the process is gone.
std::optional<ProcessState> processState(pid_t pid);

// True once the process is stopped by a signal; false when it ended or the
// time is up first.
bool waitUntilStopped(pid_t pid, std::chrono::milliseconds timeout = TerminalSession::defaultTimeout);

// The system call a process sleeps in, as /proc/<pid>/syscall shows it: its
// number (SYS_…) and its arguments.
struct SleepingCall {
    long number = -1;
    std::array<unsigned long, 6> arguments{};
};
// The call the process sleeps in now; none while it runs or once it ended.
std::optional<SleepingCall> sleepingCall(pid_t pid);
// Waits until the process sleeps in a call that `matches` (any call when
// none is given): the event a test waits for where a program blocks, in
// place of a guess of how long it takes to get there. False when it ended
// first, or the time is up.
bool waitUntilSleeping(pid_t pid, const std::function<bool(const SleepingCall&)>& matches = {},
                       std::chrono::milliseconds timeout = TerminalSession::defaultTimeout);

// A routine run the way a program's main runs it, through runOnTerminal, in
// a forked child on the pseudo-terminal harness (or on pipes): for the tests
// of the terminal layer itself, which need no built program.
#pragma once

#include <sys/types.h>

#include <chrono>

#include "terminal_session.h"

void startRoutine(TerminalSession& term, void (*routine)());

// As the foreground job of a shell-like session leader, which ends as the
// job ends. Only such a job can be stopped: the kernel drops the stop
// signals of a process group with no parent in its session outside it.
// Returns the job's process id, where its signals go.
pid_t startRoutineAsJob(TerminalSession& term, void (*routine)());

// Without any terminal: standard input and output are pipes.
void startRoutineOnPipes(TerminalSession& term, void (*routine)());

// True once the process is stopped by a signal; false when it ended or the
// time is up first.
bool waitUntilStopped(pid_t pid, std::chrono::milliseconds timeout = TerminalSession::defaultTimeout);

// Signals of a Linux process: every one the programs handle, set up from
// one table in faults.cpp. Faults become run errors at once; the interrupt
// and end signals become run errors where the program may stop (a wait for
// a key or a call that may block); the rest give the terminal back first.
#pragma once

#include <signal.h>

// The signal mask to wait for a key with: the interrupt and end signals and
// a resize let through, so they can end the wait.
const sigset_t& keyWaitSignalMask();

// The run error of an interrupt or end signal that arrived, else 0.
int pendingSignalRunError();
// The signal itself, else 0: the menu passes a kill or hang-up on to the
// program it started.
int pendingEndingSignal();
// Ends the program with that run error, if there is one.
void endOnPendingSignal();

void letEndingSignalsIn();
void holdEndingSignalsBack();

// Runs a call that may block for long (opening a FIFO that no one reads,
// writing to a report that does not take it) with the interrupt and end
// signals let through, so they end the program there too. Their handlers do
// not restart calls, so the call returns early with EINTR.
template <class Call>
auto letEndingSignalsThrough(Call call) {
    letEndingSignalsIn();
    auto result = call();
    holdEndingSignalsBack();
    endOnPendingSignal();
    return result;
}

// Set by a resize, or by a stop and continue, when the terminal may no
// longer show the screen as it was sent; cleared by whoever sends it anew.
bool takeScreenLost();

// While a program the menu started runs, the interrupt keys are its alone;
// this process ignores them, and drops those that arrived meanwhile.
void ignoreInterruptKeys();
void heedInterruptKeys();
// In the child before it starts the program: the signals as a new process
// has them.
void resetSignalsForChild();
// In the child too: it ends when the process that started it ends, even by
// SIGKILL, which leaves that one no time to end it.
void endWithParent(pid_t parent);

// Faults and signals of a Linux process, mapped onto run error numbers.
#pragma once

#include <signal.h>

// Makes invalid operations, divisions by zero and overflows trap, so they
// end the program instead of showing an infinity; installs the handlers of
// the faults and signals; holds back the interrupt and end signals except
// while the program waits for a key or for a call that may block.
void installFaultHandlers();

// The signal mask to wait for a key with: the interrupt and end signals let
// through, so they can end the wait.
const sigset_t& keyWaitSignalMask();

// The run error of an interrupt or end signal that arrived, else 0.
int pendingSignalRunError();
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

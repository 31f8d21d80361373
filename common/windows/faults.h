// Exceptions and console control events of a Windows process. Faults become
// run errors at once, through a vectored exception handler (in a scripted
// case, the run error ends that case alone); Ctrl+C, Ctrl+Break and the end
// events become run errors where the program waits, as the interrupt and
// end signals do on Linux.
#pragma once

#include <windows.h>

// The run error of an exception, 0 for one that is no fault of the program
// (Wine's DBG_CONTROL_C, C++ exceptions, ...), which is passed on. `mxcsr`
// tells which SSE exception a multiple-traps exception stands for.
int runErrorOfException(DWORD code, DWORD mxcsr);
// The run error of a console control event, 0 for one the programs leave alone.
int runErrorOfCtrlEvent(DWORD event);

// Set once a control event with a run error arrived: the waits wait for it too.
HANDLE ctrlEventArrived();
// Ends the program with the run error of the control event that arrived, if any.
void endOnPendingCtrlEvent();

// While a program the menu started runs, Ctrl+C and Ctrl+Break are its
// alone; the console sends them to both processes.
void setChildRunning(bool running);

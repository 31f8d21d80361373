// The modes of the Windows console: the ones it had before start-up, saved
// once and put back on every way out (a normal end, a run error, a program
// the menu starts, an unhandled exception), and the ones the keys are read
// in, as raw mode is on Linux.
#pragma once

#include <windows.h>

// Saves the modes and text attribute of the console's input and output and
// sets the program's: keys as input events, Ctrl+C as a control event.
// False when either is no console.
bool enterRawMode(HANDLE input, HANDLE output);
// The program's modes again, after a program the menu started.
void resumeRawMode();
// Gives the console the modes and text attribute it had before start-up.
void restoreConsoleModes();

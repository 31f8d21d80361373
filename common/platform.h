// What a platform gives the portable frame. common/linux/ implements it on
// Linux; a port to another system implements these, the report file
// (report.h) and a `ConsoleDevice` for its console, and keeps the rest.
#pragma once

#include <string_view>

// Start-up of a program on the console: the faults handled, the console
// bound to it; then the routine; then the normal end with exit code 0.
int runOnTerminal(void (*routine)());

// Makes invalid operations, divisions by zero and overflows trap, so they
// end the program with their run error instead of showing an infinity, and
// handles the faults, the interrupt keys and the end signals.
void installFaultHandlers();

// Hands the console to the program of that name that lies beside this
// one's binary (in the build folder, or in the bin/ of the install prefix),
// waits for it and takes the console back: the menu starts the programs so.
// Returns its exit code, 128 + the signal that ended it, or -1 when it
// could not be started or the console is no terminal.
int runProgramBeside(std::string_view name);

// Where the program's image starts in memory: a run error's location is
// given from there, so it stays the same from run to run.
const char* programImageStart();

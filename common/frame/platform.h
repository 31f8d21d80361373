// What a platform gives the portable frame. common/linux/ implements it on
// Linux; a port to another system implements these, the report file
// (report.h) and a `ConsoleDevice` for its console, and keeps the rest.
#pragma once

#include <string>
#include <string_view>

#include "charset.h"

// Start-up of a program on the console: the faults handled, the console
// bound to it; then the routine; then the normal end with exit code 0.
int runOnTerminal(void (*routine)());

// Makes invalid operations, divisions by zero and overflows trap, so they
// end the program with their run error instead of showing an infinity, and
// handles the faults, the interrupt keys and the end signals.
void installFaultHandlers();

// For a scripted run, which draws nothing and awaits no key: the faults
// become run errors as in the dialog, every other signal keeps what it does
// by default. After a run error unwound a case out of a fault,
// `rearmFaultTraps` sets the traps and the signal mask as they were.
void installFaultTraps();
void rearmFaultTraps();

// The input of a scripted run: the file of that name, or standard input
// for "-", read as bytes. Returns what readInputFile takes, or minus the
// error number (<cerrno>).
int openInputFile(const std::string& name);
// Reads what is there, at most `size` bytes, waiting only while nothing
// is: the count, 0 at the end of the input, or minus the error number.
long readInputFile(int input, char* into, long size);

// Writes the bytes to standard output, all of them, unbuffered: a signal
// that ends the program ends it before them or after them, never inside,
// so what a run wrote before it was stopped is whole records. Returns 0,
// or the error number (<cerrno>) of a failed write.
int writeStandardOutput(std::string_view bytes);

// The charset of the user's locale, in which text for standard output is
// written.
TerminalCharset localeCharset();

// Hands the console to the program of that name that lies beside this
// one's binary (in the build folder, or in the bin/ of the install prefix),
// waits for it and takes the console back: the menu starts the programs so.
// Returns its exit code, 128 + the signal that ended it, or -1 when it
// could not be started or the console is no terminal.
int runProgramBeside(std::string_view name);

// Where the program's image starts in memory: a run error's location is
// given from there, so it stays the same from run to run.
const char* programImageStart();

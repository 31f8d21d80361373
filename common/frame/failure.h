// Run-time failures. Every failure but a mistyped number ends the process
// inside the call that met it: a message line at the cursor, exit code 4.
#pragma once

#include <cstdint>

// Writes "RunError #<n> at <location>" and ends the process with exit code 4.
// The location is the code address that reported the failure, as an offset
// into the program image so it stays the same from run to run.
[[noreturn]] void runError(std::int32_t number);
[[noreturn]] void runErrorAt(std::int32_t number, const void* location);

// For a failed file operation (status = the platform's result code, 0 when
// none): writes "I/O error: status = <s>  API code = <s>", then the run error
// line for the same number.
void ioCheck(int status);

// The normal end of a program (0) or any other end.
[[noreturn]] void endProgram(int exitCode);

// The square root in extended precision; a negative or NaN argument is run
// error 215 instead of a NaN on the screen.
long double squareRoot(long double x);

// The one rounding to a whole number of the programs: to the nearest
// integer, an exact half to the even neighbour, held in a signed 32-bit
// integer as the hardware's integer store holds it. A result beyond that
// range (or a NaN) is an invalid operation: run error 207.
std::int32_t roundToWhole(long double x);

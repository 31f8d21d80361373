/*
 * Ends the program on a failure. runError, ioCheck and squareRoot hand their own return address to
 * runErrorAt, which prints the number and that place in the code, then leaves through the
 * console's device with exit code 4, whatever the number was.
 */
#include "failure.h"

#include <cmath>
#include <cstdio>

#include <unistd.h>

#include "console.h"

extern "C" char __executable_start[];

[[noreturn]] void runErrorAt(std::int32_t number, const void* location) {
    // Taken relative to the start of the executable, so the printed offset does not depend on
    // where the system loaded it.
    auto offset = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(location) -
                                             reinterpret_cast<std::uintptr_t>(__executable_start));
    char line[48];
    std::snprintf(line, sizeof line, "RunError #%d at %08X\r\n", number, offset);
    writeChars(line);
    endProgram(4);
}

[[noreturn]] void runError(std::int32_t number) { runErrorAt(number, __builtin_return_address(0)); }

void ioCheck(int status) {
    if (status == 0) return;
    char line[64];
    std::snprintf(line, sizeof line, "I/O error: status = %d  API code = %d\r\n", status, status);
    writeChars(line);
    runErrorAt(status, __builtin_return_address(0));
}

[[noreturn]] void endProgram(int exitCode) {
    console().device->end(console().screen, exitCode);
    _exit(exitCode);  // a device always ends the process; this only tells the compiler so
}

long double squareRoot(long double x) {
    if (std::isnan(x) || x < 0) runErrorAt(215, __builtin_return_address(0));
    return std::sqrt(x);
}

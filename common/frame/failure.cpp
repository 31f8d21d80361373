#include "failure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "case_recorder.h"
#include "console.h"
#include "platform.h"

[[noreturn]] void runErrorAt(std::int32_t number, const void* location) {
    if (CaseRecorder* recorder = console().recorder) recorder->failed(number);
    auto offset = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(location) -
                                             reinterpret_cast<std::uintptr_t>(programImageStart()));
    char line[48];
    std::snprintf(line, sizeof line, "RunError #%d at %08X\r\n", number, offset);
    if (!console().device) {
        // Outside the dialog and outside any case (a scripted run between
        // its cases): no screen to show it, so standard error does.
        std::fprintf(stderr, "RunError #%d at %08X\n", number, offset);
        std::_Exit(4);
    }
    writeText(line);
    endProgram(4);
}

[[noreturn]] void runError(std::int32_t number) { runErrorAt(number, __builtin_return_address(0)); }

void ioCheck(int status) {
    if (status == 0) return;
    char line[64];
    std::snprintf(line, sizeof line, "I/O error: status = %d  API code = %d\r\n", status, status);
    writeText(line);
    runErrorAt(status, __builtin_return_address(0));
}

[[noreturn]] void endProgram(int exitCode) {
    console().device->end(console().screen, exitCode);
    std::_Exit(exitCode);  // a device always ends the process; this only tells the compiler so
}

long double squareRoot(long double x) {
    if (std::isnan(x) || x < 0) runErrorAt(215, __builtin_return_address(0));
    return std::sqrt(x);
}

std::int32_t roundToWhole(long double x) {
    const long double rounded = std::nearbyint(x);
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) runError(207);
    return static_cast<std::int32_t>(rounded);
}

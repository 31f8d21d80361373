// The faults a program ends on, as each platform's faults.cpp handles them:
// each one's run error line, located in the program image, and exit code 4.
// The same table runs on Linux, where the faults arrive as signals, and on
// Windows, as exceptions; so it stands beside the layers, not in linux/.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "failure.h"
#include "memory_console.h"
#include "numbers.h"
#include "platform.h"

namespace {

// Results go here so the compiler must compute them.
volatile long double extendedSink;
volatile double doubleSink;
volatile int intSink;
volatile bool keepRecursing = true;

std::string runErrorLine(int number) { return "RunError #" + std::to_string(number) + " at [0-9A-F]{8}\n"; }

// Each frame stays in use after the call, so the recursion cannot become a
// loop. Wine 8 finds no room for the stack overflow exception behind frames
// of 512 bytes and kills the process; with 256 it reports the overflow.
#ifdef _WIN32
constexpr int frameBytes = 256;
#else
constexpr int frameBytes = 512;
#endif

int recurse(int depth) {
    volatile char frame[frameBytes];
    frame[0] = static_cast<char>(depth);
    if (!keepRecursing) return 0;
    return recurse(depth + 1) + frame[0];
}

struct Fault {
    const char* what;
    void (*trigger)();
    int number;
};

const Fault faults[] = {
    {"extended division by zero",
     [] {
         volatile long double a = 1, b = 0;
         extendedSink = a / b;
     },
     200},
    {"extended 0/0",
     [] {
         volatile long double a = 0, b = 0;
         extendedSink = a / b;
     },
     207},
    {"extended overflow",
     [] {
         volatile long double a = LDBL_MAX;
         extendedSink = a * 2;
     },
     205},
    {"Real48 beyond the double range",
     [] {
         volatile long double a = 1e400L;
         extendedSink = Real48(a);
     },
     205},
    {"Real48 beyond the negative double range",
     [] {
         volatile long double a = -1e400L;
         extendedSink = Real48(a);
     },
     205},
    {"double division by zero",
     [] {
         volatile double a = 1, b = 0;
         doubleSink = a / b;
     },
     200},
    {"double 0/0",
     [] {
         volatile double a = 0, b = 0;
         doubleSink = a / b;
     },
     207},
    {"double overflow",
     [] {
         volatile double a = DBL_MAX;
         doubleSink = a * 2;
     },
     205},
    {"integer division by zero",
     [] {
         volatile int a = 1, b = 0;
         intSink = a / b;
     },
     200},
    {"write through a null pointer",
     [] {
         volatile int* volatile p = nullptr;
         *p = 1;
     },
     216},
    {"endless recursion", [] { intSink = recurse(0); }, 202},
    {"breakpoint trap", [] { asm volatile("int3"); }, 305},
    {"square root of -1",
     [] {
         volatile long double a = -1;
         extendedSink = squareRoot(a);
     },
     215},
    {"square root of -inf",
     [] {
         volatile long double a = -std::numeric_limits<long double>::infinity();
         extendedSink = squareRoot(a);
     },
     215},
    {"square root of NaN",
     [] {
         volatile long double a = std::numeric_limits<long double>::quiet_NaN();
         extendedSink = squareRoot(a);
     },
     215},
};

}  // namespace

TEST(FaultDeathTest, EachFaultEndsWithItsRunErrorAndExitCode4) {
    for (const Fault& fault : faults) {
        EXPECT_EXIT(
            {
                MemoryConsole device;
                installFaultHandlers();
                fault.trigger();
            },
            testing::ExitedWithCode(4), "^" + runErrorLine(fault.number))
            << fault.what;
    }
}

TEST(RunErrorDeathTest, NamesTheLocationAsAnOffsetIntoTheProgramImage) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            runErrorAt(77, programImageStart() + 0x1234ABC);
        },
        testing::ExitedWithCode(4), "^RunError #77 at 01234ABC\n");
}

// Faults and console control events on Windows: each exception the programs
// end on gives its run error located in the image; every other exception
// (C++ exceptions, Wine's Ctrl+C notice) passes by untouched.
#include <gtest/gtest.h>
#include <windows.h>

#include <cfloat>
#include <stdexcept>
#include <string>

#include "failure.h"
#include "faults.h"
#include "memory_console.h"
#include "numbers.h"
#include "platform.h"

namespace {

// The memory console and the programs' own code throw; the handler must
// leave those exceptions to their catch.
TEST(FaultHandler, LeavesCppExceptionsToTheirCatch) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            installFaultHandlers();
            try {
                throw std::runtime_error("caught");
            } catch (const std::runtime_error&) {
                endProgram(0);
            }
            endProgram(1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(RunErrorOfException, FollowsTheFaultTable) {
    struct Case {
        DWORD code;
        DWORD mxcsr;
        int number;
    };
    const Case cases[] = {
        {EXCEPTION_FLT_DIVIDE_BY_ZERO, 0, 200},
        {EXCEPTION_INT_DIVIDE_BY_ZERO, 0, 200},
        {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, 0, 201},
        {EXCEPTION_STACK_OVERFLOW, 0, 202},
        {EXCEPTION_FLT_OVERFLOW, 0, 205},
        {EXCEPTION_FLT_UNDERFLOW, 0, 206},
        {EXCEPTION_FLT_INVALID_OPERATION, 0, 207},
        {EXCEPTION_INT_OVERFLOW, 0, 215},
        {EXCEPTION_ACCESS_VIOLATION, 0, 216},
        {EXCEPTION_BREAKPOINT, 0, 305},
        // 64-bit Windows raises SSE faults as "multiple traps", the cause in MXCSR.
        {0xC00002B5, 0x1904, 200},
        {0xC00002B5, 0x1908, 205},
        {0xC00002B4, 0x1910, 206},
        {0xC00002B5, 0x1901, 207},
        // Not the program's fault: Wine's Ctrl+C notice, a C++ exception
        // (MSVC's and GCC's), a debugger's message.
        {DBG_CONTROL_C, 0, 0},
        {DBG_CONTROL_BREAK, 0, 0},
        {0xE06D7363, 0, 0},
        {0x20474343, 0, 0},
        {0x406D1388, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runErrorOfException(c.code, c.mxcsr), c.number) << std::hex << c.code;
}

// Only Ctrl+C can be produced under Wine; the table stands for the rest.
TEST(RunErrorOfCtrlEvent, FollowsTheSignalTable) {
    EXPECT_EQ(runErrorOfCtrlEvent(CTRL_C_EVENT), 306);
    EXPECT_EQ(runErrorOfCtrlEvent(CTRL_BREAK_EVENT), 307);
    EXPECT_EQ(runErrorOfCtrlEvent(CTRL_CLOSE_EVENT), 308);
    EXPECT_EQ(runErrorOfCtrlEvent(CTRL_LOGOFF_EVENT), 308);
    EXPECT_EQ(runErrorOfCtrlEvent(CTRL_SHUTDOWN_EVENT), 308);
    EXPECT_EQ(runErrorOfCtrlEvent(3), 0);
}

}  // namespace

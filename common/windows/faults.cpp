#include "faults.h"

#include "console.h"
#include "failure.h"
#include "platform.h"
#include "raw_mode.h"
#include "standard_output.h"

namespace {

// Exception codes beside the ones windows.h names: what 64-bit Windows
// raises for an SSE fault, with the cause in MXCSR.
constexpr DWORD floatMultipleFaults = 0xC00002B4, floatMultipleTraps = 0xC00002B5;

struct ExceptionRule {
    DWORD code;
    int runError;
};

// Every exception the programs end on, and their run errors: the same as
// the Linux signal table gives its SIGFPE codes, SIGSEGV and SIGTRAP.
constexpr ExceptionRule exceptionRules[] = {
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, 200},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, 200},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, 201},
    {EXCEPTION_STACK_OVERFLOW, 202},
    {EXCEPTION_FLT_OVERFLOW, 205},
    {EXCEPTION_FLT_UNDERFLOW, 206},
    {EXCEPTION_FLT_INVALID_OPERATION, 207},
    {EXCEPTION_FLT_DENORMAL_OPERAND, 207},
    {EXCEPTION_FLT_INEXACT_RESULT, 207},
    {EXCEPTION_FLT_STACK_CHECK, 207},
    {EXCEPTION_INT_OVERFLOW, 215},
    {EXCEPTION_ACCESS_VIOLATION, 216},
    {EXCEPTION_BREAKPOINT, 305},
    {EXCEPTION_SINGLE_STEP, 305},
};

// MXCSR's sticky flags: invalid, denormal, divide by zero, overflow, underflow.
int runErrorOfSseFlags(DWORD mxcsr) {
    if (mxcsr & 0x04) return 200;
    if (mxcsr & 0x08) return 205;
    if (mxcsr & 0x10) return 206;
    return 207;
}

// The x87 control word: 64-bit precision, round to nearest, and invalid
// operation, division by zero and overflow unmasked (bits 0, 2, 3 clear).
// Loaded directly: _controlfp on 64-bit Windows sets only the SSE unit.
constexpr unsigned short trappingControlWord = 0x0372;
// Every exception masked, as after fninit.
constexpr unsigned short quietControlWord = 0x037F;
// MXCSR with the same three unmasked.
constexpr unsigned int trappingMxcsr = 0x1900;
constexpr unsigned int quietMxcsr = 0x1F80;

void unmaskFloatingPointTraps() {
    unsigned short word = trappingControlWord;
    unsigned int csr = trappingMxcsr;
    asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(word), "m"(csr));
}

// The faulting unit may still hold its exception: quiet both before the
// run error is written, which formats numbers.
void quietFloatingPoint() {
    unsigned int csr = quietMxcsr;
    asm volatile("fninit\n\tldmxcsr %0" : : "m"(csr));
}

struct Fault {
    int number;
    const void* location;
};

DWORD WINAPI endWithRunError(void* fault) {
    const auto* f = static_cast<const Fault*>(fault);
    runErrorAt(f->number, f->location);
}

Fault scriptedFault;

// Entered as if the faulting instruction had called it: the run error
// throws from here, through the faulting code's frames, to the scripted
// case, as a fault handler itself cannot throw reliably on Windows.
[[noreturn]] void throwScriptedRunError() { runErrorAt(scriptedFault.number, scriptedFault.location); }

// The faulting thread goes on in `throwScriptedRunError`, with a clean
// floating-point unit (everything masked, the x87 stack empty, no flag
// pending), so neither the thrower nor the unwinding faults once more;
// `rearmFaultTraps` sets the traps again when the case is over.
LONG redirectToThrow(CONTEXT& context) {
    context.FltSave.ControlWord = quietControlWord;
    context.FltSave.StatusWord = 0;
    context.FltSave.TagWord = 0;  // the abridged tag: every register empty
    context.FltSave.MxCsr = quietMxcsr;
    context.MxCsr = quietMxcsr;
    context.Rsp -= 8;
    *reinterpret_cast<DWORD64*>(context.Rsp) = context.Rip;
    context.Rip = reinterpret_cast<DWORD64>(&throwScriptedRunError);
    return EXCEPTION_CONTINUE_EXECUTION;
}

LONG CALLBACK onException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    const Fault fault{runErrorOfException(record.ExceptionCode, pointers->ContextRecord->MxCsr),
                      record.ExceptionAddress};
    if (fault.number == 0) return EXCEPTION_CONTINUE_SEARCH;
    if (console().recorder) {
        scriptedFault = fault;
        return redirectToThrow(*pointers->ContextRecord);
    }
    quietFloatingPoint();
    static Fault ending;
    ending = fault;
    // An overflowed stack may have too little room left to write the run
    // error (Wine keeps less than the guarantee asks for): a thread with a
    // stack of its own writes it, as the Linux handler runs on an alternate
    // stack. The faulting thread waits for the end.
    if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW)
        if (HANDLE writer = CreateThread(nullptr, 0, endWithRunError, &ending, 0, nullptr))
            WaitForSingleObject(writer, INFINITE);
    endWithRunError(&ending);
    return EXCEPTION_CONTINUE_SEARCH;
}

// Anything that ends the process past the handler above gives the console back first.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS*) {
    restoreConsoleModes();
    return EXCEPTION_CONTINUE_SEARCH;
}

// The exceptions of a scripted run and of the dialog alike.
void installExceptionHandlers() {
    // The handler must still run when the stack itself has overflowed.
    ULONG guarantee = 64 * 1024;
    SetThreadStackGuarantee(&guarantee);
    AddVectoredExceptionHandler(1, onException);
    SetUnhandledExceptionFilter(onUnhandledException);
    // No error boxes: a fault the handler leaves is reported on the console.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    unmaskFloatingPointTraps();
}

volatile LONG pendingRunError = 0;
volatile LONG childRunning = 0;
HANDLE arrived = nullptr;

// Runs on a thread of its own. The run error is taken where the program
// waits; an end event must not return before, as Windows ends the process
// as soon as it does.
BOOL WINAPI onCtrlEvent(DWORD event) {
    const int number = runErrorOfCtrlEvent(event);
    if (number == 0) return FALSE;
    if (number != 308 && childRunning) return TRUE;
    InterlockedCompareExchange(&pendingRunError, number, 0);
    SetEvent(arrived);
    if (number == 308) Sleep(INFINITE);
    return TRUE;
}

}  // namespace

int runErrorOfException(DWORD code, DWORD mxcsr) {
    if (code == floatMultipleFaults || code == floatMultipleTraps) return runErrorOfSseFlags(mxcsr);
    for (const ExceptionRule& rule : exceptionRules)
        if (rule.code == code) return rule.runError;
    return 0;
}

int runErrorOfCtrlEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return 306;
    case CTRL_BREAK_EVENT:
        return 307;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        return 308;
    default:
        return 0;
    }
}

HANDLE ctrlEventArrived() { return arrived; }

void endOnPendingCtrlEvent() {
    if (const int number = pendingRunError) runError(number);
}

void setChildRunning(bool running) { InterlockedExchange(&childRunning, running ? 1 : 0); }

// A scripted run starts here.
void installFaultTraps() {
    installExceptionHandlers();
    makeStandardOutputBinary();
}

// The thread went on from the fault with every floating-point exception
// masked: the traps as at start, and no flag left pending.
void rearmFaultTraps() { unmaskFloatingPointTraps(); }

void installFaultHandlers() {
    installExceptionHandlers();
    arrived = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onCtrlEvent, TRUE);
}

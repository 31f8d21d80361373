#include "faults.h"

#include <fenv.h>
#include <sys/resource.h>
#include <ucontext.h>

#include <cstdint>
#include <initializer_list>

#include "failure.h"

namespace {

volatile sig_atomic_t pendingRunError = 0;
sigset_t waitMask;
sigset_t endingSet;
char* stackTop;

constexpr int endingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

int runErrorOfFloatingPointFault(int code) {
    switch (code) {
    case FPE_INTDIV:
    case FPE_FLTDIV: return 200;
    case FPE_FLTSUB: return 201;
    case FPE_FLTOVF: return 205;
    case FPE_FLTUND: return 206;
    case FPE_FLTINV: return 207;
    case FPE_INTOVF: return 215;
    default: return 207;
    }
}

// A fault address just below the stack, within its size limit, is the stack
// failing to grow.
bool isStackOverflow(const void* address) {
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    std::uintptr_t size = limit.rlim_cur == RLIM_INFINITY ? std::uintptr_t{1} << 30 : limit.rlim_cur;
    auto top = reinterpret_cast<std::uintptr_t>(stackTop);
    auto at = reinterpret_cast<std::uintptr_t>(address);
    return at < top && top - at <= size + 65536;
}

void onFault(int signal, siginfo_t* info, void* context) {
    auto* machine = static_cast<ucontext_t*>(context);
    const void* location = reinterpret_cast<const void*>(machine->uc_mcontext.gregs[REG_RIP]);
    int number = signal == SIGFPE    ? runErrorOfFloatingPointFault(info->si_code)
                 : signal == SIGSEGV ? (isStackOverflow(info->si_addr) ? 202 : 216)
                                     : 305;  // SIGTRAP: a breakpoint
    runErrorAt(number, location);
}

void onEndingSignal(int signal) {
    pendingRunError = signal == SIGINT ? 306 : signal == SIGQUIT ? 307 : 308;
}

void handle(int signal, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installFaultHandlers() {
    char here;
    stackTop = &here;

    // The fault handler must run even when the stack itself has overflowed.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);

    for (int signal : {SIGFPE, SIGSEGV, SIGTRAP}) handle(signal, onFault);

    // A report write beyond the file size limit then fails like one on a
    // full disk, instead of the signal killing the program without a word.
    ::signal(SIGXFSZ, SIG_IGN);

    sigemptyset(&endingSet);
    for (int signal : endingSignals) {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;  // no SA_RESTART: a blocking call returns
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
        sigaddset(&endingSet, signal);
    }
    sigprocmask(SIG_BLOCK, &endingSet, &waitMask);
    for (int signal : endingSignals) sigdelset(&waitMask, signal);
}

const sigset_t& keyWaitSignalMask() { return waitMask; }

int pendingSignalRunError() { return pendingRunError; }

void endOnPendingSignal() {
    if (int number = pendingRunError) runError(number);
}

// A signal that arrives between letting it in and the blocking call ends
// the program here, before the call can block.
void letEndingSignalsIn() {
    sigprocmask(SIG_UNBLOCK, &endingSet, nullptr);
    endOnPendingSignal();
}

void holdEndingSignalsBack() { sigprocmask(SIG_BLOCK, &endingSet, nullptr); }

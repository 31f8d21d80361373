#include "faults.h"

#include <errno.h>
#include <fenv.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>

#include "failure.h"
#include "platform.h"
#include "raw_mode.h"

namespace {

volatile sig_atomic_t pendingRunError = 0;
volatile sig_atomic_t pendingSignal = 0;  // the one that set pendingRunError
volatile sig_atomic_t screenLost = 0;
sigset_t waitMask;
sigset_t heldBack;  // outside the waits: the interrupt and end signals, and a resize
char* stackTop;
// Set while a fault is handled, until a case that ended in one rearms the
// traps: a second fault in between faulted in the handling itself.
volatile sig_atomic_t handlingFault = 0;

int runErrorOfFloatingPointFault(int code) {
    switch (code) {
    case FPE_INTDIV:
    case FPE_FLTDIV:
        return 200;
    case FPE_FLTSUB:
        return 201;
    case FPE_FLTOVF:
        return 205;
    case FPE_FLTUND:
        return 206;
    case FPE_FLTINV:
        return 207;
    case FPE_INTOVF:
        return 215;
    default:
        return 207;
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

// Only what is safe in a handler that cannot trust the state it found:
// the run error's number, written by hand, and the end.
[[noreturn]] void endAfterFaultInHandling(int number) {
    char line[] = "RunError #000\n";
    for (int digit = 12; digit >= 10; --digit, number /= 10)
        line[digit] = static_cast<char>('0' + number % 10);
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    _exit(4);
}

void onFault(int signal, siginfo_t* info, void* context) {
    auto* machine = static_cast<ucontext_t*>(context);
    const void* location = reinterpret_cast<const void*>(machine->uc_mcontext.gregs[REG_RIP]);
    int number = signal == SIGFPE    ? runErrorOfFloatingPointFault(info->si_code)
                 : signal == SIGSEGV ? (isStackOverflow(info->si_addr) ? 202 : 216)
                                     : 305;  // SIGTRAP: a breakpoint
    if (handlingFault) endAfterFaultInHandling(number);
    handlingFault = 1;
    runErrorAt(number, location);
}

void onEndingSignal(int signal, siginfo_t*, void*) {
    pendingSignal = signal;
    pendingRunError = signal == SIGINT ? 306 : signal == SIGQUIT ? 307 : 308;
}

void onResize(int, siginfo_t*, void*) { screenLost = 1; }

void onDeadlySignal(int signal, siginfo_t*, void*) {
    leaveTerminal();
    ::signal(signal, SIG_DFL);
    raise(signal);  // delivered when the handler returns
}

void onStop(int, siginfo_t*, void*);

void onContinue(int, siginfo_t*, void*) {
    resumeRawMode();
    screenLost = 1;
}

using Handler = void (*)(int, siginfo_t*, void*);
constexpr Handler ignored = nullptr;

struct SignalRule {
    int signal;
    Handler handler;
    int flags;
};

// Every signal the programs handle: what happens, and why.
constexpr SignalRule signalRules[] = {
    // Faults end the program at once with their run error, located at the
    // faulting instruction; on a stack of their own, as the fault may be the
    // stack overflowing. The x87 traps give SIGFPE.
    {SIGFPE, onFault, SA_SIGINFO | SA_ONSTACK},
    {SIGSEGV, onFault, SA_SIGINFO | SA_ONSTACK},
    {SIGTRAP, onFault, SA_SIGINFO | SA_ONSTACK},
    // Ctrl+C (306), the break key (307), a kill or a hang-up (308): held back
    // but while the program waits, and then not restarting the wait, so the
    // program ends where it may, with its run error.
    {SIGINT, onEndingSignal, SA_SIGINFO},
    {SIGQUIT, onEndingSignal, SA_SIGINFO},
    {SIGTERM, onEndingSignal, SA_SIGINFO},
    {SIGHUP, onEndingSignal, SA_SIGINFO},
    // A window that changed size may have rewrapped or dropped what it
    // showed: the screen is sent anew. Held back but while waiting for a
    // key, like the interrupt keys.
    {SIGWINCH, onResize, SA_SIGINFO},
    // Stopped from outside (kill -TSTP; the key itself is off in raw mode):
    // the shell gets its terminal back while the program waits; continued,
    // raw mode again and the screen sent anew.
    {SIGTSTP, onStop, SA_SIGINFO | SA_RESTART},
    {SIGCONT, onContinue, SA_SIGINFO | SA_RESTART},
    // A reader that went away must not kill the program mid-report, and a
    // report write beyond the file size limit fails like one on a full disk,
    // instead of the signal killing the program without a word.
    {SIGPIPE, ignored, 0},
    {SIGXFSZ, ignored, 0},
    // Signals that end the process by default and have no run error: faults
    // left to the platform (an abort, an illegal instruction) and signals
    // another process may send. Each gives the terminal back, then ends the
    // process as it would have.
    {SIGABRT, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGILL, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGBUS, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGSYS, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGUSR1, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGUSR2, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGALRM, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGVTALRM, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGPROF, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGIO, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGPWR, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGXCPU, onDeadlySignal, SA_SIGINFO | SA_RESTART},
    {SIGSTKFLT, onDeadlySignal, SA_SIGINFO | SA_RESTART},
};

void install(const SignalRule& rule) {
    struct sigaction action {};
    if (rule.handler == ignored) {
        action.sa_handler = SIG_IGN;
    } else {
        action.sa_sigaction = rule.handler;
    }
    action.sa_flags = rule.flags;
    sigemptyset(&action.sa_mask);
    sigaction(rule.signal, &action, nullptr);
}

void installRuleOf(int signal) {
    for (const SignalRule& rule : signalRules)
        if (rule.signal == signal) install(rule);
}

void onStop(int, siginfo_t*, void*) {
    int savedErrno = errno;
    leaveTerminal();
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // the process stops here until it is continued
    installRuleOf(SIGTSTP);
    errno = savedErrno;
}

void setInterruptKeys(void (*disposition)(int)) {
    struct sigaction action {};
    action.sa_handler = disposition;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGQUIT}) sigaction(signal, &action, nullptr);
}

}  // namespace

void installFaultTraps() {
    char here;
    stackTop = &here;

    // The fault handler must run even when the stack itself has overflowed.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    for (const SignalRule& rule : signalRules)
        if (rule.handler == onFault) install(rule);
    rearmFaultTraps();
}

// Leaving a handler by an exception skips the return through the kernel,
// which would have put back the mask and the floating-point state of the
// faulting code.
void rearmFaultTraps() {
    sigset_t faults;
    sigemptyset(&faults);
    for (const SignalRule& rule : signalRules)
        if (rule.handler == onFault) sigaddset(&faults, rule.signal);
    sigprocmask(SIG_UNBLOCK, &faults, nullptr);
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    handlingFault = 0;
}

void installFaultHandlers() {
    installFaultTraps();
    sigemptyset(&heldBack);
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH}) sigaddset(&heldBack, signal);
    sigprocmask(SIG_BLOCK, &heldBack, &waitMask);
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH}) sigdelset(&waitMask, signal);
    for (const SignalRule& rule : signalRules)
        if (rule.handler != onFault) install(rule);
}

const sigset_t& keyWaitSignalMask() { return waitMask; }

int pendingSignalRunError() { return pendingRunError; }

int pendingEndingSignal() { return pendingSignal; }

void endOnPendingSignal() {
    if (int number = pendingRunError) runError(number);
}

// A signal that arrives between letting it in and the blocking call ends
// the program here, before the call can block.
void letEndingSignalsIn() {
    sigset_t ending = heldBack;
    sigdelset(&ending, SIGWINCH);
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    endOnPendingSignal();
}

void holdEndingSignalsBack() { sigprocmask(SIG_BLOCK, &heldBack, nullptr); }

bool takeScreenLost() {
    const bool lost = screenLost;
    screenLost = 0;
    return lost;
}

void ignoreInterruptKeys() { setInterruptKeys(SIG_IGN); }

// Held back as they are outside a wait, the keys' signals stayed pending;
// ignoring them once more drops them.
void heedInterruptKeys() {
    setInterruptKeys(SIG_IGN);
    installRuleOf(SIGINT);
    installRuleOf(SIGQUIT);
}

void resetSignalsForChild() {
    for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// SIGKILL, as the menu itself went: a program that went on alone would
// read the keys meant for the shell and write its run error over its prompt.
void endWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(128 + SIGKILL);  // it died before the line above
}

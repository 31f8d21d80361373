// Run-time failures: the run error line and exit code of every fault and
// ending signal, where the line lands on the screen, and the terminal left as
// it was found. Everything that ends the process runs in a child.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

#include "entry.h"
#include "failure.h"
#include "platform.h"
#include "linux/terminal.h"
#include "memory_console.h"
#include "numbers.h"
#include "pty_child.h"
#include "report.h"
#include "temp_directory.h"

// The linker supplies this symbol at the start of the program image. Declared as an array, its
// name is itself the address; the test below adds a known offset to it and never reads the memory
// there.
extern "C" char __executable_start[];

namespace {

// Results go here so the compiler must compute them.
volatile long double extendedSink;
volatile double doubleSink;
volatile int intSink;
// Volatile, so the compiler cannot assume it stays true: the recursion below keeps a reachable way
// out and must really be carried out call by call.
volatile bool keepRecursing = true;

// A regular expression, not literal text: the address differs from fault to fault, so any eight
// uppercase hexadecimal digits match. It carries no anchor; callers put "^" or other text in
// front.
std::string runErrorLine(int number) {
    return "RunError #" + std::to_string(number) + " at [0-9A-F]{8}\n";
}

// Each frame stays in use after the call, so the recursion cannot become a loop.
int recurse(int depth) {
    // The volatile buffer makes each call take at least 512 bytes of stack, so the limit is
    // reached quickly: an 8 MiB stack holds at most 16384 such frames.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (!keepRecursing) return 0;
    return recurse(depth + 1) + frame[0];
}

// `trigger` is a plain function pointer, so the lambdas in the table must not capture anything.
// `number` is the run error expected from it.
struct Fault {
    const char* what;
    void (*trigger)();
    int number;
};

// The operands are volatile so that each operation happens at run time, with the traps on, instead
// of being folded by the compiler. The same kind of fault must give the same number in every
// arithmetic: a division by zero is 200 for extended, double and integer alike, while 0/0 is an
// invalid operation and gives 207.
const Fault faults[] = {
    {"extended division by zero", [] { volatile long double a = 1, b = 0; extendedSink = a / b; }, 200},
    {"extended 0/0", [] { volatile long double a = 0, b = 0; extendedSink = a / b; }, 207},
    {"extended overflow", [] { volatile long double a = LDBL_MAX; extendedSink = a * 2; }, 205},
    {"Real48 beyond the double range", [] { volatile long double a = 1e400L; extendedSink = Real48(a); }, 205},
    {"Real48 beyond the negative double range",
     [] { volatile long double a = -1e400L; extendedSink = Real48(a); }, 205},
    {"double division by zero", [] { volatile double a = 1, b = 0; doubleSink = a / b; }, 200},
    {"double 0/0", [] { volatile double a = 0, b = 0; doubleSink = a / b; }, 207},
    {"double overflow", [] { volatile double a = DBL_MAX; doubleSink = a * 2; }, 205},
    {"integer division by zero", [] { volatile int a = 1, b = 0; intSink = a / b; }, 200},
    {"write through a null pointer", [] { volatile int* volatile p = nullptr; *p = 1; }, 216},
    {"endless recursion", [] { intSink = recurse(0); }, 202},
    {"breakpoint trap", [] { asm volatile("int3"); }, 305},
    {"square root of -1", [] { volatile long double a = -1; extendedSink = squareRoot(a); }, 215},
    {"square root of -inf",
     [] {
         volatile long double a = -std::numeric_limits<long double>::infinity();
         extendedSink = squareRoot(a);
     },
     215},
    {"square root of NaN",
     [] {
         // A quiet NaN passes through additions and multiplications without raising an invalid
         // operation, so 215 shows that the square root itself turns it down.
         volatile long double a = std::numeric_limits<long double>::quiet_NaN();
         extendedSink = squareRoot(a);
     },
     215},
};

// EXPECT_EXIT runs each fault in a child of its own, so the handlers and traps are installed there
// and the test process keeps its normal arithmetic. The pattern is matched against the child's
// standard error, which is where the console's contents have to arrive when it ends.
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

// With the traps on, nothing that only rounds, underflows or lies at the
// edge of the integer range may fault. Exit code 1 shows the case that gave
// a wrong result.
void truncateAndRoundWithTrapsOn() {
    MemoryConsole device;
    installFaultHandlers();
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    struct Truncated {
        long double x;
        std::int32_t expected;
    };
    // INT32_MIN stands for everything that does not fit, NaN and both infinities included. The
    // fraction is cut off towards zero before the range counts: 2147483647.75 still gives
    // INT32_MAX, 2147483648.0 no longer fits, -2147483648.75 becomes INT32_MIN by plain
    // truncation, and -7.9 gives -7, not -8.
    for (Truncated c : {Truncated{inf, INT32_MIN}, Truncated{-inf, INT32_MIN},
                        Truncated{std::numeric_limits<long double>::quiet_NaN(), INT32_MIN},
                        Truncated{1e300L, INT32_MIN}, Truncated{-1e300L, INT32_MIN}, Truncated{LDBL_MAX, INT32_MIN},
                        Truncated{2147483648.0L, INT32_MIN}, Truncated{-2147483649.0L, INT32_MIN},
                        Truncated{2147483647.75L, INT32_MAX}, Truncated{-2147483648.75L, INT32_MIN},
                        Truncated{-7.9L, -7}}) {
        // The volatile copy forces the conversion to run here, under the traps, rather than at
        // compile time.
        volatile long double x = c.x;
        if (truncToInt(x) != c.expected) {
            writeText("truncToInt(" + formatNumber(c.x, 0, -1) + ") = " + std::to_string(truncToInt(x)));
            endProgram(1);
        }
    }
    // 1e-400 exists in extended precision but lies below the smallest double, about 4.9e-324, so
    // storing it as a Real48 has to give zero without a fault.
    volatile long double tiny = 1e-400L;
    volatile long double third = 1.0L / 3;
    // The largest double is the last value that must still convert; the fault table covers 1e400,
    // which is beyond it.
    volatile long double largestDouble = DBL_MAX;
    // Exit code 2 tells a wrong underflow result apart from a wrong truncation, which ends with 1.
    if (static_cast<long double>(Real48(tiny)) != 0) endProgram(2);
    extendedSink = Real48(third);
    extendedSink = Real48(largestDouble);
    extendedSink = tiny * tiny;
    writeText("fertig");
    endProgram(0);
}

TEST(FaultDeathTest, TruncToIntAndRoundingNeverFaultWithTrapsOn) {
    EXPECT_EXIT(truncateAndRoundWithTrapsOn(), testing::ExitedWithCode(0), "^fertig\n");
    // These run in the test process, without the handlers. Zero is the lowest argument the square
    // root accepts.
    EXPECT_EQ(squareRoot(4), 2);
    EXPECT_EQ(squareRoot(0), 0);
}

// The address is only computed, not read. The printed number is its distance from the image start,
// filled up to eight digits, so 0x1234ABC appears as 01234ABC wherever the program was loaded.
TEST(RunErrorDeathTest, NamesTheLocationAsAnOffsetIntoTheProgramImage) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            runErrorAt(77, __executable_start + 0x1234ABC);
        },
        testing::ExitedWithCode(4), "^RunError #77 at 01234ABC\n");
}

// The line starts at the cursor; its CR LF moves on to the next row, so on
// the bottom row the screen scrolls up.
TEST(RunErrorDeathTest, WritesTheLineAtTheCursor) {
    struct Placement {
        int row;
        const char* dump;
    };
    // For row 5, "Kopf" stands on row 4 behind three empty rows, and column 10 leaves nine blanks
    // before the message. For row 25, the line's CR LF scrolls everything up by one: "Kopf" moves
    // from row 24 to 23, the message to 24, and row 25 is empty. That case is therefore anchored
    // at the end of the dump.
    for (Placement c : {Placement{5, "^\n\n\nKopf\n {9}RunError #123 at [0-9A-F]{8}\n\n"},
                        Placement{25, "\nKopf\n {9}RunError #123 at [0-9A-F]{8}\n\n$"}}) {
        EXPECT_EXIT(
            {
                MemoryConsole device;
                moveTo(1, c.row - 1);
                writeText("Kopf");
                moveTo(10, c.row);
                runError(123);
            },
            testing::ExitedWithCode(4), c.dump)
            << "row " << c.row;
    }
}

// One code appears three times: as the status, as the API code and as the number of the run error
// that follows on its own line.
TEST(IOCheckDeathTest, AFailedOperationGivesTheStatusLineThenTheRunError) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            writeText("Datei: x");
            newLine();
            ioCheck(13);
        },
        testing::ExitedWithCode(4), "^Datei: x\nI/O error: status = 13  API code = 13\n" + runErrorLine(13));
}

// "weiter" can only appear if a zero status returns to the caller.
TEST(IOCheckDeathTest, StatusZeroGoesOnAndTheNormalEndIsExitCode0) {
    EXPECT_EXIT(
        {
            MemoryConsole device;
            ioCheck(0);
            writeText("weiter");
            endProgram(0);
        },
        testing::ExitedWithCode(0), "^weiter\n\n");
}

// ---- Programs on a pseudo terminal or on pipes ----------------------------

void askForANumber() {
    // The program most children below run. Tests wait for "Zahl: " as the sign that it has got as
    // far as the prompt. Reading the number moves on to the next row by itself, which is why
    // "Gelesen: " is expected on row 2 although no new line is written here. One decimal is shown,
    // so 3 comes back as 3.0.
    writeText("Zahl: ");
    Real48 v;
    readNumber(v);
    writeText("Gelesen: ");
    writeNumber(v, 0, 1);
}

int signalToRaise = 0;  // set before the child starts, which inherits it

// "noch da" on the screen proves that the raised signal neither ended the process at once nor was
// reported before the key wait.
void raiseThenAskForANumber() {
    raise(signalToRaise);
    writeText("noch da");
    newLine();
    askForANumber();
}

// -1 is not a wait status, so it is ruled out before the macros take it apart.
bool endedWithCode(int status, int code) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }

// The row holds `before` and behind it, where the cursor was, the run error line.
bool showsRunError(const DrawnScreen& screen, int row, const std::string& before, int number) {
    // The whole row has to match, so nothing may follow the address. `before` becomes part of the
    // expression: characters with a special meaning there would need escaping.
    return std::regex_match(screen.row(row),
                            std::regex(before + "RunError #" + std::to_string(number) + " at [0-9A-F]{8}"));
}

// Each case uses one of the two ways: signal 0 means none is sent, and empty keys type nothing.
struct Ending {
    const char* how;
    int signal;        // sent by kill, or
    const char* keys;  // typed on the terminal
    int number;
};

TEST(EndingSignal, EndsTheWaitForAKeyWithItsRunError) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGQUIT", SIGQUIT, "", 307},
                     Ending{"SIGTERM", SIGTERM, "", 308}, Ending{"SIGHUP", SIGHUP, "", 308},
                     Ending{"Ctrl+C", 0, "\x03", 306}, Ending{"Ctrl+\\", 0, "\x1c", 307}}) {
        SCOPED_TRACE(c.how);
        Child child(askForANumber);
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
        child.type("12");
        // Waiting for the echo makes sure the digits have been taken in before the signal comes;
        // the message must then start right behind them, on the same row.
        ASSERT_TRUE(child.waitFor("Zahl: 12")) << child.screen.text();
        if (c.signal != 0) child.signal(c.signal);
        child.type(c.keys);
        int status = child.finish();
        EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
        EXPECT_TRUE(showsRunError(child.screen, 1, "Zahl: 12", c.number)) << child.screen.text();
        EXPECT_EQ(child.screen.row(2), "");
    }
}

// Raised while the program computes, the signal waits for the next key wait.
TEST(EndingSignal, IsHeldBackUntilTheNextWaitForAKey) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGQUIT", SIGQUIT, "", 307},
                     Ending{"SIGTERM", SIGTERM, "", 308}, Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        signalToRaise = c.signal;
        Child child(raiseThenAskForANumber);
        ASSERT_TRUE(child.started());
        int status = child.finish();
        EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
        EXPECT_EQ(child.screen.row(1), "noch da");
        EXPECT_TRUE(showsRunError(child.screen, 2, "Zahl: ", c.number)) << child.screen.text();
    }
}

// Compared member by member, because the bytes of the whole structure may include padding. The
// line speeds are left out.
bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(TerminalModes, AreRawWhileWaitingAndGivenBackAfterARunError) {
    Child child(askForANumber);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
    termios during{};
    ASSERT_TRUE(child.modesNow(during));
    // Both flags must be clear: ICANON would hold keys back until Enter, and ECHO would make the
    // terminal show them in addition to the program.
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u) << "the program waits for keys without raw mode";
    EXPECT_NE(during.c_lflag & ISIG, 0u) << "the interrupt keys must stay signals";
    child.signal(SIGTERM);
    int status = child.finish();
    ASSERT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
    termios after{};
    ASSERT_TRUE(child.modesNow(after));
    EXPECT_TRUE(sameModes(child.modesBefore(), after));
}

// Signals that end a process by default, sent from outside: the terminal
// comes back, then the signal ends the process as it would have.
TEST(OtherSignal, GivesTheTerminalBackAndEndsTheProcessAsItWould) {
    for (int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGSTKFLT}) {
        SCOPED_TRACE(strsignal(signal));
        Child child(askForANumber);
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
        child.signal(signal);
        int status = child.finish();
        // The parent must see a death by this very signal. An exit code, even 128 plus the signal
        // number, would not pass.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "wait status " << status;
        termios after{};
        ASSERT_TRUE(child.modesNow(after));
        EXPECT_TRUE(sameModes(child.modesBefore(), after));
    }
}

TEST(JobControl, AStopGivesTheTerminalBackAndTheContinueTakesItAndRedraws) {
    Child child(askForANumber, Child::AsJob{});
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
    child.type("12");
    ASSERT_TRUE(child.waitFor("Zahl: 12")) << child.screen.text();
    // All earlier output has to be read before the byte count is taken below, or leftovers of it
    // would pass for part of the redraw.
    child.readUntilQuiet();

    child.signal(SIGTSTP);
    ASSERT_TRUE(child.waitUntilStopped());
    termios stopped{};
    ASSERT_TRUE(child.modesNow(stopped));
    EXPECT_TRUE(sameModes(child.modesBefore(), stopped));

    const std::size_t before = child.received.size();
    child.signal(SIGCONT);
    // The text may still be on the emulated screen from before the stop, so this wait alone proves
    // nothing; the checks on the newly received bytes do.
    ASSERT_TRUE(child.waitFor("Zahl: 12"));
    child.readUntilQuiet();
    const std::string redraw = child.received.substr(before);
    EXPECT_NE(redraw.find("\x1b[2J"), std::string::npos) << "the screen was not sent anew";
    EXPECT_NE(redraw.find("Zahl: 12"), std::string::npos);
    termios continued{};
    ASSERT_TRUE(child.modesNow(continued));
    EXPECT_EQ(continued.c_lflag & (ICANON | ECHO), 0u) << "raw mode not taken again";

    // Enter alone completes the entry: 12.0 on row 2 shows that the digits typed before the stop
    // were kept.
    child.type("\r");
    int status = child.finish();
    EXPECT_TRUE(endedWithCode(status, 0)) << "wait status " << status;
    EXPECT_EQ(child.screen.row(2), "Gelesen: 12.0");
}

// A terminal that reads nothing (a stalled link): each resize sends the
// whole screen again, until the terminal takes no more.
TEST(EndingSignal, EndsTheProgramWhileItsOutputWaitsOnTheTerminal) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        Child child(askForANumber);
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
        // Nothing reads the child's output during these 200 rounds, so the redraws pile up in the
        // terminal's buffer. The pause of 2 ms gives the child time to handle each signal; a
        // standard signal that is already pending is not queued a second time.
        for (int i = 0; i < 200; ++i) {
            child.signal(SIGWINCH);
            usleep(2000);
        }
        child.signal(c.signal);
        int status = child.waitForExit();
        EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
        termios after{};
        ASSERT_TRUE(child.modesNow(after));
        EXPECT_TRUE(sameModes(child.modesBefore(), after));
    }
}

// Opening a FIFO for writing normally blocks until someone opens it for reading, which holds the
// child inside the constructor.
void openReportOnAFifo() { ReportFile report("pipe.dat"); }

TEST(EndingSignal, EndsTheProgramWhileItOpensAFifoNoOneReads) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGTERM", SIGTERM, "", 308},
                     Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        TempDirectory directory;
        // Both this name and the report's are relative, and the child inherits the working
        // directory, so the directory and the FIFO must exist before the child starts.
        ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
        Child child(openReportOnAFifo);
        ASSERT_TRUE(child.started());
        // The child shows nothing before it blocks, so there is no text to wait for; 200 ms give
        // it time to reach the open.
        usleep(200000);
        child.signal(c.signal);
        int status = child.finish();
        EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
        EXPECT_TRUE(showsRunError(child.screen, 1, "", c.number)) << child.screen.text();
    }
}

// On the terminal, not in a death test: its message goes to a file, which
// the limit would cut too.
void writeReportWithoutRoom() {
    // Only the soft limit is zero. An empty file can still be created, but the first byte written
    // to it goes beyond the limit.
    const rlimit noRoom = {0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    ReportFile report("big.dat");
    report.write(" \r\n");
}

// By default the kernel ends a process that exceeds this limit with SIGXFSZ. Exit code 4 shows
// that the program outlives the signal and reports the failed write itself.
TEST(Report, AWriteBeyondTheFileSizeLimitIsRunError305LikeAFullDisk) {
    TempDirectory directory;
    Child child(writeReportWithoutRoom);
    ASSERT_TRUE(child.started());
    int status = child.finish();
    EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
    EXPECT_TRUE(showsRunError(child.screen, 1, "", 305)) << child.screen.text();
}

// A resize in the short wait after an Esc must not split a cursor key into
// the Esc key (which clears the line) and "[D" typed as text. The key's
// scan code reaches the line editor, which inserts it as "K".
TEST(KeyWait, AResizeInTheWaitAfterAnEscKeepsTheKeyWhole) {
    Child child(askForANumber);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
    child.type("12");
    ASSERT_TRUE(child.waitFor("Zahl: 12")) << child.screen.text();
    child.type("\x1b");
    // The two pauses let the Esc and then the resize arrive separately. Together they take about
    // 10 ms and must stay shorter than the program's wait for the rest of a key sequence.
    usleep(5000);
    child.signal(SIGWINCH);
    usleep(5000);
    child.type("[D");
    child.readUntilQuiet();
    EXPECT_EQ(child.screen.row(1), "Zahl: 12K");
}

// 65535 is the largest value the window size fields, unsigned 16-bit numbers, can hold.
TEST(WindowSize, AnAbsurdSizeReportedByTheTerminalIsCapped) {
    Child child(askForANumber, 65535, 65535);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("Zahl: ")) << child.screen.text();
    child.type("3\r");
    int status = child.finish();
    EXPECT_TRUE(endedWithCode(status, 0)) << "wait status " << status << "\n" << child.screen.text();
    EXPECT_EQ(child.screen.row(2), "Gelesen: 3.0");
}

TEST(WithoutTerminal, ReadsStandardInputAndWritesStandardOutput) {
    Child child(askForANumber, Child::OnPipes{});
    ASSERT_TRUE(child.started());
    // Both lines are sent without waiting for the second prompt, so rejecting "2x" must not throw
    // away the input already waiting behind it. A pipe echoes nothing: the digits on the screen
    // come from the program.
    child.type("2x\r");
    child.type("3\r");
    int status = child.finish();
    EXPECT_TRUE(endedWithCode(status, 0)) << "wait status " << status << "\n" << child.screen.text();
    EXPECT_EQ(child.screen.row(1), "Zahl: 2x");
    EXPECT_EQ(child.screen.row(2), "Fehlerhafte Eingabe! Bitte verbessern: 3");
    EXPECT_EQ(child.screen.row(3), "Gelesen: 3.0");
}

// The "4" is never confirmed with Enter, so it must not be taken as an answer when the input
// closes. The number is 308, the same as for SIGTERM and SIGHUP.
TEST(WithoutTerminal, TheEndOfTheInputEndsTheProgramAsIfToldTo) {
    Child child(askForANumber, Child::OnPipes{});
    ASSERT_TRUE(child.started());
    child.type("4");
    child.closeInput();
    int status = child.finish();
    EXPECT_TRUE(endedWithCode(status, 4)) << "wait status " << status;
    EXPECT_TRUE(showsRunError(child.screen, 1, "Zahl: 4", 308)) << child.screen.text();
}

}  // namespace

// A program's process on the terminal: the run error of every ending
// signal and where it lands, the terminal modes given back after a run
// error, another signal, a stop; output to a terminal that does not read,
// a report that cannot be opened or written, a resize amid a key, an absurd
// window size, and the program without any terminal. Each routine runs
// through runOnTerminal in a child of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <regex>
#include <string>

#include "console.h"
#include "entry.h"
#include "report.h"
#include "session_checks.h"
#include "temp_directory.h"
#include "terminal_process.h"
#include "terminal_session.h"

namespace {

void askForANumber() {
    writeText("Zahl: ");
    Real48 v;
    readNumber(v);
    writeText("Gelesen: ");
    writeNumber(v, 0, 1);
}

int signalToRaise = 0;  // set before the child starts, which inherits it

void raiseThenAskForANumber() {
    raise(signalToRaise);
    writeText("noch da");
    newLine();
    askForANumber();
}

// The row holds `before` and behind it, where the cursor was, the run error line.
bool showsRunError(const TerminalSession& term, int row, const std::string& before, int number) {
    return std::regex_match(term.row(row),
                            std::regex(before + "RunError #" + std::to_string(number) + " at [0-9A-F]{8}"));
}

bool endedBySignal(const TerminalSession& term, int signal) {
    const std::optional<int>& status = term.waitStatus();
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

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
        TerminalSession term;
        startRoutine(term, askForANumber);
        ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
        term.send("12");
        ASSERT_TRUE(term.waitForTextAnywhere("Zahl: 12")) << term.screenDump();
        if (c.signal != 0) term.signal(c.signal);
        term.send(c.keys);
        EXPECT_EQ(term.waitForExit(), 4);
        EXPECT_TRUE(showsRunError(term, 1, "Zahl: 12", c.number)) << term.screenDump();
        EXPECT_EQ(term.row(2), "");
    }
}

// Raised while the program computes, the signal waits for the next key wait.
TEST(EndingSignal, IsHeldBackUntilTheNextWaitForAKey) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGQUIT", SIGQUIT, "", 307},
                     Ending{"SIGTERM", SIGTERM, "", 308}, Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        signalToRaise = c.signal;
        TerminalSession term;
        startRoutine(term, raiseThenAskForANumber);
        EXPECT_EQ(term.waitForExit(), 4);
        EXPECT_EQ(term.row(1), "noch da");
        EXPECT_TRUE(showsRunError(term, 2, "Zahl: ", c.number)) << term.screenDump();
    }
}

TEST(TerminalModes, AreRawWhileWaitingAndGivenBackAfterARunError) {
    TerminalSession term;
    startRoutine(term, askForANumber);
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
    const termios during = term.currentTermios();
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u) << "the program waits for keys without raw mode";
    EXPECT_NE(during.c_lflag & ISIG, 0u) << "the interrupt keys must stay signals";
    term.signal(SIGTERM);
    ASSERT_EQ(term.waitForExit(), 4);
    EXPECT_TRUE(sameModes(term.termiosBefore(), term.currentTermios()));
}

// Signals that end a process by default, sent from outside: the terminal
// comes back, then the signal ends the process as it would have.
TEST(OtherSignal, GivesTheTerminalBackAndEndsTheProcessAsItWould) {
    for (int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGSTKFLT}) {
        SCOPED_TRACE(strsignal(signal));
        TerminalSession term;
        startRoutine(term, askForANumber);
        ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
        term.signal(signal);
        term.waitForExit();
        EXPECT_TRUE(endedBySignal(term, signal)) << "wait status " << term.waitStatus().value_or(-1);
        EXPECT_TRUE(sameModes(term.termiosBefore(), term.currentTermios()));
    }
}

TEST(JobControl, AStopGivesTheTerminalBackAndTheContinueTakesItAndRedraws) {
    TerminalSession term;
    const pid_t job = startRoutineAsJob(term, askForANumber);
    ASSERT_GT(job, 0);
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
    term.send("12");
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: 12")) << term.screenDump();

    kill(job, SIGTSTP);
    ASSERT_TRUE(waitUntilStopped(job));
    EXPECT_TRUE(sameModes(term.termiosBefore(), term.currentTermios()));
    // The last bytes before the stop: plain colours and the cursor shown.
    constexpr std::string_view leftTerminal = "\x1b[0m\x1b[?25h";
    ASSERT_TRUE(term.waitUntil([&] { return term.received().ends_with(leftTerminal); }));

    const std::size_t before = term.received().size();
    kill(job, SIGCONT);
    ASSERT_TRUE(
        term.waitUntil([&] { return term.received().find("Zahl: 12", before) != std::string::npos; }));
    const std::string redraw = term.received().substr(before);
    EXPECT_NE(redraw.find("\x1b[2J"), std::string::npos) << "the screen was not sent anew";
    EXPECT_NE(redraw.find("Zahl: 12"), std::string::npos);
    EXPECT_EQ(term.currentTermios().c_lflag & (ICANON | ECHO), 0u) << "raw mode not taken again";

    term.send("\r");
    EXPECT_EQ(term.waitForExit(), 0);
    EXPECT_EQ(term.row(2), "Gelesen: 12.0");
}

// A terminal that reads nothing (a stalled link): each resize sends the
// whole screen again, until the terminal takes no more.
TEST(EndingSignal, EndsTheProgramWhileItsOutputWaitsOnTheTerminal) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        TerminalSession term;
        startRoutine(term, askForANumber);
        ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
        for (int i = 0; i < 200; ++i) {
            term.signal(SIGWINCH);
            usleep(2000);
        }
        term.signal(c.signal);
        EXPECT_EQ(term.waitForExitWithoutReading(), 4);
        EXPECT_TRUE(sameModes(term.termiosBefore(), term.currentTermios()));
    }
}

// A terminal that takes no more output when the interrupt comes, and reads
// again only once the program waits for it: a one-page pipe, filled up by
// the routine itself, with Ctrl+C already pending. Non-blocking, as the
// terminal the program opens itself.
void askWithTheOutputFullAndAnInterruptPending() {
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096);
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    const std::string lines(4096, '\n');
    while (::write(STDOUT_FILENO, lines.data(), lines.size()) > 0) {
    }
    raise(SIGINT);
    askForANumber();
}

TEST(EndingSignal, ItsRunErrorReachesATerminalThatReadsOnlyAfterTheSignal) {
    TerminalSession term;
    startRoutineOnPipes(term, askWithTheOutputFullAndAnInterruptPending);
    // Asleep only where it waits for the terminal to take its last screen;
    // a program that does not wait ends instead.
    waitUntilSleeping(term.pid());
    EXPECT_EQ(term.waitForExit(), 4);
    EXPECT_NE(term.received().find("RunError #306 at "), std::string::npos) << term.screenDump();
}

void openReportOnAFifo() { ReportFile report("pipe.dat"); }

TEST(EndingSignal, EndsTheProgramWhileItOpensAFifoNoOneReads) {
    for (Ending c : {Ending{"SIGINT", SIGINT, "", 306}, Ending{"SIGTERM", SIGTERM, "", 308},
                     Ending{"SIGHUP", SIGHUP, "", 308}}) {
        SCOPED_TRACE(c.how);
        TempDirectory directory;
        ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
        TerminalSession term;
        startRoutine(term, openReportOnAFifo);
        ASSERT_TRUE(waitUntilSleeping(term.pid(),
                                      [](const SleepingCall& call) { return call.number == SYS_openat; }));
        term.signal(c.signal);
        EXPECT_EQ(term.waitForExit(), 4);
        EXPECT_TRUE(showsRunError(term, 1, "", c.number)) << term.screenDump();
    }
}

// On the terminal, not in a death test: its message goes to a file, which
// the limit would cut too.
void writeReportWithoutRoom() {
    const rlimit noRoom = {0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    ReportFile report("big.dat");
    report.write(" \r\n");
}

TEST(Report, AWriteBeyondTheFileSizeLimitIsRunError305LikeAFullDisk) {
    TempDirectory directory;
    TerminalSession term;
    startRoutine(term, writeReportWithoutRoom);
    EXPECT_EQ(term.waitForExit(), 4);
    EXPECT_TRUE(showsRunError(term, 1, "", 305)) << term.screenDump();
}

// A resize in the short wait after an Esc must not split a cursor key into
// the Esc key (which clears the line) and "[D" typed as text. The key's
// scan code reaches the line editor, which inserts it as "K".
TEST(KeyWait, AResizeInTheWaitAfterAnEscKeepsTheKeyWhole) {
    TerminalSession term;
    startRoutine(term, askForANumber);
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
    term.send("12");
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: 12")) << term.screenDump();
    term.send("\x1b");
    // The wait after the Esc is the one with a limit; the resize and the
    // rest of the key follow at once, well within it.
    ASSERT_TRUE(waitUntilSleeping(term.pid(), [](const SleepingCall& call) {
        return call.number == SYS_ppoll && call.arguments[2] != 0;
    }));
    term.signal(SIGWINCH);
    term.send("[D");
    EXPECT_TRUE(term.waitForTextAnywhere("Zahl: 12K")) << term.screenDump();
    EXPECT_EQ(term.row(1), "Zahl: 12K");
}

TEST(WindowSize, AnAbsurdSizeReportedByTheTerminalIsCapped) {
    TerminalSession term;
    term.reportWindowSize(65535, 65535);
    startRoutine(term, askForANumber);
    ASSERT_TRUE(term.waitForTextAnywhere("Zahl: ")) << term.screenDump();
    term.send("3\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_EQ(term.row(2), "Gelesen: 3.0");
}

TEST(WithoutTerminal, ReadsStandardInputAndWritesStandardOutput) {
    TerminalSession term;
    startRoutineOnPipes(term, askForANumber);
    term.send("2x\r");
    term.send("3\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_EQ(term.row(1), "Zahl: 2x");
    EXPECT_EQ(term.row(2), "Fehlerhafte Eingabe! Bitte verbessern: 3");
    EXPECT_EQ(term.row(3), "Gelesen: 3.0");
}

TEST(WithoutTerminal, TheEndOfTheInputEndsTheProgramAsIfToldTo) {
    TerminalSession term;
    startRoutineOnPipes(term, askForANumber);
    term.send("4");
    term.closeInput();
    EXPECT_EQ(term.waitForExit(), 4);
    EXPECT_TRUE(showsRunError(term, 1, "Zahl: 4", 308)) << term.screenDump();
}

}  // namespace

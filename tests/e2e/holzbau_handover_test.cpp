// The menu's hand-over to a program and back, under what a hurried user and
// an operator do: keys pasted ahead across it in both directions, a kill or
// hang-up of the menu while a program runs, a program killed outright, and
// the menu killed outright.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "session_checks.h"
#include "terminal_process.h"
#include "terminal_session.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view choicePrompt = "   Nummer des Programms (0 = Ende): ";
constexpr std::string_view heightPrompt = "   Höhe       [cm] h= ";

void startMenu(TerminalSession& term, const TempDirectory& dir) {
    term.start(programPath("Holzbau"), dir.path());
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt));
    ASSERT_TRUE(term.waitForRawMode());
}

// The program the menu started, found by its parent.
pid_t childOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        if (auto process = processState(pid); process && process->parent == parent) return pid;
    }
    return -1;
}

bool endedWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto process = processState(pid);
        if (!process || process->state == 'Z') return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
}

// The menu with Rectsec started from it, waiting for the height; the pid of
// Rectsec.
pid_t startRectsec(TerminalSession& term, const TempDirectory& dir) {
    startMenu(term, dir);
    term.type("13\r");
    EXPECT_TRUE(waitsBehind(term, 8, heightPrompt));
    return childOf(term.pid());
}

TEST(HolzbauHandOver, KeysPastedAheadReachTheProgramAndComeBackToTheMenu) {
    TempDirectory dir;
    TerminalSession term;
    ASSERT_NO_FATAL_FAILURE(startMenu(term, dir));
    term.send("13\r20\r10\r6\r");
    ASSERT_TRUE(waitsBehind(term, 19, "   iy =   5.780 cm")) << term.screenDump();
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 22, saveMenu));
    // Rectsec's last two answers and the menu's answer behind them.
    term.send("2\r2\r0\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
}

TEST(HolzbauHandOver, AKillOrHangUpOfTheMenuEndsItAndItsProgram) {
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempDirectory dir;
        TerminalSession term;
        const pid_t rectsec = startRectsec(term, dir);
        ASSERT_GT(rectsec, 0);
        kill(term.pid(), signal);
        EXPECT_EQ(term.waitForExit(), 4) << term.screenDump();
        EXPECT_FALSE(processState(rectsec)) << "Rectsec still there";
        EXPECT_TRUE(terminalRestored(term));
        EXPECT_NE(term.screenDump().find("RunError #308 at "), std::string::npos) << term.screenDump();
    }
}

// A program killed outright wrote nothing and left the terminal raw.
TEST(HolzbauHandOver, AProgramKilledBySignalIsNamedAndEnterBringsTheMenuBack) {
    TempDirectory dir;
    TerminalSession term;
    const pid_t rectsec = startRectsec(term, dir);
    ASSERT_GT(rectsec, 0);
    kill(rectsec, SIGKILL);
    ASSERT_TRUE(term.waitForRow(9, "Das Programm Rectsec wurde durch SIGKILL beendet.")) << term.screenDump();
    EXPECT_EQ(term.row(8), heightPrompt.substr(0, heightPrompt.size() - 1)) << "the program's screen is gone";
    EXPECT_EQ(term.cursor(), std::make_pair(1, 10));
    EXPECT_EQ(term.currentTermios().c_lflag, term.termiosBefore().c_lflag) << "the menu's modes are not back";

    term.type("x");
    EXPECT_TRUE(term.waitForRow(10, "x")) << "a typed key did not echo\n" << term.screenDump();
    EXPECT_FALSE(term.waitForText(24, "Nummer", 200ms)) << "the menu came back before Enter";
    term.type("\r");
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt)) << term.screenDump();
    ASSERT_TRUE(term.waitForRawMode());
    term.type("0\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
}

// Under a shell, as a user starts it: the shell leads the session, so the
// menu's end hangs nothing up and only the menu can take its program along.
// The shell stays after the menu until the session ends, or its own end
// would hang up.
TEST(HolzbauHandOver, AProgramEndsWithItsMenuKilledOutright) {
    TempDirectory dir;
    TerminalSession term;
    term.start({"/bin/sh", "-c", "'" + programPath("Holzbau") + "'; echo \"exit $?\"; exec sleep 600"},
               dir.path());
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt));
    const pid_t menu = childOf(term.pid());
    term.type("13\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    const pid_t rectsec = childOf(menu);
    ASSERT_GT(rectsec, 0);
    kill(menu, SIGKILL);
    ASSERT_TRUE(term.waitForText(9, "exit 137")) << term.screenDump();
    EXPECT_TRUE(endedWithin(rectsec, TerminalSession::defaultTimeout)) << "Rectsec outlived its menu";
}

}  // namespace

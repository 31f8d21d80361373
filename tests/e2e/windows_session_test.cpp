// The Windows build's .exe files under Wine, in the same pseudo-terminal
// and libvterm harness as the Linux binaries: what a person at the console
// sees, the report's bytes against the Linux build's, the run errors, a
// report another Windows process holds, the menu, and the scripted runs
// byte for byte against the Linux build's. Skipped when there is no Windows
// build (scripts/windows.sh makes it) or no Wine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "batch_run.h"
#include "session_checks.h"
#include "terminal_session.h"

namespace {

namespace fs = std::filesystem;

const fs::path windowsBuild = WINDOWS_BUILD_DIR;

constexpr std::string_view heightPrompt = "   Höhe       [cm] h= ";
constexpr std::string_view widthPrompt = "   Breite     [cm] b= ";
constexpr std::string_view gammaPrompt = "   Gamma   [kN/m³] ý= ";
constexpr std::string_view choicePrompt = "   Nummer des Programms (0 = Ende): ";

// The harness starts a binary without arguments, so each .exe is started
// by a script: the private, headless Wine of scripts/windows.sh, then the .exe.
class WindowsSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scripts_ = fs::temp_directory_path() / ("nadelholz-wine-" + std::to_string(getpid()));
        fs::create_directories(scripts_);
    }
    static void TearDownTestSuite() { fs::remove_all(scripts_); }

    void SetUp() override {
        if (!fs::exists(windowsBuild / "programs/Rectsec.exe") ||
            !fs::exists(windowsBuild / "wineprefix/system.reg"))
            GTEST_SKIP() << "no Windows build in " << windowsBuild << " (bash scripts/windows.sh)";
        if (std::system("command -v wine >/dev/null") != 0) GTEST_SKIP() << "no wine";
    }

    // A script named `name` that runs `command` under Wine, after `before`.
    static std::string wineScript(const std::string& name, const std::string& command,
                                  const std::string& before = "") {
        const fs::path script = scripts_ / name;
        std::ofstream out(script);
        out << "#!/bin/sh\n"
            << "unset DISPLAY WAYLAND_DISPLAY\n"
            // Wine's console renders its cells in the locale's charset.
            << "export LC_ALL=C.UTF-8\n"
            << "export WINEPREFIX='" << (windowsBuild / "wineprefix").string() << "' WINEARCH=win64"
            << " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='\n"
            << before << "exec wine " << command << "\n";
        out.close();
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
    // A script that starts `exe` (with `argument`, if any) under Wine.
    static std::string launcher(const fs::path& exe, const std::string& argument = "") {
        return wineScript(exe.stem().string() + (argument.empty() ? "" : "-held"),
                          "'" + exe.string() + "'" + (argument.empty() ? "" : " '" + argument + "'"));
    }
    // The .exe of `program` with these arguments and standard input, no console.
    static BatchRun runWindows(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& input = "") {
        std::vector<std::string> command{(windowsBuild / "programs" / (program + ".exe")).string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // Wine's services, started with the first program of a new server,
        // would inherit its pipes and hold them open long after it ended:
        // started apart, they get none.
        const std::string startServices = "wine cmd.exe /c exit </dev/null >/dev/null 2>&1\n";
        return runCommand(wineScript("wine", "\"$@\"", startServices), command, input);
    }
    static std::string program(std::string_view name) {
        return launcher(windowsBuild / "programs" / (std::string(name) + ".exe"));
    }

    void startRectsec() {
        term.start(program("Rectsec"), dir.path());
        ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
        ASSERT_TRUE(term.waitForRawMode());
    }

    // The screen shows the run error line in `row`, and the program ended with exit code 4.
    void expectRunError(int row, int number) {
        ASSERT_TRUE(term.waitForText(row, "RunError #" + std::to_string(number) + " at "))
            << term.screenDump();
        const std::regex line(".*RunError #" + std::to_string(number) + " at [0-9A-F]{8}");
        EXPECT_TRUE(std::regex_match(term.row(row), line)) << term.row(row);
        EXPECT_EQ(term.waitForExit(), 4) << term.screenDump();
        EXPECT_TRUE(terminalRestored(term));
    }

    static inline fs::path scripts_;
    TempDirectory dir;
    TerminalSession term;
};

// Rectsec's worked example typed the same way into both builds; the
// mistyped Gamma is asked again.
std::string savedReport(TerminalSession& term, const std::string& binary, const std::string& dir) {
    term.start(binary, dir);
    EXPECT_TRUE(waitsBehind(term, 8, heightPrompt));
    EXPECT_TRUE(term.waitForRawMode());  // before, the pty itself would echo the keys
    term.type("20\r");
    EXPECT_TRUE(waitsBehind(term, 9, widthPrompt));
    term.type("10\r");
    EXPECT_TRUE(waitsBehind(term, 10, gammaPrompt));
    term.type("2x\r");
    EXPECT_TRUE(waitsBehind(term, 11, retryMessage));
    term.type("6,0\r");
    EXPECT_TRUE(waitsBehind(term, 19, "   iy =   5.780 cm")) << term.screenDump();
    EXPECT_EQ(term.row(12), "   A  = 200.000 cm²");
    term.type("\r");
    EXPECT_TRUE(waitsBehind(term, 22, saveMenu));
    term.type("1\r");
    EXPECT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. TEIL1) :"));
    term.type("Prüfung\r");
    EXPECT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("2\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
    return TempDirectory::contents(dir + "/Prüfung.dat");
}

TEST_F(WindowsSession, TheWorkedExamplesReportHasTheLinuxBuildsBytes) {
    const std::string windowsReport = savedReport(term, program("Rectsec"), dir.path());
    TempDirectory linuxDir;
    TerminalSession linuxTerm;
    const std::string linuxReport = savedReport(linuxTerm, programPath("Rectsec"), linuxDir.path());
    ASSERT_NE(linuxReport, "");
    EXPECT_EQ(windowsReport, linuxReport);
}

TEST_F(WindowsSession, CtrlCAtAPromptIsRunError306) {
    ASSERT_NO_FATAL_FAILURE(startRectsec());
    term.type("20\r");
    ASSERT_TRUE(waitsBehind(term, 9, widthPrompt));
    term.type("\x03");
    expectRunError(9, 306);
}

TEST_F(WindowsSession, AValueBeyondTheStoredRangeIsRunError205) {
    ASSERT_NO_FATAL_FAILURE(startRectsec());
    term.type("1e400\r");
    expectRunError(9, 205);
}

// A zero side makes the area zero, and the shear stress divides by it.
TEST_F(WindowsSession, ADivisionByZeroIsRunError200) {
    term.start(program("Canti1"), dir.path());
    ASSERT_TRUE(waitsBehind(term, 7, "   Länge        [m] l= "));
    ASSERT_TRUE(term.waitForRawMode());
    term.type("2\r2\r0\r10\r");
    expectRunError(11, 200);
}

// The holder is a Windows process: only those take part in Windows' share
// modes, which Wine keeps in its server.
TEST_F(WindowsSession, AReportAnotherWriterHoldsIsASharingViolation) {
    TerminalSession holder;
    holder.start(launcher(windowsBuild / "tests/windows/HoldFile.exe", "busy.dat"), dir.path());
    ASSERT_TRUE(holder.waitForText(1, "holding")) << holder.screenDump();

    ASSERT_NO_FATAL_FAILURE(startRectsec());
    term.type("20\r10\r6\r");
    ASSERT_TRUE(waitsBehind(term, 19, "   iy =   5.780 cm"));
    term.type("\r1\r");
    ASSERT_TRUE(waitsBehind(term, 9, "   Dateiname (z.B. TEIL1) :"));
    term.type("busy\r");
    ASSERT_TRUE(term.waitForText(10, "I/O error: status = 32  API code = 32")) << term.screenDump();
    expectRunError(11, 32);

    holder.type("\r");
    EXPECT_EQ(holder.waitForExit(), 0);
    EXPECT_EQ(TempDirectory::contents(dir.path() + "/busy.dat"), "");
}

TEST_F(WindowsSession, TheMenuStartsAProgramAndComesBack) {
    term.start(program("Holzbau"), dir.path());
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt));
    ASSERT_TRUE(term.waitForRawMode());
    EXPECT_EQ(term.row(4), "   Stützen");
    term.type("13\r");
    ASSERT_TRUE(waitsBehind(term, 8, heightPrompt));
    term.type("20\r10\r6\r");
    ASSERT_TRUE(waitsBehind(term, 19, "   iy =   5.780 cm"));
    term.type("\r2\r");
    ASSERT_TRUE(waitsBehind(term, 24, repeatMenu));
    term.type("2\r");
    ASSERT_TRUE(waitsBehind(term, 24, choicePrompt)) << "the menu did not come back";
    EXPECT_EQ(term.row(4), "   Stützen");
    EXPECT_EQ(term.row(21), "    13  Statische Werte von Rechteckquerschnitten");
    term.type("0\r");
    EXPECT_EQ(term.waitForExit(), 0) << term.screenDump();
    EXPECT_TRUE(terminalRestored(term));
}

// Standard error is in text mode, as Windows programs write it.
std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// A good case, two that divide by zero (the second one must trap as well),
// a line that is no case and a good case again: each case computed, the
// faulting ones with run error 200, in every format, from a file or from
// standard input; the bytes are the Linux build's.
TEST_F(WindowsSession, ScriptedRunsGiveTheLinuxBuildsBytes) {
    const std::string cases = "3;20;10;50\n3;0;10;50\n3;20;0;50\nx;20;10;50\n4.5;22;14;35\n";
    const std::string file = dir.path() + "/cases.txt";
    std::ofstream(file) << cases;
    struct Call {
        std::vector<std::string> arguments;
        std::string input;
    };
    const Call calls[] = {
        {{"--batch", "--cp850", file}, ""},
        {{"--batch", "--cp850"}, cases},
        {{"--batch"}, cases},
        {{"--batch", "--format=json", "-"}, cases},
        {{"--batch", "--format=csv", file}, ""},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.arguments[call.arguments.size() - 1]);
        const BatchRun windows = runWindows("Colum2", call.arguments, call.input);
        const BatchRun linux = runProgram("Colum2", call.arguments, call.input);
        EXPECT_EQ(windows.out, linux.out);
        EXPECT_EQ(withoutCarriageReturns(windows.err), linux.err);
        EXPECT_EQ(windows.exitCode, 2);
        EXPECT_EQ(linux.exitCode, 2);
    }
    EXPECT_NE(runProgram("Colum2", {"--batch", "--cp850"}, cases).out.find("RunError #200"),
              std::string::npos);
}

// The calculation sheet, labelled, of a good case, a rejected one and a run
// error, and a design sheet: with SOURCE_DATE_EPOCH set, the Linux build's
// bytes.
TEST_F(WindowsSession, SheetsGiveTheLinuxBuildsBytes) {
    setenv("SOURCE_DATE_EPOCH", "1797379200", 1);
    const std::string cases = "pos;H;h;b;F\nPos. 1 Stütze;3;20;10;50\nPos. 2;3;2;2;50\nPos. 3;3;20;0;50\n";
    const std::vector<std::string> sheet{"--batch", "--format=rechenblatt", "--projekt", "Haus <&> 1"};
    const BatchRun windows = runWindows("Colum2", sheet, cases);
    const BatchRun linux = runProgram("Colum2", sheet, cases);
    EXPECT_EQ(windows.out, linux.out);
    EXPECT_NE(linux.out.find("16.12.2026"), std::string::npos);
    EXPECT_EQ(windows.exitCode, linux.exitCode);
    const std::vector<std::string> design{"--bemessen", "--format=rechenblatt", "--bearbeiter=I. K."};
    EXPECT_EQ(runWindows("Joist1", design, "80;2;2;4\n").out, runProgram("Joist1", design, "80;2;2;4\n").out);
    unsetenv("SOURCE_DATE_EPOCH");
}

// The help and the version in text mode, with Windows' line ends; an
// unknown option writes nothing on standard output.
TEST_F(WindowsSession, TheCommandLineAnswersAsOnLinux) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"}, {"--version"}}) {
        const BatchRun windows = runWindows("Colum2", arguments);
        const std::string linux = runProgram("Colum2", arguments).out;
        EXPECT_EQ(windows.out, std::regex_replace(linux, std::regex("\n"), "\r\n")) << arguments[0];
        EXPECT_EQ(windows.exitCode, 0);
    }
    const BatchRun unknown = runWindows("Colum2", {"--bach"});
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(withoutCarriageReturns(unknown.err), runProgram("Colum2", {"--bach"}).err);
    EXPECT_EQ(unknown.exitCode, 2);
}

}  // namespace

// Scripted runs of the real programs: a program started with its arguments
// and the text on its standard input, and what it wrote and how it ended;
// beside it the report the same case gives in the dialog, for comparison.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct BatchRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Runs PROGRAMS_DIR/<program> with the arguments; `input` is its standard
// input, standard output and error are read to their end.
BatchRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& input = "");
// The same for the executable at `path`.
BatchRun runCommand(const std::string& path, const std::vector<std::string>& arguments,
                    const std::string& input = "");

// The report the routine saves in the dialog when it is typed `typed`
// (everything up to the results) and then saved under "CASE": the keys
// that follow the results are the cycle's own.
std::string dialogReport(void (*routine)(), const std::string& typed, bool waitsAfterResults = true);

// Starts PROGRAMS_DIR/<program>, writes `input` and keeps its standard
// input open: what it wrote on standard output until that holds `lines`
// lines, or after `seconds`. Then its input is closed and it is waited for.
std::string outputWhileInputOpen(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& input, int lines, int seconds);

// Starts PROGRAMS_DIR/<program> on an endless input, `line` over and over;
// once its standard output holds `bytes` bytes, sends it `signal` and reads
// what it writes until it ends (the exit code: 128 + the signal that ended
// it).
BatchRun signalledWhileWriting(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& line, std::size_t bytes, int signal);

// A scripted run: every case of a file (or standard input) computed through
// the program's own routine, one case per line, written in a format a
// script or a spreadsheet reads. Nothing is drawn, no key awaited, no file
// written. Read, computed and written line by line: memory stays the same
// whatever the number of cases, and a pipe gets each case as it is done.
// The reading of the lines is shared with the design mode, which takes the
// same lines without the section.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_writers.h"
#include "program_card.h"
#include "run_output.h"
#include "sheet_writer.h"

// Where the case lines come from: a file ("-": standard input), or one
// line given on the command line.
struct CaseSource {
    std::string file = "-";
    std::optional<std::string> line;
};

struct BatchOptions {
    CaseSource source;
    BatchFormat format = BatchFormat::report;
    bool cp850 = false;
    SheetHeading sheet;  // for BatchFormat::sheet
};

// Exit codes, the highest applicable winning in the order 2, 4, 1, 0.
enum RunExit { allMet = 0, notMet = 1, notACase = 2, runError = 4 };

int runBatch(const ProgramCard& card, const BatchOptions& options);

// What became of one case line: its exit code, or why it is no case (a
// value the dialog would not take), told on standard error with its line.
struct CaseHandling {
    int exitCode = allMet;
    std::string fault;
    std::string note;  // told on standard error with its line; the exit code stays
};

// Why a case is no case when the dialog refuses the value at `refused`.
std::string refusal(const std::vector<InputField>& inputs, const std::vector<std::string>& values,
                    std::size_t refused);

// Called with each case line's values, read and checked, in the order of
// `inputs`, and its label when the header has a pos column; writes what it
// computed into the run's output as whole records.
using CaseHandler = std::function<CaseHandling(std::int64_t line, const std::vector<std::string>& values,
                                               std::optional<std::string_view> pos)>;

// The case lines of `source` for these inputs (a header line of their
// symbols puts them in any order), each handed to `handle`; the exit code
// of the run. `output` is the caller's, with the writers `handle` writes
// through; it is sent before each wait for input and at the end. The
// program's name starts each line on standard error.
int runCaseLines(std::string_view name, const std::vector<InputField>& inputs, const CaseSource& source,
                 RunOutput& output, const CaseHandler& handle);

// After the lines and the writer's finish: what is left sent; the run's
// exit code, raised when the output could not take it.
int sentAtEnd(std::string_view name, RunOutput& output, int exitCode);

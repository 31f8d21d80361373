// A scripted run: every case of a file (or standard input) computed through
// the program's own routine, one case per line, written in a format a
// script or a spreadsheet reads. Nothing is drawn, no key awaited, no file
// written. Read, computed and written line by line: memory stays the same
// whatever the number of cases, and a pipe gets each case as it is done.
#pragma once

#include <string>

#include "case_writers.h"
#include "program_card.h"

struct BatchOptions {
    std::string file = "-";  // "-": standard input
    BatchFormat format = BatchFormat::report;
    bool cp850 = false;
};

// Exit codes, the highest applicable winning in the order 2, 4, 1, 0.
enum BatchExit { allMet = 0, notMet = 1, notACase = 2, runErrorMet = 4 };

int runBatch(const ProgramCard& card, void (*routine)(), const BatchOptions& options);

/*
 * Turns a parsed command line into one action and its exit code; a fault is refused before the
 * mode is looked at, since a call with a fault carries no meaningful mode.
 */
#include "command_line.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "batch.h"
#include "checked_output.h"
#include "design.h"
#include "options.h"
#include "platform.h"
#include "usage.h"

#ifndef NADELHOLZ_VERSION
#error "the build gives the suite's version"
#endif

namespace {

// Output that cannot be written ends in 2, the same code as a refused command line.
int printed(const ProgramCard& card, const std::string& text) {
    return printChecked(card.name, text) ? allMet : notACase;
}

int refuse(const ProgramCard& card, const std::string& what) {
    const std::string name(card.name);
    std::fprintf(stderr, "%s: %s\nHilfe: %s --help\n", name.c_str(), what.c_str(), name.c_str());
    return notACase;
}

}  // namespace

int runCommandLine(const ProgramCard& card, int argc, char** argv) {
    // The program's own name is left out; the views point into argv, which outlives the call.
    const CommandLineCall call = parseCommandLine(card, std::vector<std::string_view>(argv + 1, argv + argc));
    if (!call.fault.empty()) return refuse(card, call.fault);
    switch (call.mode) {
    case CallMode::dialog:
        return runOnTerminal(card.routine);
    case CallMode::help:
        return printed(card, usage(card));
    case CallMode::version:
        return printed(card, std::string(card.name) + " (nadelholz) " NADELHOLZ_VERSION "\n");
    case CallMode::batch:
        return runBatch(card, call.batch);
    case CallMode::design:
        return runDesign(card, call.design);
    }
    // Reached only by a mode that none of the cases names.
    return notACase;
}

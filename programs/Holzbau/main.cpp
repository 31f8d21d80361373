#include "command_line.h"
#include "holzbau.h"
#include "platform.h"

// The menu's routine starts the programs beside this binary; the fuzzers
// run it with a starter of their own.
int main(int argc, char** argv) {
    ProgramCard card = holzbauCard;
    card.routine = [] { holzbau(runProgramBeside); };
    return runCommandLine(card, argc, argv);
}

// The command line every program takes: nothing (the dialog), --help,
// --version, and for the fourteen programs --batch with its options.
#pragma once

#include "program_card.h"

// Exit code 2 and one German line on standard error for an unknown option
// or a stray argument, before anything is drawn.
int runCommandLine(const ProgramCard& card, int argc, char** argv);

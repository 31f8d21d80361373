// The command line every program takes: nothing (the dialog), --help,
// --version, and by the program's modes --batch, --bemessen or --katalog
// with their options; read by parseCommandLine (options.h), run here.
#pragma once

#include "program_card.h"

// Exit code 2 and one German line on standard error for a command line
// that is no call, before anything is drawn; 2 as well when what --help,
// --version or --katalog print cannot be written.
int runCommandLine(const ProgramCard& card, int argc, char** argv);

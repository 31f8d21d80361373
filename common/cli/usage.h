// What --help shows: the ways to call the program, its inputs, the options
// of its modes and their exit codes, in lines of at most 79 characters.
#pragma once

#include <string>

#include "program_card.h"

std::string usage(const ProgramCard& card);

#pragma once

#include <string_view>

#include "program_card.h"

// Starts the program of that name in the same terminal and returns its exit
// code once it has ended, or -1 when it could not be started.
using ProgramStarter = int (*)(std::string_view name);

// The start menu of the suite: the fourteen programs in their groups, one
// started by its number, until an answer that is no program's number.
void holzbau(ProgramStarter start);
// The menu has no inputs of its own, so no scripted run.
extern const ProgramCard holzbauCard;

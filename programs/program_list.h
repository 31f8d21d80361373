// Every program's card, in the order of the add_program lines of
// programs/CMakeLists.txt (the menu last), for the tests and fuzzers that
// go through all programs. The table is written by the build
// (cmake/program_list.cmake), so a program added there is in it.
#pragma once

#include <span>
#include <string_view>

#include "program_card.h"

std::span<const ProgramCard* const> programCards();

// The card of the program of that name; throws std::invalid_argument for
// a name that is no program's. The menu's card carries no routine: its main
// binds the one that starts the programs beside it.
const ProgramCard& programCard(std::string_view name);

/*
 * Walks the table in its order and returns the first exactly matching card itself, not a copy.
 */
#include "program_list.h"

#include <stdexcept>
#include <string>

const ProgramCard& programCard(std::string_view name) {
    for (const ProgramCard* card : programCards())
        if (card->name == name) return *card;
    throw std::invalid_argument("no program named " + std::string(name));
}

#pragma once

#include "program_card.h"

// Double step joint: allowable strut force, the two notch depths and the two
// fore-wood lengths.
void notch3();
extern const ProgramCard notch3Card;

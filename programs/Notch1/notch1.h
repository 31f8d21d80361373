#pragma once

#include "program_card.h"

// Front step joint: allowable strut force, notch depth and fore-wood length.
void notch1();
extern const ProgramCard notch1Card;

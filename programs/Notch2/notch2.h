#pragma once

#include "program_card.h"

// Heel step joint: allowable strut force, notch depth and fore-wood length.
void notch2();
extern const ProgramCard notch2Card;

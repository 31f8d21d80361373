#pragma once

#include "program_card.h"

// Buckling check of a pinned softwood column under a central force.
void colum2();
extern const ProgramCard colum2Card;

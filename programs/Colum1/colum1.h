#pragma once

#include "program_card.h"

// Buckling check of a softwood column fixed at its base under a central force.
void colum1();
extern const ProgramCard colum1Card;

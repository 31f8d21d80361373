#pragma once

#include "program_card.h"

// Buckling check of a softwood cantilever column under an eccentric
// vertical load and lateral loads.
void colum4();
extern const ProgramCard colum4Card;

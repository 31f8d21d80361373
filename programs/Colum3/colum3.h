#pragma once

#include "program_card.h"

// Buckling check of a pinned softwood column under a vertical load and a
// lateral line load, about both axes.
void colum3();
extern const ProgramCard colum3Card;

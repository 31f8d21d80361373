#pragma once

#include "program_card.h"

// Single-span rafter of a pitched roof under dead load, snow and wind.
void rafter1();
extern const ProgramCard rafter1Card;

#pragma once

#include "program_card.h"

// Cantilever arm under a uniform load, its own weight included.
void canti1();
extern const ProgramCard canti1Card;

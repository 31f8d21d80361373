#pragma once

#include "program_card.h"

// Floor joist on two supports under a uniform load, its own weight included.
void joist1();
extern const ProgramCard joist1Card;

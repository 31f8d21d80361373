#pragma once

#include "program_card.h"

// Allowable uniform load of a beam of three equal timbers joined by bolts or
// connectors.
void compo1();
extern const ProgramCard compo1Card;

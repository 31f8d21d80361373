#pragma once

#include "program_card.h"

// Section values of a solid round timber section.
void roundsec();
extern const ProgramCard roundsecCard;

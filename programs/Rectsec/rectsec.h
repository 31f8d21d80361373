#pragma once

#include "program_card.h"

// Section values of a solid rectangular timber section.
void rectsec();
extern const ProgramCard rectsecCard;

#pragma once

#include "program_card.h"

// Floor joist on two supports under one point load, without its own weight.
void joist2();
extern const ProgramCard joist2Card;

// The drawings of the sections: the rectangle b × h (Rectsec) and the
// circle of diameter d (Roundsec), each with its axes y and z. Each is a
// card's drawSystem.
#pragma once

#include <string>

#include "case_outcome.h"

std::string drawSolidRectangle(const CaseOutcome& outcome);
std::string drawSolidCircle(const CaseOutcome& outcome);

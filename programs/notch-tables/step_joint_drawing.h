// The drawings of the step joints: the strut meeting its connecting member
// at the angle α through a front step (Notch1), a heel step (Notch2) or
// both (Notch3). Each is a card's drawSystem.
#pragma once

#include <string>

#include "case_outcome.h"

std::string drawFrontStep(const CaseOutcome& outcome);
std::string drawHeelStep(const CaseOutcome& outcome);
std::string drawDoubleStep(const CaseOutcome& outcome);

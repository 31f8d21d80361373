// The drawings of the beams: a joist under a uniform load (Joist1) or a
// point load (Joist2), the cantilever arm (Canti1), the rafter at its pitch
// (Rafter1) and the beam of three timbers (Compo1). Each is a card's
// drawSystem.
#pragma once

#include <string>

#include "case_outcome.h"

std::string drawUniformlyLoadedJoist(const CaseOutcome& outcome);
std::string drawPointLoadedJoist(const CaseOutcome& outcome);
std::string drawCantilever(const CaseOutcome& outcome);
std::string drawRafter(const CaseOutcome& outcome);
std::string drawCompositeBeam(const CaseOutcome& outcome);

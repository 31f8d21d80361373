// The drawings of the columns: fixed at the base and free at the head
// (Colum1), pinned at both ends (Colum2), pinned under a lateral load
// (Colum3), fixed with an eccentric load and lateral loads (Colum4). Each is
// a card's drawSystem.
#pragma once

#include <string>

#include "case_outcome.h"

std::string drawFixedColumn(const CaseOutcome& outcome);
std::string drawPinnedColumn(const CaseOutcome& outcome);
std::string drawLaterallyLoadedColumn(const CaseOutcome& outcome);
std::string drawCantileverColumn(const CaseOutcome& outcome);

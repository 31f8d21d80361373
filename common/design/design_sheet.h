// The design mode's calculation sheet (--bemessen --format=rechenblatt):
// per line the design question, then the chosen section's full case sheet
// and every lighter section tried with the check that fails it; or, when
// no section passes, the line's inputs and the reason.
#pragma once

#include <memory>
#include <string>

#include "design.h"
#include "design_writers.h"

std::unique_ptr<DesignWriter> makeDesignSheetWriter(const ProgramCard& card, const CaseLayout& layout,
                                                    const DesignOptions& options, std::string& out);

// The design mode's calculation sheet (--bemessen --format=rechenblatt):
// per line the design question, then the chosen section's full case sheet
// and every lighter section tried with the check that fails it; or, when
// no section passes, the line's inputs and the reason.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "design_writers.h"
#include "section_search.h"
#include "sheet_writer.h"

// What the sheet tells of the question beside each line's values.
struct DesignQuestion {
    SheetHeading heading;
    DesignLimits limits;
    std::optional<std::string> sectionFile;  // none: the built-in list
};

std::unique_ptr<DesignWriter> makeDesignSheetWriter(const ProgramCard& card, const CaseLayout& layout,
                                                    const DesignQuestion& question, std::string& out);

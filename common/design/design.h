// The design mode's run: over the lines, each line's section chosen from
// the list and written as the format says; or, for `--katalog`, the list
// printed.
#pragma once

#include <optional>
#include <string>

#include "batch.h"
#include "design_writers.h"
#include "program_card.h"
#include "section_search.h"

struct DesignOptions {
    CaseSource source;
    DesignFormat format = DesignFormat::text;
    bool cp850 = false;
    DesignLimits limits;
    std::optional<std::string> sectionFile;  // the user's list in place of the built-in one
    bool printList = false;                  // --katalog
    SheetHeading sheet;                      // for DesignFormat::sheet
};

// Exit code 0 when every line got a section, 1 when one got none, 2 for a
// list or a line that is wrong, as a scripted run tells them.
int runDesign(const ProgramCard& card, const DesignOptions& options);

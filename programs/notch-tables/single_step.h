// The single step joint of Notch1 (front step) and Notch2 (heel step): one
// notch cut to the notch depth. The two programs differ only in their titles,
// the two tables they read and the name the report gives the fore-wood length.
#pragma once

#include <span>
#include <string_view>

#include "angle_tables.h"
#include "program_card.h"

struct SingleStep {
    std::string_view title;      // of the input screen and the report
    std::string_view saveTitle;  // of the save dialog, worded apart from the title
    AngleTable forceTable;
    AngleTable lengthTable;
    // The formulas of TF and TL, which name the two tables.
    std::string_view forceFormula;
    std::string_view lengthFormula;
    std::string_view reportLengthLabel;
    std::span<const InputField> inputs;  // the card's  // names lv "lv1" or "lv2" where the screen says "lv"
};

void runSingleStep(const SingleStep& step);

// The verdict of a computed case.
#include "case_outcome.h"

bool CaseResults::met() const {
    for (const CheckOutcome& check : checks)
        if (!check.met) return false;
    return hints.empty();
}

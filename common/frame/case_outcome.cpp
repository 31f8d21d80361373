// The verdict of a computed case.
#include "case_outcome.h"

// A case without checks is decided by its hints alone, and one hint outweighs checks that are all
// met.
bool CaseResults::met() const {
    for (const CheckOutcome& check : checks)
        if (!check.met) return false;
    return hints.empty();
}

std::optional<double> CaseResults::valueOf(std::string_view symbol) const {
    for (const auto& [name, value] : values)
        if (name == symbol) return value;
    return std::nullopt;
}

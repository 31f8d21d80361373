// The search of the design mode: for one line of inputs without the
// section, every section of a list in each orientation the member allows,
// computed by the program's own routine exactly as a scripted case, judged
// by its checks, lightest first. It only chooses among computed cases and
// says why none passes; it computes nothing itself but the areas it orders
// by, and a demand the card names is judged within each case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "case_outcome.h"
#include "program_card.h"
#include "section_catalogue.h"

// What a design asks of the section beyond the checks.
struct DesignLimits {
    double etaMax = 1;                       // every η at most this
    std::optional<double> width{};           // only sections of this b
    std::optional<double> greatestHeight{};  // no section higher
    std::optional<double> leastWidth{};      // no section narrower
    std::optional<double> height{};          // only sections of this h
    int top = 3;                             // further passing sections told
};

// A section in one orientation, computed.
struct Trial {
    std::string bText, hText;  // b and h as typed into the dialog
    double b, h, area;
    bool preferred;
    CaseOutcome outcome;
    std::optional<std::size_t> governing;  // the check with the largest η
    double largestEta;                     // infinite for a check not met without a ratio

    // The η of the governing check, or none.
    std::optional<double> governingEta() const;
    // Computed, and within the range its checks hold for.
    bool sound() const;
    // Sound, and every check met: only a reserve can still turn it down.
    bool meetsEveryCheck() const;
    // "b/h" with decimal commas.
    std::string name() const;
};

struct Design {
    std::vector<Trial> passing;      // the chosen section first, then up to `top` more
    std::optional<Trial> closest;    // when none passes and one comes close, see `reason`
    std::vector<Trial> lighter;      // with `keepLighter`: each section no heavier than the chosen that fails
    bool onlyReserveMissed = false;  // the closest meets every check, not with η ≤ the reserve
    std::vector<double> entered;     // the line's values as the dialog stored them
    // The line is no design: a value the dialog would not take, or an
    // input every section refuses; a German sentence.
    std::string refusal;
    // None passes: why, one German sentence. A choice: what decided it
    // when the governing check did not (a lighter section's limit), or empty.
    std::string reason;
};

// The inputs of a design line: the card's without h and b, in dialog order,
// then the demand the card names.
std::vector<InputField> designInputs(const ProgramCard& card);

// Why the limits leave no section of the list to try (a German line), or empty.
std::string noSectionWithin(const ProgramCard& card, const std::vector<Section>& sections,
                            const DesignLimits& limits);

// The chosen section is computed once more with its report when
// `withReport`; the lighter sections that failed are kept when
// `keepLighter`, for a sheet that shows why each fails.
Design designSection(const ProgramCard& card, const std::vector<std::string>& lineValues,
                     const std::vector<Section>& sections, const DesignLimits& limits, bool withReport,
                     bool keepLighter = false);

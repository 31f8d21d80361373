// The record of one case of a scripted run, bound to the console beside its
// device while the case runs (the dialog binds none). The layers the routine
// passes through hand it plain data as they meet it: the entry operations
// each value stored or refused, the cycle its layout and what its pass
// computed, a rejection its text, a run error its number. None of them needs
// to know who runs the case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "case_outcome.h"
#include "checks.h"
#include "program_card.h"

class CaseRecorder {
public:
    // Thrown by `refused`: the case stops before it computes.
    struct Refused {};

    // The report is written only when `withReport`; `values` is how many
    // the case brings, so their list is sized once.
    CaseRecorder(bool withReport, std::size_t values);

    bool wantsReport() const { return withReport_; }
    const CaseOutcome& outcome() const { return outcome_; }
    CaseOutcome takeOutcome() { return std::move(outcome_); }

    // A value as the dialog stored it.
    void entered(const Real48& value);
    // A value the dialog would ask for again.
    [[noreturn]] void refused();
    // Where the program shows why it rejects the input: the text, in code page 850.
    void rejected(std::string_view message) { outcome_.rejection = message; }
    // Where the rejection is a limit the section decides.
    void exceeded(const ExceededLimit& limit) { outcome_.exceeded = limit; }
    // Where a run error ends the program.
    void failed(std::int32_t runError) { outcome_.runError = runError; }
    // The program's title, inputs, result symbols, check and estimate names, as its cycle starts.
    void laidOut(const std::vector<std::string_view>& title, std::span<const InputField> inputs,
                 const std::vector<NamedResult>& results, const std::vector<Check>& checks,
                 const std::vector<Check>& estimates);
    // What the pass computed.
    void computed(CaseResults results) { outcome_.results = std::move(results); }
    // What the pass computed, for a caller that judges more within the case.
    std::optional<CaseResults>& results() { return outcome_.results; }

private:
    bool withReport_;
    CaseOutcome outcome_;
};

// The stored results, the checks and estimates as they stand, and the hints
// of every range the case lies outside; the report is left empty.
CaseResults resultsOf(const std::vector<NamedResult>& results, const std::vector<Check>& checks,
                      const std::vector<Check>& estimates, const std::vector<ValidityCondition>& validity);

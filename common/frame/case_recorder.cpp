// The record of one scripted case: the plain data each layer hands it.
#include "case_recorder.h"

namespace {

double stored(const Real48& value) { return static_cast<double>(static_cast<long double>(value)); }

// The numbers are copied out of the stored results the checks point to, so a later change to those
// leaves the outcomes as they were. The name stays a view, so its text must outlive the outcome.
std::vector<CheckOutcome> outcomesOf(const std::vector<Check>& checks) {
    std::vector<CheckOutcome> outcomes;
    outcomes.reserve(checks.size());
    for (const Check& check : checks)
        outcomes.push_back({check.name, stored(*check.value), static_cast<double>(check.limit.value()),
                            check.met(), check.utilisation(), check.rule});
    return outcomes;
}

}  // namespace

CaseRecorder::CaseRecorder(bool withReport, std::size_t values) : withReport_(withReport) {
    outcome_.entered.reserve(values);
}

void CaseRecorder::entered(const Real48& value) { outcome_.entered.push_back(stored(value)); }

// The flag is set before the throw, so whoever catches Refused finds it in the outcome, beside the
// values entered up to then.
void CaseRecorder::refused() {
    outcome_.refused = true;
    throw Refused{};
}

// Each list is sized once: a case is computed in a few microseconds, and
// growing them step by step would take a good part of that.
void CaseRecorder::laidOut(const std::vector<std::string_view>& title, std::span<const InputField> inputs,
                           const std::vector<NamedResult>& results, const std::vector<Check>& checks,
                           const std::vector<Check>& estimates) {
    // To be called once per recorder: title and inputs are replaced, but the other lists are
    // appended to and would repeat their entries.
    CaseLayout& layout = outcome_.layout;
    layout.title = title;
    layout.inputs = inputs;
    layout.results.reserve(results.size());
    layout.resultTexts.reserve(results.size());
    layout.checks.reserve(checks.size());
    layout.estimates.reserve(estimates.size());
    // Both lists grow in the same step, which keeps a symbol and its text at the same index.
    for (const NamedResult& result : results) {
        layout.results.push_back(result.symbol);
        layout.resultTexts.push_back({result.shown, result.unit, result.formula});
    }
    for (const Check& check : checks) layout.checks.push_back(check.name);
    for (const Check& estimate : estimates) layout.estimates.push_back(estimate.name);
}

CaseResults resultsOf(const std::vector<NamedResult>& results, const std::vector<Check>& checks,
                      const std::vector<Check>& estimates, const std::vector<ValidityCondition>& validity) {
    CaseResults outcome;
    outcome.values.reserve(results.size());
    for (const NamedResult& result : results)
        outcome.values.emplace_back(result.symbol, stored(*result.value));
    outcome.checks = outcomesOf(checks);
    outcome.estimates = outcomesOf(estimates);
    // Only a condition that does not hold leaves its hint, so an empty list means the case lies
    // within every range.
    for (const ValidityCondition& condition : validity)
        if (!condition.holds()) outcome.hints.push_back(condition.hint);
    return outcome;
}

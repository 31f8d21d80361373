#include "scripted_case.h"

#include "cycle.h"
#include "platform.h"

namespace {

// How the routine is left when its case ends other than by returning (as
// it does after its pass, computed or rejected): it waits for a key no one
// types (a pass that wants more values than the case has), or it ends
// through `endProgram` (a run error, or the end after a rejected angle).
struct NoMoreKeys {};
struct ProgramEnded {};
// A value the dialog would not take: the case stops before it computes.
struct ValueRefused {};

double stored(const Real48& value) { return static_cast<double>(static_cast<long double>(value)); }

std::vector<CheckOutcome> outcomesOf(const std::vector<Check>& checks) {
    std::vector<CheckOutcome> outcomes;
    outcomes.reserve(checks.size());
    for (const Check& check : checks)
        outcomes.push_back({check.name, stored(*check.value), static_cast<double>(check.limit.value()),
                            check.met(), check.utilisation()});
    return outcomes;
}

}  // namespace

bool CaseResults::met() const {
    for (const CheckOutcome& check : checks)
        if (!check.met) return false;
    return hints.empty();
}

ScriptedCase::ScriptedCase(const std::vector<std::string>& values, bool withReport)
    : withReport_(withReport) {
    for (const std::string& value : values) (typed_ += value) += '\r';
    outcome_.entered.reserve(values.size());
}

CaseOutcome ScriptedCase::run(void (*routine)()) {
    bindConsole(*this, 80, 25);
    try {
        routine();
    } catch (const NoMoreKeys&) {
    } catch (const ProgramEnded&) {
    } catch (const ValueRefused&) {
        outcome_.refused = true;
    }
    // A fault left its handler by the exception, not by returning to the
    // faulting code: the traps are set anew for the next case.
    if (outcome_.runError != 0) rearmFaultTraps();
    return std::move(outcome_);
}

Key ScriptedCase::waitForKey(const Screen&) {
    if (next_ == typed_.size()) throw NoMoreKeys{};
    return Key{static_cast<unsigned char>(typed_[next_++]), 0};
}

void ScriptedCase::end(const Screen&, int) { throw ProgramEnded{}; }

void ScriptedCase::entered(const Real48& value) { outcome_.entered.push_back(stored(value)); }

void ScriptedCase::refused() { throw ValueRefused{}; }

// Each list is sized once: a case is computed in a few microseconds, and
// growing them step by step would take a good part of that.
void ScriptedCase::compute(const CalcCycle& cycle) {
    outcome_.layout.results.reserve(cycle.results.size());
    outcome_.layout.checks.reserve(cycle.checks.size());
    outcome_.layout.estimates.reserve(cycle.estimates.size());
    for (const NamedResult& result : cycle.results) outcome_.layout.results.push_back(result.symbol);
    for (const Check& check : cycle.checks) outcome_.layout.checks.push_back(check.name);
    for (const Check& estimate : cycle.estimates) outcome_.layout.estimates.push_back(estimate.name);
    if (!cycle.pass()) return;
    CaseResults results;
    results.values.reserve(cycle.results.size());
    for (const NamedResult& result : cycle.results)
        results.values.emplace_back(result.symbol, stored(*result.value));
    results.checks = outcomesOf(cycle.checks);
    results.estimates = outcomesOf(cycle.estimates);
    for (const ValidityCondition& condition : cycle.validity)
        if (!condition.holds()) results.hints.push_back(condition.hint);
    if (withReport_) {
        ReportFile report = ReportFile::inMemory(results.report);
        writeReport(cycle, report);
    }
    outcome_.results = std::move(results);
}

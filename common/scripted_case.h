// One case of a scripted run: the console device the program's routine
// runs on while it computes that case. It types the case's values as the
// user would, shows nothing, and records how the case ended: with its
// results (and the report the save dialog would write), rejected by the
// program, or with a run error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "console.h"

struct CalcCycle;

// A check as it stood when the pass had computed it.
struct CheckOutcome {
    std::string_view name;
    double value;
    double limit;
    bool met;
    std::optional<double> utilisation;
};

// The stored values, exactly: a `Real48` converts to double without loss.
struct CaseResults {
    std::vector<std::pair<std::string_view, double>> values;  // by symbol
    std::vector<CheckOutcome> checks;
    std::vector<CheckOutcome> estimates;  // outside the verdict
    std::vector<std::string_view> hints;  // why the case is not certified; empty when it is
    std::string report;                   // code page 850, CR LF, as the save dialog writes it

    // The verdict: every check met, and the case within the range they hold for.
    bool met() const;
};

// The result symbols, check and estimate names of a program, known once its
// cycle starts, whatever becomes of the case.
struct CaseLayout {
    std::vector<std::string_view> results;
    std::vector<std::string_view> checks;
    std::vector<std::string_view> estimates;
};

struct CaseOutcome {
    CaseLayout layout;
    std::vector<double> entered;  // each value as the dialog stored it, in its order
    bool refused = false;         // a value the dialog would ask for again: no case at all
    std::optional<CaseResults> results;
    std::string rejection;  // code page 850, as the screen shows it
    std::int32_t runError = 0;
};

class ScriptedCase final : public ConsoleDevice {
public:
    // The values are typed in the order the dialog asks for them, each
    // followed by Enter.
    // The report is written only when `withReport`.
    ScriptedCase(const std::vector<std::string>& values, bool withReport);

    // Binds the console to this case and runs the routine on it.
    CaseOutcome run(void (*routine)());

    void bell() override {}
    Key waitForKey(const Screen& screen) override;
    [[noreturn]] void end(const Screen& screen, int exitCode) override;
    ScriptedCase* scriptedCase() override { return this; }
    bool showsScreen() const override { return false; }

    // Called by the calculation cycle in place of its dialog: one pass, and
    // what it computed.
    void compute(const CalcCycle& cycle);
    // Called where the program shows why it rejects the input.
    void rejected(std::string_view message) { outcome_.rejection = message; }
    // Called where a run error ends the program.
    void failed(std::int32_t number) { outcome_.runError = number; }
    // Called by the entry operations: a value stored, or refused.
    void entered(const Real48& value);
    [[noreturn]] void refused();

private:
    std::string typed_;
    std::size_t next_ = 0;
    bool withReport_;
    CaseOutcome outcome_;
};

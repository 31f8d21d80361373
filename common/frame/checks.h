// What a program's results mean to a script: each stored result by its
// symbol, each check (a result row that sets a value beside its limit with
// a question mark), each estimate (a row that sets a value beside a rough
// guess), and the range of inputs the checks are sound for. The dialog
// leaves the judgement to the user and uses none of this; a scripted run
// reports it (JSON, CSV, exit code).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "numbers.h"

// A stored result and how a calculation sheet writes it: the symbol it
// prints (σ for sigma, the recorded symbol where there is none better), its
// unit ("–" for none), and its formula as formula_text.h reads it, in the
// recorded symbols of the inputs and of the results before it. The formula
// is text beside the code that computes the value, never evaluated by the
// program; a test holds the two together.
struct NamedResult {
    std::string_view symbol;
    const Real48* value;
    std::string_view shown;
    std::string_view unit;
    std::string_view formula;
};

// A limit is a fixed number (850 N/cm²) or a result of the same pass (erf. A).
class Limit {
public:
    Limit(long double fixed) : fixed_(fixed) {}
    Limit(const Real48& stored) : stored_(&stored) {}
    long double value() const { return stored_ ? static_cast<long double>(*stored_) : fixed_; }

private:
    long double fixed_ = 0;
    const Real48* stored_ = nullptr;
};

// A stress, a shear stress or a deflection acts the same in either
// direction, so a demand is judged by its magnitude; a limit or a provision
// of zero or below has no capacity at all, and no case is met against it.
enum class CheckRule {
    atMost,       // a demand against its capacity: met while |value| ≤ limit, η = |value| / limit
    atLeast,      // a provision against its requirement: met while value ≥ |limit|, η = |limit| / value
    notPositive,  // a net force that must not lift, its sign its direction: met while value ≤ 0, no η
};

struct Check {
    std::string_view name;  // as the row names it, in UTF-8
    const Real48* value;
    Limit limit;
    CheckRule rule;

    bool met() const;
    // The utilisation: 1 at the edge, above 1 not met; none where the rule
    // has no ratio, the capacity is none, or the ratio exceeds a double.
    std::optional<double> utilisation() const;
};

// Where a program's checks hold for part of the inputs only: a case outside
// it is not certified. Its checks are still reported, beside the hint why,
// and the case counts as not met.
struct ValidityCondition {
    std::string_view hint;        // why a case outside is not certified, in UTF-8
    std::function<bool()> holds;  // on the stored values of the pass
};

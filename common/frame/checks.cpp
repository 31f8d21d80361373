#include "checks.h"

#include <cfloat>
#include <cmath>

namespace {

// The demand and the capacity of a check as its rule reads them; a capacity
// of zero or below means the check cannot be met.
struct Judged {
    long double demand;
    long double capacity;
};

std::optional<Judged> judged(long double value, long double limit, CheckRule rule) {
    switch (rule) {
    case CheckRule::atMost:
        if (!(limit > 0)) return std::nullopt;
        return Judged{std::fabs(value), limit};
    case CheckRule::atLeast:
        if (!(value > 0)) return std::nullopt;
        return Judged{std::fabs(limit), value};
    case CheckRule::notPositive:
        break;
    }
    return std::nullopt;
}

}  // namespace

bool Check::met() const {
    const long double v = *value;
    if (rule == CheckRule::notPositive) return v <= 0;
    const std::optional<Judged> j = judged(v, limit.value(), rule);
    return j && j->demand <= j->capacity;
}

// Divided in extended precision, where a quotient of two stored values can
// neither overflow nor trap, and handed on only when it fits a double.
std::optional<double> Check::utilisation() const {
    const std::optional<Judged> j = judged(*value, limit.value(), rule);
    if (!j) return std::nullopt;
    const long double ratio = j->demand / j->capacity;
    if (!(ratio <= DBL_MAX)) return std::nullopt;
    return static_cast<double>(ratio);
}

#include "checks.h"

bool Check::met() const {
    const long double v = *value;
    switch (rule) {
    case CheckRule::atMost:
        return v <= limit.value();
    case CheckRule::atLeast:
        return v >= limit.value();
    case CheckRule::notPositive:
        return v <= 0;
    }
    return false;
}

// Computed in double from the stored values, so no quotient can trap: both
// lie within the stored range, and a zero divisor has no ratio.
std::optional<double> Check::utilisation() const {
    const double v = static_cast<double>(static_cast<long double>(*value));
    const double l = static_cast<double>(limit.value());
    switch (rule) {
    case CheckRule::atMost:
        if (l == 0) return std::nullopt;
        return v / l;
    case CheckRule::atLeast:
        if (v == 0) return std::nullopt;
        return l / v;
    case CheckRule::notPositive:
        return std::nullopt;
    }
    return std::nullopt;
}

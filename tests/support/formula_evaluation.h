// A formula text (common/scripted/formula_text.h) evaluated as its grammar
// reads it, in long double, for the test that holds every program's
// formulas to what its routine stores. The programs never evaluate them.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

struct FormulaValue {
    long double value;
    // A stored value, a number as written, a rounding or a table entry, or
    // a choice among them: held to the stored result bit for bit, where
    // arithmetic is held to it within its rounding.
    bool exact;
};

// What a formula reads: a name's stored value, and a table's entry at a
// whole-number key; none for a name the case does not know or a key the
// table lacks.
struct FormulaReadings {
    std::function<std::optional<long double>(std::string_view name)> valueOf;
    std::function<std::optional<long double>(std::string_view table, long double key)> tableEntry;
};

// The value of `formula`. Throws std::invalid_argument naming what is
// wrong: an unknown name or function, a text outside the grammar, a table
// read at a key it lacks or at one that is not whole.
FormulaValue evaluateFormula(std::string_view formula, const FormulaReadings& readings);

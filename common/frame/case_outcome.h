// How one case of a scripted run came out, as plain data: the values
// entered, the program's layout of results, checks and estimates, and then
// its results, its rejection or its run error. The writers and the design
// search read it; nothing here knows how a case is run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks.h"
#include "program_card.h"

// A check as it stood when the pass had computed it.
struct CheckOutcome {
    std::string_view name;
    double value;
    double limit;
    bool met;
    std::optional<double> utilisation;
    CheckRule rule = CheckRule::atMost;  // how value and limit are set beside each other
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
    // The stored result of that symbol, or none.
    std::optional<double> valueOf(std::string_view symbol) const;
};

// How a calculation sheet writes a result: the symbol it prints, its unit and
// its formula in the recorded symbols (see NamedResult in checks.h).
struct ResultText {
    std::string_view shown;
    std::string_view unit;
    std::string_view formula;
};

// The inputs, result symbols, check and estimate names of a program, known
// once its cycle starts, whatever becomes of the case.
struct CaseLayout {
    // The lines the program's screens head with, in code page 850.
    std::vector<std::string_view> title{};
    // The inputs as the program's card lists them, which outlives every case.
    std::span<const InputField> inputs{};
    std::vector<std::string_view> results;
    std::vector<std::string_view> checks;
    std::vector<std::string_view> estimates;
    std::vector<ResultText> resultTexts{};  // one for each of `results`, in its order
};

// A rejection on the limit of a quantity the section decides (λ ≤ 150),
// unlike a rejected input, which no section changes: the condition and the
// value that broke it.
struct ExceededLimit {
    std::string_view condition;  // in UTF-8
    std::string_view symbol;
    double value;
};

struct CaseOutcome {
    CaseLayout layout;
    std::vector<double> entered;  // each value as the dialog stored it, in its order
    bool refused = false;         // a value the dialog would ask for again: no case at all
    std::optional<CaseResults> results;
    std::string rejection;                  // code page 850, as the screen shows it
    std::optional<ExceededLimit> exceeded;  // what the rejection was about, when a limit
    std::int32_t runError = 0;
};

// A recursive descent over the tokens of formula_text, one function a rule
// of its grammar.
#include "formula_evaluation.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula_text.h"

namespace {

using Kind = FormulaToken::Kind;

// Computes while it reads, once from left to right, with at_ on the next unread token. The rules
// call each other from the loosest binding to the tightest: formula, sum, product, unary, primary.
// So in 2+3*4 sum gets 2, then product hands it 12, and the result is 14.
class Evaluation {
public:
    // The readings are kept by reference and must outlive the evaluation.
    Evaluation(std::string_view formula, const FormulaReadings& readings) : readings_(readings) {
        std::optional<std::vector<FormulaToken>> tokens = formulaTokens(formula);
        // tokens_ is still empty here, so the message names no token.
        if (!tokens) fail("a character outside the grammar");
        tokens_ = std::move(*tokens);
    }

    FormulaValue whole() {
        FormulaValue value = formula();
        // In "1 2" the formula ends after the 1 and the 2 is left over, which is an error.
        if (at_ != tokens_.size()) fail("text after the formula");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        // Names the next unread token, or none when the text has run out.
        throw std::invalid_argument(why +
                                    (at_ < tokens_.size() ? " at " + std::string(tokens_[at_].text) : ""));
    }

    bool takes(std::string_view text) {
        // Moves on only when the whole text of the token matches, so callers can try one operator
        // after another.
        if (at_ == tokens_.size() || tokens_[at_].text != text) return false;
        ++at_;
        return true;
    }
    void expect(std::string_view text) {
        if (!takes(text)) fail("expected " + std::string(text));
    }

    FormulaValue formula() {
        FormulaValue left = sum();
        // At most one comparison is read, and it must be followed by both branches; without one
        // the sum is the result.
        for (std::string_view compare : {"<=", ">=", "==", "<", ">"}) {
            if (!takes(compare)) continue;
            const long double right = sum().value;
            const bool holds = compare == "<="   ? left.value <= right
                               : compare == ">=" ? left.value >= right
                               : compare == "==" ? left.value == right
                               : compare == "<"  ? left.value < right
                                                 : left.value > right;
            expect("?");
            // Both branches are read, whichever holds, so that at_ gets past them. For 1 < 2 ? 3 :
            // 4, yes is 3, no is 4 and 3 is returned with its own exact flag.
            const FormulaValue yes = branch(holds);
            expect(":");
            const FormulaValue no = branch(!holds);
            return holds ? yes : no;
        }
        return left;
    }

    // The branch a conditional does not take is read but not evaluated, as
    // the code does not compute it: its table keys may be ones the tables lack.
    FormulaValue branch(bool taken) {
        const bool skipping = skipping_;
        // Within a skipped branch a nested conditional stays skipped on both sides, even on the
        // side its comparison picks.
        skipping_ = skipping_ || !taken;
        const FormulaValue value = formula();
        skipping_ = skipping;
        return value;
    }

    FormulaValue sum() {
        // Taking terms in a loop groups them from the left: 10-3-2 is 7-2, so 5. Each operation
        // clears exact; a single term keeps it.
        FormulaValue value = product();
        for (;;) {
            if (takes("+"))
                value = {value.value + product().value, false};
            else if (takes("-"))
                value = {value.value - product().value, false};
            else
                return value;
        }
    }

    FormulaValue product() {
        // Groups from the left as sum does: 8/4/2 is 1.
        FormulaValue value = unary();
        for (;;) {
            if (takes("*"))
                value = {value.value * unary().value, false};
            else if (takes("/"))
                value = {value.value / unary().value, false};
            else
                return value;
        }
    }

    FormulaValue unary() {
        if (!takes("-")) return primary();
        const FormulaValue value = unary();
        // A change of sign does not round, so exact is kept.
        return {-value.value, value.exact};
    }

    FormulaValue primary() {
        if (at_ == tokens_.size()) fail("the formula ends early");
        const FormulaToken token = tokens_[at_++];
        switch (token.kind) {
        case Kind::number:
            return {std::stold(std::string(token.text)), true};
        case Kind::name:
            if (std::optional<long double> value = readings_.valueOf(token.text)) return {*value, true};
            // A skipped name the case does not know counts as 0; the value is dropped with its
            // branch.
            if (skipping_) return {0, true};
            fail("unknown name " + std::string(token.text));
        case Kind::function:
            return call(token.text);
        case Kind::open: {
            const FormulaValue value = formula();
            expect(")");
            return value;
        }
        default:
            // The token was already taken; stepping back makes the message name it and not the one
            // after.
            --at_;
            fail("expected a value");
        }
    }

    FormulaValue call(std::string_view function) {
        const std::optional<FunctionKind> kind = functionKind(function);
        if (!kind) fail("unknown function " + std::string(function));
        expect("(");
        // At least one argument is read, so empty parentheses fail in primary. Each argument may
        // be a whole formula, conditionals included.
        std::vector<FormulaValue> arguments{formula()};
        while (takes(",")) arguments.push_back(formula());
        expect(")");
        const bool pair = function == "min" || function == "max";
        if (arguments.size() != (pair ? 2u : 1u))
            fail("wrong number of arguments to " + std::string(function));
        const long double x = arguments[0].value;
        // A table takes one argument, its key, as the count above has made sure.
        if (*kind == FunctionKind::table) return {tableEntry(function, x), true};
        if (function == "round") return {std::nearbyint(x), true};  // to nearest, a half to even
        if (function == "trunc") return {std::trunc(x), true};
        // Like the change of sign, this leaves exact as the argument had it.
        if (function == "abs") return {std::fabs(x), arguments[0].exact};
        // As std::min and std::max choose: the first on a tie.
        if (function == "min") return arguments[1].value < x ? arguments[1] : arguments[0];
        if (function == "max") return x < arguments[1].value ? arguments[1] : arguments[0];
        if (function == "sqrt") return {std::sqrt(x), false};
        if (function == "sin") return {std::sin(x), false};
        // Whatever is left is taken as the cosine, so a new function needs its own line above this
        // one.
        return {std::cos(x), false};
    }

    long double tableEntry(std::string_view table, long double key) {
        // Comes before the check of the key, which in a skipped branch may itself be computed from
        // placeholder zeros.
        if (skipping_) return 0;
        // 3 passes and 2.5 fails, so a key is never rounded to a neighbouring entry.
        if (key != std::trunc(key)) fail(std::string(table) + " read at a key that is not whole");
        if (std::optional<long double> entry = readings_.tableEntry(table, key)) return *entry;
        fail(std::string(table) + " has no entry at " + std::to_string(static_cast<double>(key)));
    }

    const FormulaReadings& readings_;
    std::vector<FormulaToken> tokens_;
    std::size_t at_ = 0;
    bool skipping_ = false;  // within a branch not taken
};

}  // namespace

FormulaValue evaluateFormula(std::string_view formula, const FormulaReadings& readings) {
    return Evaluation(formula, readings).whole();
}

// The tokens of a formula text and the kinds of its functions.
#include "formula_text.h"

#include <array>
#include <utility>

namespace {

using Kind = FormulaToken::Kind;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A byte of a UTF-8 sequence counts as a letter: the cards name inputs α and γ.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Counts the bytes from `from` on that `belongs` accepts; 0 when the first one is refused or
// `from` is the end.
std::size_t spanOf(std::string_view text, std::size_t from, bool (*belongs)(char)) {
    std::size_t end = from;
    while (end < text.size() && belongs(text[end])) ++end;
    return end - from;
}

bool isNumberPart(char c) { return isDigit(c) || c == '.'; }
bool isNamePart(char c) { return isLetter(c) || isDigit(c); }

// The operators of two characters first, so "<=" is not read as "<" and "=".
std::size_t operatorLength(std::string_view rest) {
    // `rest` must not be empty, since its front is read below. A lone "=" matches neither list and
    // gives 0, which makes the caller reject the formula.
    for (std::string_view two : {"<=", ">=", "=="})
        if (rest.starts_with(two)) return 2;
    return std::string_view("+-*/<>?:,").find(rest.front()) != std::string_view::npos ? 1 : 0;
}

}  // namespace

// Each round skips one blank or takes a token of at least one byte, so the loop ends. The tokens
// view the characters of `formula`, which must outlive them. An empty formula gives an empty list,
// not nullopt.
std::optional<std::vector<FormulaToken>> formulaTokens(std::string_view formula) {
    std::vector<FormulaToken> tokens;
    std::size_t at = 0;
    while (at < formula.size()) {
        const char c = formula[at];
        std::pair<Kind, std::size_t> token;
        if (c == ' ') {
            ++at;
            continue;
        } else if (isDigit(c)) {
            token = {Kind::number, spanOf(formula, at, isNumberPart)};
        } else if (isLetter(c)) {
            const std::size_t length = spanOf(formula, at, isNamePart);
            // The "(" must touch the name: in "max(a, b)" max is a function, in "max (a, b)" a
            // plain name.
            const bool called = at + length < formula.size() && formula[at + length] == '(';
            token = {called ? Kind::function : Kind::name, length};
        } else if (c == '(' || c == ')') {
            token = {c == '(' ? Kind::open : Kind::close, 1};
        } else if (std::size_t length = operatorLength(formula.substr(at))) {
            token = {Kind::operation, length};
        } else {
            return std::nullopt;
        }
        tokens.push_back({token.first, formula.substr(at, token.second)});
        at += token.second;
    }
    return tokens;
}

std::optional<FunctionKind> functionKind(std::string_view name) {
    // The array size must equal the number of entries. With a larger size the rest would be empty
    // names, and an empty `name` would then be found as arithmetic.
    static constexpr std::array<std::pair<std::string_view, FunctionKind>, 16> functions = {{
        {"sqrt", FunctionKind::arithmetic},
        {"sin", FunctionKind::arithmetic},
        {"cos", FunctionKind::arithmetic},
        {"abs", FunctionKind::arithmetic},
        {"min", FunctionKind::arithmetic},
        {"max", FunctionKind::arithmetic},
        {"round", FunctionKind::rounding},
        {"trunc", FunctionKind::rounding},
        {"omega", FunctionKind::table},
        {"frontForceTable", FunctionKind::table},
        {"frontLengthTable", FunctionKind::table},
        {"heelForceTable", FunctionKind::table},
        {"heelLengthTable", FunctionKind::table},
        {"snowFactorTable", FunctionKind::table},
        {"connectorLoadTable", FunctionKind::table},
        {"displacementModulusTable", FunctionKind::table},
    }};
    for (const auto& [known, kind] : functions)
        if (known == name) return kind;
    return std::nullopt;
}

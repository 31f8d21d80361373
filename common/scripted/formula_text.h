// The formula of a result as its program writes it beside the code that
// computes it (NamedResult in checks.h): plain text for a calculation sheet,
// which shows the formula, then the same with the case's numbers put in.
// The programs never evaluate it; a test evaluates every formula against
// what the routine stored.
//
// The grammar, just what the programs need:
//
//   formula  = sum [ compare sum "?" formula ":" formula ]
//   compare  = "<" | "<=" | "==" | ">=" | ">"
//   sum      = product { ("+" | "-") product }
//   product  = unary { ("*" | "/") unary }
//   unary    = "-" unary | primary
//   primary  = number | name | function "(" formula { "," formula } ")"
//            | "(" formula ")"
//
// - A name is a recorded symbol: an input of the program's card or a result
//   listed before the one whose formula it is (letters, digits after the
//   first, and the UTF-8 letters a card uses, such as α or γ). It stands for
//   the value as stored, so a formula reads a rounded or looked-up result
//   by its symbol, never by its steps again.
// - A number is written as the code writes it, with '.' (0.289, 3.14159).
// - Products and quotients go left to right, as in the code; a unary minus
//   binds tighter than either (-M / 0.01 is (-M) / 0.01).
// - A branch of the code is a conditional: `trunc(α) <= 49 ? 4 : 5`, or
//   `Verbindung == 2 ? … : …` where the case's input picks the way. The
//   comparison is exact, on the stored values.
// - Functions: sqrt, sin, cos (radians), abs, min and max (two arguments);
//   round (to the nearest whole number, an exact half to the even one, as
//   the programs round λ) and trunc (cut toward zero), steps a sheet shows
//   on their own; and the tables, read at a whole-number key: omega (the
//   buckling coefficient ω by the rounded slenderness), the step joints'
//   frontForceTable, frontLengthTable, heelForceTable and heelLengthTable
//   by the whole angle, Rafter1's snowFactorTable by the whole pitch, and
//   Compo1's connectorLoadTable by the connector's whole millimetres and
//   displacementModulusTable by its whole kN.
// - Blanks between tokens are free.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

struct FormulaToken {
    enum class Kind {
        name,       // a recorded symbol
        number,     // as written
        operation,  // + - * / < <= == >= > ? : and the comma between arguments
        open,       // (
        close,      // )
        function,   // a function's name; its "(" follows as the next token
    };
    Kind kind;
    std::string_view text;  // a view into the formula
};

// The tokens of a formula in their order; none when a character belongs to
// no token. The text is not checked against the grammar.
std::optional<std::vector<FormulaToken>> formulaTokens(std::string_view formula);

// What a function of the grammar does, for a sheet that shows a look-up or
// a rounding as a step of its own; none for a name that is no function.
enum class FunctionKind { arithmetic, rounding, table };
std::optional<FunctionKind> functionKind(std::string_view name);

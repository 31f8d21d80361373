// What a program tells about itself on the command line: its name, what it
// checks, and its inputs in the order the dialog asks for them, by the
// symbols its manual page uses. Texts in UTF-8: they go to standard output,
// not onto the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CaseOutcome;

// The symbol is also the one a calculation sheet prints (α, γ, hA), and the
// one the formulas of the results name; the unit is in brackets, none for
// a choice such as Compo1's connection.
struct InputField {
    std::string_view symbol;
    std::string_view unit;
    std::string_view meaning;
};

struct ProgramCard {
    std::string_view name;
    void (*routine)() = nullptr;     // the dialog, and each case of a scripted run
    std::string_view purpose;        // one German sentence
    std::vector<InputField> inputs;  // none for the menu, which has no scripted run
    // A member whose rectangular section, the inputs h and b, --bemessen
    // chooses from a list of sections; not the section programs, whose h
    // and b are the question itself.
    bool designable = false;
    // The calculation sheet's drawing of the static system, an inline SVG
    // labelled with the case's entered values and results; none draws nothing.
    std::string (*drawSystem)(const CaseOutcome& outcome) = nullptr;
};

// What a program tells about itself on the command line: its name, what it
// checks, and its inputs in the order the dialog asks for them, by the
// symbols its manual page uses. Texts in UTF-8: they go to standard output,
// not onto the screen.
#pragma once

#include <optional>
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

// What the design mode holds a section against beyond the routine's checks:
// a value the design line brings last (the load to carry) and the stored
// result that must reach it, as a check of that name.
struct DesignDemand {
    InputField input;         // the design line's last value
    std::string_view result;  // the stored result, by symbol, that must be at least the value
    std::string_view check;   // the check's name, in UTF-8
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
    // A member in bending: designed upright (h ≥ b) only, as a beam laid
    // flat or a turned twin of equal area is not what anyone builds. The
    // columns try both orientations as their validity allows.
    bool designedUpright = false;
    // What a section must carry beyond the checks, for a routine that
    // computes a capacity rather than checking a load (Compo1's zul q).
    std::optional<DesignDemand> designDemand{};
    // The calculation sheet's drawing of the static system, an inline SVG
    // labelled with the case's entered values and results; none draws nothing.
    std::string (*drawSystem)(const CaseOutcome& outcome) = nullptr;
};

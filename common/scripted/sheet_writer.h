// The calculation sheet (--format=rechenblatt): one HTML5 document that an
// engineer hands in, for the screen and for print on A4. A title block,
// then each case on a page of its own: the static system, the inputs, every
// result with its formula and the same with the case's numbers put in, the
// checks with their verdicts, and the hints. Written case by case as the
// other formats are, XML-compatible so that any XML reader takes it; no
// script, and nothing fetched from anywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "case_outcome.h"
#include "case_writers.h"
#include "program_card.h"

// What the title block tells beside the program: given on the command line.
struct SheetHeading {
    std::optional<std::string> project;  // --projekt
    std::optional<std::string> author;   // --bearbeiter
};

// A number as the sheet writes it: 6 significant digits, so that a reader
// who recomputes a formula from the shown values gets the shown result to
// its last digit; a decimal comma, no trailing zeros, and "·10^n" outside
// 1e-4 ≤ |x| < 1e9.
std::string sheetNumber(double x);
// An input as it was typed: the shortest decimal the dialog stores as the
// same value, with a decimal comma.
std::string enteredNumber(double x);

// The sheet's date, "16.12.2026" (UTC): the day SOURCE_DATE_EPOCH names
// when it is set to a number of seconds, else the day of `now`.
std::string sheetDate(const char* sourceDateEpoch, std::int64_t now);

// Text for the page, with <, >, &, " and ' escaped.
std::string htmlEscaped(std::string_view utf8);

// The parts a design sheet is built of as well.
// The document's head, its style and the title block.
void appendSheetStart(std::string& out, const ProgramCard& card, const CaseLayout& layout,
                      const SheetHeading& heading);
// A case's body: system, inputs, calculation, checks and hints; or its
// inputs and why it was rejected or ended with a run error.
void appendCaseBody(std::string& out, const ProgramCard& card, const CaseOutcome& outcome);
// The line closing a case's page: program, version and the line it came from.
void appendCaseFooter(std::string& out, const ProgramCard& card, std::int64_t line);
void appendSheetEnd(std::string& out);

// The sheet of a scripted run: the start before the first case, each case
// as it comes, the end in `finish`.
std::unique_ptr<CaseWriter> makeSheetWriter(const ProgramCard& card, const CaseLayout& layout,
                                            const SheetHeading& heading, std::string& out);

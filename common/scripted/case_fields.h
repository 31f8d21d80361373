// The fields of a scripted run's line: split, checked to be one number each
// exactly as written, and a first line of symbols read as the columns'
// order. Pure: no input, no output.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program_card.h"

// The dialog's number line holds 15 characters; a longer field would be cut.
constexpr std::size_t longestField = 15;

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The values of a case line: separated by ';' (each trimmed of blanks and
// tabs), or else by blanks and tabs. A field in double quotes, as
// spreadsheets write CSV, is read as its content: a separator inside does
// not split it, and a doubled quote stands for one.
std::vector<std::string> splitCaseLine(std::string_view line);

// Why a field is not one number written in full (an optional sign, digits
// with at most one decimal point or comma, an optional exponent), in
// German; nothing when it is one.
std::optional<std::string> fieldFault(std::string_view field);

// A text from the input as every message shows it: printable ASCII and
// visible UTF-8 characters as they are; a control, a space other than the
// blank and an invisible character (a no-break space, a byte-order mark, a
// change of writing direction) as U+00A0; every byte that is no UTF-8 and
// the backslash as \xNN. So no byte of the input reaches a terminal as a
// control or an escape sequence, and none hides in a message.
std::string shownSafely(std::string_view text);
// The same in German quotes: „text“.
std::string shownInQuotes(std::string_view text);

// Whether a first line names columns rather than holding values: a field
// is a symbol, or none begins like a number (a mistyped value in a case
// stays that case's fault).
bool isHeaderLine(const std::vector<std::string>& fields, const std::vector<InputField>& inputs);

// For each dialog input, the column the header gives it; or why the header
// is no order of the inputs.
struct ColumnOrder {
    std::vector<std::size_t> columns;
    std::string fault;  // empty when the header is sound
};
ColumnOrder columnOrderOf(const std::vector<std::string>& header, const std::vector<InputField>& inputs);

// The symbols of the inputs in the dialog's order, as "H;h;b;F".
std::string symbolList(const std::vector<InputField>& inputs);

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

// The column a header may add to the inputs: a case's label for the
// calculation sheet ("Pos. 3 Deckenbalken Küche"), the one field that is no
// number; the routine never sees it.
constexpr std::string_view posSymbol = "pos";
constexpr std::size_t longestPos = 60;

// Why a field is no label, in German; nothing when it is one: at most
// `longestPos` characters, each printable (no control, no invisible
// character, no byte that is no UTF-8), and never a separator of the line
// it stands in, so that written back as a case line it splits the same:
// never ';' or a tab, and no blank in a line separated by blanks. It may be
// empty: the case then has no label.
std::optional<std::string> posFault(std::string_view field, bool blankSeparated);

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
// is a symbol or pos, or none begins like a number (a mistyped value in a case
// stays that case's fault).
bool isHeaderLine(const std::vector<std::string>& fields, const std::vector<InputField>& inputs);

// For each dialog input, the column the header gives it, and the column of
// pos when it has one; or why the header is no order of the inputs.
struct ColumnOrder {
    std::vector<std::size_t> columns;
    std::optional<std::size_t> posColumn;
    std::string fault;  // empty when the header is sound
};
ColumnOrder columnOrderOf(const std::vector<std::string>& header, const std::vector<InputField>& inputs);

// The symbols of the inputs in the dialog's order, as "H;h;b;F".
std::string symbolList(const std::vector<InputField>& inputs);

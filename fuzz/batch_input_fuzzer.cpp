// Scripted input on any bytes: the input read by the batch line reader in
// pieces of a size the input chooses, every line split into fields and
// checked, and each line of four accepted fields typed into a routine that
// reads four numbers as the dialog does. No field may be read other than
// written: a field accepted is a number whose text (comma as point) reads
// by strtold to the value the case stored, and a number written in full is
// never refused.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "case_fields.h"
#include "case_lines.h"
#include "entry.h"
#include "fuzz_console.h"
#include "scripted_case.h"

namespace {

Real48 values[4];

void readFourNumbers() {
    for (Real48& value : values) readNumber(value);
}

std::string withPoint(std::string text) {
    if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return text;
}

// The text read by the C library, or nothing when it is not all of it.
std::optional<long double> strtoldWhole(const std::string& text) {
    char* end = nullptr;
    const long double x = std::strtold(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return x;
}

// Written in full: signs, digits, at most one point or comma, 'e', and
// nothing strtold would read beyond a plain decimal (hex, inf, nan).
bool isPlainNumber(const std::string& field) {
    if (field.size() > longestField || field.find_first_not_of("0123456789.,eE+-") != std::string::npos)
        return false;
    if (field.find_first_of(".,") != field.find_last_of(".,")) return false;
    return strtoldWhole(withPoint(field)).has_value();
}

// The stored double against the text's value: the variable form keeps 36
// bits of the mantissa; below the double range the value is lost.
void checkStored(const std::string& field, double stored) {
    const long double x = *strtoldWhole(withPoint(field));
    if (std::fabs(x) > DBL_MAX) {
        if (!(std::isinf(stored) && std::signbit(stored) == std::signbit(x)))
            fail("a value beyond the range stored as a finite number");
    } else if (std::fabs(x) < 0x1p-1000L) {
        if (std::fabs(stored) > 0x1p-999) fail("a tiny value stored as a large one");
    } else if (std::fabs(stored - x) > std::fabs(x) * 0x1p-30L) {
        fail("a field stored other than written");
    }
}

void checkLine(std::string_view line) {
    const std::vector<std::string> fields = splitCaseLine(line);
    bool accepted = true;
    for (const std::string& field : fields) {
        const bool refused = fieldFault(field).has_value();
        if (!refused && !strtoldWhole(withPoint(field))) fail("a field accepted that is no number");
        if (refused && isPlainNumber(field)) fail("a number written in full refused");
        accepted = accepted && !refused;
    }
    if (!accepted || fields.size() != 4) return;
    const CaseOutcome outcome = ScriptedCase(fields, false).run(readFourNumbers);
    if (outcome.refused) fail("a field accepted that the dialog refuses");
    for (std::size_t i = 0; i < outcome.entered.size(); ++i) checkStored(fields[i], outcome.entered[i]);
    if (outcome.entered.size() == 4) return;
    // Only a value beyond the range may end the case before it is stored.
    if (outcome.runError == 0) fail("a case that stopped before its values");
    if (std::fabs(*strtoldWhole(withPoint(fields[outcome.entered.size()]))) <= DBL_MAX)
        fail("a run error on a value in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const long piece = 1 + data[0] % 64;
    const std::string_view input = asBytes(data + 1, size - 1);
    std::size_t taken = 0;
    LineReader lines(
        [&](char* into, long room) {
            const std::size_t count = std::min<std::size_t>(
                {static_cast<std::size_t>(piece), static_cast<std::size_t>(room), input.size() - taken});
            input.copy(into, count, taken);
            taken += count;
            return static_cast<long>(count);
        },
        [] {});
    while (lines.next()) checkLine(lines.line());
    return 0;
}

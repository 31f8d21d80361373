// Number entry on any input: `parseNumber` on the bytes as one line, then
// the same bytes typed at the keyboard into the line editor, `readNumber`,
// `readChoice` and `readFileName` in turn. No floating-point traps are on,
// so overflows become infinities instead of run errors.
#include <cmath>
#include <string>

#include "entry.h"
#include "fuzz_console.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The forms a number line may take, read independently of the parser:
// blanks, then nothing, or a sign, digits and points (at least one), and an
// exponent with at least one digit.
bool isNumberLine(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    if (i == s.size()) return true;
    if (s[i] == '+' || s[i] == '-') ++i;
    const std::size_t mantissa = i;
    while (i < s.size() && (isDigit(s[i]) || s[i] == '.')) ++i;
    if (i == mantissa) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exponent = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == exponent) return false;
    }
    return i == s.size();
}

void checkParsed(std::string_view s) {
    const ParsedNumber parsed = parseNumber(s);
    if ((parsed.code == 0) != isNumberLine(s)) fail("accepted and rejected lines mixed up");
    if (parsed.code < 0 || parsed.code > static_cast<int>(s.size())) fail("a position outside the line");
    if (parsed.code != 0) return;
    if (std::isnan(parsed.value)) fail("a number line that reads as NaN");

    // A minus in front negates exactly.
    if (!s.empty() && !isBlank(s[0]) && s[0] != '+' && s[0] != '-') {
        const ParsedNumber negated = parseNumber("-" + std::string(s));
        if (negated.code != 0 || !(negated.value == -parsed.value)) fail("a minus that does not negate");
    }
    // Up to 18 digits are a whole number the extended type holds exactly.
    if (!s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string_view::npos) {
        long double whole = 0;
        for (char c : s) whole = whole * 10 + (c - '0');
        if (parsed.value != whole) fail("a whole number read inexactly");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = asBytes(data, size);
    checkParsed(bytes);

    FuzzConsole device(bytes);
    try {
        for (;;) {
            Real48 v;
            readNumber(v);
            if (std::isnan(static_cast<long double>(v))) fail("readNumber stored NaN");
            checkCursor();
            readChoice(v);
            checkCursor();
            std::string name;
            readFileName(name);
            if (name.size() > 12) fail("a file name longer than 12 bytes");
            checkCursor();
        }
    } catch (const KeysExhausted&) {
    } catch (const ProgramEnded& ended) {
        // Only an exponent beyond the extended range ends a choice.
        if (ended.exitCode != 4 || screenBytes().find("RunError #215 at ") == std::string::npos)
            fail("an end other than run error 215");
    }
    checkCursor();
    return 0;
}

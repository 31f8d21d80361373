/*
 * Splits a line of case values into fields, says why a field cannot be taken, matches a header's
 * symbols to the inputs and makes text from the input fit to show in a message. Splitting refuses
 * nothing: a field with broken quoting stays as written, so the later check can name it.
 * fieldFault and posFault return the first reason that applies, and a field they repeat goes
 * through shownInQuotes. The functions share no state, and what trimmed returns points into the
 * caller's text.
 */
#include "case_fields.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view blanks = " \t";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns `i` itself when no digit stands there, so a caller gets the length of the run as the
// difference of the two positions.
std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

bool isOneNumber(std::string_view text) {
    // One sign at most is taken; in "+-5" the second sign stops the digit run at once and the text
    // fails for having no digits.
    std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t whole = i;
    i = digitsFrom(text, i);
    // Digits on both sides of the point count together, so "5." and ",5" pass while "-" and "."
    // fail. "-1,5e3" runs: sign to 1, "1" to 2, comma to 3, "5" to 4 with two digits, then "e" and
    // "3" to 6, its size.
    std::size_t digits = i - whole;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        const std::size_t fraction = ++i;
        i = digitsFrom(text, i);
        digits += i - fraction;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        i = digitsFrom(text, i);
        // An exponent without digits, as in "1e" or "1e+", is refused.
        if (i == exponent) return false;
    }
    // Whatever is left over spoils the number: "1.2.3" stops at the second point, at 3 of 5.
    return i == text.size();
}

// Characters, not bytes: the texts are UTF-8.
std::size_t characters(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx and are not counted, so "ü", the bytes C3 BC,
    // counts as one.
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

bool hasControlByte(std::string_view text) {
    // Without the cast, a signed char would make every byte from 0x80 up negative and so a
    // control. A tab passes here, to be refused as no number.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// A well-formed UTF-8 sequence at `i`: its character and length, or a
// length of 0.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Character utf8CharacterAt(std::string_view text, std::size_t i) {
    // A position past the end reads as 0, which is no continuation byte, so a sequence cut short
    // fails in the loop below instead of reading outside the text.
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const unsigned char lead = byte(i);
    // ASCII, continuation bytes and the leads C0 and C1 get length 0. F5 to FF miss the first
    // range and land on 3, which is why the next line tests the upper bound again.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4) return {};
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // C3 BC that leaves 3, and the loop makes 3 << 6 | 0x3C = 0xFC, "ü".
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as an overlong form; surrogates and codes above 0x10FFFF go the
    // same way.
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// The characters a reader cannot see or that act on what follows: the C1
// controls (escapes on some terminals), spaces other than the blank,
// zero-width and joining characters, marks of writing direction, the
// byte-order mark, variation selectors and tags.
bool isInvisible(char32_t code) {
    // Both ends belong to a range. ASCII controls are not listed, because the callers deal with
    // bytes below 0x80 before they decode.
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x80, 0xA0},     {0xAD, 0xAD},     {0x34F, 0x34F},     {0x61C, 0x61C},     {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
        {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [code](const auto& range) { return code >= range.first && code <= range.second; });
}

// Pads to four digits, so a tab gives U+0009; the longest code that gets here, U+10FFFF, takes 8
// characters and the closing zero.
std::string codePointText(char32_t code) {
    char text[12];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

std::string byteText(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

// Where the field from `start` ends: at the first separator outside double
// quotes; a quote never closed quotes nothing.
std::size_t fieldEnd(std::string_view line, std::size_t start, std::string_view separators) {
    bool inQuotes = false;
    for (std::size_t i = start; i < line.size(); ++i) {
        // The quote is toggled before the separator is tested, and a doubled quote toggles twice
        // and so changes nothing. In `"a;b";c` the ';' at 2 is inside, and the field ends at 5.
        if (line[i] == '"') inQuotes = !inQuotes;
        if (!inQuotes && separators.find(line[i]) != std::string_view::npos) return i;
    }
    // With a quote left open the search starts over and ignores quotes: `"a;b` ends at 2. The
    // minimum turns "not found" into the end of the line.
    return inQuotes ? std::min(line.find_first_of(separators, start), line.size()) : line.size();
}

// A field in quotes is its content, a doubled quote inside standing for
// one. Anything after the closing quote, or no closing quote, leaves the
// field as written, for the field check to refuse.
std::string unquoted(std::string_view field) {
    if (!field.starts_with('"')) return std::string(field);
    std::string content;
    for (std::size_t i = 1; i < field.size(); ++i) {
        if (field[i] != '"') {
            content += field[i];
        } else if (i + 1 < field.size() && field[i + 1] == '"') {
            content += '"';
            ++i;
        } else {
            // The closing quote has to be the last character: `"1,5"` closes at 4 of 5 and gives
            // 1,5, while `"1"5` comes back with its quotes.
            return i + 1 == field.size() ? content : std::string(field);
        }
    }
    return std::string(field);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    // Nothing but blanks, or nothing at all: substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> splitCaseLine(std::string_view line) {
    std::vector<std::string> fields;
    // One ';' anywhere, even inside quotes, makes the whole line separated by ';'; blanks then no
    // longer split it.
    if (line.find(';') != std::string_view::npos) {
        fields.reserve(std::count(line.begin(), line.end(), ';') + 1);
        for (std::size_t start = 0;;) {
            const std::size_t end = fieldEnd(line, start, ";");
            // Trimming comes first, because unquoted looks for the opening quote at the very
            // front.
            fields.push_back(unquoted(trimmed(line.substr(start, end - start))));
            // The test stands after the push, so a closing ';' yields one more, empty field:
            // "1;2;" gives three.
            if (end == line.size()) break;
            start = end + 1;
        }
        return fields;
    }
    // A run of blanks separates once, so neither a run nor the blanks around the line make empty
    // fields; a line of blanks gives no field.
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = fieldEnd(line, start, blanks);
        fields.push_back(unquoted(line.substr(start, end - start)));
        start = line.find_first_not_of(blanks, end);
    }
    return fields;
}

std::optional<std::string> fieldFault(std::string_view field) {
    if (field.empty()) return "leeres Feld";
    // Stands before the checks that repeat the field, so a text of any length stays out of the
    // message.
    if (characters(field) > longestField)
        return "Wert länger als " + std::to_string(longestField) + " Zeichen";
    // A control byte would fail as a number too; asking first gives the more exact reason.
    if (hasControlByte(field)) return shownInQuotes(field) + " enthält ein Steuerzeichen";
    if (!isOneNumber(field)) return shownInQuotes(field) + " ist keine Zahl";
    return std::nullopt;
}

std::optional<std::string> posFault(std::string_view field, bool blankSeparated) {
    if (characters(field) > longestPos) return "länger als " + std::to_string(longestPos) + " Zeichen";
    for (std::size_t i = 0; i < field.size();) {
        const unsigned char c = field[i];
        // A tab is not tested here: it falls to the control check below, whichever way the line is
        // separated. A blank is allowed in a line separated by ';'.
        if (c == ';' || (c == ' ' && blankSeparated))
            return shownInQuotes(field) + " enthält das Trennzeichen der Zeile";
        if (c < 0x20 || c == 0x7F) return shownInQuotes(field) + " enthält ein Steuerzeichen";
        if (c < 0x80) {
            ++i;
            continue;
        }
        const Utf8Character character = utf8CharacterAt(field, i);
        // A length of 0 has to return here, since the loop would otherwise stay on the same byte
        // for good.
        if (character.length == 0 || isInvisible(character.code))
            return shownInQuotes(field) + " enthält ein unsichtbares Zeichen oder kein UTF-8";
        i += character.length;
    }
    return std::nullopt;
}

std::string shownSafely(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        // The backslash is kept out and ends up in the byteText branch as \x5C, so a typed "\x41"
        // cannot pass for an escaped byte.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            shown += codePointText(c);
            ++i;
        } else if (const Utf8Character character = utf8CharacterAt(text, i); character.length == 0) {
            // Steps over the one bad byte, so a good character right after it is still shown as
            // itself.
            shown += byteText(c);
            ++i;
        } else {
            shown += isInvisible(character.code) ? codePointText(character.code)
                                                 : std::string(text.substr(i, character.length));
            i += character.length;
        }
    }
    return shown;
}

std::string shownInQuotes(std::string_view text) { return "„" + shownSafely(text) + "“"; }

bool isHeaderLine(const std::vector<std::string>& fields, const std::vector<InputField>& inputs) {
    const auto isSymbol = [&](const std::string& field) {
        return field == posSymbol || std::any_of(inputs.begin(), inputs.end(), [&](const InputField& input) {
                   return input.symbol == field;
               });
    };
    const auto beginsLikeANumber = [](const std::string& field) {
        // An empty field counts as a value, so ";;" is no header; the test also guards field[0].
        return field.empty() || isDigit(field[0]) ||
               std::string_view("+-.,").find(field[0]) != std::string_view::npos;
    };
    // "x;12" stays a line of values, because 12 begins like a number, and x becomes that case's
    // fault. A single known symbol is enough for a header, so a misspelt one beside it is named by
    // columnOrderOf.
    return std::any_of(fields.begin(), fields.end(), isSymbol) ||
           std::none_of(fields.begin(), fields.end(), beginsLikeANumber);
}

ColumnOrder columnOrderOf(const std::vector<std::string>& header, const std::vector<InputField>& inputs) {
    // Unknown symbols are looked for first, so a misspelt symbol is reported itself and not as a
    // missing input.
    for (const std::string& field : header)
        if (field != posSymbol && std::none_of(inputs.begin(), inputs.end(), [&](const InputField& input) {
                return input.symbol == field;
            }))
            return {
                {},
                {},
                shownInQuotes(field) + " in der Kopfzeile ist keine Eingabe (" + symbolList(inputs) + ")"};
    ColumnOrder order;
    for (const InputField& input : inputs) {
        const auto column = std::find(header.begin(), header.end(), input.symbol);
        if (column == header.end()) return {{}, {}, std::string(input.symbol) + " fehlt in der Kopfzeile"};
        if (std::count(header.begin(), header.end(), input.symbol) > 1)
            return {{}, {}, std::string(input.symbol) + " steht mehr als einmal in der Kopfzeile"};
        // The order is that of the inputs, not of the header: inputs H and h with the header
        // "h;pos;H" give columns {2, 0} and posColumn 1.
        order.columns.push_back(column - header.begin());
    }
    if (const auto pos = std::find(header.begin(), header.end(), posSymbol); pos != header.end()) {
        if (std::count(header.begin(), header.end(), posSymbol) > 1)
            return {{}, {}, std::string(posSymbol) + " steht mehr als einmal in der Kopfzeile"};
        order.posColumn = pos - header.begin();
    }
    return order;
}

std::string symbolList(const std::vector<InputField>& inputs) {
    std::string list;
    for (const InputField& input : inputs) {
        if (!list.empty()) list += ';';
        list += input.symbol;
    }
    return list;
}

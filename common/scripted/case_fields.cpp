#include "case_fields.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

bool isOneNumber(std::string_view text) {
    std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t whole = i;
    i = digitsFrom(text, i);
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
        if (i == exponent) return false;
    }
    return i == text.size();
}

// Characters, not bytes: the texts are UTF-8.
std::size_t characters(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

bool hasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// The length of a well-formed UTF-8 sequence at `i` for a character from
// U+00A0 on (the C1 controls before it act as escapes on some terminals),
// or 0.
std::size_t letterLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const unsigned char lead = byte(i);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4) return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string quoted(std::string_view field) { return "„" + shownSafely(field) + "“"; }

}  // namespace

std::vector<std::string> splitCaseLine(std::string_view line) {
    std::vector<std::string> fields;
    if (line.find(';') != std::string_view::npos) {
        fields.reserve(std::count(line.begin(), line.end(), ';') + 1);
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find(';', start);
            fields.emplace_back(trimmed(line.substr(start, end - start)));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return fields;
    }
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(blanks, start);
        fields.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return fields;
}

std::optional<std::string> fieldFault(std::string_view field) {
    if (field.empty()) return "leeres Feld";
    if (characters(field) > longestField)
        return "Wert länger als " + std::to_string(longestField) + " Zeichen";
    if (hasControlByte(field)) return quoted(field) + " enthält ein Steuerzeichen";
    if (!isOneNumber(field)) return quoted(field) + " ist keine Zahl";
    return std::nullopt;
}

std::string shownSafely(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = letterLength(text, i); length > 0) {
            shown += text.substr(i, length);
            i += length;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
            ++i;
        }
    }
    return shown;
}

bool isHeaderLine(const std::vector<std::string>& fields, const std::vector<InputField>& inputs) {
    const auto isSymbol = [&](const std::string& field) {
        return std::any_of(inputs.begin(), inputs.end(),
                           [&](const InputField& input) { return input.symbol == field; });
    };
    const auto beginsLikeANumber = [](const std::string& field) {
        return field.empty() || isDigit(field[0]) ||
               std::string_view("+-.,").find(field[0]) != std::string_view::npos;
    };
    return std::any_of(fields.begin(), fields.end(), isSymbol) ||
           std::none_of(fields.begin(), fields.end(), beginsLikeANumber);
}

ColumnOrder columnOrderOf(const std::vector<std::string>& header, const std::vector<InputField>& inputs) {
    for (const std::string& field : header)
        if (std::none_of(inputs.begin(), inputs.end(),
                         [&](const InputField& input) { return input.symbol == field; }))
            return {{}, quoted(field) + " in der Kopfzeile ist keine Eingabe (" + symbolList(inputs) + ")"};
    ColumnOrder order;
    for (const InputField& input : inputs) {
        const auto column = std::find(header.begin(), header.end(), input.symbol);
        if (column == header.end()) return {{}, std::string(input.symbol) + " fehlt in der Kopfzeile"};
        if (std::count(header.begin(), header.end(), input.symbol) > 1)
            return {{}, std::string(input.symbol) + " steht mehr als einmal in der Kopfzeile"};
        order.columns.push_back(column - header.begin());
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

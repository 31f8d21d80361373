#include "text_formats.h"

#include <charconv>
#include <cstdio>

// Most of a case's line is numbers: the writers put them straight onto
// the output.
void appendNumber(std::string& out, double x) {
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, x).ptr);
}

std::string numberText(double x) {
    std::string text;
    appendNumber(text, x);
    return text;
}

void appendCommaNumber(std::string& out, double x) {
    const std::size_t start = out.size();
    appendNumber(out, x);
    if (const std::size_t point = out.find('.', start); point != std::string::npos) out[point] = ',';
}

std::string commaNumberText(double x) {
    std::string text;
    appendCommaNumber(text, x);
    return text;
}

std::string withDecimalComma(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string csvField(std::string_view utf8) {
    if (utf8.find_first_of(";\"") == std::string_view::npos) return std::string(utf8);
    std::string quoted = "\"";
    for (char c : utf8) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The byte-order mark tells a spreadsheet opened by a double click that the
// file is UTF-8 (else ä, ü, α and γ come out garbled).
std::string csvHeaderLine(const std::vector<std::string>& columns) {
    std::string line = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += ';';
        line += csvField(columns[i]);
    }
    return line += '\n';
}

/*
 * Translates between Unicode characters, code page 850 bytes and the terminal's charset. On output
 * a code page 850 byte first becomes a character, which is then written as UTF-8 or as one byte;
 * where a single-byte charset has no such byte, an ASCII look-alike takes its place. Typed bytes
 * go the other way through characterOfByte, which shares the table of replaced signs with the
 * output.
 */
#include "charset.h"

#include <algorithm>
#include <cctype>

#include "cp850.h"

namespace {

// ISO-8859-15 replaces eight signs of ISO-8859-1 (the euro sign among them).
struct Replaced {
    unsigned char byte;
    char32_t character;
};
constexpr Replaced latin9Replaced[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

// The byte of c in the single-byte charset, or -1.
int byteInCharset(char32_t c, TerminalCharset charset) {
    if (c < 0x80) return static_cast<int>(c);
    if (charset == TerminalCharset::latin9)
        for (const auto& r : latin9Replaced) {
            if (r.character == c) return r.byte;
            // The byte now stands for another sign: U+20AC gives 0xA4, but U+00A4 itself gives -1,
            // or the range test below would send it out as a euro sign.
            if (r.byte == c) return -1;
        }
    if (c >= 0xA0 && c <= 0xFF) return static_cast<int>(c);
    return -1;
}

// Box lines and blocks of code page 850 as the nearest ASCII picture.
char lookAlike(char32_t c) {
    switch (c) {
    case 0x2502:
    case 0x2551:
        return '|';
    case 0x2500:
        return '-';
    case 0x2550:
    case 0x2017:
        return '=';
    case 0x2591:
    case 0x2592:
    case 0x2593:
    case 0x2588:
    case 0x2584:
    case 0x2580:
    case 0x25A0:
        return '#';
    default:
        if (c >= 0x2500 && c <= 0x257F) return '+';  // corners and crossings
        return '?';
    }
}

std::string normalised(std::string_view name) {
    std::string out;
    // Spelling variants fall together: "iso_8859-15" becomes "ISO885915". The cast to unsigned
    // char is needed because toupper is undefined for negative values other than EOF.
    for (char ch : name)
        if (ch != '-' && ch != '_') out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

TerminalCharset charsetOfCodeset(std::string_view codeset) {
    const std::string name = normalised(codeset);
    if (name == "ISO88591" || name == "LATIN1") return TerminalCharset::latin1;
    if (name == "ISO885915" || name == "LATIN9") return TerminalCharset::latin9;
    return TerminalCharset::utf8;
}

void appendInCharset(std::string& out, char32_t c, TerminalCharset charset) {
    if (charset == TerminalCharset::utf8) {
        cp850::appendUtf8(out, c);
        return;
    }
    const int b = byteInCharset(c, charset);
    out += b >= 0 ? static_cast<char>(b) : lookAlike(c);
}

char32_t characterOfByte(unsigned char b, TerminalCharset charset) {
    // ASCII gives 0 here too, so a caller has to deal with bytes below 0x80 itself.
    if (b < 0xA0) return 0;
    if (charset == TerminalCharset::latin9)
        for (const auto& r : latin9Replaced)
            if (r.byte == b) return r.character;
    return b;
}

void appendCp850Byte(std::string& out, unsigned char b, TerminalCharset charset) {
    appendInCharset(out, b < 0x80 ? char32_t{b} : cp850::glyphOf(b), charset);
}

std::string cp850InCharset(std::string_view cp850Text, TerminalCharset charset) {
    std::string out;
    for (unsigned char b : cp850Text) appendCp850Byte(out, b, charset);
    return out;
}

// Code page 850: the byte encoding of every text the programs show, read and
// write. The screen shows each byte as its Unicode character; the keyboard and
// file names arrive in UTF-8 and are mapped back to these bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp850 {

// Unicode characters of the bytes 0x80 to 0xFF.
inline constexpr char32_t upperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// A PC console shows the control bytes as pictures; a cell holding one shows
// the same picture here (0x00 stays blank, 0x7F is the little house).
inline constexpr char32_t controlPictures[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
};

// The character a screen cell holding byte b shows.
constexpr char32_t glyphOf(unsigned char b) {
    if (b < 0x20) return controlPictures[b];
    if (b == 0x7F) return 0x2302;
    if (b >= 0x80) return upperHalf[b - 0x80];
    return b;
}

// The byte of Unicode character c, or -1 when code page 850 lacks it.
// ASCII, controls included, maps to itself.
constexpr int byteOf(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
        if (upperHalf[i] == c) return 0x80 + i;
    return -1;
}

// Appends the UTF-8 form of c.
void appendUtf8(std::string& out, char32_t c);

// The same characters in UTF-8 (control bytes pass unchanged).
std::string toUtf8(std::string_view bytes);

// A UTF-8 string literal turned into code page 850 bytes at compile time,
// so the program texts stand readable in the source: "Höhe"_cp850.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N];
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <std::size_t N>
struct ConvertedText {
    std::array<char, N> bytes{};
    std::size_t length = 0;
};

template <std::size_t N>
consteval ConvertedText<N> fromUtf8Literal(const Utf8Literal<N>& s) {
    ConvertedText<N> out;
    for (std::size_t i = 0; i + 1 < N;) {
        auto lead = static_cast<unsigned char>(s.bytes[i]);
        char32_t c = lead;
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        if (extra > 0) c = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s.bytes[i + k]) & 0x3F);
        i += 1 + extra;
        int b = byteOf(c);
        if (b < 0) throw "character missing in code page 850";
        out.bytes[out.length++] = static_cast<char>(b);
    }
    return out;
}

template <Utf8Literal s>
inline constexpr auto convertedLiteral = fromUtf8Literal(s);

}  // namespace cp850

template <cp850::Utf8Literal s>
constexpr std::string_view operator""_cp850() {
    return {cp850::convertedLiteral<s>.bytes.data(), cp850::convertedLiteral<s>.length};
}

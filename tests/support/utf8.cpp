/*
 * Encodes and decodes UTF-8 by bit arithmetic and maps ISO-8859-15 in both directions. fromLatin9
 * looks bytes up in the table of replaced signs and writes each result through append; latin9Byte
 * searches the same table from the other side. next reads one character at a position the caller
 * keeps, so repeated calls walk through a text.
 */
#include "utf8.h"

#include <stdexcept>
#include <utility>

namespace utf8 {

namespace {

// The characters ISO-8859-15 puts where ISO-8859-1 has other signs; every
// other byte from 0xA0 up is the character of its own number.
constexpr std::pair<unsigned char, char32_t> latin9Replaced[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

}  // namespace

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00FC becomes 0xC3 0xBC: its upper bits, 3, go into the lead byte and the lower six,
        // 0x3C, into the second.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
    // at + extra is the index of the character's last byte. The throw comes before at moves; at
    // itself must lie inside the text.
    if (at + extra >= text.size()) throw std::invalid_argument("truncated UTF-8");
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += 1 + extra;
    return c;
}

std::size_t length(std::string_view text) {
    std::size_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters;
}

std::string fromLatin9(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        // A byte that the table does not list keeps its own number.
        char32_t c = b;
        for (auto [byte, character] : latin9Replaced)
            if (byte == b) c = character;
        append(out, c);
    }
    return out;
}

char latin9Byte(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (auto [byte, character] : latin9Replaced)
        if (character == c) return static_cast<char>(byte);
    if (c >= 0xA0 && c <= 0xFF) return static_cast<char>(c);
    throw std::invalid_argument("ISO-8859-15 has no byte for U+" +
                                std::to_string(static_cast<unsigned long>(c)));
}

}  // namespace utf8

// The terminal's charset: which locales get single bytes, and how the
// screen's characters and the typed bytes cross in them.
#include "charset.h"

#include <gtest/gtest.h>

#include <string>

#include "cp850.h"
#include "key_decoder.h"

namespace {

TEST(Charset, SingleBytesOnlyForTheTwoLatinCodesets) {
    EXPECT_EQ(charsetOfCodeset("ISO-8859-1"), TerminalCharset::latin1);
    EXPECT_EQ(charsetOfCodeset("iso88591"), TerminalCharset::latin1);
    EXPECT_EQ(charsetOfCodeset("ISO-8859-15"), TerminalCharset::latin9);
    EXPECT_EQ(charsetOfCodeset("ISO_8859-15"), TerminalCharset::latin9);
    // The C locale's codeset, any other single-byte one and UTF-8 itself:
    // a modern terminal without a locale still speaks UTF-8.
    for (const char* codeset : {"ANSI_X3.4-1968", "UTF-8", "ISO-8859-2", "KOI8-R", ""})
        EXPECT_EQ(charsetOfCodeset(codeset), TerminalCharset::utf8) << codeset;
}

std::string shown(std::string_view cp850Bytes, TerminalCharset charset) {
    std::string out;
    for (unsigned char b : cp850Bytes) appendInCharset(out, cp850::glyphOf(b), charset);
    return out;
}

TEST(Charset, ScreenTextInEachCharset) {
    const std::string_view text = "│zulässigen Höhe ý=6 kN/m³ 5° ²ß"_cp850;
    EXPECT_EQ(shown(text, TerminalCharset::utf8), "│zulässigen Höhe ý=6 kN/m³ 5° ²ß");
    const std::string latin = "|zul\xE4ssigen H\xF6he \xFD=6 kN/m\xB3 5\xB0 \xB2\xDF";
    EXPECT_EQ(shown(text, TerminalCharset::latin1), latin);
    EXPECT_EQ(shown(text, TerminalCharset::latin9), latin);
    // Box corners and lines keep their shape; what neither set has is a '?'.
    EXPECT_EQ(shown("\xDA\xC4\xBF\xBA\xCD\xDB\x01", TerminalCharset::latin1), "+-+|=#?");
    // ¤ and ½ are ISO-8859-1 signs that ISO-8859-15 gave away.
    EXPECT_EQ(shown("\xCF\xAB", TerminalCharset::latin1), "\xA4\xBD");
    EXPECT_EQ(shown("\xCF\xAB", TerminalCharset::latin9), "??");
}

// Typed single bytes become the code page 850 characters; bytes with no
// character there are dropped, as an unknown UTF-8 character is.
TEST(Charset, TypedSingleBytesBecomeCodePage850Keys) {
    struct Case {
        char typed;
        TerminalCharset charset;
        int cp850;  // -1: dropped
    };
    const Case cases[] = {
        {'\xFC', TerminalCharset::latin9, 0x81},  // ü
        {'\xC4', TerminalCharset::latin1, 0x8E},  // Ä
        {'\xDF', TerminalCharset::latin9, 0xE1},  // ß
        {'\xB2', TerminalCharset::latin1, 0xFD},  // ²
        {'\xBD', TerminalCharset::latin1, 0xAB},  // ½
        {'\xBD', TerminalCharset::latin9, -1},    // œ
        {'\xA4', TerminalCharset::latin9, -1},    // €
        {'\x85', TerminalCharset::latin1, -1},    // a C1 control
    };
    for (const Case& c : cases) {
        const DecodedKey key = decodeKey(std::string(1, c.typed), false, c.charset);
        EXPECT_EQ(key.length, 1u);
        if (c.cp850 < 0) {
            EXPECT_EQ(key.status, DecodedKey::dropped) << int(static_cast<unsigned char>(c.typed));
        } else {
            EXPECT_EQ(key.status, DecodedKey::complete);
            EXPECT_EQ(key.key.character, c.cp850) << int(static_cast<unsigned char>(c.typed));
        }
    }
    // A UTF-8 terminal sends ü as two bytes; a Latin one never waits for a second.
    EXPECT_EQ(decodeKey("\xC3\xBC", false).key.character, 0x81);
    EXPECT_EQ(decodeKey("\xC3", false, TerminalCharset::latin1).key.character, 0xC7);  // Ã
}

}  // namespace

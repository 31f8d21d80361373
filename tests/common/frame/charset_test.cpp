// The terminal's charset: which locales get single bytes, and how the
// screen's characters cross in them (typed bytes in them are the key
// decoder's, in tests/common/terminal/key_decoder_test.cpp).
#include "charset.h"

#include <gtest/gtest.h>

#include <string>

#include "cp850.h"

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

}  // namespace

// Which key a terminal's bytes are, as a table of cases: escape sequences,
// UTF-8 and the single-byte charsets, and what is dropped or waited for.
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace std::string_view_literals;

// The bytes readable in a failure message: "\x1b[1;5C" shows as "\x1b[1;5C".
std::string show(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        }
    }
    return out;
}

// (character, scan) of every key in a stream, decoded as the terminal reader
// does once no more bytes are coming.
std::vector<std::pair<int, int>> decodeAll(std::string_view bytes) {
    std::vector<std::pair<int, int>> keys;
    while (!bytes.empty()) {
        const DecodedKey decoded = decodeKey(bytes, true);
        if (decoded.status == DecodedKey::incomplete || decoded.length == 0) {
            ADD_FAILURE() << "stuck at " << show(bytes);
            break;
        }
        if (decoded.status == DecodedKey::complete)
            keys.emplace_back(decoded.key.character, decoded.key.scan);
        bytes.remove_prefix(decoded.length);
    }
    return keys;
}

void expectScanKey(const DecodedKey& decoded, int scan, std::size_t length) {
    EXPECT_EQ(decoded.status, DecodedKey::complete);
    EXPECT_EQ(decoded.key.character, 0);
    EXPECT_EQ(decoded.key.scan, scan);
    EXPECT_EQ(decoded.length, length);
}

void expectCharacter(const DecodedKey& decoded, int character, std::size_t length) {
    EXPECT_EQ(decoded.status, DecodedKey::complete);
    EXPECT_EQ(decoded.key.character, character);
    EXPECT_EQ(decoded.key.scan, 0);
    EXPECT_EQ(decoded.length, length);
}

void expectDropped(const DecodedKey& decoded, std::size_t length) {
    EXPECT_EQ(decoded.status, DecodedKey::dropped);
    EXPECT_EQ(decoded.length, length);
}

struct SequenceCase {
    std::string_view bytes;
    int scan;
};

const SequenceCase keySequences[] = {
    // xterm, normal cursor mode
    {"\x1b[A", 0x48},
    {"\x1b[B", 0x50},
    {"\x1b[C", 0x4D},
    {"\x1b[D", 0x4B},
    {"\x1b[H", 0x47},
    {"\x1b[F", 0x4F},
    // application cursor mode, and the VT100 F1..F4
    {"\x1bOA", 0x48},
    {"\x1bOB", 0x50},
    {"\x1bOC", 0x4D},
    {"\x1bOD", 0x4B},
    {"\x1bOH", 0x47},
    {"\x1bOF", 0x4F},
    {"\x1bOP", 0x3B},
    {"\x1bOQ", 0x3C},
    {"\x1bOR", 0x3D},
    {"\x1bOS", 0x3E},
    // VT220, rxvt, Linux console
    {"\x1b[1~", 0x47},
    {"\x1b[7~", 0x47},
    {"\x1b[4~", 0x4F},
    {"\x1b[8~", 0x4F},
    {"\x1b[2~", 0x52},
    {"\x1b[3~", 0x53},
    {"\x1b[5~", 0x49},
    {"\x1b[6~", 0x51},
    {"\x1b[11~", 0x3B},
    {"\x1b[12~", 0x3C},
    {"\x1b[13~", 0x3D},
    {"\x1b[14~", 0x3E},
    {"\x1b[15~", 0x3F},
    {"\x1b[17~", 0x40},
    {"\x1b[18~", 0x41},
    {"\x1b[19~", 0x42},
    {"\x1b[20~", 0x43},
    {"\x1b[21~", 0x44},
    {"\x1b[23~", 0x85},
    {"\x1b[24~", 0x86},
    // Linux console F1..F5
    {"\x1b[[A", 0x3B},
    {"\x1b[[B", 0x3C},
    {"\x1b[[C", 0x3D},
    {"\x1b[[D", 0x3E},
    {"\x1b[[E", 0x3F},
    // xterm Ctrl forms with their own PC scan codes
    {"\x1b[1;5D", 0x73},
    {"\x1b[1;5C", 0x74},
    {"\x1b[1;5F", 0x75},
    {"\x1b[6;5~", 0x76},
    {"\x1b[1;5H", 0x77},
    {"\x1b[5;5~", 0x84},
    {"\x1b[1;5A", 0x8D},
    {"\x1b[1;5B", 0x91},
    {"\x1b[4;5~", 0x75},
    {"\x1b[7;5~", 0x77},
    {"\x1b[1;6C", 0x74},  // Ctrl+Shift still counts as Ctrl
    // SS3 carrying the modifier
    {"\x1bO5C", 0x74},
    {"\x1bO5D", 0x73},
    {"\x1bO1;5A", 0x8D},
    {"\x1bO2R", 0x3D},
    // rxvt: Ctrl arrows as ESC O a..d, modifiers of the tilde keys in the final byte
    {"\x1bOa", 0x8D},
    {"\x1bOb", 0x91},
    {"\x1bOc", 0x74},
    {"\x1bOd", 0x73},
    {"\x1b[5^", 0x84},
    {"\x1b[6^", 0x76},
    {"\x1b[7^", 0x77},
    {"\x1b[8^", 0x75},
    {"\x1b[7@", 0x77},
    {"\x1b[c", 0x4D},
    {"\x1b[3$", 0x53},
    {"\x1b[2^", 0x52},
    // modifiers without a PC scan code of their own give the plain key
    {"\x1b[1;2C", 0x4D},
    {"\x1b[1;3A", 0x48},
    {"\x1b[1;2H", 0x47},
    {"\x1b[1;5P", 0x3B},
    {"\x1b[1;2Q", 0x3C},
    {"\x1b[2;5~", 0x52},
    {"\x1b[3;5~", 0x53},
    {"\x1b[5;2~", 0x49},
    {"\x1b[15;2~", 0x3F},
    {"\x1b[24;5~", 0x86},
    {"\x1b[6;3~", 0x51},
};

TEST(KeyDecoderTest, EachSequenceIsItsKeyAndLeavesTheNextByte) {
    for (const auto& [bytes, scan] : keySequences) {
        SCOPED_TRACE(show(bytes));
        expectScanKey(decodeKey(bytes, false), scan, bytes.size());
        expectScanKey(decodeKey(bytes, true), scan, bytes.size());
        expectScanKey(decodeKey(std::string(bytes) + "a", false), scan, bytes.size());
        expectScanKey(decodeKey(std::string(bytes) + "\x1b[A", false), scan, bytes.size());
    }
}

void expectEveryStartToWaitUntilFinal(std::string_view bytes) {
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        const auto prefix = bytes.substr(0, n);
        SCOPED_TRACE(show(prefix));
        EXPECT_EQ(decodeKey(prefix, false).status, DecodedKey::incomplete);
        // Settled: a lone Esc is the Esc key, a broken-off sequence goes whole.
        if (n == 1)
            expectCharacter(decodeKey(prefix, true), 0x1B, 1);
        else
            expectDropped(decodeKey(prefix, true), n);
    }
}

TEST(KeyDecoderTest, EveryStartOfASequenceWaitsForMoreUntilFinal) {
    for (const auto& [bytes, scan] : keySequences) expectEveryStartToWaitUntilFinal(bytes);
}

TEST(KeyDecoderTest, EmptyInputWaitsForMore) {
    EXPECT_EQ(decodeKey("", false).status, DecodedKey::incomplete);
    EXPECT_EQ(decodeKey("", true).status, DecodedKey::incomplete);
}

TEST(KeyDecoderTest, EscFollowedByAnythingButASequenceIsTheEscKeyAlone) {
    for (std::string_view bytes :
         {"\x1bx"sv, "\x1b\x1b"sv, "\x1b\x1b[A"sv, "\x1b\r"sv, "\x1b "sv, "\x1b\x7f"sv, "\x1bü"sv}) {
        SCOPED_TRACE(show(bytes));
        expectCharacter(decodeKey(bytes, false), 0x1B, 1);
    }
    using Keys = std::vector<std::pair<int, int>>;
    EXPECT_EQ(decodeAll("\x1bx"), (Keys{{0x1B, 0}, {'x', 0}}));
    EXPECT_EQ(decodeAll("\x1b\x1b[A"), (Keys{{0x1B, 0}, {0, 0x48}}));
}

TEST(KeyDecoderTest, AsciiAndControlBytesPassAsCharacters) {
    struct Case {
        std::string_view bytes;
        int character;
    };
    const Case cases[] = {
        {"a", 'a'},
        {"Z", 'Z'},
        {" ", ' '},
        {"~", '~'},
        {"[", '['},
        {"O", 'O'},
        {"\r", 0x0D},
        {"\n", 0x0A},
        {"\t", 0x09},
        {"\x01", 0x01},
        {"\x1f", 0x1F},
        // Backspace arrives as DEL or as BS; the line editor sees BS either way
        {"\x7f", 0x08},
        {"\x08", 0x08},
    };
    for (const auto& [bytes, character] : cases) {
        SCOPED_TRACE(show(bytes));
        expectCharacter(decodeKey(bytes, false), character, 1);
        expectCharacter(decodeKey(std::string(bytes) + "\x1b[A", false), character, 1);
    }
}

TEST(KeyDecoderTest, CtrlSpaceIsDropped) {
    expectDropped(decodeKey("\0"sv, false), 1);
    expectDropped(decodeKey("\0a"sv, false), 1);
}

TEST(KeyDecoderTest, Utf8CharactersBecomeTheirCodePage850Byte) {
    struct Case {
        std::string_view bytes;
        int character;
    };
    const Case cases[] = {
        {"ü", 0x81},
        {"ß", 0xE1},
        {"²", 0xFD},
        {"Ä", 0x8E},
        {"Ö", 0x99},
        {"Ü", 0x9A},
        {"ä", 0x84},
        {"ö", 0x94},
        {"é", 0x82},
        {"§", 0xF5},
        {"µ", 0xE6},
        {"\u00A0", 0xFF},  // no-break space, the last
                           // byte of the page
        {"░", 0xB0},       // three bytes in UTF-8
    };
    for (const auto& [bytes, character] : cases) {
        SCOPED_TRACE(show(bytes));
        expectCharacter(decodeKey(bytes, false), character, bytes.size());
        // The length is that of the UTF-8 sequence, not of the whole input.
        DecodedKey followed = decodeKey(std::string(bytes) + "ü", false);
        expectCharacter(followed, character, bytes.size());
    }
}

TEST(KeyDecoderTest, CharactersCodePage850LacksAreDroppedWhole) {
    for (std::string_view bytes : {"€"sv, "„"sv, "ő"sv, "😀"sv, "\xc2\x80"sv /* the C1 control U+0080 */}) {
        SCOPED_TRACE(show(bytes));
        expectDropped(decodeKey(bytes, false), bytes.size());
        expectDropped(decodeKey(std::string(bytes) + "a", false), bytes.size());
    }
}

TEST(KeyDecoderTest, InvalidUtf8IsDroppedWithoutTheByteThatBrokeIt) {
    struct Case {
        std::string_view bytes;
        std::size_t dropped;
    };
    const Case cases[] = {
        {"\x80", 1},  // continuation byte without a lead
        {"\xbf", 1},
        {"\xc0\xaf", 1},  // overlong '/'
        {"\xc1\xbf", 1},
        {"\xe0\x80\xaf", 1},      // overlong, three bytes
        {"\xf0\x80\x80\xaf", 1},  // overlong, four bytes
        {"\xed\xa0\x80", 1},      // UTF-16 surrogate
        {"\xf4\x90\x80\x80", 1},  // past U+10FFFF
        {"\xf5\x80\x80\x80", 1},
        {"\xff", 1},
        {"\xc3(", 1},  // lead byte, then no continuation
        {"\xe2\x82(", 2},
        {"\xf0\x9f\x98(", 3},
        {"\xc3\x1b[A", 1},
    };
    for (const auto& [bytes, dropped] : cases) {
        SCOPED_TRACE(show(bytes));
        expectDropped(decodeKey(bytes, false), dropped);
        expectDropped(decodeKey(bytes, true), dropped);
    }
    using Keys = std::vector<std::pair<int, int>>;
    EXPECT_EQ(decodeAll("\xc3(\xe2\x82ü"), (Keys{{'(', 0}, {0x81, 0}}));
    EXPECT_EQ(decodeAll("\xc3\x1b[A"), (Keys{{0, 0x48}}));
}

TEST(KeyDecoderTest, Utf8CutOffAtTheEndWaitsForMoreUntilFinal) {
    for (std::string_view bytes : {"\xc3"sv, "\xe2"sv, "\xe2\x82"sv, "\xf0\x9f\x98"sv}) {
        SCOPED_TRACE(show(bytes));
        EXPECT_EQ(decodeKey(bytes, false).status, DecodedKey::incomplete);
        expectDropped(decodeKey(bytes, true), bytes.size());
    }
}

TEST(KeyDecoderTest, UnknownSequencesAreDroppedWhole) {
    for (std::string_view bytes : {
             "\x1b[200~"sv,        "\x1b[201~"sv,      // bracketed paste markers
             "\x1b[I"sv,           "\x1b[O"sv,         // focus in, focus out
             "\x1b[<0;12;5M"sv,    "\x1b[<0;12;5m"sv,  // SGR mouse reports
             "\x1b[M !!"sv,                            // X10 mouse report with its three bytes
             "\x1b[12;40R"sv,                          // cursor position report
             "\x1b[?1;2c"sv,                           // device attributes
             "\x1b[99z"sv,         "\x1b[9~"sv,       "\x1b[16~"sv,  "\x1b[22~"sv,  "\x1b[25~"sv,
             "\x1b[E"sv,           "\x1bOE"sv,  // keypad 5
             "\x1b[27;5;13~"sv,                 // xterm modifyOtherKeys
             "\x1b[3:2~"sv,        "\x1b[5;99~"sv,    "\x1b[2;5C"sv, "\x1b[5;5^"sv, "\x1b[3;5;1~"sv,
             "\x1b[4294967297~"sv,                // 1 if the number wrapped
             "\x1b[ q"sv,          "\x1b[1 ~"sv,  // intermediate bytes
             "\x1bOz"sv,           "\x1bO~"sv,        "\x1b[~"sv,
         }) {
        SCOPED_TRACE(show(bytes));
        expectDropped(decodeKey(bytes, false), bytes.size());
        expectDropped(decodeKey(bytes, true), bytes.size());
        expectDropped(decodeKey(std::string(bytes) + "a", false), bytes.size());
        expectEveryStartToWaitUntilFinal(bytes);
    }
}

TEST(KeyDecoderTest, SequenceBrokenOffByAForeignByteIsDroppedUpToIt) {
    expectDropped(decodeKey("\x1b[1\x1b[A", false), 3);
    expectDropped(decodeKey("\x1b[\r", false), 2);
    expectDropped(decodeKey("\x1bO\x7f", false), 2);
    using Keys = std::vector<std::pair<int, int>>;
    EXPECT_EQ(decodeAll("\x1b[1\x1b[A"), (Keys{{0, 0x48}}));
    EXPECT_EQ(decodeAll("\x1b[ü"), (Keys{{0x81, 0}}));
    EXPECT_EQ(decodeAll("\x1b[\r"), (Keys{{0x0D, 0}}));
}

TEST(KeyDecoderTest, EndlessParameterRunIsDroppedInsteadOfAwaited) {
    // However the reader's buffer grows, from 4096 bytes on it is dropped.
    for (std::size_t size : {4096u, 4097u, 10000u}) {
        const std::string endless = "\x1b[" + std::string(size - 2, '1');
        SCOPED_TRACE(size);
        const DecodedKey decoded = decodeKey(endless, false);
        EXPECT_EQ(decoded.status, DecodedKey::dropped);
        EXPECT_GT(decoded.length, 2u);
        EXPECT_LE(decoded.length, 4096u);
    }
    EXPECT_EQ(decodeKey("\x1b[" + std::string(4000, '1'), false).status, DecodedKey::incomplete);

    // A long but sane sequence still decodes.
    const std::string padded = "\x1b[" + std::string(20, '0') + "5~";
    expectScanKey(decodeKey(padded, false), 0x49, padded.size());
}

TEST(KeyDecoderTest, LongSequenceIsDroppedWholeWithItsFinalByte) {
    std::string longSequence = "\x1b[";
    for (int i = 0; i < 20; ++i) longSequence += "1;";
    longSequence += "~";
    using Keys = std::vector<std::pair<int, int>>;
    EXPECT_EQ(decodeAll(longSequence + "a"), (Keys{{'a', 0}}));
    expectDropped(decodeKey(longSequence, false), longSequence.size());
}

TEST(KeyDecoderTest, MixedStreamDecodesKeyByKey) {
    using Keys = std::vector<std::pair<int, int>>;
    EXPECT_EQ(
        decodeAll("Ab\x1b[200~x\x1b[201~\x1b[D\x7fü\x1b[1;5C\x1bOP\x1b[I€\r"),
        (Keys{
            {'A', 0}, {'b', 0}, {'x', 0}, {0, 0x4B}, {0x08, 0}, {0x81, 0}, {0, 0x74}, {0, 0x3B}, {0x0D, 0}}));
}

// Typed single bytes become the code page 850 characters; bytes with no
// character there are dropped, as an unknown UTF-8 character is.
TEST(KeyDecoderTest, TypedSingleBytesOfALatinCharsetBecomeCodePage850Keys) {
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

// The pure core of a scripted run's reading: lines as the input gives them
// in pieces, the fields checked to be one number each, texts from the input
// shown safely, and the system's reasons in German.
#include <gtest/gtest.h>

#include <cerrno>

#include "case_fields.h"
#include "case_lines.h"
#include "system_reasons.h"

namespace {

// An input given in the pieces listed, each read returning one (or as
// much of it as fits); then the end, or a failure with `failure`.
struct PiecedInput {
    std::vector<std::string> pieces;
    int failure = 0;
    std::size_t next = 0, taken = 0;  // of the piece `next`
    int reads = 0;

    long read(char* into, long size) {
        ++reads;
        if (next == pieces.size()) return -failure;
        const std::string& piece = pieces[next];
        const std::size_t count = piece.copy(into, size, taken);
        taken += count;
        if (taken == piece.size()) ++next, taken = 0;
        return static_cast<long>(count);
    }
};

std::vector<std::string> linesOf(PiecedInput& input, int* waits = nullptr) {
    LineReader reader([&](char* into, long size) { return input.read(into, size); },
                      [&] { waits ? ++*waits : 0; });
    std::vector<std::string> lines;
    while (reader.next()) lines.emplace_back(reader.line());
    return lines;
}

TEST(LineReader, LinesAsThePiecesComeWithoutTheirEnds) {
    struct Case {
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    } cases[] = {
        {{"a\nb\n"}, {"a", "b"}},
        {{"a\r\nb"}, {"a", "b"}},              // CR LF, and a last line without LF
        {{"a\r", "\nb\r", "\n"}, {"a", "b"}},  // CR LF split between reads
        {{"\xEF\xBB\xBF"
          "a\n"},
         {"a"}},  // the byte-order mark at the start
        {{"\xEF\xBB",
          "\xBF"
          "a\n"},
         {"a"}},  // split, too
        {{"a\n\xEF\xBB\xBF"
          "b\n"},
         {"a",
          "\xEF\xBB\xBF"
          "b"}},                 // not elsewhere
        {{"a\rb\n"}, {"a\rb"}},  // a CR inside stays for the field check
        {{"\n\n"}, {"", ""}},
        {{}, {}},
    };
    for (Case& c : cases) {
        PiecedInput input{c.pieces};
        EXPECT_EQ(linesOf(input), c.lines) << ::testing::PrintToString(c.pieces);
    }
}

// Memory stays bounded: a line beyond the longest a case needs is kept
// up to it, marked as cut, and the next line is read as usual.
TEST(LineReader, AnOverlongLineIsCutAndTheNextReadWhole) {
    const std::string longLine(3 * LineReader::longestLine + 7, '5');
    PiecedInput input{{longLine.substr(0, 70000), longLine.substr(70000) + "\r\nnext\n"}};
    LineReader reader([&](char* into, long size) { return input.read(into, size); }, [] {});
    ASSERT_TRUE(reader.next());
    EXPECT_TRUE(reader.cut());
    EXPECT_EQ(reader.line(), longLine.substr(0, LineReader::longestLine));
    ASSERT_TRUE(reader.next());
    EXPECT_FALSE(reader.cut());
    EXPECT_EQ(reader.line(), "next");
    EXPECT_EQ(reader.number(), 2);
}

// A failed read ends the lines with its reason; the line it broke off is
// not given as if it were whole.
TEST(LineReader, AFailedReadEndsTheLinesWithItsErrorNumber) {
    PiecedInput input{{"a\nb"}, EISDIR};
    LineReader reader([&](char* into, long size) { return input.read(into, size); }, [] {});
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.line(), "a");
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.failure(), EISDIR);
}

// The output is sent before each read, where the input may keep the run
// waiting, and not once per line.
TEST(LineReader, TellsBeforeEachReadOnly) {
    PiecedInput input{{"a\nb\nc\n", "d\n"}};
    int waits = 0;
    EXPECT_EQ(linesOf(input, &waits).size(), 4u);
    EXPECT_EQ(waits, input.reads);
    EXPECT_EQ(input.reads, 3);
}

TEST(CaseFields, WhatIsWrongWithAField) {
    struct Case {
        std::string field;
        std::optional<std::string> fault;
    } cases[] = {
        {"50", std::nullopt},
        {"-1,5", std::nullopt},
        {"+.5", std::nullopt},
        {"5.", std::nullopt},
        {"2,5e-3", std::nullopt},
        {"1E+400", std::nullopt},  // its range is the dialog's business
        {"123456789012345", std::nullopt},
        {"1234567890123456", "Wert länger als 15 Zeichen"},
        {"", "leeres Feld"},
        {"2\t0", "„2\\x090“ ist keine Zahl"},
        {"2\x7f", "„2\\x7F“ ist keine Zahl"},
        {"\x1b[m", "„\\x1B[m“ enthält ein Steuerzeichen"},
        {"e5", "„e5“ ist keine Zahl"},
        {"5e+", "„5e+“ ist keine Zahl"},
        {"1,2,3", "„1,2,3“ ist keine Zahl"},
        {"--5", "„--5“ ist keine Zahl"},
        {"5-", "„5-“ ist keine Zahl"},
        {"0x10", "„0x10“ ist keine Zahl"},
        {"inf", "„inf“ ist keine Zahl"},
        {"ÄÖÜäöüßÄÖÜäöüßÄ", "„ÄÖÜäöüßÄÖÜäöüßÄ“ ist keine Zahl"},  // 15 characters, 30 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(fieldFault(c.field), c.fault) << c.field;
}

TEST(CaseFields, ShownSafelyLetsNoControlThrough) {
    const std::pair<std::string, std::string> cases[] = {
        {"Höhe α", "Höhe α"},
        {"\x1b[2J\a", "\\x1B[2J\\x07"},
        {"\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},                     // the 8-bit CSI
        {"\xc3", "\\xC3"},                    // cut short
        {"\xc0\xaf", "\\xC0\\xAF"},           // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"a\\x41", "a\\x5Cx41"},              // a backslash cannot pose as an escape
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(shownSafely(text), shown) << text;
}

TEST(SystemReasons, InGermanWordsOrByNumber) {
    EXPECT_EQ(reasonInGerman(ENOSPC), "kein Platz auf dem Gerät");
    EXPECT_EQ(reasonInGerman(EISDIR), "ist ein Verzeichnis");
    EXPECT_EQ(reasonInGerman(EACCES), "Zugriff verweigert");
    EXPECT_EQ(reasonInGerman(ENOENT), "nicht gefunden");
    EXPECT_EQ(reasonInGerman(EBADF), "nicht geöffnet");
    EXPECT_EQ(reasonInGerman(99999), "Systemfehler 99999");
}

}  // namespace

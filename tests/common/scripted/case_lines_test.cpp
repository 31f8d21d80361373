// The reading of a scripted run's input: lines as the input gives them in
// pieces, with every kind of line end, an overlong line, UTF-16 and the
// byte-order mark; and the lines that hold something, as case lines and
// section lists are both read, with their header.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <type_traits>

#include "case_lines.h"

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

    LineReader reader(std::function<void()> beforeWaiting = [] {}) {
        return LineReader([this](char* into, long size) { return read(into, size); },
                          std::move(beforeWaiting));
    }
};

std::vector<std::string> linesOf(PiecedInput& input) {
    LineReader reader = input.reader();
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
        {{"a\r\nb"}, {"a", "b"}},                                // CR LF, and a last line without its end
        {{"a\rb\rc"}, {"a", "b", "c"}},                          // CR alone, as old Mac text
        {{"a\r\rb\n\nc\r\n\r\n"}, {"a", "", "b", "", "c", ""}},  // empty lines of each kind
        {{"a\r", "\nb\r", "\n"}, {"a", "b"}},                    // CR LF split between reads
        {{"a\r", "b\r", "\r\n"}, {"a", "b", ""}},                // a CR at a piece's end, then no LF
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
          "b"}},  // not elsewhere: the field check shows it
        {{"\n\n"}, {"", ""}},
        {{"5"}, {"5"}},  // a single byte is no UTF-16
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
    LineReader reader = input.reader();
    ASSERT_TRUE(reader.next());
    EXPECT_TRUE(reader.cut());
    EXPECT_EQ(reader.line(), longLine.substr(0, LineReader::longestLine));
    ASSERT_TRUE(reader.next());
    EXPECT_FALSE(reader.cut());
    EXPECT_EQ(reader.line(), "next");
    EXPECT_EQ(reader.number(), 2);
}

// A spreadsheet's "Unicode text" is UTF-16: every line would be refused
// for its zero bytes, or its first read as a bad header. It is named, with
// or without its byte-order mark, and in either byte order.
TEST(LineReader, UnicodeTextInUtf16IsNamedNotRead) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{std::string("\xFF\xFEH\0;\0h\0\n\0", 10)}, true},
        {{std::string("\xFE\xFF\0H\0;\0h\0\n", 10)}, true},
        {{std::string("H\0;\0h\0\r\0\n\0", 10)}, true},
        {{std::string("\0H\0;\0h\0\n", 8)}, true},
        {{"\xFF", std::string("\xFEH\0\n\0", 5)}, true},  // the mark split between reads
        {{std::string("3;2\0"
                      "0;1\n",
                      8)},
         false},  // a zero byte later is the field check's
        {{"\xEF\xBB\xBFH;h\n"}, false},
    };
    for (const auto& [pieces, utf16] : cases) {
        PiecedInput input{pieces};
        LineReader reader = input.reader();
        EXPECT_EQ(!reader.next(), utf16) << ::testing::PrintToString(pieces);
        EXPECT_EQ(reader.whyUnreadable(), utf16 ? "ist UTF-16-Text; bitte als UTF-8 speichern" : "")
            << ::testing::PrintToString(pieces);
    }
}

// A failed read ends the lines with its reason; the line it broke off is
// not given as if it were whole.
TEST(LineReader, AFailedReadEndsTheLinesWithItsReason) {
    PiecedInput input{{"a\nb"}, EISDIR};
    LineReader reader = input.reader();
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.line(), "a");
    EXPECT_EQ(reader.whyUnreadable(), "");
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.whyUnreadable(), "ist nicht lesbar: ist ein Verzeichnis");
}

// The output is sent before each read, where the input may keep the run
// waiting, and not once per line.
TEST(LineReader, TellsBeforeEachReadOnly) {
    PiecedInput input{{"a\nb\nc\n", "d\n"}};
    int waits = 0;
    LineReader reader = input.reader([&] { ++waits; });
    int lines = 0;
    while (reader.next()) ++lines;
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(waits, input.reads);
    EXPECT_EQ(input.reads, 3);
}

// An endless input counts past 2³¹ lines without turning negative, and
// every message names such a line by its whole number.
TEST(LineReader, LineNumbersAre64Bits) {
    static_assert(std::is_same_v<decltype(std::declval<LineReader>().number()), std::int64_t>);
    static_assert(std::is_same_v<decltype(std::declval<CaseLines>().number()), std::int64_t>);
    EXPECT_EQ(lineName(std::int64_t{1} << 31), "Zeile 2147483648");
    EXPECT_EQ(lineName(INT64_MAX), "Zeile 9223372036854775807");
}

const std::vector<InputField> columns = {{"e", "", ""}, {"l", "", ""}, {"b", "", ""}, {"h", "", ""}};

// Each line that holds something: "n kind field|field".
std::vector<std::string> caseLinesOf(const std::string& text) {
    LineReader reader(readingText(text), [] {});
    CaseLines lines(reader, columns);
    std::vector<std::string> seen;
    while (lines.next()) {
        std::string shown = std::to_string(lines.number());
        shown += lines.kind() == CaseLines::Kind::header     ? " header"
                 : lines.kind() == CaseLines::Kind::overlong ? " overlong"
                                                             : " values";
        for (std::size_t i = 0; i < lines.fields().size(); ++i)
            (shown += i == 0 ? " " : "|") += lines.fields()[i];
        seen.push_back(shown);
    }
    return seen;
}

TEST(CaseLines, WhatEachLineIs) {
    const std::string longBlanks(LineReader::longestLine, ' ');
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"blanks and comments skipped", "\n  \t\n# Notiz\n1;2;3;4\n", {"4 values 1|2|3|4"}},
        {"a first line of symbols", "h;b;l;e\n1;2;3;4\n", {"1 header h|b|l|e", "2 values 1|2|3|4"}},
        {"only the first line can be one", "1;2;3;4\nh;b;l;e\n", {"1 values 1|2|3|4", "2 values h|b|l|e"}},
        {"a comment of exactly the symbols, as numerical tools write a header",
         "# h b l e\n1 2 3 4\n",
         {"1 header h|b|l|e", "2 values 1|2|3|4"}},
        {"with separators, too", "#h;b;l;e\n1;2;3;4\n", {"1 header h|b|l|e", "2 values 1|2|3|4"}},
        {"a comment of other words stays one",
         "# e l b\n# Spalten: e l b h\n1;2;3;4\n",
         {"3 values 1|2|3|4"}},
        {"not after the first line", "1;2;3;4\n# h b l e\n", {"1 values 1|2|3|4"}},
        {"nor after a header", "# h b l e\n# e l b h\n1;2;3;4\n", {"1 header h|b|l|e", "3 values 1|2|3|4"}},
        {"an overlong line refused before its blanks are looked at",
         "1;2;3;4\n" + longBlanks + "1;2;3;4\n",
         {"1 values 1|2|3|4", "2 overlong"}},
        {"an overlong comment, too", "#" + longBlanks + "\n", {"1 overlong"}},
        {"a line that fits is not", longBlanks + "\n" + longBlanks.substr(1) + "#\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(caseLinesOf(c.text), c.lines) << c.what;
}

}  // namespace

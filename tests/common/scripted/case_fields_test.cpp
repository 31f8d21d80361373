// The fields of a scripted run's line: split (quoted as spreadsheets write
// CSV, or not), checked to be one number each as written, and texts from
// the input shown safely in every message.
#include <gtest/gtest.h>

#include "case_fields.h"

namespace {

TEST(CaseFields, SplitBySemicolonsOrBlanksQuotesTakenOff) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"3;20;10;50", {"3", "20", "10", "50"}},
        {" 3 ;\t20;;50 ", {"3", "20", "", "50"}},
        {"3 20\t 10", {"3", "20", "10"}},
        {R"("20";"10";"6")", {"20", "10", "6"}},  // as office programs write CSV
        {R"( "20" ; "1,5" )", {"20", "1,5"}},
        {R"("20" "10")", {"20", "10"}},
        {R"("1;5";2)", {"1;5", "2"}},          // a separator inside quotes splits nothing
        {R"("a ""b""";2)", {"a \"b\"", "2"}},  // a doubled quote is one
        {R"("20"x;2)", {"\"20\"x", "2"}},      // anything after the quote: as written, to be refused
        {R"("20;10;6)", {"\"20", "10", "6"}},  // a quote never closed quotes nothing
        {R"("";2)", {"", "2"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitCaseLine(c.line), c.fields) << c.line;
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
        {"2\t0", "„2U+00090“ ist keine Zahl"},
        {"2\x7f", "„2U+007F“ ist keine Zahl"},
        {"\x1b[m", "„U+001B[m“ enthält ein Steuerzeichen"},
        {"20\xC2\xA0", "„20U+00A0“ ist keine Zahl"},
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

// Nothing of the input reaches a terminal as a control, and nothing hides
// in a message: what cannot be seen is named by its code point, what is no
// UTF-8 by its byte.
TEST(CaseFields, ShownSafelyLetsNoControlThroughAndHidesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"Höhe α 😀", "Höhe α 😀"},
        {"\x1b[2J\a", "U+001B[2JU+0007"},
        {"a\tb\r\n\x7f", "aU+0009bU+000DU+000AU+007F"},
        {"\xc2\x9b"
         "2J",
         "U+009B2J"},                // the 8-bit CSI
        {"20\xC2\xA0", "20U+00A0"},  // a no-break space
        {"\xEF\xBB\xBF"
         "3",
         "U+FEFF3"},  // a byte-order mark past the start
        {"5\xE2\x80\xAE"
         "01",
         "5U+202E01"},  // a change of writing direction
        {"a\xE2\x80\x8B"
         "b\xC2\xAD",
         "aU+200BbU+00AD"},                   // zero width, a soft hyphen
        {"\xF3\xA0\x80\x81", "U+E0001"},      // a tag, beyond 16 bits
        {"\xc3", "\\xC3"},                    // cut short
        {"\xc0\xaf", "\\xC0\\xAF"},           // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"a\\x41", "a\\x5Cx41"},              // a backslash cannot pose as an escape
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(shownSafely(text), shown) << text;
    EXPECT_EQ(shownInQuotes("a\x01"), "„aU+0001“");
}

// A case's label: text, but never a separator of its line, a control or an
// invisible character, and at most 60 characters (umlauts count once).
TEST(CaseFields, WhatIsWrongWithAPos) {
    struct Case {
        std::string field;
        bool blankSeparated;
        std::optional<std::string> fault;
    } cases[] = {
        {"Pos. 3 Deckenbalken Küche", false, std::nullopt},
        {"<&\"'>", false, std::nullopt},  // escaped where it is written, not refused
        {"", false, std::nullopt},
        {"Pos.3", true, std::nullopt},
        {std::string(60, 'x'), false, std::nullopt},
        {std::string(30, 'x') + std::string(30, 'x').replace(0, 1, "ä"), false, std::nullopt},
        {std::string(61, 'x'), false, "länger als 60 Zeichen"},
        {"Pos 3", true, "„Pos 3“ enthält das Trennzeichen der Zeile"},
        {"a;b", false, "„a;b“ enthält das Trennzeichen der Zeile"},
        {"a\tb", false, "„aU+0009b“ enthält ein Steuerzeichen"},
        {"a\x1B[2Jb", false, "„aU+001B[2Jb“ enthält ein Steuerzeichen"},
        {"a\xC2\xA0"
         "b",
         false, "„aU+00A0b“ enthält ein unsichtbares Zeichen oder kein UTF-8"},
        {"a\xFF"
         "b",
         false, "„a\\xFFb“ enthält ein unsichtbares Zeichen oder kein UTF-8"},
    };
    for (const Case& c : cases) EXPECT_EQ(posFault(c.field, c.blankSeparated), c.fault) << c.field;
}

// A header may add the pos column anywhere, once.
TEST(CaseFields, PosInAHeader) {
    const std::vector<InputField> inputs{{"h", "[cm]", ""}, {"b", "[cm]", ""}};
    const ColumnOrder order = columnOrderOf({"b", "pos", "h"}, inputs);
    EXPECT_EQ(order.fault, "");
    EXPECT_EQ(order.columns, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(order.posColumn, 1u);
    EXPECT_TRUE(isHeaderLine({"pos", "1", "2"}, inputs));
    EXPECT_EQ(columnOrderOf({"pos", "h", "b", "pos"}, inputs).fault,
              "pos steht mehr als einmal in der Kopfzeile");
    EXPECT_EQ(columnOrderOf({"h", "b"}, inputs).posColumn, std::nullopt);
}

}  // namespace

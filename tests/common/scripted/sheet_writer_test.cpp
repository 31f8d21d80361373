// The calculation sheet's number rule, date and escaping, and the document
// it writes for a small case.
#include <gtest/gtest.h>

#include "sheet_writer.h"

namespace {

TEST(SheetWriter, NumbersWithSixSignificantDigits) {
    struct Case {
        double x;
        std::string shown;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {687.65625, "687,656"},
        {987, "987"},
        {2.03, "2,03"},
        {-958.65, "-958,65"},
        {660150, "660150"},
        {1234567, "1234570"},
        {999999.5, "1000000"},  // rounding carries into the next digit
        {123456789, "123457000"},
        {999999999, "1·10^9"},  // rounded to 1e9, it is written as 1e9 is
        {1e9, "1·10^9"},
        {1.5e12, "1,5·10^12"},
        {0.0001, "0,0001"},
        {0.000123456789, "0,000123457"},
        {0.00009999, "9,999·10^-5"},
        {-2.5e-7, "-2,5·10^-7"},
        {0.1, "0,1"},
        {1.0 / 3, "0,333333"},
    };
    for (const Case& c : cases) EXPECT_EQ(sheetNumber(c.x), c.shown) << c.x;
}

TEST(SheetWriter, InputsAsTyped) {
    struct Case {
        double x;
        std::string shown;
    } cases[] = {
        {80, "80"}, {2.2, "2,2"}, {0.0001234, "0,0001234"}, {-1.5, "-1,5"}, {1e6, "1000000"}, {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(enteredNumber(c.x), c.shown) << c.x;
}

TEST(SheetWriter, DateFromSourceDateEpochOrNow) {
    struct Case {
        const char* epoch;
        std::int64_t now;
        std::string date;
    } cases[] = {
        {"1797379200", 0, "16.12.2026"},
        {"1797465599", 0, "16.12.2026"},  // the last second of the day, UTC
        {"0", 1797379200, "01.01.1970"},
        {"951782400", 0, "29.02.2000"},
        {nullptr, 1797379200, "16.12.2026"},
        {"", 1797379200, "16.12.2026"},
        {"morgen", 1797379200, "16.12.2026"},  // no number: today
    };
    for (const Case& c : cases) EXPECT_EQ(sheetDate(c.epoch, c.now), c.date) << (c.epoch ? c.epoch : "null");
}

TEST(SheetWriter, EscapesEveryTextFromTheInput) {
    EXPECT_EQ(htmlEscaped("Pos. <1> & \"2\" 'x' Küche"),
              "Pos. &lt;1&gt; &amp; &quot;2&quot; &#39;x&#39; Küche");
}

}  // namespace

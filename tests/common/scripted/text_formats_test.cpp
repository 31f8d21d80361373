// The texts every format is built of, on the values that break a careless
// writer: the ends of the double range, −0, separators and quotes in a CSV
// field, control bytes in a JSON string.
#include <gtest/gtest.h>

#include <limits>

#include "text_formats.h"

namespace {

TEST(TextFormats, NumbersAreTheShortestThatReadBack) {
    const struct {
        double x;
        const char* point;
        const char* comma;
    } cases[] = {
        {50, "50", "50"},
        {-0.0, "-0", "-0"},
        {0.1, "0.1", "0,1"},
        {809.9999999925494, "809.9999999925494", "809,9999999925494"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "1,7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324", "5e-324"},
        {1e21, "1e+21", "1e+21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.x), c.point);
        EXPECT_EQ(commaNumberText(c.x), c.comma);
    }
    EXPECT_EQ(withDecimalComma("0.931"), "0,931");
    EXPECT_EQ(withDecimalComma("8873"), "8873");
}

TEST(TextFormats, JsonStringsAndCsvFields) {
    std::string json;
    appendJsonString(json, "a\"b\\c\x01\n ä");
    EXPECT_EQ(json, R"("a\"b\\c\u0001\u000a ä")");
    const std::pair<std::string, std::string> fields[] = {
        {"Sigma eta", "Sigma eta"},
        {"a;b", "\"a;b\""},
        {"zu \"lang\"", "\"zu \"\"lang\"\"\""},
        {"", ""},
    };
    for (const auto& [text, field] : fields) EXPECT_EQ(csvField(text), field) << text;
}

// The byte-order mark first, then the names, each a field.
TEST(TextFormats, CsvHeaderLine) {
    EXPECT_EQ(csvHeaderLine({"zeile", "b;\"c\"", "erfüllt"}), "\xEF\xBB\xBFzeile;\"b;\"\"c\"\"\";erfüllt\n");
}

}  // namespace

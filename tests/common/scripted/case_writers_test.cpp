// The JSON and CSV a scripted case is written in, on the values and texts
// that break a careless writer: separators and quotes in a field, control
// bytes in a string, inputs the case never reached, −0 and the ends of the
// double range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "case_writers.h"

namespace {

const ProgramCard card{.name = "Probe", .purpose = "", .inputs = {{"a", "", ""}, {"b;\"c\"", "", ""}}};

// A case with one result and one check, met, by the values given.
CaseOutcome computedCase(std::vector<double> entered, double value) {
    CaseOutcome outcome;
    outcome.layout = {.results = {"x"}, .checks = {"Sigma"}, .estimates = {}};
    outcome.entered = std::move(entered);
    CaseResults results;
    results.values = {{"x", value}};
    results.checks = {{"Sigma", value, 1000, true, std::abs(value) / 1000}};
    outcome.results = std::move(results);
    return outcome;
}

CaseOutcome rejectedCase(std::string rejection) {
    CaseOutcome outcome;
    outcome.layout = {.results = {"x"}, .checks = {"Sigma"}, .estimates = {}};
    outcome.entered = {1};  // the second value was never asked for
    outcome.rejection = std::move(rejection);
    return outcome;
}

std::string written(BatchFormat format, const CaseOutcome& outcome) {
    std::string out;
    const std::unique_ptr<CaseWriter> writer =
        makeCaseWriter(format, card, outcome.layout, false, TerminalCharset::utf8, out);
    writer->write(6, outcome, std::nullopt);
    out.clear();  // the CSV header before the first case is another test's
    writer->write(7, outcome, std::nullopt);
    return out;
}

struct WrittenCase {
    const char* what;
    CaseOutcome outcome;
    std::string json;
    std::string csv;
};

TEST(CaseWriters, FieldsAndStringsOnTheEdge) {
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    const WrittenCase cases[] = {
        {"-0 stays negative zero", computedCase({-0.0, 2}, -0.0),
         R"({"zeile":7,"eingaben":{"a":-0,"b;\"c\"":2},"ergebnisse":{"x":-0},"nachweise":[{"name":"Sigma","wert":-0,"grenze":1000,"eta":0,"erfuellt":true}],"hinweise":[],"erfuellt":true})"
         "\n",
         "7;-0;2;-0;0;ja;ja;;\n"},
        {"the ends of the double range", computedCase({largest, smallest}, smallest),
         R"({"zeile":7,"eingaben":{"a":1.7976931348623157e+308,"b;\"c\"":5e-324},"ergebnisse":{"x":5e-324},"nachweise":[{"name":"Sigma","wert":5e-324,"grenze":1000,"eta":0,"erfuellt":true}],"hinweise":[],"erfuellt":true})"
         "\n",
         "7;1,7976931348623157e+308;5e-324;5e-324;0;ja;ja;;\n"},
        {"a rejection with a separator, quotes and a control byte", rejectedCase("zu \"lang\"; \x01 Ende"),
         R"({"zeile":7,"eingaben":{"a":1,"b;\"c\"":null},"abgelehnt":"zu \"lang\"; \u0001 Ende"})"
         "\n",
         "7;1;;;;;;;\"zu \"\"lang\"\"; \x01 Ende\"\n"},
    };
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(BatchFormat::json, c.outcome), c.json);
        EXPECT_EQ(written(BatchFormat::csv, c.outcome), c.csv);
    }
}

// The header names every column once; a symbol with the separator in it
// goes in quotes, and the byte-order mark comes first. It comes with the
// first case: a run without a case writes nothing at all.
TEST(CaseWriters, CsvHeaderComesWithTheFirstCase) {
    std::string out;
    const std::unique_ptr<CaseWriter> writer = makeCaseWriter(
        BatchFormat::csv, card, {.results = {"x"}, .checks = {"Sigma"}, .estimates = {"erf. A"}}, false,
        TerminalCharset::utf8, out);
    EXPECT_EQ(out, "");
    writer->write(1, rejectedCase("nein"), std::nullopt);
    writer->write(2, rejectedCase("nein"), std::nullopt);
    EXPECT_EQ(
        out,
        "\xEF\xBB\xBFzeile;a;\"b;\"\"c\"\"\";x;Sigma eta;Sigma erfüllt;erf. A eta;erfüllt;hinweis;fehler\n"
        "1;1;;;;;;;;nein\n2;1;;;;;;;;nein\n");
}

// An endless input counts its lines past 2³¹; each format writes the whole
// number.
TEST(CaseWriters, LineNumbersBeyond32Bits) {
    const std::int64_t line = (std::int64_t{1} << 32) + 1;
    for (BatchFormat format : {BatchFormat::json, BatchFormat::csv}) {
        std::string out;
        makeCaseWriter(format, card, rejectedCase("").layout, false, TerminalCharset::utf8, out)
            ->write(line, rejectedCase("nein"), std::nullopt);
        EXPECT_NE(out.find("4294967297"), std::string::npos) << out;
    }
}

}  // namespace

// Each result's formula text against what the program's routine stores:
// every program's worked examples and a few hundred seeded random cases in
// its valid ranges run as scripted cases in memory, and each formula,
// evaluated in long double from the stored inputs and the results before
// it, must give the stored result. A text that drifts from the code fails
// with the program, the case, the symbol and both values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "angle_tables.h"
#include "canti1.h"
#include "colum1.h"
#include "colum2.h"
#include "colum3.h"
#include "colum4.h"
#include "compo1.h"
#include "formula_evaluation.h"
#include "formula_text.h"
#include "joist1.h"
#include "joist2.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "omega.h"
#include "rafter1.h"
#include "rectsec.h"
#include "roundsec.h"
#include "scripted_case.h"
#include "worked_examples.h"

namespace {

// The tables a formula may read, each at a whole-number key. ω and the
// angle tables are the programs' own; the snow factor is checked against
// the rule its table is written from, Compo1's connector tables against
// the values of the trade.
std::optional<long double> snowFactor(long double pitch) {
    // A pitch outside 0 to 90 degrees has no entry. The empty optional says so, instead of a
    // factor made up for it.
    if (pitch < 0 || pitch > 90) return std::nullopt;
    // The fraction is dropped, so 30.9 still counts as 30 and gives the full factor 1.
    const int k = static_cast<int>(pitch);
    if (k <= 30) return Real48(1.0L);
    if (k >= 70) return Real48(0.0L);
    // The integer division by 40 has to come before the division by 100.0L, as it does the
    // cutting. For 49 degrees, 21 * 100 / 40 is 52, not 52.5, and the factor is 0.52. Real48 then
    // gives the value the precision of a stored one, which the bit-for-bit comparison in agrees
    // needs.
    return Real48(((70 - k) * 100 / 40) / 100.0L);  // (70 − k)/40 cut to two decimals
}

std::optional<long double> keyed(const std::map<int, long double>& table, long double key) {
    // The cast cuts the key to a whole number before the search, so 65.4 finds the row of 65. A
    // key without a row gives an empty optional, not a neighbouring row.
    auto row = table.find(static_cast<int>(key));
    return row == table.end() ? std::nullopt : std::optional<long double>(row->second);
}

// Looks up a table by the name a formula uses for it. An unknown table and a key the table has no
// entry for both end in an empty optional, so a misspelt name in a formula cannot pass for a
// value.
std::optional<long double> tableEntry(std::string_view table, long double key) {
    static const std::map<std::string_view, AngleTable> angleTables = {{"frontForceTable", frontForceTable},
                                                                       {"frontLengthTable", frontLengthTable},
                                                                       {"heelForceTable", heelForceTable},
                                                                       {"heelLengthTable", heelLengthTable}};
    if (table == "omega") {
        Real48 omega;
        return lookupOmega(key, omega) ? std::optional<long double>(omega) : std::nullopt;
    }
    // The angle tables are read only from 5 to 60, and the bounds are checked on the uncut key. An
    // angle of 60.99 is therefore refused unless the formula truncates it first.
    if (auto angleTable = angleTables.find(table); angleTable != angleTables.end())
        return key >= 5 && key <= 60 ? std::optional<long double>(angleTable->second[static_cast<int>(key)])
                                     : std::nullopt;
    if (table == "snowFactorTable") return snowFactor(key);
    // The loads found here are the keys of displacementModulusTable below: 50 gives 8, and 8 gives
    // 15 there, while 85 gives 17 and then 22.5. A load changed in one table needs its key changed
    // in the other.
    if (table == "connectorLoadTable") return keyed({{50, 8}, {65, 11}, {85, 17}, {95, 21}, {115, 27}}, key);
    if (table == "displacementModulusTable")
        return keyed({{8, 15}, {11, 15}, {17, 22.5L}, {21, 22.5L}, {27, 22.5L}}, key);
    return std::nullopt;
}

// Evaluates one formula with the given values as its only names. A name missing from the map
// reaches the evaluator as an empty optional and ends in std::invalid_argument, which the tests
// below rely on. The map's transparent std::less<> lets a string_view be looked up without
// building a string.
FormulaValue evaluated(std::string_view formula,
                       const std::map<std::string, long double, std::less<>>& values) {
    const FormulaReadings readings{
        .valueOf = [&](std::string_view name) -> std::optional<long double> {
            auto value = values.find(name);
            return value == values.end() ? std::nullopt : std::optional<long double>(value->second);
        },
        .tableEntry = tableEntry,
    };
    return evaluateFormula(formula, readings);
}

// ----- The grammar and its evaluation -------------------------------------

TEST(FormulaText, TokensOfAFormula) {
    // The sample is chosen for its hard spots: a symbol outside ASCII, an operator of two
    // characters, and -0.5, which must come out as a minus operation and the unsigned number 0.5.
    const std::optional<std::vector<FormulaToken>> tokens = formulaTokens("hA / (trunc(α) <= 49 ? 4 : -0.5)");
    ASSERT_TRUE(tokens);
    using Kind = FormulaToken::Kind;
    const std::vector<std::pair<Kind, std::string_view>> expected = {
        {Kind::name, "hA"},     {Kind::operation, "/"}, {Kind::open, "("},   {Kind::function, "trunc"},
        {Kind::open, "("},      {Kind::name, "α"},      {Kind::close, ")"},  {Kind::operation, "<="},
        {Kind::number, "49"},   {Kind::operation, "?"}, {Kind::number, "4"}, {Kind::operation, ":"},
        {Kind::operation, "-"}, {Kind::number, "0.5"},  {Kind::close, ")"},
    };
    // This has to stop the test on failure, because the loop indexes tokens by the length of
    // expected.
    ASSERT_EQ(tokens->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*tokens)[i].kind, expected[i].first) << i;
        EXPECT_EQ((*tokens)[i].text, expected[i].second) << i;
    }
    EXPECT_FALSE(formulaTokens("a % b"));
    EXPECT_FALSE(formulaTokens("a = b"));
}

TEST(FormulaText, EvaluatedAsTheCodeComputes) {
    // The values sit on edges: 49.9 must truncate to 49 and not round to 50, and 74.5 is an exact
    // half.
    const std::map<std::string, long double, std::less<>> values = {
        {"a", 3}, {"b", 4}, {"M", 2}, {"α", 49.9L}, {"x", 1}, {"l", 5}, {"half", 74.5L}};
    struct Row {
        std::string_view formula;
        long double value;
        // True where the result is itself a rounded, tabulated or given value, false once
        // arithmetic made it. min(x, l - x) is exact because it returns x itself, though its other
        // argument is a difference. A conditional takes the flag of the branch it chose.
        bool exact;
    };
    const Row rows[] = {
        {"a * b / 8", 1.5L, false},  // left to right: (3 · 4) / 8
        {"a / b * 8", 6, false},
        {"a - b - 1", -2, false},
        {"-M / 0.01", -200, false},  // the minus binds first
        {"-(a + b) * 2", -14, false},
        {"trunc(α) <= 49 ? 4 : 5", 4, true},
        {"trunc(α) >= 50 ? 4 : 5", 5, true},
        {"a == 3 ? b : 0", 4, true},
        {"a == 3 ? b : omega(200) * unknown", 4, true},  // a branch not taken is only read
        {"round(half)", 74, true},                       // an exact half to the even one
        {"round(half + 1)", 76, true},
        {"trunc(-2.5)", -2, true},
        {"min(x, l - x)", 1, true},
        {"max(a, b) / (b * 0.2)", 5, false},
        {"abs(-M)", 2, true},
        {"sqrt(b)", 2, false},
        {"omega(trunc(a))", omegaTable[3], true},
        {"snowFactorTable(trunc(α))", Real48(0.52L), true},
    };
    for (const Row& row : rows) {
        const FormulaValue got = evaluated(row.formula, values);
        // The tolerance is for constants such as 0.01 that have no exact binary form. The exact
        // flag is compared separately, since agrees chooses its comparison by it.
        EXPECT_NEAR(static_cast<double>(got.value), static_cast<double>(row.value), 1e-12) << row.formula;
        EXPECT_EQ(got.exact, row.exact) << row.formula;
    }
    // Besides broken syntax, the list holds an unknown name, an unknown function, a missing
    // argument and keys without an entry: a is 3, so omega gets 1.5 and frontForceTable a key
    // below 5.
    for (std::string_view wrong : {"a +", "a b", "(a", "unknown * 2", "foo(a)", "min(a)", "omega(a / 2)",
                                   "frontForceTable(a)", "a ? b"})
        EXPECT_THROW(evaluated(wrong, values), std::invalid_argument) << wrong;
}

// ----- Every program's texts ----------------------------------------------

using Generator = std::function<std::vector<double>(std::mt19937&)>;

struct ProgramCases {
    const ProgramCard* card;
    Generator randomCase;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgramCases. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const ProgramCases& program, std::ostream* out) { *out << program.card->name; }

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Each pair is the range of one input, in the order the program asks for them. The ranges are
// captured by copy because the returned generator outlives the parameter.
Generator within(std::vector<std::pair<double, double>> ranges) {
    return [ranges](std::mt19937& random) {
        std::vector<double> values;
        for (auto [low, high] : ranges) values.push_back(uniform(random, low, high));
        return values;
    };
}

// Connectors take a diameter from their table, bolts one in cm; any answer
// but 2 means bolts.
std::vector<double> compositeBeam(std::mt19937& random) {
    const double connection = std::uniform_int_distribution<int>(1, 3)(random);
    const double connectors[] = {50, 65, 85, 95, 115};
    // At most 0.9 is added to the table diameter, so that three printed decimals cannot carry it
    // to the next whole number: 65.9 is still in the row of 65.
    const double d = connection == 2 ? connectors[std::uniform_int_distribution<int>(0, 4)(random)] +
                                           uniform(random, 0, 0.9)
                                     : uniform(random, 0.8, 2.4);
    // A braced list is evaluated from left to right, so the draws come in a fixed order and the
    // same seed gives the same case.
    return {connection, uniform(random, 8, 24), uniform(random, 8, 20), uniform(random, 2, 8),
            d,          uniform(random, 8, 50)};
}

const std::vector<ProgramCases>& programs() {
    // Being local to the function, the list is built on the first call, whenever the test
    // registration makes it. It holds only the addresses of the cards. Some ranges reach below
    // zero on purpose; a case that gives no results is passed over later.
    static const std::vector<ProgramCases> all = {
        {&rectsecCard, within({{1, 100}, {1, 100}, {1, 10}})},
        {&roundsecCard, within({{1, 100}, {1, 10}})},
        {&colum1Card, within({{0.5, 2.5}, {12, 40}, {12, 30}, {-50, 500}})},
        {&colum2Card, within({{0.5, 6}, {15, 40}, {15, 30}, {-50, 500}})},
        {&colum3Card, within({{0.5, 4}, {10, 40}, {10, 30}, {-50, 500}, {-10, 10}})},
        {&colum4Card,
         within({{0.5, 2}, {10, 40}, {10, 40}, {-20, 300}, {-10, 10}, {-20, 20}, {0, 5}, {-5, 5}})},
        {&notch1Card, within({{8, 30}, {8, 30}, {8, 40}, {5, 60.99}})},
        {&notch2Card, within({{8, 30}, {8, 30}, {8, 40}, {5, 60.99}})},
        {&notch3Card, within({{8, 30}, {8, 30}, {8, 40}, {5, 60.99}})},
        {&joist1Card, within({{30, 120}, {0, 5}, {0, 5}, {1, 8}, {10, 30}, {6, 20}})},
        {&joist2Card, within({{-1, 9}, {-20, 100}, {1, 8}, {10, 30}, {6, 20}})},
        {&canti1Card, within({{0.5, 4}, {-5, 20}, {10, 30}, {6, 20}})},
        {&rafter1Card, within({{0, 1}, {0, 1}, {0, 1}, {0, 89.99}, {1, 8}, {50, 100}, {12, 30}, {6, 14}})},
        {&compo1Card, compositeBeam},
    };
    return all;
}

std::vector<std::vector<std::string>> casesOf(const ProgramCases& program) {
    std::vector<std::vector<std::string>> cases;
    for (const WorkedExample& example : workedExamples())
        if (example.program == program.card->name) cases.push_back(typedValues(example));
    // The generator starts anew from a fixed seed in each call, so a program's cases do not depend
    // on which other tests ran, and a failure comes back on the next run.
    std::mt19937 random(20261216);
    for (int n = 0; n < 300; ++n) {
        std::vector<std::string> values;
        for (double value : program.randomCase(random)) {
            char text[32];
            // Inputs go in as text, as typed ones do. Cutting them to three decimals does no harm,
            // because the formulas are evaluated from the values the run took in, not from these
            // doubles.
            std::snprintf(text, sizeof text, "%.3f", value);
            values.emplace_back(text);
        }
        cases.push_back(std::move(values));
    }
    return cases;
}

std::string lineOf(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) line += (line.empty() ? "" : ";") + value;
    return line;
}

// The stored result against its formula: a rounding, a table entry or a
// stored value bit for bit once stored as the program stores it, arithmetic
// within the rounding of a stored step.
bool agrees(const FormulaValue& expected, double got) {
    if (expected.exact) return static_cast<double>(static_cast<long double>(Real48(expected.value))) == got;
    const long double difference = std::fabs(expected.value - got);
    // The relative bound allows 2e-7 on a result of 200. Near zero it shrinks to nothing, so the
    // absolute bound takes over there. A NaN fails both comparisons and counts as a disagreement.
    return difference <= 1e-9L * std::fabs(expected.value) || difference <= 1e-12L;
}

class ProgramFormulas : public testing::TestWithParam<ProgramCases> {};

// The layout holds the card's inputs and what a sheet needs of every
// result; every name a formula reads is an input or a result computed
// before it, in either branch of a conditional.
TEST_P(ProgramFormulas, EveryResultIsWrittenInKnownNames) {
    const ProgramCard& card = *GetParam().card;
    const CaseLayout layout = layoutOf(card.routine);
    // The loop below reads both lists with one index, so unequal lengths must end the test here.
    ASSERT_EQ(layout.resultTexts.size(), layout.results.size());
    // Comparing the addresses proves that the layout refers to the card's own inputs and not to a
    // copy that could differ.
    EXPECT_EQ(layout.inputs.data(), card.inputs.data());
    ASSERT_EQ(layout.inputs.size(), card.inputs.size());
    std::set<std::string_view> known;
    for (const InputField& input : layout.inputs) known.insert(input.symbol);
    for (std::size_t i = 0; i < layout.results.size(); ++i) {
        const std::string_view symbol = layout.results[i];
        const ResultText& text = layout.resultTexts[i];
        EXPECT_FALSE(text.shown.empty()) << card.name << " " << symbol;
        EXPECT_FALSE(text.unit.empty()) << card.name << " " << symbol;
        const std::optional<std::vector<FormulaToken>> tokens = formulaTokens(text.formula);
        ASSERT_TRUE(tokens && !tokens->empty()) << card.name << " " << symbol << ": " << text.formula;
        for (const FormulaToken& token : *tokens) {
            // A name must already be known and a function must have a kind; operators, numbers and
            // brackets pass. Going through the tokens instead of evaluating also reaches the
            // branch a conditional would not take.
            const bool readable = token.kind == FormulaToken::Kind::name ? known.contains(token.text)
                                  : token.kind == FormulaToken::Kind::function
                                      ? functionKind(token.text).has_value()
                                      : true;
            EXPECT_TRUE(readable) << card.name << " " << symbol << ": " << token.text;
        }
        // Added only after its own formula was checked, so a formula that reads its own result or
        // a later one fails.
        known.insert(symbol);
    }
}

TEST_P(ProgramFormulas, EachFormulaGivesTheStoredResult) {
    const ProgramCases& program = GetParam();
    int computed = 0, failures = 0;
    const std::vector<std::vector<std::string>> cases = casesOf(program);
    for (const std::vector<std::string>& values : cases) {
        const CaseOutcome outcome = ScriptedCase(values, false).run(program.card->routine);
        // A case without results is no failure, but it is not counted either; the check at the end
        // keeps such cases from becoming the majority.
        if (!outcome.results) continue;
        ++computed;
        std::map<std::string, long double, std::less<>> stored;
        for (std::size_t i = 0; i < outcome.layout.inputs.size(); ++i)
            stored[std::string(outcome.layout.inputs[i].symbol)] = outcome.entered.at(i);
        // After ten failures nothing more is compared for this program, so one wrong formula does
        // not flood the output with hundreds of messages.
        for (std::size_t i = 0; i < outcome.layout.results.size() && failures < 10; ++i) {
            const auto& [symbol, got] = outcome.results->values[i];
            const std::string_view formula = outcome.layout.resultTexts[i].formula;
            try {
                const FormulaValue expected = evaluated(formula, stored);
                if (!agrees(expected, got)) {
                    ++failures;
                    ADD_FAILURE() << program.card->name << " case " << lineOf(values) << ": " << symbol
                                  << " = " << formula << ", expected " << static_cast<double>(expected.value)
                                  << ", got " << got;
                }
            } catch (const std::invalid_argument& error) {
                // A formula that cannot be evaluated counts as a failure of this result, and the
                // remaining results and cases still run.
                ++failures;
                ADD_FAILURE() << program.card->name << " case " << lineOf(values) << ": " << symbol << " = "
                              << formula << ": " << error.what();
            }
            // Later formulas read the result the program stored, not the one evaluated here. A
            // wrong formula is thus reported for its own symbol and does not spread to those that
            // follow.
            stored[std::string(symbol)] = got;
        }
    }
    // Most random cases must compute, or the ranges test nothing.
    EXPECT_GT(computed, static_cast<int>(cases.size()) / 2) << program.card->name;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramFormulas, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<ProgramCases>& info) {
                             // The card's name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores, as GoogleTest
                             // demands.
                             return std::string(info.param.card->name);
                         });

}  // namespace

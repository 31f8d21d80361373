// Properties of the verdict over random cases of every program: a met check
// never has an η above 1 or below 0, and a load turned the other way (or
// mirrored along the beam) never turns a failed check into a met one.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "batch_json.h"
#include "batch_run.h"

namespace {

using Values = std::vector<double>;

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A case in a form every program takes: two decimals, a whole number
// where the dialog asks for whole degrees.
std::string lineOf(const Values& values) {
    std::string line;
    for (double value : values) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        if (!line.empty()) line += ';';
        line += text;
    }
    return line;
}

// A case turned into its twin. `lighterFirst` names the twin whose demands
// can only be smaller in magnitude: where the self-weight adds to a load,
// the load turned upward works against it, so only a failed check of that
// twin must fail in the other. Without it both twins must agree.
// A mirrored beam swaps its supports, and with them the checks that name one.
struct Twin {
    const char* name;
    std::function<Values(Values)> turn;
    std::function<bool(const Values&)> lighter = nullptr;
    std::pair<std::string, std::string> swappedChecks = {};

    std::string checkInTwin(const std::string& check) const {
        if (check == swappedChecks.first) return swappedChecks.second;
        if (check == swappedChecks.second) return swappedChecks.first;
        return check;
    }
};

struct ProgramCases {
    const char* program;
    std::function<Values(std::mt19937&)> randomCase;
    std::vector<Twin> twins;
};

Twin negated(const char* name, std::vector<std::size_t> loads) {
    return {name, [loads](Values v) {
                for (std::size_t i : loads) v[i] = -v[i];
                return v;
            }};
}

// The load acting upward against the self-weight is the lighter twin.
Twin negatedAgainstSelfWeight(const char* name, std::vector<std::size_t> loads) {
    Twin twin = negated(name, loads);
    twin.lighter = [loads](const Values& v) {
        double sum = 0;
        for (std::size_t i : loads) sum += v[i];
        return sum < 0;
    };
    return twin;
}

// The step joints take no load: the strut's section, the chord's height and
// the angle in whole degrees.
Values randomStrutJoint(std::mt19937& r) {
    return {uniform(r, 10, 24), uniform(r, 8, 16), uniform(r, 10, 24), std::round(uniform(r, 5, 60))};
}

const ProgramCases programCases[] = {
    {"Colum1",
     [](std::mt19937& r) {
         return Values{uniform(r, 1, 5), uniform(r, 8, 30), uniform(r, 8, 30), uniform(r, -150, 150)};
     },
     {negated("F", {3})}},
    {"Colum2",
     [](std::mt19937& r) {
         return Values{uniform(r, 1, 6), uniform(r, 8, 30), uniform(r, 8, 30), uniform(r, -150, 150)};
     },
     {negated("F", {3})}},
    {"Colum3",
     [](std::mt19937& r) {
         return Values{uniform(r, 1, 6), uniform(r, 8, 30), uniform(r, 8, 30), uniform(r, -150, 150),
                       uniform(r, -10, 10)};
     },
     {negated("q", {4}), negated("V", {3})}},
    {"Colum4",
     [](std::mt19937& r) {
         return Values{uniform(r, 1, 4),    uniform(r, 8, 30),   uniform(r, 8, 30), uniform(r, -100, 100),
                       uniform(r, -10, 10), uniform(r, -10, 10), uniform(r, 0, 4),  uniform(r, -5, 5)};
     },
     {negated("ez, Hf, qz", {4, 5, 7}), negated("V, Hf, qz", {3, 5, 7})}},
    {"Joist1",
     [](std::mt19937& r) {
         return Values{uniform(r, 40, 100), uniform(r, -3, 3),  uniform(r, -3, 3),
                       uniform(r, 1, 6),    uniform(r, 10, 30), uniform(r, 6, 20)};
     },
     {negatedAgainstSelfWeight("g, p", {1, 2})}},
    {"Joist2",
     [](std::mt19937& r) {
         const double l = uniform(r, 1, 6);
         return Values{l * uniform(r, -0.1, 1.1), uniform(r, -30, 30), l, uniform(r, 10, 30),
                       uniform(r, 6, 20)};
     },
     {negated("F", {1}),
      {"x, l - x",
       [](Values v) {
           v[0] = v[2] - v[0];
           return v;
       },
       nullptr,
       {"Tau Aufl. A", "Tau Aufl. B"}}}},
    {"Canti1",
     [](std::mt19937& r) {
         return Values{uniform(r, 0.5, 4), uniform(r, -10, 10), uniform(r, 10, 30), uniform(r, 6, 20)};
     },
     {negatedAgainstSelfWeight("q", {1})}},
    // The typed roof loads combine with fixed snow and wind terms, so no
    // typed value turns the whole load: only η is in question.
    {"Rafter1",
     [](std::mt19937& r) {
         return Values{
             uniform(r, 0, 1), uniform(r, 0, 1),    uniform(r, 0, 1),  std::round(uniform(r, 5, 60)),
             uniform(r, 2, 6), uniform(r, 50, 100), uniform(r, 8, 30), uniform(r, 6, 14)};
     },
     {}},
    {"Compo1",
     [](std::mt19937& r) {
         return Values{1,
                       uniform(r, 8, 20),
                       uniform(r, 8, 20),
                       uniform(r, 2, 6),
                       uniform(r, 1, 2.4),
                       uniform(r, 5, 30)};
     },
     {}},
    {"Notch1", randomStrutJoint, {}},
    {"Notch2", randomStrutJoint, {}},
    {"Notch3", randomStrutJoint, {}},
    {"Rectsec",
     [](std::mt19937& r) {
         return Values{uniform(r, 4, 40), uniform(r, 4, 40), 6};
     },
     {}},
    {"Roundsec",
     [](std::mt19937& r) {
         return Values{uniform(r, 4, 40), 6};
     },
     {}},
};

constexpr int casesPerProgram = 200;

// Each case's JSON line, or "" where the case was rejected or faulted.
std::vector<std::string> computed(const char* program, const std::vector<Values>& cases) {
    std::string input;
    for (const Values& values : cases) input += lineOf(values) + '\n';
    const BatchRun run = runProgram(program, {"--batch", "--format=json"}, input);
    EXPECT_TRUE(run.err.empty()) << run.err;
    std::vector<std::string> lines = linesOf(run.out);
    EXPECT_EQ(lines.size(), cases.size());
    lines.resize(cases.size());
    for (std::string& line : lines)
        if (!jsonCaseMet(line)) line.clear();
    return lines;
}

void expectUtilisationsInRange(const std::string& line) {
    for (const std::string& name : jsonCheckNames(line)) {
        const std::optional<JsonCheck> check = jsonCheck(line, name);
        if (!check->eta) continue;
        EXPECT_GE(*check->eta, 0) << name << " in " << line;
        if (check->met) {
            EXPECT_LE(*check->eta, 1) << name << " in " << line;
        }
    }
}

// Every check failed in `failing` fails in `other`, its twin, unless that is
// not certified at all.
void expectFailuresKept(const Twin& twin, const std::string& failing, const std::string& other) {
    if (!jsonHintTexts(other).empty()) return;
    for (const std::string& name : jsonCheckNames(failing)) {
        if (jsonCheck(failing, name)->met) continue;
        EXPECT_FALSE(jsonCheck(other, twin.checkInTwin(name))->met) << name << "\n"
                                                                    << failing << "\n"
                                                                    << other;
    }
}

TEST(BatchProperties, NoMetCheckIsOverUtilisedAndNoTurnedLoadPassesWhatFailed) {
    std::mt19937 random(2026);
    for (const ProgramCases& p : programCases) {
        SCOPED_TRACE(p.program);
        std::vector<Values> cases;
        for (int i = 0; i < casesPerProgram; ++i) cases.push_back(p.randomCase(random));
        const std::vector<std::string> lines = computed(p.program, cases);
        for (const std::string& line : lines)
            if (!line.empty()) expectUtilisationsInRange(line);

        for (const Twin& twin : p.twins) {
            SCOPED_TRACE(twin.name);
            std::vector<Values> twins;
            for (const Values& values : cases) twins.push_back(twin.turn(values));
            const std::vector<std::string> twinLines = computed(p.program, twins);
            for (std::size_t i = 0; i < cases.size(); ++i) {
                if (lines[i].empty() || twinLines[i].empty()) continue;
                if (!twin.lighter || twin.lighter(cases[i])) expectFailuresKept(twin, lines[i], twinLines[i]);
                if (!twin.lighter || twin.lighter(twins[i])) expectFailuresKept(twin, twinLines[i], lines[i]);
            }
        }
    }
}

}  // namespace

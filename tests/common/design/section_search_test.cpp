// The search on a beam of one check, W ≥ erf. W = q, with a hint for a
// load acting upward: which orientations are tried, how equal areas are
// ordered, what the filters keep, and why a line gets no section.
#include "section_search.h"

#include <gtest/gtest.h>

#include "cycle.h"
#include "screen_rows.h"

namespace {

void beamRoutine() {
    struct Beam {
        Real48 q, h, b, W;
    };
    static Beam s;  // the cycle's pointers outlive no case
    const CalcCycle cycle{
        .pass =
            [] {
                askNumber(1, 1, "q", s.q);
                askNumber(1, 2, "h", s.h);
                askNumber(1, 3, "b", s.b);
                s.W = s.b * s.h * s.h / 6;
                return true;
            },
        .results = {{"W", &s.W}},
        .checks = {{"W ≥ erf. W", &s.W, s.q, CheckRule::atLeast}},
        .validity = {{"q < 0: die Last hebt", [] { return s.q >= 0; }}},
    };
    cycle.run();
}

ProgramCard beam(bool upright) {
    return {.name = "Beam",
            .routine = beamRoutine,
            .purpose = "",
            .inputs = {{"q", "", ""}, {"h", "", ""}, {"b", "", ""}},
            .designable = true,
            .designedUpright = upright};
}

std::vector<Section> sections(std::string_view text) { return sectionsFromText(text, "Liste").sections; }

std::vector<std::string> chosen(const Design& design) {
    std::vector<std::string> names;
    for (const Trial& t : design.passing) names.push_back(t.name());
    return names;
}

TEST(SectionSearch, TriesABeamUprightOnlyAndAColumnBothWays) {
    const auto list = sections("10;12\n");
    const DesignLimits limits;
    EXPECT_EQ(chosen(designSection(beam(true), {"150"}, list, limits, false)),
              (std::vector<std::string>{"10/12"}));
    EXPECT_EQ(chosen(designSection(beam(false), {"150"}, list, limits, false)),
              (std::vector<std::string>{"10/12", "12/10"}));
    // Only the flat twin would carry it: a beam gets none.
    EXPECT_TRUE(designSection(beam(true), {"250"}, sections("12;10\n6;6\n"), limits, false).passing.size() ==
                0);
}

// Of equal areas the smaller η wins before the preferred size and the lower h.
TEST(SectionSearch, OrdersEqualAreasByEtaThenPreferredSize) {
    const auto list = sections("10;12;ja\n6;20;nein\n8;15;nein\n");
    const Design design = designSection(beam(true), {"200"}, list, DesignLimits{}, false);
    EXPECT_EQ(chosen(design), (std::vector<std::string>{"6/20", "8/15", "10/12"}));
}

TEST(SectionSearch, FiltersWidthAndHeight) {
    const auto list = sections("6;20\n8;16\n8;20\n10;20\n12;24\n");
    struct Case {
        DesignLimits limits;
        std::vector<std::string> passing;
    };
    const Case cases[] = {
        {{.leastWidth = 8}, {"8/16", "8/20", "10/20", "12/24"}},
        {{.height = 20}, {"6/20", "8/20", "10/20"}},
        {{.width = 8, .greatestHeight = 18}, {"8/16"}},
        {{.leastWidth = 9, .height = 20}, {"10/20"}},
    };
    for (const Case& c : cases) {
        DesignLimits limits = c.limits;
        limits.top = 9;
        EXPECT_EQ(chosen(designSection(beam(true), {"10"}, list, limits, false)), c.passing);
    }
    EXPECT_EQ(noSectionWithin(beam(true), list, {.width = 7}), "keine Querschnitte mit b = 7 cm");
    EXPECT_EQ(noSectionWithin(beam(true), list, {.greatestHeight = 20, .leastWidth = 14}),
              "keine Querschnitte mit b ≥ 14 cm, h ≤ 20 cm");
    EXPECT_EQ(noSectionWithin(beam(true), list, {.height = 24}), "");
}

TEST(SectionSearch, SaysWhyNoSectionPasses) {
    const auto list = sections("6;8\n8;10\n");
    // 8/10 has W = 133,3: the reserve, not a check, turns it down.
    DesignLimits reserve;
    reserve.etaMax = 0.5;
    const Design onlyReserve = designSection(beam(true), {"100"}, list, reserve, false);
    EXPECT_TRUE(onlyReserve.onlyReserveMissed);
    EXPECT_EQ(onlyReserve.closest->name(), "8/10");
    EXPECT_EQ(
        onlyReserve.reason,
        "jeder Nachweis ist erfüllt, aber in keinem Querschnitt mit η ≤ 0,5 (das kleinste η hat 8/10: 0,75)");

    const Design tooMuch = designSection(beam(true), {"1000"}, list, DesignLimits{}, false);
    EXPECT_EQ(tooMuch.reason, "kein Querschnitt der Liste erfüllt alle Nachweise");
    EXPECT_EQ(tooMuch.closest->name(), "8/10");

    const Design lifting = designSection(beam(false), {"-1"}, list, DesignLimits{}, false);
    EXPECT_EQ(lifting.reason, "in keinem Querschnitt nachgewiesen: q < 0: die Last hebt");
    EXPECT_FALSE(lifting.closest);
    EXPECT_EQ(lifting.refusal, "");
}

}  // namespace

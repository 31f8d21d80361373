// A section list: what a line may hold, and the built-in list read back
// from what --katalog prints.
#include "section_catalogue.h"

#include <gtest/gtest.h>

namespace {

// Every value the programs compute with stays finite: b·h and the powers
// of h in the routines are far from the double range up to 1000 cm.
TEST(SectionCatalogue, RefusesSizesOutsideWhatTheProgramsCompute) {
    const std::pair<const char*, const char*> lists[] = {
        {"0;8\n", "L, Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"-6;8\n", "L, Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"8;1000,5\n", "L, Zeile 1: Feld h: eine Größe über 0 bis 1000 cm erwartet"},
        {"6;6\n1e400;20\n", "L, Zeile 2: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"1e155;1e155\n", "L, Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"6;6\n6;6,0\n", "L, Zeile 2: Querschnitt doppelt"},
    };
    for (const auto& [text, fault] : lists) EXPECT_EQ(sectionsFromText(text, "L").fault, fault) << text;
    const SectionList edge = sectionsFromText("1000;1000\n0,5;1e3\n", "L");
    EXPECT_EQ(edge.fault, "");
    EXPECT_EQ(edge.sections.size(), 2u);
}

TEST(SectionCatalogue, PrintsTheBuiltInListAsItReadsItBack) {
    const SectionList builtIn = builtInSections();
    ASSERT_EQ(builtIn.fault, "");
    const SectionList again = sectionsFromText(sectionListCsv(builtIn.sections), "L");
    ASSERT_EQ(again.fault, "");
    ASSERT_EQ(again.sections.size(), builtIn.sections.size());
    for (std::size_t i = 0; i < again.sections.size(); ++i) {
        EXPECT_EQ(again.sections[i].b, builtIn.sections[i].b);
        EXPECT_EQ(again.sections[i].h, builtIn.sections[i].h);
        EXPECT_EQ(again.sections[i].preferred, builtIn.sections[i].preferred);
    }
}

}  // namespace

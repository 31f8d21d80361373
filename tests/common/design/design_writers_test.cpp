// What the formats of a design line say beside the section: the reason a
// line gets none (text, JSON, CSV), what decided a choice, and the stored
// result a demand is held against.
#include "design_writers.h"

#include <gtest/gtest.h>

namespace {

// h and b are what a design looks for, so a line enters only l and the demand q: {4, 5} reads l =
// 4, q = 5. The demand ties q to the result zulQ and to the check's name, which has to be spelled
// as in carrying().
const ProgramCard loadCard{.name = "Traeger",
                           .purpose = "",
                           .inputs = {{"l", "", ""}, {"h", "", ""}, {"b", "", ""}},
                           .designable = true,
                           .designedUpright = true,
                           .designDemand = DesignDemand{{"q", "[kN/m]", ""}, "zulQ", "zul q ≥ q"}};

// A finished 8/20 trial of area 160, made without a search. η is q / zulQ, so carrying(6, 5)
// passes with 5/6 ≈ 0.833.
Trial carrying(double zulQ, double q) {
    CaseResults results;
    results.values = {{"zulQ", zulQ}};
    results.checks = {{"zul q ≥ q", zulQ, q, zulQ >= q, q / zulQ}};
    Trial trial{"8", "20", 8, 20, 160, true, {}, 0, q / zulQ};
    trial.outcome.results = results;
    return trial;
}

// Makes a new writer for each call, so the CSV text includes its heading. The 1 is the line number
// that appears as "Zeile 1" and as the first CSV field.
std::string written(DesignFormat format, const Design& design) {
    std::string out;
    const CaseLayout layout{{"zulQ"}, {}, {}};
    makeDesignWriter(format, loadCard, layout, false, TerminalCharset::utf8, out)->write(1, design);
    return out;
}

// The CSV line keeps its column count: the seven fields from b to the check's η stay empty, so
// "nein" and the reason remain under their headings.
TEST(DesignWriters, TellTheReasonALineGetsNoSection) {
    Design none;
    none.entered = {4, 5};
    none.reason = "„Abheben F trag“ ist in keinem Querschnitt erfüllt";
    EXPECT_EQ(written(DesignFormat::text, none),
              "Zeile 1: l = 4, q = 5\n  „Abheben F trag“ ist in keinem Querschnitt erfüllt\n\n");
    EXPECT_TRUE(
        written(DesignFormat::json, none)
            .ends_with(
                ",\"kandidaten\":[],\"grund\":\"„Abheben F trag“ ist in keinem Querschnitt erfüllt\"}\n"));
    EXPECT_TRUE(written(DesignFormat::csv, none)
                    .ends_with("\n1;4;5;;;;;;;;nein;„Abheben F trag“ ist in keinem Querschnitt erfüllt\n"));
}

// The text rounds η to 0,833, while the CSV keeps the digits needed to read the same double back,
// with a decimal comma.
TEST(DesignWriters, ShowTheDemandsStoredResultAndWhatDecided) {
    Design chosen;
    chosen.passing = {carrying(6, 5)};
    chosen.entered = {4, 5};
    chosen.reason = "λ ≤ 150 entscheidet: 6/8 hat λ = 151";
    const std::string text = written(DesignFormat::text, chosen);
    EXPECT_NE(text.find("6,00     / 5,00    η 0,833\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  λ ≤ 150 entscheidet: 6/8 hat λ = 151\n"), std::string::npos) << text;
    const std::string csv = written(DesignFormat::csv, chosen);
    EXPECT_NE(csv.find("zeile;l;q;b;h;flaeche;massgebend;eta;zulQ;zul q ≥ q eta;erfüllt;grund\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n1;4;5;8;20;160;zul q ≥ q;0,8333333333333334;6;0,8333333333333334;ja;λ ≤ 150"),
              std::string::npos)
        << csv;
    EXPECT_NE(written(DesignFormat::json, chosen).find("\"wert\":6,\"grenze\":5"), std::string::npos);
}

}  // namespace

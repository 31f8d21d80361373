// Roundsec: perimeter, area, self-weight, second moment of area, section
// modulus and radius of gyration of a round section of diameter d, and the
// longest buckling length that keeps the slenderness at 150.
#include "roundsec.h"

#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"
#include "section_drawings.h"
#include "table_constants.h"

namespace {

struct RoundSection {
    Real48 d, gamma;  // cm, kN/m³
    Real48 U, A, G, I, W, i, maxSk;
};

constexpr std::string_view title = "Statische Werte von Rundquerschnitten";

void readInput(RoundSection& s) {
    clearScreen();
    setTextColor(15);
    showHead({title});
    moveTo(4, 6);
    writeText("ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"_cp850);
    askNumber(4, 8, "Durchmesser    [cm] d= ", s.d);
    askNumber(4, 9, "Gamma       [kN/m³] ý= "_cp850, s.gamma);
}

void compute(RoundSection& s) {
    s.U = tablePi * s.d;
    s.A = s.d * s.d * tablePi / 4;
    s.G = s.gamma * s.A / 10;  // kN/m³ times cm² gives N/m after dividing by 10
    s.I = tablePi * s.d * s.d * s.d * s.d / 64;
    s.W = tablePi * s.d * s.d * s.d / 32;
    s.i = s.d / 4;
    s.maxSk = 150 * s.i / 100;  // 150 · i in cm, given in m
}

void showResults(const RoundSection& s) {
    showValue(11, "U = ", s.U, 5, 3, " cm");
    showValue(12, "A = ", s.A, 5, 3, " cm²"_cp850);
    showValue(13, "G = ", s.G, 5, 3, " N/m");
    showValue(14, "I = ", s.I, 5, 3, " cm^4");
    showValue(15, "W = ", s.W, 5, 3, " cm³"_cp850);
    showValue(16, "i = ", s.i, 5, 3, " cm");
    showValue(18, "max Sk = ", s.maxSk, 5, 3, " m für max Lambda = 150"_cp850);
}

void saveReport(ReportFile& f, const RoundSection& s) {
    reportLine(f, "  Statische Werte von Rundquerschnitten");
    reportInputHeading(f);
    reportValue(f, "  Durchmesser   d= ", s.d, 5, 2, " cm");
    reportValue(f, "  Gamma          = ", s.gamma, 5, 2, " kN/m³"_cp850);
    reportResultsHeading(f);
    reportValue(f, "  U             = ", s.U, 7, 3, " cm");
    reportValue(f, "  A             = ", s.A, 7, 3, " cm²"_cp850);
    reportValue(f, "  G             = ", s.G, 7, 3, " N/m");
    reportValue(f, "  I             = ", s.I, 7, 3, " cm^4");
    reportValue(f, "  W             = ", s.W, 7, 3, " cm³"_cp850);
    reportValue(f, "  i             = ", s.i, 7, 3, " cm");
    reportLine(f, " ");
    reportValue(f, "  max Sk = ", s.maxSk, 5, 3, " m für Lambda = 150"_cp850);
    reportLine(f, " ");
}

// Section values: max Sk is a length for λ = 150, not a check against a
// limit, so a scripted run has no checks and a computed case always holds.
std::vector<NamedResult> results(const RoundSection& s) {
    return {{"U", &s.U, "U", "cm", "3.14159 * d"},
            {"A", &s.A, "A", "cm²", "d * d * 3.14159 / 4"},
            {"G", &s.G, "G", "N/m", "γ * A / 10"},
            {"I", &s.I, "I", "cm^4", "3.14159 * d * d * d * d / 64"},
            {"W", &s.W, "W", "cm³", "3.14159 * d * d * d / 32"},
            {"i", &s.i, "i", "cm", "d / 4"},
            {"maxSk", &s.maxSk, "max Sk", "m", "150 * i / 100"}};
}

}  // namespace

const ProgramCard roundsecCard{
    .name = "Roundsec",
    .routine = roundsec,
    .purpose =
        "berechnet Umfang, Fläche, Eigengewicht, Trägheits- und Widerstandsmoment, Trägheitsradius und "
        "größte Knicklänge eines Rundquerschnitts.",
    .inputs = {{"d", "[cm]", "Durchmesser"},
               {"γ", "[kN/m³]", "spezifisches Gewicht, für Nadelholz z. B. 6,0"}},
    .drawSystem = drawSolidCircle,
};

void roundsec() {
    RoundSection s;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readInput(s);
            compute(s);
            showResults(s);
            return true;
        },
        .saveTitle = {title},
        .exampleName = "TEIL2",
        .saveReport = [&](ReportFile& f) { saveReport(f, s); },
        .inputs = roundsecCard.inputs,
        .results = results(s),
    };
    cycle.run();
}

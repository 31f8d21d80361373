// Rectsec: area, self-weight, section moduli, second moments of area and
// radii of gyration of a rectangular section of height h and width b. The
// axis y has h as its lever, the axis z has b.
#include "rectsec.h"

#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"
#include "section_drawings.h"
#include "table_constants.h"

namespace {

struct RectangularSection {
    Real48 h, b, gamma;  // cm, cm, kN/m³
    Real48 A, G, Iy, Iz, Wy, Wz, iy, iz;
};

constexpr std::string_view title = "Statische Werte von Rechteckquerschnitten";

// Asks for h, b and gamma in the order in which rectsecCard lists its inputs.
void readInput(RectangularSection& s) {
    clearScreen();
    setTextColor(15);
    showHead({title});
    moveTo(4, 6);
    // The screen writes ý for the specific weight, because code page 850 has no γ; the card and
    // the formula texts use γ.
    writeText("ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"_cp850);
    askNumber(4, 8, "Höhe       [cm] h= "_cp850, s.h);
    askNumber(4, 9, "Breite     [cm] b= "_cp850, s.b);
    askNumber(4, 10, "Gamma   [kN/m³] ý= "_cp850, s.gamma);
}

// For h = 20, b = 10 and gamma = 6 this gives A = 200, G = 120, Iy = 6666.67, Iz = 1666.67, Wy =
// 666.67 and Wz = 333.33. The side that is cubed or squared is the lever of the axis, so swapping
// h and b swaps the y and z values.
void compute(RectangularSection& s) {
    s.A = s.b * s.h;
    s.G = s.gamma * s.A / 10;  // kN/m³ times cm² gives N/m after dividing by 10
    s.Iy = s.b * s.h * s.h * s.h / 12;
    s.Iz = s.h * s.b * s.b * s.b / 12;
    s.Wy = s.b * s.h * s.h / 6;
    s.Wz = s.h * s.b * s.b / 6;
    // A rectangle's radius of gyration is its side divided by the root of 12, here taken as the
    // rounded factor 0.289: h = 20 gives 5.78 cm. Nothing is divided by A, so a side of zero
    // simply gives zero.
    s.iy = s.h * gyrationFactor;
    s.iz = s.b * gyrationFactor;
}

// The order differs from compute() and results(): each W stands before its I, and iz before iy.
// saveReport() keeps the same order as the screen.
void showResults(const RectangularSection& s) {
    showValue(12, "A  = ", s.A, 7, 3, " cm²"_cp850);
    showValue(13, "G  = ", s.G, 7, 3, " N/m");
    showValue(14, "Wy = ", s.Wy, 7, 3, " cm³"_cp850);
    showValue(15, "Iy = ", s.Iy, 7, 3, " cm^4");
    showValue(16, "Wz = ", s.Wz, 7, 3, " cm³"_cp850);
    showValue(17, "Iz = ", s.Iz, 7, 3, " cm^4");
    showValue(18, "iz = ", s.iz, 7, 3, " cm");
    showValue(19, "iy = ", s.iy, 7, 3, " cm");
}

void saveReport(ReportFile& f, const RectangularSection& s) {
    reportLine(f, "  Statische Werte von Rechteckquerschnitten");
    reportInputHeading(f);
    reportValue(f, "  Höhe         h= "_cp850, s.h, 5, 2, " cm");
    reportValue(f, "  Breite       b= ", s.b, 5, 2, " cm");
    reportValue(f, "  Gamma         = ", s.gamma, 5, 2, " kN/m³"_cp850);
    reportResultsHeading(f);
    reportValue(f, "  A             = ", s.A, 7, 3, " cm²"_cp850);
    reportValue(f, "  G             = ", s.G, 7, 3, " N/m");
    reportValue(f, "  Wy            = ", s.Wy, 7, 3, " cm³"_cp850);
    reportValue(f, "  Iy            = ", s.Iy, 7, 3, " cm^4");
    reportValue(f, "  Wz            = ", s.Wz, 7, 3, " cm³"_cp850);
    reportValue(f, "  Iz            = ", s.Iz, 7, 3, " cm^4");
    reportValue(f, "  iz            = ", s.iz, 7, 3, " cm");
    reportValue(f, "  iy            = ", s.iy, 7, 3, " cm");
    reportLine(f, " ");
}

// Section values: the screen sets none of them beside a limit, so a
// scripted run has no checks and a computed case always holds.
std::vector<NamedResult> results(const RectangularSection& s) {
    // Each entry points into s, so the list can be built before the first input and still shows
    // the current figures. The factor 0.289 is spelled out in the text and must follow
    // gyrationFactor.
    return {{"A", &s.A, "A", "cm²", "b * h"},
            {"G", &s.G, "G", "N/m", "γ * A / 10"},
            {"Iy", &s.Iy, "Iy", "cm^4", "b * h * h * h / 12"},
            {"Iz", &s.Iz, "Iz", "cm^4", "h * b * b * b / 12"},
            {"Wy", &s.Wy, "Wy", "cm³", "b * h * h / 6"},
            {"Wz", &s.Wz, "Wz", "cm³", "h * b * b / 6"},
            {"iy", &s.iy, "iy", "cm", "h * 0.289"},
            {"iz", &s.iz, "iz", "cm", "b * 0.289"}};
}

}  // namespace

const ProgramCard rectsecCard{
    .name = "Rectsec",
    .routine = rectsec,
    .purpose =
        "berechnet Fläche, Eigengewicht, Widerstands- und Trägheitsmomente und Trägheitsradien eines "
        "Rechteckquerschnitts.",
    .inputs = {{"h", "[cm]", "Höhe des Querschnitts"},
               {"b", "[cm]", "Breite des Querschnitts"},
               {"γ", "[kN/m³]", "spezifisches Gewicht, für Nadelholz z. B. 6,0"}},
    .drawSystem = drawSolidRectangle,
};

// The section is declared before the cycle because the callbacks and the result list refer to it
// throughout the run. The pass has no rejection and reports success each time.
void rectsec() {
    RectangularSection s;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readInput(s);
            compute(s);
            showResults(s);
            return true;
        },
        .saveTitle = {title},
        .exampleName = "TEIL1",
        .saveReport = [&](ReportFile& f) { saveReport(f, s); },
        .inputs = rectsecCard.inputs,
        .results = results(s),
    };
    cycle.run();
}

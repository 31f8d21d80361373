// Canti1: a cantilever arm of length l, fixed at one end, under a uniform
// load q plus its own weight. Support force and moment at the fixed end,
// shear, bending and the deflection of the free end, each beside its limit.
// The moment is hogging and keeps its minus sign.
#include "canti1.h"

#include "beam_drawings.h"
#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"

namespace {

struct Cantilever {
    Real48 l, q, h, b;  // m, kN/m, cm, cm
    Real48 A, qTotal, M, B, erfWy, Wy, Iy, T, maxF, f, sigma;
};

constexpr std::string_view title = "Eingespannter Kragarm mit gleicher q-Last aus Nadelholz";

void readInput(Cantilever& c) {
    clearScreen();
    setTextColor(15);
    showHead({title, "Eigengewicht wird berücksichtigt !"_cp850});
    askNumber(4, 7, "Länge        [m] l= "_cp850, c.l);
    askNumber(4, 8, "Last      [kN/m] q= ", c.q);
    askNumber(4, 9, "Querschnitt [cm] h= ", c.h);
    askNumber(4, 10, "            [cm] b= ", c.b);
}

void compute(Cantilever& c) {
    c.A = c.b * c.h;
    c.qTotal = c.q + 0.6L * c.A / 1000;  // 6 kN/m³ on the area in cm²
    c.M = -(c.qTotal * c.l * c.l) / 2;
    c.B = c.l * c.qTotal;
    c.erfWy = -c.M / 0.01L;  // what 1000 N/cm² would need
    c.Wy = c.b * c.h * c.h / 6;
    c.Iy = c.b * c.h * c.h * c.h / 12;
    c.T = 1.5L * c.B / c.A * 10000;
    c.maxF = c.l / 1.5L;  // l/150 in cm from l in m
    // The load in kN/cm, the length in cm, E = 1000 kN/cm².
    c.f = 0.125L * ((c.qTotal / 100) * (c.l * 100) * (c.l * 100) * (c.l * 100) * (c.l * 100)) / (1000 * c.Iy);
    c.sigma = -c.M * 100000 / c.Wy;
}

void showResults(const Cantilever& c) {
    showValue(13, "Querschnittsfläche A = "_cp850, c.A, 5, 3, " cm²"_cp850);
    showValue(14, "Gesamte q-Last     q = ", c.qTotal, 5, 3, " kN/m");
    showValue(15, "Auflagerkraft      B = ", c.B, 5, 2, " kN");
    showValue(16, "max M                = ", c.M, 5, 3, " kNm");
    showValues(17, "vorh Wy           Wy = ", c.Wy, 5, 3, " cm³ > erf Wy (geschätzt) = "_cp850, c.erfWy, 5, 3,
               " cm³ ?"_cp850);
    showValue(18, "vorh Iy           Iy = ", c.Iy, 5, 3, " cm^4");
    showValue(19, "vorh T             T = ", c.T, 5, 3, " kN/m² < zul T = 900 kN/m² ?"_cp850);
    showValue(20, "Sigma                = ", c.sigma, 5, 3, " N/cm² < zul Sigma = 1000 N/cm² ?"_cp850);
    showValues(21, "Durchbiegung       f = ", c.f, 5, 3, " cm < max f = l/150 = ", c.maxF, 5, 3, " cm ?");
}

void saveReport(ReportFile& r, const Cantilever& c) {
    reportLine(r, "  Eingespannter Kragarm mit gleicher q-Last aus Nadelholz");
    reportInputHeading(r);
    reportValue(r, "  Balkenlänge       l= "_cp850, c.l, 5, 2, " m");
    reportValue(r, "  Last              q= ", c.q, 5, 2, " kN/m");
    reportValue(r, "  Balkenquerschnitt h= ", c.h, 5, 2, " cm");
    reportValue(r, "                    b= ", c.b, 5, 2, " cm");
    reportResultsHeading(r);
    reportValue(r, "  Gesamte q-Last        q= ", c.qTotal, 5, 2, " kN/m");
    reportValue(r, "  Trägheitsmoment       I= "_cp850, c.Iy, 7, 2, " cm^4");
    reportValues(r, "  Widerstandsmoment    Wy= ", c.Wy, 5, 2, " cm³ > erf Wy (geschätzt) = "_cp850, c.erfWy,
                 5, 2, " cm³ ?"_cp850);
    reportValue(r, "  max. Moment          My= ", c.M, 5, 2, " kNm");
    reportValue(r, "  Auflagerkraft         B= ", c.B, 5, 2, " kN");
    reportValue(r, "  Sigma                  = ", c.sigma, 5, 2, " N/cm² < 1000 N/cm² ?"_cp850);
    reportValue(r, "  Tau                    = ", c.T, 5, 2, " kN/m² < zul T = 900 kN/m² ?"_cp850);
    reportValues(r, "  Durchbiegung          f= ", c.f, 5, 2, " < ", c.maxF, 5, 2, " cm ?");
}

// In the order they are computed, each with its formula from compute().
std::vector<NamedResult> results(const Cantilever& c) {
    return {{"A", &c.A, "A", "cm²", "b * h"},
            {"qTotal", &c.qTotal, "q", "kN/m", "q + 0.6 * A / 1000"},
            {"M", &c.M, "max M", "kNm", "-(qTotal * l * l) / 2"},
            {"B", &c.B, "B", "kN", "l * qTotal"},
            {"erfWy", &c.erfWy, "erf Wy", "cm³", "-M / 0.01"},
            {"Wy", &c.Wy, "Wy", "cm³", "b * h * h / 6"},
            {"Iy", &c.Iy, "Iy", "cm^4", "b * h * h * h / 12"},
            {"T", &c.T, "τ", "kN/m²", "1.5 * B / A * 10000"},
            {"maxF", &c.maxF, "max f", "cm", "l / 1.5"},
            {"f", &c.f, "f", "cm",
             "0.125 * ((qTotal / 100) * (l * 100) * (l * 100) * (l * 100) * (l * 100)) / (1000 * Iy)"},
            {"sigma", &c.sigma, "σ", "N/cm²", "-M * 100000 / Wy"}};
}

std::vector<Check> checks(const Cantilever& c) {
    return {{"vorh T", &c.T, 900, CheckRule::atMost},
            {"Sigma", &c.sigma, 1000, CheckRule::atMost},
            {"Durchbiegung f", &c.f, c.maxF, CheckRule::atMost}};
}

// The screen calls the required section modulus an estimate; Sigma is the
// check of the same bending stress.
std::vector<Check> estimates(const Cantilever& c) {
    return {{"vorh Wy > erf Wy (geschätzt)", &c.Wy, c.erfWy, CheckRule::atLeast}};
}

}  // namespace

const ProgramCard canti1Card{
    .name = "Canti1",
    .routine = canti1,
    .purpose =
        "prüft einen eingespannten Kragarm aus Nadelholz unter Gleichlast auf Biegung, Schub und "
        "Durchbiegung.",
    .inputs = {{"l", "[m]", "Länge des Kragarms"},
               {"q", "[kN/m]", "Gleichlast ohne Eigengewicht"},
               {"h", "[cm]", "Höhe des Querschnitts"},
               {"b", "[cm]", "Breite des Querschnitts"}},
    .designable = true,
    .designedUpright = true,
    .drawSystem = drawCantilever,
};

void canti1() {
    Cantilever c;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readInput(c);
            compute(c);
            showResults(c);
            return true;
        },
        .saveRow = 23,
        .repeatRow = 24,
        .saveTitle = {title},
        .exampleName = "CANTI1",
        .saveReport = [&](ReportFile& r) { saveReport(r, c); },
        .inputs = canti1Card.inputs,
        .results = results(c),
        .checks = checks(c),
        .estimates = estimates(c),
    };
    cycle.run();
}

// Canti1: a cantilever arm of length l, fixed at one end, under a uniform
// load q plus its own weight. Support force and moment at the fixed end,
// shear, bending and the deflection of the free end, each beside its limit.
// The moment is hogging and keeps its minus sign.
#include "canti1.h"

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

// In the order they are computed.
std::vector<NamedResult> results(const Cantilever& c) {
    return {{"A", &c.A},         {"qTotal", &c.qTotal}, {"M", &c.M},        {"B", &c.B},
            {"erfWy", &c.erfWy}, {"Wy", &c.Wy},         {"Iy", &c.Iy},      {"T", &c.T},
            {"maxF", &c.maxF},   {"f", &c.f},           {"sigma", &c.sigma}};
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
        .results = results(c),
        .checks = checks(c),
        .estimates = estimates(c),
    };
    cycle.run();
}

// Joist2: a floor joist spanning l between the supports A and B with one
// point load F at the distance x from A. Support forces, the moment under the
// load, bending, shear at each support, bearing length and deflection, each
// beside its limit.
#include "joist2.h"

#include <algorithm>

#include "beam_drawings.h"
#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"

namespace {

struct PointLoadJoist {
    Real48 x, F, l, h, b;  // m, kN, m, cm, cm
    Real48 A, AkN, B, BkN, M, MkNm, erfWy, erfI, I, Wy, tauA, tauB, f, sigma, maxF, erfE;
};

constexpr std::string_view title = "Deckenbalken als Einfeldträger mit einer Einzellast"_cp850;

void readInput(PointLoadJoist& j) {
    clearScreen();
    setTextColor(15);
    showHead({title});
    askNumber(4, 7, "Angriffspkt der Last  [m] x= ", j.x);
    askNumber(4, 8, "Last                 [kN] F= ", j.F);
    askNumber(4, 9, "Stützweite            [m] l= "_cp850, j.l);
    askNumber(4, 10, "Querschnitts-Höhe    [cm] h= "_cp850, j.h);
    askNumber(4, 11, "Querschnitts-Breite  [cm] b= ", j.b);
}

// The formulas of f and erf I hold for a load in the half nearer B, with a
// its distance from B and x the other one. Taking a as the distance to the
// nearer support and l - a as the other, they hold wherever the load
// stands: a load and its mirror image give the same values, and a load on
// either support gives 0. Like l - x in A, a is formed in extended precision
// where it is needed and never stored.
long double nearerSupportDistance(const PointLoadJoist& j) { return std::min<long double>(j.x, j.l - j.x); }

void compute(PointLoadJoist& j) {
    j.A = j.F * (j.l - j.x) / j.l * 1000;
    j.AkN = j.A / 1000;
    j.B = j.F * j.x / j.l * 1000;
    j.BkN = j.B / 1000;
    j.M = j.A * j.x * 100;
    j.MkNm = j.M / 100000;
    j.erfWy = j.M / 1000;
    const long double a = nearerSupportDistance(j);
    j.erfI = (0.0625L * j.M / 100) * (3 * j.l * j.l - 4 * a * a) / (j.l - a);
    j.I = j.h * j.h * j.h * j.b / 12;
    j.Wy = j.b * j.h * j.h / 6;
    j.tauA = 1.5L * j.A / (j.h * j.b);
    j.tauB = 1.5L * j.B / (j.h * j.b);
    // 0.0208 as given, not 1/48: the documented results are relied on to these digits.
    j.f = 0.0208L * ((j.F * 1000 * a) * (3 * j.l * j.l - 4 * a * a)) / j.I;
    j.sigma = j.M / j.Wy;
    j.maxF = j.l * 100 / 300;
    // The bearing length at 0.2 kN/cm² is needed at the support that carries
    // more, whichever side the load stands on.
    j.erfE = std::max<long double>(j.AkN, j.BkN) / (j.b * 0.2L);
}

void showResults(const PointLoadJoist& j) {
    showValues(14, "I                        = ", j.I, 7, 3, " cm^4 > erf. I=", j.erfI, 7, 3, " cm^4 ?");
    newLine();
    showValues(15, "Wy                       = ", j.Wy, 7, 3, " cm³ > erf. Wy="_cp850, j.erfWy, 7, 3,
               " cm³ ?"_cp850);
    newLine();
    showValues(16, "max.M                    = ", j.M, 7, 3, " Ncm = ", j.MkNm, 7, 3, " kNm");
    newLine();
    showValues(17, "Auflagerkraft  A         = ", j.A, 6, 3, " N = ", j.AkN, 6, 3, " kN");
    newLine();
    showValues(18, "Auflagerkraft  B         = ", j.B, 6, 3, " N = ", j.BkN, 6, 3, " kN");
    newLine();
    showValue(19, "Sigma                    = ", j.sigma, 6, 3, " N/cm² < 1000 N/cm² ?"_cp850);
    newLine();
    showValue(20, "Tau Aufl. A              = ", j.tauA, 6, 3, " N/cm² < 90 N/cm² ?"_cp850);
    newLine();
    showValue(21, "Tau Aufl. B              = ", j.tauB, 5, 3, " N/cm² < 90 N/cm² ?"_cp850);
    newLine();
    showValue(22, "Auflagerpressung  erf. e = ", j.erfE, 3, 3, " cm, bei Sigma = 0,2 kN/cm² "_cp850);
    newLine();
    showValues(23, "Durchbiegung f           = ", j.f, 3, 3, " cm < max f=", j.maxF, 3, 3, " cm ?");
    newLine();
}

void saveReport(ReportFile& r, const PointLoadJoist& j) {
    reportLine(r, "  Deckenbalken als Einfeldträger mit einer Einzellast"_cp850);
    reportInputHeading(r);
    reportValue(r, "  Angriffspkt der Last x= ", j.x, 5, 2, " m");
    reportValue(r, "  Last                 F= ", j.F, 5, 2, " kN");
    reportValue(r, "  Stützweite           l= "_cp850, j.l, 5, 2, " m");
    reportValue(r, "  Balkenquerschnitt    h= ", j.h, 5, 2, " cm");
    reportValue(r, "                       b= ", j.b, 5, 2, " cm");
    reportResultsHeading(r);
    reportValues(r, "  Trägheitsmoment       I= "_cp850, j.I, 7, 2, " > ", j.erfI, 7, 2, " cm^4 ?");
    reportValues(r, "  Widerstandsmoment    Wy= ", j.Wy, 5, 2, " > ", j.erfWy, 5, 2, " cm³ ?"_cp850);
    reportValue(r, "  max. Moment          My= ", j.MkNm, 5, 2, " kNm");
    reportValue(r, "  Auflagerkraft         A= ", j.AkN, 5, 2, " kN");
    reportValue(r, "  Auflagerkraft         B= ", j.BkN, 5, 2, " kN");
    reportValue(r, "  Sigma                  = ", j.sigma, 5, 2, " N/cm² < 1000 N/cm² ?"_cp850);
    reportValue(r, "  Tau Auflager A         = ", j.tauA, 5, 2, " N/cm² < 90 N/cm²"_cp850);
    reportValue(r, "  Tau Auflager B         = ", j.tauB, 5, 2, " N/cm² < 90 N/cm²"_cp850);
    reportValue(r, "  Auflagerpressung erf. e= ", j.erfE, 5, 2, " cm, bei Sigma =  200 N/cm²"_cp850);
    reportValues(r, "  Durchbiegung          f= ", j.f, 5, 2, " < ", j.maxF, 5, 2, " cm ?");
}

// In the order they are computed, each with its formula from compute(),
// min(x, l - x) standing for the unstored distance a.
std::vector<NamedResult> results(const PointLoadJoist& j) {
    return {{"A", &j.A, "A", "N", "F * (l - x) / l * 1000"},
            {"AkN", &j.AkN, "A (kN)", "kN", "A / 1000"},
            {"B", &j.B, "B", "N", "F * x / l * 1000"},
            {"BkN", &j.BkN, "B (kN)", "kN", "B / 1000"},
            {"M", &j.M, "max M", "Ncm", "A * x * 100"},
            {"MkNm", &j.MkNm, "max M (kNm)", "kNm", "M / 100000"},
            {"erfWy", &j.erfWy, "erf. Wy", "cm³", "M / 1000"},
            {"erfI", &j.erfI, "erf. I", "cm^4",
             "(0.0625 * M / 100) * (3 * l * l - 4 * min(x, l - x) * min(x, l - x)) / (l - min(x, l - x))"},
            {"I", &j.I, "I", "cm^4", "h * h * h * b / 12"},
            {"Wy", &j.Wy, "Wy", "cm³", "b * h * h / 6"},
            {"tauA", &j.tauA, "τA", "N/cm²", "1.5 * A / (h * b)"},
            {"tauB", &j.tauB, "τB", "N/cm²", "1.5 * B / (h * b)"},
            {"f", &j.f, "f", "cm",
             "0.0208 * ((F * 1000 * min(x, l - x)) * (3 * l * l - 4 * min(x, l - x) * min(x, l - x))) / I"},
            {"sigma", &j.sigma, "σ", "N/cm²", "M / Wy"},
            {"maxF", &j.maxF, "max f", "cm", "l * 100 / 300"},
            {"erfE", &j.erfE, "erf. e", "cm", "max(AkN, BkN) / (b * 0.2)"}};
}

// The bearing length row names no limit and is no check.
std::vector<Check> checks(const PointLoadJoist& j) {
    return {{"I > erf. I", &j.I, j.erfI, CheckRule::atLeast},
            {"Wy > erf. Wy", &j.Wy, j.erfWy, CheckRule::atLeast},
            {"Sigma", &j.sigma, 1000, CheckRule::atMost},
            {"Tau Aufl. A", &j.tauA, 90, CheckRule::atMost},
            {"Tau Aufl. B", &j.tauB, 90, CheckRule::atMost},
            {"Durchbiegung f", &j.f, j.maxF, CheckRule::atMost}};
}

// The formulas are those of a load between the supports; beyond them the
// beam would be a cantilever arm, which none of them describes.
std::vector<ValidityCondition> validity(const PointLoadJoist& j) {
    return {{"x < 0 oder x > l: die Last steht nicht zwischen den Auflagern",
             [&j] { return j.x >= 0 && j.x <= j.l; }}};
}

}  // namespace

const ProgramCard joist2Card{
    .name = "Joist2",
    .routine = joist2,
    .purpose =
        "prüft einen Deckenbalken aus Nadelholz als Einfeldträger unter einer Einzellast auf Biegung "
        "(Sigma, erf. Wy), Schub an beiden Auflagern und Durchbiegung (f, erf. I).",
    .inputs = {{"x", "[m]", "Abstand der Last vom Auflager A"},
               {"F", "[kN]", "Einzellast"},
               {"l", "[m]", "Stützweite"},
               {"h", "[cm]", "Höhe des Querschnitts"},
               {"b", "[cm]", "Breite des Querschnitts"}},
    .designable = true,
    .designedUpright = true,
    .drawSystem = drawPointLoadedJoist,
};

void joist2() {
    PointLoadJoist j;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readInput(j);
            compute(j);
            showResults(j);
            return true;
        },
        .saveRow = 24,
        .repeatRow = 25,
        .saveTitle = {title},
        .exampleName = "TRAEGER2",
        .saveReport = [&](ReportFile& r) { saveReport(r, j); },
        .inputs = joist2Card.inputs,
        .results = results(j),
        .checks = checks(j),
        .validity = validity(j),
    };
    cycle.run();
}

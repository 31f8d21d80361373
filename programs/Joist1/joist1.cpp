// Joist1: a floor joist spanning l between two supports under the floor load
// (g + p) collected over the joist spacing e, plus its own weight. Bending,
// shear, bearing length and deflection, each beside its limit.
#include "joist1.h"

#include "beam_drawings.h"
#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"

namespace {

// One joist's inputs and computed values. results() and checks() store addresses of these fields,
// so the object has to stay in place for as long as their tables are in use.
struct FloorJoist {
    Real48 e, g, p, l, h, b;  // cm, kN/m², kN/m², m, cm, cm
    // Units are mixed: q is in N/m, A in N, M in Ncm, the stresses in N/cm², and f, maxF and erfE
    // in cm. AkN and MkNm repeat A and M in kN and kNm.
    Real48 q, A, AkN, M, MkNm, erfWy, erfI, I, Wy, tau, f, sigma, maxF, erfE;
};

constexpr std::string_view title = "Deckenbalken als Einfeldträger mit Gleichlast q"_cp850;

void readInput(FloorJoist& j) {
    clearScreen();
    setTextColor(15);
    showHead({title, "Eigengewicht des Balkens wird berücksichtigt !"_cp850});
    askNumber(4, 7, "Balkenabstand        [cm] e= ", j.e);
    askNumber(4, 8, "Ständige Last     [kN/m²] g= "_cp850, j.g);
    askNumber(4, 9, "Verkehrs-Last     [kN/m²] p= "_cp850, j.p);
    askNumber(4, 10, "Stützweite            [m] l= "_cp850, j.l);
    askNumber(4, 11, "Querschnitts-Höhe    [cm] h= "_cp850, j.h);
    askNumber(4, 12, "Querschnitts-Breite  [cm] b= ", j.b);
}

// Works strictly downwards, since later lines use earlier fields: q gives A and M, and these give
// the required values and stresses. h and b must not be zero, because I, Wy, the area and the
// bearing width are divisors. Example: e=60, g=1, p=2, l=4, h=20, b=10 gives q = 1800 + 90 = 1890
// N/m, A = 3780 N and M = 378000 Ncm.
void compute(FloorJoist& j) {
    // The joist's own weight per metre, h/100 · b/100 m² at 4.5 kN/m³
    // (4500 N/m³), added to the floor load in N/m. It does not grow with
    // the span: q is a load per metre.
    j.q = (j.g + j.p) * j.e / 100 * 1000 + (j.h / 100) * (j.b / 100) * 4500;
    j.A = 0.5L * j.l * j.q;
    j.AkN = j.A / 1000;
    // q·l²/8 comes out in Nm; the factor 100 turns it into Ncm, so that dividing by a section
    // modulus in cm³ gives N/cm².
    j.M = 0.125L * j.q * j.l * j.l * 100;
    j.MkNm = j.M / 100000;
    // The divisor is the 1000 N/cm² bending limit, so the Wy check and the Sigma check test the
    // same condition. The example needs 378 cm³.
    j.erfWy = j.M / 1000;
    // 0.313 and 0.01302 as given, not 0.3125 and 5/384: the documented
    // results are relied on to these digits.
    j.erfI = 0.313L * (j.M / 100) * j.l;
    // h is the upright side and enters cubed, so h and b can't be swapped: 20 by 10 gives 6666.67
    // cm^4, 10 by 20 only 1666.67.
    j.I = j.h * j.h * j.h * j.b / 12;
    j.Wy = j.b * j.h * j.h / 6;
    // The peak shear stress of a rectangular section is 1.5 times the mean; in the example 1.5 ·
    // 3780 / 200 = 28.35 N/cm².
    j.tau = 1.5L * j.A / (j.h * j.b);
    j.f = 0.01302L * j.q * j.l * j.l * j.l * j.l / j.I;
    j.sigma = j.M / j.Wy;
    // The limit is a 300th of the span, in cm: 1.33 for l = 4. erfI rests on the same limit, so
    // the two deflection checks agree but for the rounding of their factors.
    j.maxF = j.l * 100 / 300;
    j.erfE = j.AkN / (j.b * 0.2L);  // bearing pressure 0.2 kN/cm²
}

// Width 2 lets every number take just the places it needs.
void showResults(const FloorJoist& j) {
    // The result rows 15 to 22 lie between the last input row, 12, and the save row, 24; a further
    // row has to fit in there.
    showValues(15, "I                       = ", j.I, 2, 3, " cm^4 > erf. I=", j.erfI, 2, 3, " cm^4 ?");
    newLine();
    showValues(16, "Wy                      = ", j.Wy, 2, 3, " cm³ > erf. Wy="_cp850, j.erfWy, 2, 3,
               " cm³ ?"_cp850);
    newLine();
    showValues(17, "max.M                   = ", j.M, 2, 3, " Ncm = ", j.MkNm, 2, 3, " kNm");
    newLine();
    showValues(18, "Auflagerkräfte A=B      = "_cp850, j.A, 2, 3, " N = ", j.AkN, 2, 3, " kN");
    newLine();
    showValue(19, "Sigma                   = ", j.sigma, 2, 3, " N/cm² < 1000 N/cm² ?"_cp850);
    newLine();
    showValue(20, "Tau                     = ", j.tau, 2, 3, " N/cm² < 90 N/cm² ?"_cp850);
    newLine();
    showValue(21, "Auflagerpressung erf. e = ", j.erfE, 2, 3, " cm, bei Sigma = 0,2 kN/cm²"_cp850);
    newLine();
    showValues(22, "Durchbiegung f          = ", j.f, 2, 3, " cm < max f=", j.maxF, 2, 3, " cm ?");
    newLine();
}

// Forces and moments go into the report in kN and kNm only. The limits 1000 and 90 are plain text
// here and on the screen, so a changed limit must be altered there as well as in checks().
void saveReport(ReportFile& r, const FloorJoist& j) {
    reportLine(r, "  Deckenbalken als Einfeldträger mit Gleichlast q"_cp850);
    reportInputHeading(r);
    reportValue(r, "  Balkenabstand     e= ", j.e, 5, 2, " cm");
    reportValue(r, "  Ständige Last     g= "_cp850, j.g, 5, 2, " kN/m²"_cp850);
    reportValue(r, "  Verkehrs-Last     p= ", j.p, 5, 2, " kN/m²"_cp850);
    reportValue(r, "  Stützweite        l= "_cp850, j.l, 5, 2, " m");
    reportValue(r, "  Balkenquerschnitt h= ", j.h, 5, 2, " cm");
    reportValue(r, "                    b= ", j.b, 5, 2, " cm");
    reportResultsHeading(r);
    reportValues(r, "  Trägheitsmoment       I= "_cp850, j.I, 5, 2, " > ", j.erfI, 7, 2, " cm^4 ?");
    reportValues(r, "  Widerstandsmoment    Wy= ", j.Wy, 5, 2, " > ", j.erfWy, 5, 2, " cm³ ?"_cp850);
    reportValue(r, "  max. Moment          My= ", j.MkNm, 5, 2, " kNm");
    reportValue(r, "  Auflagerkräfte      A=B= "_cp850, j.AkN, 5, 2, " kN");
    reportValue(r, "  Sigma                  = ", j.sigma, 5, 2, " N/cm² < 1000 N/cm² ?"_cp850);
    reportValue(r, "  Tau                    = ", j.tau, 4, 2, " N/cm² < 90 N/cm² ?"_cp850);
    reportValue(r, "  Auflagerpressung erf. e= ", j.erfE, 5, 2, " cm, bei Sigma =  200 N/cm²"_cp850);
    reportValues(r, "  Durchbiegung          f= ", j.f, 5, 2, " < ", j.maxF, 5, 2, " cm ?");
}

// In the order they are computed, each with its formula from compute().
std::vector<NamedResult> results(const FloorJoist& j) {
    // The formulas are text and don't follow compute() by themselves; change both together. They
    // refer to other results by the first string of an entry, as erfE does with AkN.
    return {{"q", &j.q, "q", "N/m", "(g + p) * e / 100 * 1000 + (h / 100) * (b / 100) * 4500"},
            {"A", &j.A, "A", "N", "0.5 * l * q"},
            {"AkN", &j.AkN, "A (kN)", "kN", "A / 1000"},
            {"M", &j.M, "max M", "Ncm", "0.125 * q * l * l * 100"},
            {"MkNm", &j.MkNm, "max M (kNm)", "kNm", "M / 100000"},
            {"erfWy", &j.erfWy, "erf. Wy", "cm³", "M / 1000"},
            {"erfI", &j.erfI, "erf. I", "cm^4", "0.313 * (M / 100) * l"},
            {"I", &j.I, "I", "cm^4", "h * h * h * b / 12"},
            {"Wy", &j.Wy, "Wy", "cm³", "b * h * h / 6"},
            {"tau", &j.tau, "τ", "N/cm²", "1.5 * A / (h * b)"},
            {"f", &j.f, "f", "cm", "0.01302 * q * l * l * l * l / I"},
            {"sigma", &j.sigma, "σ", "N/cm²", "M / Wy"},
            {"maxF", &j.maxF, "max f", "cm", "l * 100 / 300"},
            {"erfE", &j.erfE, "erf. e", "cm", "AkN / (b * 0.2)"}};
}

// The bearing length row names no limit and is no check.
std::vector<Check> checks(const FloorJoist& j) {
    // Section values must reach their required value, while stresses and deflection must stay
    // within theirs.
    return {{"I > erf. I", &j.I, j.erfI, CheckRule::atLeast},
            {"Wy > erf. Wy", &j.Wy, j.erfWy, CheckRule::atLeast},
            {"Sigma", &j.sigma, 1000, CheckRule::atMost},
            {"Tau", &j.tau, 90, CheckRule::atMost},
            {"Durchbiegung f", &j.f, j.maxF, CheckRule::atMost}};
}

}  // namespace

// The inputs are listed in the order in which readInput() asks for them.
const ProgramCard joist1Card{
    .name = "Joist1",
    .routine = joist1,
    .purpose =
        "prüft einen Deckenbalken aus Nadelholz als Einfeldträger unter Gleichlast auf Biegung "
        "(Sigma, erf. Wy), Schub und Durchbiegung (f, erf. I).",
    .inputs = {{"e", "[cm]", "Balkenabstand"},
               {"g", "[kN/m²]", "ständige Last je m² Decke"},
               {"p", "[kN/m²]", "Verkehrslast je m² Decke"},
               {"l", "[m]", "Stützweite"},
               {"h", "[cm]", "Höhe des Querschnitts"},
               {"b", "[cm]", "Breite des Querschnitts"}},
    .designable = true,
    .designedUpright = true,
    .drawSystem = drawUniformlyLoadedJoist,
};

// The tables are built before the first pass has computed anything, so they point into j instead
// of holding results. j is declared before the cycle and therefore outlives it.
void joist1() {
    FloorJoist j;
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
        .exampleName = "TRAEGER1",
        .saveReport = [&](ReportFile& r) { saveReport(r, j); },
        .inputs = joist1Card.inputs,
        .results = results(j),
        .checks = checks(j),
    };
    cycle.run();
}

// Rafter1: a single-span rafter of plan length l on a roof of pitch α. Three
// dead loads per m² of roof, a snow load of 0.75 kN/m² reduced by the pitch,
// wind pressure 0.25 and suction 0.35 kN/m², a notch of 3.5 cm at the
// supports. Bending, shear, bearing length at the notch, deflection and
// uplift, each beside its limit. The pitch is the only input it checks.
#include "rafter1.h"

#include <cmath>

#include "beam_drawings.h"
#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"
#include "table_constants.h"

namespace {

struct Rafter {
    Real48 g1, g2, g3, alpha, l, e, h, b;  // kN/m² (three), degrees, m, cm, cm, cm
    Real48 g, gH, ks, s, w, ws, q, L, A, V, M, sigma, tau, zulTau, vrhE, erfE, zulF, f, Fw, Fg, Ftrag;
};

// The snow reduction factor ks by whole degrees of pitch, 0 to 90: 1 up to
// 30 degrees, then (70 - k)/40 cut down to two decimals, 0 from 70 on.
const Real48 snowFactorTable[91] = {
    1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L,  //  0
    1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L,  // 10
    1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L, 1.00L,  // 20
    1.00L, 0.97L, 0.95L, 0.92L, 0.90L, 0.87L, 0.85L, 0.82L, 0.80L, 0.77L,  // 30
    0.75L, 0.72L, 0.70L, 0.67L, 0.65L, 0.62L, 0.60L, 0.57L, 0.55L, 0.52L,  // 40
    0.50L, 0.47L, 0.45L, 0.42L, 0.40L, 0.37L, 0.35L, 0.32L, 0.30L, 0.27L,  // 50
    0.25L, 0.22L, 0.20L, 0.17L, 0.15L, 0.12L, 0.10L, 0.07L, 0.05L, 0.02L,  // 60
    0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L,  // 70
    0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L,  // 80
    0.00L,                                                                 // 90
};

// The pitch in radians. Formed afresh at every use, and
// its sine and cosine enter the formulas in extended precision, unstored.
long double cosPitch(const Rafter& r) { return std::cos(tablePi * r.alpha / 180); }
long double sinPitch(const Rafter& r) { return std::sin(tablePi * r.alpha / 180); }

constexpr std::string_view title = "Einfeldsparren";

void readInput(Rafter& r) {
    clearScreen();
    showHead({title});
    askNumber(4, 7, "Dacheindeckung [0,55]   [kN/m²] g1= "_cp850, r.g1);
    askNumber(4, 8, "Konstruktion   [0,20]   [kN/m²] g2= "_cp850, r.g2);
    askNumber(4, 9, "Unterdecke     [0,20]   [kN/m²] g3= "_cp850, r.g3);
    askNumber(4, 10, "Dachneigung in °                  = "_cp850, r.alpha);
    askNumber(4, 11, "Grundmaß                     [m] l= "_cp850, r.l);
    askNumber(4, 12, "Sparrenabstand              [cm] e= ", r.e);
    askNumber(4, 13, "Querschnitts-Höhe           [cm] h= "_cp850, r.h);
    askNumber(4, 14, "Querschnitts-Breite         [cm] b= ", r.b);
}

// Returns false, after the message and Enter, for a pitch outside the table.
bool compute(Rafter& r) {
    r.g = r.g1 + r.g2 + r.g3;
    r.gH = r.g / cosPitch(r);
    const std::int32_t k = truncToInt(r.alpha);
    if (k < 0 || k > 90) {
        showRejection(16, "Bitte nur ganze Gradzahlen eingeben !");
        return false;
    }
    r.ks = snowFactorTable[k];
    r.s = r.ks * 0.75L;
    r.w = 0.25L;
    r.ws = 0.35L;
    r.q = r.s + r.gH;
    r.L = r.l / cosPitch(r);
    r.A = r.q * r.l / 2 + (r.w * r.L / 2) * cosPitch(r);
    r.V = (r.q * r.l / 2) * cosPitch(r) + r.w * r.L / 2;
    r.M = r.q * r.l * r.l / 8 + r.w * r.L * r.L / 8;
    // The spacing e in cm turns the values per metre of roof into values per rafter.
    r.sigma = (r.M * r.e / (r.b * r.h * r.h / 6)) * 1000;
    r.tau = (1.5L * r.V * r.e / ((r.h - 3.5L) * r.b)) * 10;  // the notch leaves h - 3.5
    r.zulTau = 0.09L * (1 - 9.8L / r.h) * 1000;
    r.vrhE = 3.5L / sinPitch(r);
    r.erfE = (r.A * r.e * 3.5L) / (100 * r.b * 0.2L);
    r.zulF = r.L / 2;                                                          // L/200 in cm from L in m
    r.f = (r.M * r.e * r.L * r.L * 10) / (9.6L * r.b * r.h * r.h * r.h / 12);  // E = 1000 kN/cm²
    r.Fw = r.ws * r.L / 2;
    r.Fg = r.gH * r.l / 2;
    r.Ftrag = (1.1L * r.Fw - r.Fg / 1.1L) * 1.3L;
    return true;
}

void showResults(const Rafter& r) {
    showValue(17, "Sigma                           = ", r.sigma, 6, 3, " N/cm² < 1000 N/cm² ?"_cp850);
    newLine();
    showValues(18, "Tau                             = ", r.tau, 3, 3, " N/cm² < zulTau= "_cp850, r.zulTau, 3,
               3, " N/cm² ?"_cp850);
    newLine();
    showValues(19, "Auflagerpressung         erf. e = ", r.erfE, 3, 2, " cm > vrh. e= ", r.vrhE, 3, 2,
               " cm ?");
    newLine();
    showValues(20, "Durchbiegung           max. f e = ", r.f, 3, 2, " cm < zul. f= ", r.zulF, 3, 2, " cm ?");
    newLine();
    showValue(21, "Abheben                  F trag = ", r.Ftrag, 3, 2, " kN/cm² < 0 ?"_cp850);
    newLine();
}

// The report spells "Grundmass", holds the shear stress against a fixed
// 90 N/cm², and lists M and A, which the screen leaves out.
void saveReport(ReportFile& f, const Rafter& r) {
    reportLine(f, "  Einfeldsparren");
    reportLine(f, " ");
    reportLine(f, "  Als Schneelast wird s = 0,75 kN/m² angenommen und"_cp850);
    reportLine(f, "  je nach Dachneigung mit ks abgemindert. ");
    reportLine(f, "  Die Windlast wird für h > 8 m über Geländeoberkante berechnet. "_cp850);
    reportLine(f, "  Als Kerve wird 3,5 cm angenommen => Winkel-Obholz = h-3,5 ");
    reportInputHeading(f);
    reportValue(f, "  Dacheindeckung        g1= ", r.g1, 2, 3, " kN/m²"_cp850);
    reportValue(f, "  Konstruktion          g2= ", r.g2, 2, 3, " kN/m²"_cp850);
    reportValue(f, "  Unterdecke            g3= ", r.g3, 2, 3, " kN/m²"_cp850);
    reportValue(f, "  Dachneigung             = ", r.alpha, 2, 2, "°"_cp850);
    reportValue(f, "  Grundmass              l= ", r.l, 5, 2, " m");
    reportValue(f, "  Sparrenabstand         e= ", r.e, 3, 2, " cm");
    reportValue(f, "  Querschnitts-Höhe      h= "_cp850, r.h, 3, 2, " cm");
    reportValue(f, "  Querschnitts-Breite    b= ", r.b, 3, 2, " cm");
    reportResultsHeading(f);
    reportValue(f, "  max. Moment          My= ", r.M, 3, 2, " kNm");
    reportValue(f, "  Auflagerkräfte      A=B= "_cp850, r.A, 3, 2, " kN");
    reportValue(f, "  Sigma                  = ", r.sigma, 3, 2, " N/cm² < 1000 N/cm² ?"_cp850);
    reportValue(f, "  Tau                    = ", r.tau, 3, 2, " N/cm² < 90 N/cm² ?"_cp850);
    reportValues(f, "  Auflagerpressung erf. e= ", r.erfE, 2, 2, " cm, > vrh. e= ", r.vrhE, 2, 3, " cm ?");
    reportValues(f, "  Durchbiegung          f= ", r.f, 2, 2, " < ", r.zulF, 2, 2, " cm ?");
    reportValue(f, "  Abheben               f= ", r.Ftrag, 5, 2, " <  0 ?");
    reportLine(f, " ");
}

// In the order they are computed, each with its formula from compute(),
// the pitch in radians written out where cosPitch and sinPitch form it.
// The loads per m² of roof times a length are per metre of the rafter's
// spacing; e in cm turns them into the rafter's own in σ, τ, erf. e and f.
std::vector<NamedResult> results(const Rafter& r) {
    return {{"g", &r.g, "g", "kN/m²", "g1 + g2 + g3"},
            {"gH", &r.gH, "gH", "kN/m²", "g / cos(3.14159 * α / 180)"},
            {"ks", &r.ks, "ks", "–", "snowFactorTable(trunc(α))"},
            {"s", &r.s, "s", "kN/m²", "ks * 0.75"},
            {"w", &r.w, "w", "kN/m²", "0.25"},
            {"ws", &r.ws, "ws", "kN/m²", "0.35"},
            {"q", &r.q, "q", "kN/m²", "s + gH"},
            {"L", &r.L, "L", "m", "l / cos(3.14159 * α / 180)"},
            {"A", &r.A, "A", "kN/m", "q * l / 2 + (w * L / 2) * cos(3.14159 * α / 180)"},
            {"V", &r.V, "V", "kN/m", "(q * l / 2) * cos(3.14159 * α / 180) + w * L / 2"},
            {"M", &r.M, "M", "kNm/m", "q * l * l / 8 + w * L * L / 8"},
            {"sigma", &r.sigma, "σ", "N/cm²", "(M * e / (b * h * h / 6)) * 1000"},
            {"tau", &r.tau, "τ", "N/cm²", "(1.5 * V * e / ((h - 3.5) * b)) * 10"},
            {"zulTau", &r.zulTau, "zul τ", "N/cm²", "0.09 * (1 - 9.8 / h) * 1000"},
            {"vrhE", &r.vrhE, "vrh. e", "cm", "3.5 / sin(3.14159 * α / 180)"},
            {"erfE", &r.erfE, "erf. e", "cm", "(A * e * 3.5) / (100 * b * 0.2)"},
            {"zulF", &r.zulF, "zul. f", "cm", "L / 2"},
            {"f", &r.f, "f", "cm", "(M * e * L * L * 10) / (9.6 * b * h * h * h / 12)"},
            {"Fw", &r.Fw, "Fw", "kN/m", "ws * L / 2"},
            {"Fg", &r.Fg, "Fg", "kN/m", "gH * l / 2"},
            {"Ftrag", &r.Ftrag, "F trag", "kN/m", "(1.1 * Fw - Fg / 1.1) * 1.3"}};
}

// The bearing row reads "erf. e > vrh. e ?", but the notch suffices while
// it needs no more than it has. Uplift has no ratio: any positive F trag lifts.
std::vector<Check> checks(const Rafter& r) {
    return {{"Sigma", &r.sigma, 1000, CheckRule::atMost},
            {"Tau", &r.tau, r.zulTau, CheckRule::atMost},
            {"Auflagerpressung erf. e", &r.erfE, r.vrhE, CheckRule::atMost},
            {"Durchbiegung max. f e", &r.f, r.zulF, CheckRule::atMost},
            {"Abheben F trag", &r.Ftrag, 0, CheckRule::notPositive}};
}

}  // namespace

const ProgramCard rafter1Card{
    .name = "Rafter1",
    .routine = rafter1,
    .purpose =
        "prüft einen Einfeldsparren aus Nadelholz unter Eigenlast, Schnee und Wind auf Biegung, Schub, "
        "Auflagerpressung an der Kerve, Durchbiegung und Abheben.",
    .inputs = {{"g1", "[kN/m²]", "Dacheindeckung je m² Dachfläche"},
               {"g2", "[kN/m²]", "Konstruktion je m² Dachfläche"},
               {"g3", "[kN/m²]", "Unterdecke je m² Dachfläche"},
               {"α", "[°]", "Dachneigung in Grad, 0 bis 90"},
               {"l", "[m]", "Grundmaß, die waagerechte Länge des Sparrens"},
               {"e", "[cm]", "Sparrenabstand"},
               {"h", "[cm]", "Höhe des Querschnitts"},
               {"b", "[cm]", "Breite des Querschnitts"}},
    .designable = true,
    .designedUpright = true,
    .drawSystem = drawRafter,
};

void rafter1() {
    Rafter r;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readInput(r);
            if (!compute(r)) return false;
            showResults(r);
            return true;
        },
        .waitAfterResults = false,
        .saveRow = 24,
        .repeatRow = 25,
        .saveTitle = {title},
        .exampleName = "RAFTER1",
        .saveReport = [&](ReportFile& f) { saveReport(f, r); },
        .inputs = rafter1Card.inputs,
        .results = results(r),
        .checks = checks(r),
    };
    cycle.run();
}

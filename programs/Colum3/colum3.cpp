// Colum3: a pinned column of rectangular section under a central vertical
// load V and a uniform lateral load q over its height, which bends it about
// its Z axis. Buckling is checked about both axes, z with the bending stress
// and y without; the buckling length is the height.
#include "colum3.h"

#include <string>

#include "column.h"
#include "column_drawing.h"
#include "cp850.h"
#include "cycle.h"
#include "entry.h"
#include "failure.h"
#include "omega.h"
#include "screen_rows.h"
#include "table_constants.h"

namespace {

struct LateralLoadColumn {
    Real48 H, h, b, V, q;  // m, cm, cm, kN, kN/m
    Real48 A, M, Mcm, Fges, iy, W, iz, lambdaZ, lambdaY, sigmaA;
    Real48 lambdaRy, lambdaRz, omegaY, omegaZ, sigmaDz, sigmaDy;
};

// The note on checking both sides; on the screen its first line ends with a
// blank, in the report it does not.
constexpr std::string_view noteLines[] = {
    "Anmk.: Es werden beide Seiten bemessen, um Eingabefehler auszuschließen"_cp850,
    "Normal nur SigmaD (z) maßgebend, da dort eh der größere Wert kommen muß,"_cp850,
    "da das Moment, lt. Definition, um die Z-Achse wirken soll.",
};

void showSketch() {
    clearScreen();
    setTextColor(15);
    showHead({"Pendel-Stütze mit mittiger V-Last und seitlicher q-Last."_cp850,
              "Eigengewicht wird berücksichtigt !"_cp850});
    constexpr std::string_view side = "           │         |          │                 => │ "_cp850;
    constexpr std::string_view load = "  =>       │         |          │       |         => │ "_cp850;
    showRows(8, {
                    "                     Z                                  ",
                    "                     |                               F  ",
                    "            --------------------                       ",
                    side,
                    side,
                    load,
                    "q =>   Y---│--------------------│---Y   b       q => │ "_cp850,
                    load,
                    side,
                    side,
                    "            --------------------                  => │ "_cp850,
                    "                     |                                 ",
                    "                     Z                                 ",
                    "                                                       ",
                    "                   - h -                               ",
                });
    waitForEnter();
}

void readInput(LateralLoadColumn& c) {
    clearScreen();
    showHead({});
    askNumber(4, 4, "Höhe der Stütze  [m]    H = "_cp850, c.H);
    askNumber(4, 5, "Breite           [cm]   h = ", c.h);
    askNumber(4, 6, "Dicke            [cm]   b = ", c.b);
    askNumber(4, 7, "V-Last           [kN]   V = ", c.V);
    askNumber(4, 8, "H-Last           [kN/m] q = ", c.q);
}

// The stresses use V; the self-weight only enters the total load shown.
bool compute(LateralLoadColumn& c) {
    c.A = c.h * c.b;
    // The moment is taken as a magnitude, so the side q comes from does not matter.
    c.M = squareRoot((c.q * c.H * c.H / 8.0L) * (c.q * c.H * c.H / 8.0L));
    c.Mcm = c.M * 100.0L * 1000.0L;
    c.Fges = withSelfWeight(c.V, c.h, c.b, c.H);
    c.iy = c.h * gyrationFactor;
    c.W = c.b * c.h * c.h / 6.0L;
    c.iz = c.b * gyrationFactor;
    c.lambdaZ = c.H * 100.0L / c.iz;
    c.lambdaY = c.H * 100.0L / c.iy;
    c.sigmaA = c.V / c.A * 1000.0L;
    // Both are rounded before either is looked up; y is checked first.
    c.lambdaRy = roundLambda(c.lambdaY);
    c.lambdaRz = roundLambda(c.lambdaZ);
    if (!lookupOrReject(c.lambdaRy, c.omegaY, 14)) return false;
    if (!lookupOrReject(c.lambdaRz, c.omegaZ, 14)) return false;
    c.sigmaDz = c.omegaZ * c.V * 1000.0L / (c.b * c.h) + 0.85L * (c.Mcm / c.W);
    c.sigmaDy = c.omegaY * c.V * 1000.0L / (c.b * c.h);
    return true;
}

void showResults(const LateralLoadColumn& c) {
    showValue(14, "F gesamt                = ", c.Fges, 7, 2, " kN");
    showLambda(15, "lambda (z)              = ", c.lambdaRz, 5, c.omegaZ);
    showLambda(16, "lambda (y)              = ", c.lambdaRy, 5, c.omegaY);
    showValue(17, "Knicknachweis SigmaD (z) = ", c.sigmaDz, 5, 3, " N/cm² < 850 N/cm² ?"_cp850);
    showValue(18, "Knicknachweis SigmaD (y) = ", c.sigmaDy, 5, 3, " N/cm² < 850 N/cm² ?"_cp850);
    showValue(19, "Auflagerpressung      = ", c.sigmaA, 5, 3, " N/cm² < 250 N/cm² ?"_cp850);
    moveTo(4, 21);
    writeText(noteLines[0]);
    writeText(" ");
    showRows(22, {noteLines[1], noteLines[2]});
    newLine();  // Enter is awaited at the start of row 24
}

// y before z, unlike the screen, and with the area the screen leaves out.
void saveReport(ReportFile& f, const LateralLoadColumn& c) {
    reportColumnInput(f, "Pendel-Stütze mit mittiger V-Last und seitlicher q-Last "_cp850, c.H, c.h, c.b);
    reportValue(f, "  Vertikal-Last     : ", c.V, 5, 2, " kN");
    reportValue(f, "  Horizontal-Last   : ", c.q, 5, 2, " kN/m");
    reportResultsHeading(f);
    reportValue(f, "  F gesamt                 : ", c.Fges, 5, 2, " kN");
    reportValue(f, "  vorh. A                  : ", c.A, 5, 2, " cm²"_cp850);
    reportLambda(f, "  Lambda (y)               : ", c.lambdaRy, c.omegaY);
    reportLambda(f, "  Lambda (z)               : ", c.lambdaRz, c.omegaZ);
    reportValue(f, "  Knicknachweis SigmaD (z) : ", c.sigmaDz, 5, 2, " N/cm² < 850 N/cm²"_cp850);
    reportValue(f, "  Knicknachweis SigmaD (y) : ", c.sigmaDy, 5, 2, " N/cm² < 850 N/cm²"_cp850);
    reportValue(f, "  Auflagerpressung         : ", c.sigmaA, 5, 2, " N/cm² < 250 N/cm²"_cp850);
    reportLine(f, " ");
    reportLine(f, " ");
    for (std::string_view line : noteLines) reportLine(f, "  " + std::string(line));
    reportLine(f, " ");
}

// In the order they are computed, each with its formula from compute().
std::vector<NamedResult> results(const LateralLoadColumn& c) {
    return {{"A", &c.A, "A", "cm²", "h * b"},
            {"M", &c.M, "max M", "kNm", "sqrt((q * H * H / 8.0) * (q * H * H / 8.0))"},
            {"Mcm", &c.Mcm, "max M", "Ncm", "M * 100.0 * 1000.0"},
            {"Fges", &c.Fges, "F gesamt", "kN", "V + 6.0 * h / 100 * b / 100 * H"},
            {"iy", &c.iy, "iy", "cm", "h * 0.289"},
            {"W", &c.W, "Wz", "cm³", "b * h * h / 6.0"},
            {"iz", &c.iz, "iz", "cm", "b * 0.289"},
            {"lambdaZ", &c.lambdaZ, "λz", "–", "H * 100.0 / iz"},
            {"lambdaY", &c.lambdaY, "λy", "–", "H * 100.0 / iy"},
            {"sigmaA", &c.sigmaA, "σA", "N/cm²", "V / A * 1000.0"},
            {"lambdaRy", &c.lambdaRy, "λy", "–", "round(lambdaY)"},
            {"lambdaRz", &c.lambdaRz, "λz", "–", "round(lambdaZ)"},
            {"omegaY", &c.omegaY, "ωy", "–", "omega(lambdaRy)"},
            {"omegaZ", &c.omegaZ, "ωz", "–", "omega(lambdaRz)"},
            {"sigmaDz", &c.sigmaDz, "σDz", "N/cm²", "omegaZ * V * 1000.0 / (b * h) + 0.85 * (Mcm / W)"},
            {"sigmaDy", &c.sigmaDy, "σDy", "N/cm²", "omegaY * V * 1000.0 / (b * h)"}};
}

// In the order of the screen rows, z before y.
std::vector<Check> checks(const LateralLoadColumn& c) {
    return {bucklingCheck("Knicknachweis SigmaD (z)", c.sigmaDz),
            bucklingCheck("Knicknachweis SigmaD (y)", c.sigmaDy), bearingPressureCheck(c.sigmaA)};
}

// SigmaD (z) adds the bending stress to ω of side b. Only while b is the
// narrow side is that ω the larger one, and the sum on the safe side of
// ω(h) with the bending stress, which no row shows.
std::vector<ValidityCondition> validity(const LateralLoadColumn& c) {
    return {compressiveForce("V < 0: ein Zug, der Knicknachweis mit Omega gilt nur für Druck", c.V),
            {"b > h: SigmaD (z) nimmt Omega der Seite b, das liegt nur bei b ≤ h auf der sicheren Seite",
             [&c] { return c.b <= c.h; }}};
}

}  // namespace

const ProgramCard colum3Card{
    .name = "Colum3",
    .routine = colum3,
    .purpose =
        "prüft eine Pendelstütze aus Nadelholz mit rechteckigem Querschnitt unter mittiger senkrechter Last "
        "und seitlicher Gleichlast auf Knicken um beide Achsen und Auflagerpressung.",
    .inputs = {{"H", "[m]", "Höhe der Stütze = Knicklänge"},
               {"h", "[cm]", "Breite des Querschnitts, die Seite in Richtung von q"},
               {"b", "[cm]", "Dicke des Querschnitts"},
               {"V", "[kN]", "mittige senkrechte Last"},
               {"q", "[kN/m]", "seitliche Gleichlast über die Höhe (nur ihr Betrag zählt)"}},
    .designable = true,
    .drawSystem = drawLaterallyLoadedColumn,
};

void colum3() {
    LateralLoadColumn c;
    const CalcCycle cycle{
        .introduction = showSketch,
        .pass = [&]() -> bool {
            readInput(c);
            if (!compute(c)) return false;
            showResults(c);
            return true;
        },
        .saveRow = 24,
        .repeatRow = 25,
        .saveTitle = {"Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz"_cp850},
        .exampleName = "Colum3",
        .saveReport = [&](ReportFile& f) { saveReport(f, c); },
        .inputs = colum3Card.inputs,
        .results = results(c),
        .checks = checks(c),
        .validity = validity(c),
    };
    cycle.run();
}

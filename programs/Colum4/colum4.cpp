// Colum4: a column of rectangular section fixed at its base and free at its
// head, under a vertical load V acting off-centre by ez, a horizontal force
// at the height x and a uniform lateral load qz. All three bend it about its
// Z axis; the buckling stress is combined with the bending stress. The
// buckling length is twice the height. A scripted case also checks the
// buckling in the direction of b, which the screen leaves to the user.
#include "colum4.h"

#include <cmath>

#include "column.h"
#include "column_drawing.h"
#include "cp850.h"
#include "cycle.h"
#include "entry.h"
#include "omega.h"
#include "screen_rows.h"
#include "table_constants.h"

namespace {

struct CantileverColumn {
    Real48 H, h, b, V, ez, Hf, x, qz;  // m, cm, cm, kN, cm, kN, m, kN/m
    Real48 Fges, A, M, i, W, lambda, sigmaA, Q, tau, lambdaR, omega, sigmaD;
    SideBuckling directionB;  // neither shown nor reported
};

// The title of the save dialog and the report; the sketch screen words it differently.
constexpr std::string_view title = "Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich "_cp850;

void showSketch() {
    clearScreen();
    setTextColor(15);
    showHead({"Krag - Stütze; außermittiger Kraftangriff möglich."_cp850,
              "Eigengewicht wird berücksichtigt !"_cp850,
              "! Außermittigkeit nach Skizze, => Moment um die Z-Achse !"_cp850});
    constexpr std::string_view side = "             │         |          │                 +q>│ "_cp850;
    showRows(8, {
                    "                       Z                                  ",
                    "                       |                                  F",
                    "              --------------------                     __ ",
                    "             │         |          │            +H-->+q>│ "_cp850,
                    side,
                    "    +        │         |          │       |         +q>│ "_cp850,
                    " H --->  Y---│---------------*----│---Y   b         +q>│ "_cp850,
                    "             │         |          │       |         +q>│ "_cp850,
                    "             │         | ez  |    │                 +q>│ "_cp850,
                    side,
                    "              --------------------                  +q>│ "_cp850,
                    "                       |                                 ",
                    "                       Z                                 ",
                    "                                                         ",
                    "                     - h -                              ",
                });
    waitForEnter();
}

// The prompts call the height and the horizontal force both H.
void readInput(CantileverColumn& c) {
    clearScreen();
    showHead({"! h => Seite um die das Moment wirkt !"});
    askNumber(4, 6, "Höhe der Stütze                             [m] H  = "_cp850, c.H);
    askNumber(4, 7, "Breite                                     [cm] h  = ", c.h);
    askNumber(4, 8, "Dicke                                      [cm] b  = ", c.b);
    askNumber(4, 9, "Vertikalkraft                              [kN] V  = ", c.V);
    askNumber(4, 10, "Aussermittigkeit                           [cm] ez = ", c.ez);
    askNumber(4, 11, "Horizontalkraft                            [kN] H  = ", c.Hf);
    askNumber(4, 12, "H wirkt in Höhe                             [m] x  = "_cp850, c.x);
    askNumber(4, 13, "qz                                       [kN/m] qz = ", c.qz);
}

// The stresses use V; the self-weight only enters the total load shown.
bool compute(CantileverColumn& c) {
    c.Fges = withSelfWeight(c.V, c.h, c.b, c.H);
    c.A = c.b * c.h;
    // The base moment keeps the sign of each load, so loads acting against
    // each other lower it; it is shown with its sign.
    c.M = c.ez / 100.0L * c.V + c.Hf * c.x + c.qz * c.H * c.H / 2.0L;
    c.i = c.h * gyrationFactor;
    c.W = c.b * c.h * c.h / 6.0L;
    c.lambda = cantileverSlenderness(c.H, c.i);  // about the axis the moment bends
    c.sigmaA = c.V / c.A * 1000.0L;
    c.Q = c.H * c.qz + c.Hf;
    c.tau = 1.5L * c.Q / (c.b * c.h) * 1000.0L;
    c.lambdaR = roundLambda(c.lambda);
    if (!lookupOrReject(c.lambdaR, c.omega, 15)) return false;
    // The bending stress adds to the compression at one edge whichever way
    // the moment turns, so σD takes its magnitude; a moment of the other
    // sign must not lower σD below the plain buckling stress.
    c.sigmaD = bucklingStress(c.omega, c.V, c.A) + 0.85L * std::fabs(c.M) * 100000.0L / c.W;
    // Sideways, in the direction of b, the column buckles under V alone, as
    // Colum1 checks it; while b < h that direction is the more slender one.
    computeSideBuckling(c.directionB, c.H, c.b, c.h, c.V);
    return true;
}

void showResults(const CantileverColumn& c) {
    showValue(16, "F gesamt                = ", c.Fges, 7, 2, " kN");
    showValue(17, "vorh. A                 = ", c.A, 7, 2, " cm² "_cp850);
    showValue(18, "max M                   = ", c.M, 5, 3, " kNm");
    showLambda(19, "lambda                  = ", c.lambdaR, 5, c.omega);
    showValue(20, "Knicknachweis SigmaD    = ", c.sigmaD, 5, 3, " N/cm² < 850 N/cm² ?"_cp850);
    showValue(21, "Schubspgn Tau           = ", c.tau, 3, 3, " N/cm² < 90 N/cm² ?"_cp850);
    showValue(22, "Auflagerpressung        = ", c.sigmaA, 5, 3, " N/cm² < 250 N/cm² ?"_cp850);
}

// V stands twice, as the force and as the vertical force; unlike the other
// column reports the limits keep their question marks.
void saveReport(ReportFile& f, const CantileverColumn& c) {
    reportColumnInput(f, title, c.H, c.h, c.b);
    reportValue(f, "  Kraft             : ", c.V, 5, 2, " kN");
    reportValue(f, "  Vertikalkraft     : ", c.V, 5, 2, " kN");
    reportValue(f, "  Aussermittigkeit  : ", c.ez, 5, 2, " cm");
    reportValue(f, "  Horizontalkraft   : ", c.Hf, 5, 2, " kN");
    reportValue(f, "  H wirkt in Höhe   : "_cp850, c.x, 5, 2, " m");
    reportValue(f, "  qz                : ", c.qz, 5, 2, " kN/m");
    reportResultsHeading(f);
    reportValue(f, "  F gesamt             : ", c.Fges, 5, 2, " kN");
    reportValue(f, "  vorh. A              : ", c.A, 5, 2, " cm²"_cp850);
    reportValue(f, "  max M                : ", c.M, 5, 3, " kNm");
    reportLambda(f, "  Lambda               : ", c.lambdaR, c.omega);
    reportValue(f, "  Knicknachweis SigmaD : ", c.sigmaD, 5, 2, " N/cm² < 850 N/cm² ?"_cp850);
    reportValue(f, "  Schubspannung  Tau   : ", c.tau, 3, 2, " N/cm² < 90 N/cm² ?"_cp850);
    reportValue(f, "  Auflagerpressung     : ", c.sigmaA, 5, 2, " N/cm² < 250 N/cm² ?"_cp850);
    reportLine(f, " ");
}

// In the order they are computed, each with its formula from compute().
std::vector<NamedResult> results(const CantileverColumn& c) {
    return {{"Fges", &c.Fges, "F gesamt", "kN", "V + 6.0 * h / 100 * b / 100 * H"},
            {"A", &c.A, "A", "cm²", "b * h"},
            {"M", &c.M, "max M", "kNm", "ez / 100.0 * V + Hf * x + qz * H * H / 2.0"},
            {"i", &c.i, "i", "cm", "h * 0.289"},
            {"W", &c.W, "W", "cm³", "b * h * h / 6.0"},
            {"lambda", &c.lambda, "λ", "–", "200.0 * H / i"},
            {"sigmaA", &c.sigmaA, "σA", "N/cm²", "V / A * 1000.0"},
            {"Q", &c.Q, "Q", "kN", "H * qz + Hf"},
            {"tau", &c.tau, "τ", "N/cm²", "1.5 * Q / (b * h) * 1000.0"},
            {"lambdaR", &c.lambdaR, "λ", "–", "round(lambda)"},
            {"omega", &c.omega, "ω", "–", "omega(lambdaR)"},
            {"sigmaD", &c.sigmaD, "σD", "N/cm²", "omega * V * 1000.0 / A + 0.85 * abs(M) * 100000.0 / W"},
            // Buckling across b, as Colum1 computes the same column: beyond
            // the table ω and σD stay 0.
            {"iB", &c.directionB.i, "i b", "cm", "b * 0.289"},
            {"lambdaB", &c.directionB.lambda, "λ b", "–", "iB == 0 ? 0 : 200.0 * H / iB"},
            {"lambdaRb", &c.directionB.lambdaR, "λ b", "–", "round(lambdaB)"},
            {"omegaB", &c.directionB.omega, "ω b", "–",
             "lambdaRb > 150 ? 0 : lambdaRb < 0 ? 0 : omega(lambdaRb)"},
            {"sigmaDb", &c.directionB.sigmaD, "σD b", "N/cm²", "omegaB * V * 1000.0 / (b * h)"}};
}

// τ keeps the sign of the shear force on the screen; the check takes its
// magnitude, as a shear force acting against the sketch shears as much.
std::vector<Check> checks(const CantileverColumn& c) {
    return {bucklingCheck("Knicknachweis SigmaD", c.sigmaD),
            {"Schubspgn Tau", &c.tau, 90, CheckRule::atMost},
            bearingPressureCheck(c.sigmaA),
            sideBucklingCheck("Knicknachweis Richtung b SigmaD", c.directionB)};
}

// Beyond the ω table the check in direction b has no allowable stress; the
// hint says why it is not met.
std::vector<ValidityCondition> validity(const CantileverColumn& c) {
    return {compressiveForce("V < 0: ein Zug, der Knicknachweis mit Omega gilt nur für Druck", c.V),
            slendernessInTable("Richtung b: Lambda > 150 => Nicht zulässig für einteilige Druckstäbe, "
                               "keine Knickzahl Omega",
                               c.directionB)};
}

}  // namespace

// The screen names the height and the horizontal force both H; a scripted
// header needs one symbol for each, so the force is Hf.
const ProgramCard colum4Card{
    .name = "Colum4",
    .routine = colum4,
    .purpose =
        "prüft eine am Fuß eingespannte Kragstütze aus Nadelholz mit rechteckigem Querschnitt unter "
        "außermittiger senkrechter Last und seitlichen Lasten auf Knicken mit Biegung, Knicken in "
        "Richtung b, Schub und Auflagerpressung.",
    .inputs = {{"H", "[m]", "Höhe der Stütze (Knicklänge 2·H)"},
               {"h", "[cm]", "Breite; Biegung und Knicken in Richtung h"},
               {"b", "[cm]", "Dicke des Querschnitts"},
               {"V", "[kN]", "senkrechte Last"},
               {"ez", "[cm]", "Außermittigkeit von V"},
               {"Hf", "[kN]", "waagerechte Einzelkraft (auf dem Bildschirm H)"},
               {"x", "[m]", "Höhe, in der Hf angreift"},
               {"qz", "[kN/m]", "seitliche Gleichlast über die Höhe"}},
    .designable = true,
    .drawSystem = drawCantileverColumn,
};

void colum4() {
    CantileverColumn c;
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
        .saveTitle = {title},
        .exampleName = "Colum4",
        .saveReport = [&](ReportFile& f) { saveReport(f, c); },
        .inputs = colum4Card.inputs,
        .results = results(c),
        .checks = checks(c),
        .validity = validity(c),
    };
    cycle.run();
}

// Colum2: a pinned column of rectangular section under a central force, its
// self-weight included in the total load. The buckling length is the height;
// the weak axis is the one parallel to the broad side h.
#include "colum2.h"

#include "column.h"
#include "column_drawing.h"
#include "cp850.h"
#include "failure.h"
#include "omega.h"
#include "screen_rows.h"

namespace {

constexpr std::string_view title = "Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850;

void readInput(CentralColumn& c) {
    clearScreen();
    setTextColor(15);
    showHead({title, "Eigengewicht wird berücksichtigt, h => breite Seite !"_cp850});
    askNumber(4, 7, "Höhe der Stütze   [m] H= "_cp850, c.H);
    askNumber(4, 8, "Breite           [cm] h= ", c.h);
    askNumber(4, 9, "Dicke            [cm] b= ", c.b);
    askNumber(4, 10, "Kraft            [kN] F= ", c.F);
}

// The stresses use the typed force; the self-weight only enters the total
// load and, through it, the estimate of the required area.
bool compute(CentralColumn& c) {
    c.Fges = withSelfWeight(c.F, c.h, c.b, c.H);
    c.Aerf = 1.4L * c.Fges + 9.0L * c.H * c.H;
    c.A = c.b * c.h;
    // The exact b/√12 here, where the other column programs take `gyrationFactor`.
    c.i = c.b / (2.0L * squareRoot(3.0L));
    c.lambda = 100.0L * c.H / c.i;  // the height in cm is the buckling length
    c.sigmaA = c.F * 1000.0L / c.A;
    c.lambdaR = roundLambda(c.lambda);
    if (!lookupOrReject(c.lambdaR, c.omega, 14)) return false;
    c.sigmaD = c.omega * c.F * 1000.0L / (c.b * c.h);
    return true;
}

// The results with the formulas of compute(), in the order the scripted
// formats have always listed them.
std::vector<NamedResult> results(const CentralColumn& c) {
    return {{"Fges", &c.Fges, "F gesamt", "kN", "F + 6.0 * h / 100 * b / 100 * H"},
            {"Aerf", &c.Aerf, "erf. A", "cm²", "1.4 * Fges + 9.0 * H * H"},
            {"A", &c.A, "vorh. A", "cm²", "b * h"},
            {"i", &c.i, "i", "cm", "b / (2.0 * sqrt(3.0))"},
            {"lambda", &c.lambda, "λ", "–", "100.0 * H / i"},
            {"lambdaR", &c.lambdaR, "λ", "–", "round(lambda)"},
            {"omega", &c.omega, "ω", "–", "omega(lambdaR)"},
            {"sigmaD", &c.sigmaD, "σD", "N/cm²", "omega * F * 1000.0 / (b * h)"},
            {"sigmaA", &c.sigmaA, "σA", "N/cm²", "F * 1000.0 / A"}};
}

}  // namespace

const ProgramCard colum2Card{
    .name = "Colum2",
    .routine = colum2,
    .purpose =
        "prüft eine Pendelstütze aus Nadelholz mit rechteckigem Querschnitt unter mittiger Last auf Knicken "
        "und Auflagerpressung.",
    .inputs = centralColumnInputs({"H", "[m]", "Höhe der Stütze = Knicklänge"}),
    .designable = true,
    .drawSystem = drawPinnedColumn,
};

void colum2() {
    runCentralColumn({.title = title,
                      .exampleName = "Colum2",
                      .readInput = readInput,
                      .compute = compute,
                      .inputs = colum2Card.inputs,
                      .results = results,
                      .loadUnit = " kN",
                      .lambdaWidth = 5});
}

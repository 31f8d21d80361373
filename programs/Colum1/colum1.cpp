// Colum1: a column of rectangular section fixed at its base and free at its
// head under a central force, its self-weight included in the total load.
// The buckling length is twice the height; the weak axis is the one
// parallel to the broad side h.
#include "colum1.h"

#include "column.h"
#include "column_drawing.h"
#include "cp850.h"
#include "omega.h"
#include "screen_rows.h"
#include "table_constants.h"

namespace {

constexpr std::string_view title = "Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850;

void readInput(CentralColumn& c) {
    clearScreen();
    setTextColor(15);
    showHead({title, "Eigengewicht wird berücksichtigt, h => breite Seite !"_cp850});
    askNumber(4, 7, "Höhe der Stütze  [m] H= "_cp850, c.H);
    askNumber(4, 8, "Breite          [cm] h= ", c.h);
    askNumber(4, 9, "Dicke           [cm] b= ", c.b);
    askNumber(4, 10, "Kraft           [kN] F= ", c.F);
}

// Everything but the total load uses the typed force, the estimate of the
// required area included.
bool compute(CentralColumn& c) {
    c.Fges = withSelfWeight(c.F, c.h, c.b, c.H);
    c.Aerf = 1.4L * c.F + 9.0L * (2.0L * c.H) * (2.0L * c.H);
    c.A = c.b * c.h;
    c.i = c.b * gyrationFactor;
    c.lambda = cantileverSlenderness(c.H, c.i);
    c.lambdaR = roundLambda(c.lambda);
    c.sigmaA = c.F / c.A * 1000.0L;
    if (!lookupOrReject(c.lambdaR, c.omega, 14)) return false;
    c.sigmaD = bucklingStress(c.omega, c.F, c.b * c.h);
    return true;
}

// The results with the formulas of compute(), in the order the scripted
// formats have always listed them.
std::vector<NamedResult> results(const CentralColumn& c) {
    return {{"Fges", &c.Fges, "F gesamt", "kN", "F + 6.0 * h / 100 * b / 100 * H"},
            {"Aerf", &c.Aerf, "erf. A", "cm²", "1.4 * F + 9.0 * (2.0 * H) * (2.0 * H)"},
            {"A", &c.A, "vorh. A", "cm²", "b * h"},
            {"i", &c.i, "i", "cm", "b * 0.289"},
            {"lambda", &c.lambda, "λ", "–", "200.0 * H / i"},
            {"lambdaR", &c.lambdaR, "λ", "–", "round(lambda)"},
            {"omega", &c.omega, "ω", "–", "omega(lambdaR)"},
            {"sigmaD", &c.sigmaD, "σD", "N/cm²", "omega * F * 1000.0 / (b * h)"},
            {"sigmaA", &c.sigmaA, "σA", "N/cm²", "F / A * 1000.0"}};
}

}  // namespace

const ProgramCard colum1Card{
    .name = "Colum1",
    .routine = colum1,
    .purpose =
        "prüft eine am Fuß eingespannte Stütze aus Nadelholz mit rechteckigem Querschnitt unter mittiger "
        "Last auf Knicken und Auflagerpressung.",
    .inputs = centralColumnInputs({"H", "[m]", "Höhe der Stütze (Knicklänge 2·H)"}),
    .designable = true,
    .drawSystem = drawFixedColumn,
};

void colum1() {
    runCentralColumn({.title = title,
                      .exampleName = "Colum1",
                      .readInput = readInput,
                      .compute = compute,
                      .inputs = colum1Card.inputs,
                      .results = results,
                      .loadUnit = " KN",
                      .lambdaWidth = 3});
}

/*
 * Calculates and reports timber columns of rectangular section, checking buckling by the omega
 * method and the bearing pressure. The upper functions are building blocks for column programs:
 * self-weight, slenderness, stress, output lines, checks and validity conditions.
 * runCentralColumn() joins some of them into a complete run, in which the program supplies input,
 * computation and result list, while the output and the checks are common. Checks and conditions
 * refer to the caller's figures instead of copying the stresses, so those figures must outlive
 * them.
 */
#include "column.h"

#include <cmath>
#include <string>

#include "console.h"
#include "cp850.h"
#include "cycle.h"
#include "omega.h"
#include "screen_rows.h"
#include "table_constants.h"

namespace {

// The screen and report texts below spell out 850 themselves and must be changed together with
// this value.
constexpr long double allowedBucklingStress = 850;  // N/cm²

// Beyond it λ would not round to a 32-bit whole number (run error 207).
constexpr long double wholeNumberRange = 2147483647.0L;

}  // namespace

// h and b are in cm and H in m, so the divisions by 100 give a volume in m³, weighed at 6 kN/m³. F
// = 50, h = 20, b = 10 and H = 3 give 50 + 0.36 = 50.36 kN.
long double withSelfWeight(long double F, long double h, long double b, long double H) {
    return F + 6.0L * h / 100 * b / 100 * H;
}

// Omega is written without a position of its own, so it has to follow showValue() directly to land
// behind the label.
void showLambda(int row, std::string_view label, long double lambdaR, int width, long double omega) {
    showValue(row, label, lambdaR, width, 0, " => Omega = ");
    writeNumber(omega, 3, 2);
}

void reportLambda(ReportFile& f, std::string_view label, long double lambdaR, long double omega) {
    writeText(f, label);
    writeNumber(f, lambdaR, 5, 2);
    writeText(f, " => Omega = ");
    writeNumber(f, omega, 3, 2);
    newLine(f);
}

void reportColumnInput(ReportFile& f, std::string_view title, long double H, long double h, long double b) {
    reportLine(f, "  " + std::string(title));
    reportInputHeading(f);
    reportValue(f, "  Höhe der Stütze   : "_cp850, H, 5, 2, " m");
    reportValue(f, "  Breite der Stütze : "_cp850, h, 5, 2, " cm");
    reportValue(f, "  Dicke der Stütze  : "_cp850, b, 5, 2, " cm");
}

long double cantileverSlenderness(long double H, long double i) { return 200.0L * H / i; }

long double bucklingStress(long double omega, long double force, long double area) {
    return omega * force * 1000.0L / area;
}

// Each early return leaves allowed as the reset set it, and slendernessInTable() reads that as a
// case without a valid result. The reset also keeps figures of an earlier pass from surviving.
void computeSideBuckling(SideBuckling& k, long double H, long double side, long double otherSide,
                         long double force) {
    k = {};
    k.i = side * gyrationFactor;
    if (k.i == 0) return;
    const long double lambda = cantileverSlenderness(H, k.i);
    // Written as a negated comparison so that NaN is turned away too, before roundLambda() has to
    // form a whole number.
    if (!(std::fabs(lambda) < wholeNumberRange)) return;
    k.lambda = lambda;
    k.lambdaR = roundLambda(k.lambda);
    if (!lookupOmega(k.lambdaR, k.omega)) return;
    k.sigmaD = bucklingStress(k.omega, force, side * otherSide);
    k.allowed = allowedBucklingStress;
}

Check sideBucklingCheck(std::string_view name, const SideBuckling& k) {
    return {name, &k.sigmaD, k.allowed, CheckRule::atMost};
}

ValidityCondition slendernessInTable(std::string_view hint, const SideBuckling& k) {
    return {hint, [&k] { return k.allowed > 0; }};
}

// The address of sigmaD goes into the check, so pass a stored field, not a temporary.
Check bucklingCheck(std::string_view name, const Real48& sigmaD) {
    return {name, &sigmaD, allowedBucklingStress, CheckRule::atMost};
}

Check bearingPressureCheck(const Real48& sigmaA) {
    return {"Auflagerpressung", &sigmaA, 250, CheckRule::atMost};
}

// The force is read when the condition is evaluated, not when it is built. Zero passes.
ValidityCondition compressiveForce(std::string_view hint, const Real48& force) {
    return {hint, [&force] { return force >= 0; }};
}

std::vector<InputField> centralColumnInputs(const InputField& height) {
    return {height,
            {"h", "[cm]", "breite Seite des Querschnitts"},
            {"b", "[cm]", "schmale Seite; die Stütze knickt in Richtung b aus"},
            {"F", "[kN]", "Kraft"}};
}

namespace {

std::vector<Check> centralColumnChecks(const CentralColumn& c) {
    return {bucklingCheck("Knicknachweis SigmaD", c.sigmaD), bearingPressureCheck(c.sigmaA)};
}

// The required area is a rule of thumb for choosing a first section.
std::vector<Check> centralColumnEstimates(const CentralColumn& c) {
    return {{"vorh. A > erf. A (geschätzt)", &c.A, c.Aerf, CheckRule::atLeast}};
}

// The radius of gyration comes from b, so the weaker axis is the one checked
// only while b is the narrow side.
std::vector<ValidityCondition> centralColumnValidity(const CentralColumn& c) {
    // Tests the entered force F, not the total Fges, so added weight cannot hide a tension. A
    // square section, h = b, passes the second condition.
    return {compressiveForce("F < 0: ein Zug, der Knicknachweis mit Omega gilt nur für Druck", c.F),
            {"h < b: nachgewiesen ist nur das Ausweichen in Richtung b, h muss die breite Seite sein",
             [&c] { return c.h >= c.b; }}};
}

void showCentralColumn(const CentralColumn& c, std::string_view loadUnit, int lambdaWidth) {
    showValue(16, "F gesamt                = ", c.Fges, 7, 2, loadUnit);
    showValue(17, "vorh. A                 = ", c.A, 7, 2, " cm² > erf. A (geschätzt): "_cp850);
    writeNumber(c.Aerf, 5, 2);
    writeText(" cm² ?"_cp850);
    showLambda(18, "lambda                  = ", c.lambdaR, lambdaWidth, c.omega);
    showValue(19, "Knicknachweis SigmaD    = ", c.sigmaD, 5, 3, " N/cm² < 850 N/cm² ?"_cp850);
    showValue(20, "Auflagerpressung        = ", c.sigmaA, 5, 3, " N/cm² < 250 N/cm² ?"_cp850);
}

// Without the estimate of the required area, which only the screen shows.
void reportCentralColumn(ReportFile& f, std::string_view title, const CentralColumn& c) {
    reportColumnInput(f, title, c.H, c.h, c.b);
    reportValue(f, "  Kraft             : ", c.F, 5, 2, " kN");
    reportResultsHeading(f);
    reportValue(f, "  F gesamt             : ", c.Fges, 5, 2, " kN");
    reportValue(f, "  vorh. A              : ", c.A, 5, 2, " cm²"_cp850);
    reportLambda(f, "  Lambda               : ", c.lambdaR, c.omega);
    reportValue(f, "  Knicknachweis SigmaD : ", c.sigmaD, 5, 2, " N/cm² < 850 N/cm²"_cp850);
    reportValue(f, "  Auflagerpressung     : ", c.sigmaA, 5, 2, " N/cm² < 250 N/cm²"_cp850);
}

}  // namespace

// The lists are built before the first pass and refer to c, which is therefore declared ahead of
// the cycle. The callbacks also use program by reference, so it must last until run() returns.
void runCentralColumn(const CentralColumnProgram& program) {
    CentralColumn c;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            program.readInput(c);
            // A false result ends the pass before anything is shown.
            if (!program.compute(c)) return false;
            showCentralColumn(c, program.loadUnit, program.lambdaWidth);
            return true;
        },
        .saveTitle = {program.title},
        .exampleName = program.exampleName,
        .saveReport = [&](ReportFile& f) { reportCentralColumn(f, program.title, c); },
        .inputs = program.inputs,
        .results = program.results(c),
        .checks = centralColumnChecks(c),
        .estimates = centralColumnEstimates(c),
        .validity = centralColumnValidity(c),
    };
    cycle.run();
}

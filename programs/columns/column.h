// What the column programs share besides the buckling table (omega.h): the
// total load with the self-weight, the slenderness row, the frame of their
// reports, the limits of their checks, and the whole cycle of the two
// columns under a central force, Colum1 and Colum2, which differ only in
// their inputs, formulas and a few texts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "checks.h"
#include "numbers.h"
#include "program_card.h"
#include "report.h"

// F plus the self-weight of a softwood column at 6.0 kN/m³, the section
// sides h and b turned from cm into m, times the height H in m.
long double withSelfWeight(long double F, long double h, long double b, long double H);

// The rounded slenderness and its ω: on the screen λr as a whole number in
// `width` places, in a report with two decimals.
void showLambda(int row, std::string_view label, long double lambdaR, int width, long double omega);
void reportLambda(ReportFile& f, std::string_view label, long double lambdaR, long double omega);

// A column fixed at its base and free at its head buckles over twice its
// height: λ = 200 · H / i with H in m and i in cm.
long double cantileverSlenderness(long double H, long double i);

// ω · F / A in N/cm², F in kN and A in cm².
long double bucklingStress(long double omega, long double force, long double area);

// Colum1's buckling check of a cantilever column, made in the direction of
// the side `side` by a program that checks another direction on its screen
// (Colum4, in the direction of b). What Colum1 rejects this reports: a
// slenderness beyond the ω table leaves the check no allowable stress
// (`allowed` 0, so it is not met) and the hint of `slendernessInTable`.
struct SideBuckling {
    Real48 i, lambda, lambdaR, omega, sigmaD;  // cm, –, –, –, N/cm²
    Real48 allowed;                            // 850 N/cm², 0 beyond the table
};

// Computed after the program's own values, it never ends a case that the
// dialog completes: a side so thin that its radius of gyration is stored as
// zero, or its λ beyond a whole number, is beyond the table too, with λ
// left at 0. Beyond the table ω and σD stay 0.
void computeSideBuckling(SideBuckling& k, long double H, long double side, long double otherSide,
                         long double force);
Check sideBucklingCheck(std::string_view name, const SideBuckling& k);
ValidityCondition slendernessInTable(std::string_view hint, const SideBuckling& k);

// Report lines from the title to the section: the heading of the input
// values, the height and both section sides.
void reportColumnInput(ReportFile& f, std::string_view title, long double H, long double h, long double b);

// The checks every column has: its buckling stress against 850 N/cm² and
// its bearing pressure against 250 N/cm², the limits its result rows show.
Check bucklingCheck(std::string_view name, const Real48& sigmaD);
Check bearingPressureCheck(const Real48& sigmaA);

// The ω method and the bearing pressure hold for a force that presses, not
// for one that pulls: a case with the force below 0 is not certified.
ValidityCondition compressiveForce(std::string_view hint, const Real48& force);

// A column of rectangular section under a central force (Colum1, Colum2).
struct CentralColumn {
    Real48 H, h, b, F;  // m, cm, cm, kN
    Real48 Fges, Aerf, A, i, lambda, lambdaR, sigmaA, omega, sigmaD;
};

// What Colum1 and Colum2 do each their own way.
struct CentralColumnProgram {
    std::string_view title;  // of the input screen, the save dialog and the report
    std::string_view exampleName;
    void (*readInput)(CentralColumn&);
    // False when the slenderness was rejected.
    bool (*compute)(CentralColumn&);
    std::span<const InputField> inputs;  // the card's
    // The stored results with their formulas: Fges, Aerf, A, i, lambda,
    // lambdaR, omega, sigmaD and sigmaA, in that order in either program.
    std::vector<NamedResult> (*results)(const CentralColumn&);
    std::string_view loadUnit;  // of the total load on the screen
    int lambdaWidth;            // of λr on the screen
};

// The cycle: input, computation, result rows 16 to 20, and the report.
void runCentralColumn(const CentralColumnProgram& program);

// The inputs of their cards: the height as each program means it, then
// the section and the force.
std::vector<InputField> centralColumnInputs(const InputField& height);

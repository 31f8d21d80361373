// What the column programs share besides the buckling table (omega.h): the
// total load with the self-weight, the slenderness row, the frame of their
// reports, and the results of the two columns under a central force, Colum1
// and Colum2, which differ only in their inputs, formulas and a few texts.
#pragma once

#include <string_view>

#include "numbers.h"
#include "report.h"

// F plus the self-weight of a softwood column at 6.0 kN/m³, the section
// sides h and b turned from cm into m, times the height H in m.
long double withSelfWeight(long double F, long double h, long double b, long double H);

// The rounded slenderness and its ω: on the screen λr as a whole number in
// `width` places, in a report with two decimals.
void showLambda(int row, std::string_view label, long double lambdaR, int width, long double omega);
void reportLambda(ReportFile& f, std::string_view label, long double lambdaR, long double omega);

// Report lines from the title to the section: the heading of the input
// values, the height and both section sides.
void reportColumnInput(ReportFile& f, std::string_view title, long double H, long double h, long double b);

// A column of rectangular section under a central force (Colum1, Colum2).
struct CentralColumn {
    Real48 H, h, b, F;  // m, cm, cm, kN
    Real48 Fges, Aerf, A, i, lambda, lambdaR, sigmaA, omega, sigmaD;
};

// Result rows 16 to 20.
void showCentralColumn(const CentralColumn& c, std::string_view loadUnit, int lambdaWidth);
void reportCentralColumn(ReportFile& f, std::string_view title, const CentralColumn& c);

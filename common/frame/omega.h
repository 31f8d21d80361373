// The buckling coefficients ω of softwood and the rule that turns a column's
// slenderness λ into a table index. Every column program takes the same
// steps: store λ, round it (λr, stored), look ω up, and on a miss show the
// rejection and start its pass again.
#pragma once

#include <array>

#include "numbers.h"

// ω by the integer slenderness 0 to 150, each entry held as a program
// variable would hold it, so assigning one changes nothing.
extern const std::array<Real48, 151> omegaTable;

// λ to the nearest integer, an exact half to the even neighbour. A λ whose
// rounded value does not fit a signed 32-bit integer is an invalid
// operation (run error 207).
long double roundLambda(long double lambda);

// ω for the index λr cut toward zero; false, and ω untouched, for an index
// outside 0 to 150.
bool lookupOmega(long double lambdaR, Real48& omega);

// "Lambda : <λr> > 150 => …" at column 4 of `row`, then waits for Enter.
// The same wording serves a negative slenderness.
void rejectLambda(long double lambdaR, int row);

// The lookup with its rejection: false tells the caller to start its pass
// again at its restart point.
bool lookupOrReject(long double lambdaR, Real48& omega, int row);

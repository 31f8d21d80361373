// What the step-joint programs show and report alike: the input screen of
// the strut and its connecting member, the result rows, the stress of the
// strut with the two notes, and the report's block of input values.
#pragma once

#include <string_view>
#include <vector>

#include "angle_tables.h"
#include "checks.h"
#include "numbers.h"
#include "program_card.h"
#include "report.h"

// A strut of height h and width b bearing at the angle α on a connecting
// member of the same width and of height hA.
struct StrutJoint {
    Real48 h, b, hA, alpha;  // cm, cm, cm, °
};

// h, b, hA and α, as a scripted run takes them.
std::vector<InputField> strutJointInputs();

// The first screen: the title at row 4 with the note below it, then h, b,
// hA and α at rows 8 to 11. No colour is set: the start-up attribute stays.
void readStrutJoint(std::string_view title, StrutJoint& joint);

// A result row at column 4: the label, the value (3, 2) and the unit; the
// cursor goes on to the next line.
void showResult(int row, std::string_view label, long double x, std::string_view unit);
// σD beside its fixed limit, and the two notes at the two rows from
// `notesRow`; the first note names the fore-wood length ("lv" or "lv1").
void showStressAndNotes(int row, long double sigmaD, int notesRow, std::string_view lengthName);

// σD against its fixed limit, the row's check in a scripted run.
Check strutStressCheck(const Real48& sigmaD);

// Where σD's check says nothing about the joint: a negative h, b or hA is
// no joint; a notch of no depth (tv ≤ 0, hA too low for a whole
// centimetre) or a force of zero or below carries nothing, and its σD of
// zero would certify an empty joint; a force table's entry above the run of
// its neighbours gives F on the unsafe side. `tv` is the depth the rule
// sets, `F` the joint's whole force, `forceTables` those F is read from.
std::vector<ValidityCondition> stepJointValidity(const StrutJoint& joint, const Real48& tv, const Real48& F,
                                                 std::vector<AngleTable> forceTables);

// Report lines 3 to 19: the title, what is computed, the input values and
// the head of the computed values.
void reportStrutJoint(ReportFile& f, std::string_view title, const StrutJoint& joint);
// A computed value with its label, (3, 2) and unit.
void reportResult(ReportFile& f, std::string_view label, long double x, std::string_view unit);
// The last six lines: σD, the two notes and the closing blank.
void reportStressAndNotes(ReportFile& f, long double sigmaD);

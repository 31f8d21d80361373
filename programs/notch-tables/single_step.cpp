/*
 * Runs a joint with one notch, from input through computation to screen and report, with the
 * tables and wording taken from the given SingleStep. One SingleStepJoint holds all the state:
 * each pass fills it, and the report, results, check and validity entries of the cycle refer back
 * to it. Within a pass the angle check must come before the table lookups and compute(), because
 * it supplies both the row index and tvmax.
 */
#include "single_step.h"

#include "cp850.h"
#include "cycle.h"
#include "step_joint.h"

namespace {

struct SingleStepJoint {
    StrutJoint joint;
    Real48 tvmax, TF, TL;
    Real48 tv, F, lv, sigmaD;  // cm, kN, cm, N/cm²
};

// With hA = 20, b = h = 10 and the front tables at 45°, tvmax is 5 and tv = round(4.5) = 4. Then F
// = 70.44 · 10 · 4 / 100 = 28.176 kN, lv = 5.53 · 4 = 22.12 cm and σD = 281.76 N/cm².
void compute(SingleStepJoint& s) {
    s.tv = notchDepth(s.tvmax);
    s.F = s.TF * s.joint.b * s.tv / 100;  // 10 N/cm² times cm² gives kN after dividing by 100
    s.lv = s.TL * s.tv;
    s.sigmaD = s.F * 1000 / (s.joint.h * s.joint.b);  // kN on cm², in N/cm²
}

void showResults(const SingleStepJoint& s) {
    showResult(15, "Aufnehmbare Strebendruck-Kraft       F = ", s.F, " kN");
    showResult(16, "Versatztiefe                        tv = ", s.tv, " cm");
    showResult(17, "erf. Vorholzlänge             erf. lv >= "_cp850, s.lv, " cm");
    showStressAndNotes(18, s.sigmaD, 20, "lv");
}

void saveReport(ReportFile& f, const SingleStep& step, const SingleStepJoint& s) {
    reportStrutJoint(f, step.title, s.joint);
    reportResult(f, "  Aufnehmbare Strebendruck-Kraft            F = ", s.F, " kN");
    reportResult(f, "  Versatztiefe                             tv = ", s.tv, " cm");
    reportResult(f, step.reportLengthLabel, s.lv, " cm");
    reportStressAndNotes(f, s.sigmaD);
}

// In the order they are computed, each with its formula from the pass and
// compute(); the depth divisor of checkAngle is written as its branch.
std::vector<NamedResult> results(const SingleStep& step, const SingleStepJoint& s) {
    // Takes the addresses of the fields, since the list is built before the first pass has
    // computed anything.
    return {{"tvmax", &s.tvmax, "max tv", "cm", "hA / (trunc(α) <= 49 ? 4 : 5)"},
            {"TF", &s.TF, "TF", "10 N/cm²", step.forceFormula},
            {"TL", &s.TL, "TL", "–", step.lengthFormula},
            {"tv", &s.tv, "tv", "cm", "round(tvmax - 0.5)"},
            {"F", &s.F, "F", "kN", "TF * b * tv / 100"},
            {"lv", &s.lv, "erf. lv", "cm", "TL * tv"},
            {"sigmaD", &s.sigmaD, "σD", "N/cm²", "F * 1000 / (h * b)"}};
}

}  // namespace

void runSingleStep(const SingleStep& step) {
    // Declared ahead of the cycle, whose lambdas capture it by reference.
    SingleStepJoint s;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readStrutJoint(step.title, s.joint);
            // Does not return for an index outside 5 to 60, so both lookups below stay within the
            // tables.
            std::int32_t i = checkAngle(s.joint.alpha, s.joint.hA, s.tvmax);
            s.TF = step.forceTable[i];
            s.TL = step.lengthTable[i];
            compute(s);
            showResults(s);
            return true;
        },
        .waitAfterResults = false,
        .saveRow = 23,
        .repeatRow = 24,
        .saveTitle = {step.saveTitle},
        .exampleName = "STREBE1",
        .saveReport = [&](ReportFile& f) { saveReport(f, step, s); },
        .inputs = step.inputs,
        .results = results(step, s),
        .checks = {strutStressCheck(s.sigmaD)},
        .validity = stepJointValidity(s.joint, s.tv, s.F, {step.forceTable}),
    };
    cycle.run();
}

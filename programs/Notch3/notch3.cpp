// Notch3: double step joint ("Doppelter-Versatz"). A strut bears at 5° to
// 60° on a connecting member through two notches: a heel step cut to the
// notch depth tv2 and a front step of 0.8 of it. Their forces add up; the
// heel step's fore-wood length reaches past the front step's.
#include "notch3.h"

#include "angle_tables.h"
#include "cp850.h"
#include "cycle.h"
#include "step_joint.h"
#include "step_joint_drawing.h"

namespace {

// State of one pass: the joint as entered, the table values read for its angle, and what compute()
// derives from them. notch3() keeps a single instance that the report, the results and the checks
// all refer to, so it has to outlive the cycle.
struct DoubleStepJoint {
    StrutJoint joint;
    Real48 tvmax, TF2, TL2, TF1, TL1;
    Real48 tv2, tv1;       // cm
    Real48 F1, F2, F;      // kN
    Real48 lv1, lvH, lv2;  // cm
    Real48 sigmaD;         // N/cm²
};

constexpr std::string_view title = "Doppelter-Versatz für Winkel von 5° - 60° !"_cp850;

// Goes from depths to forces to stress, so tvmax and the four table values must be set beforehand.
// With tvmax = 4.5 the listed rule round(tvmax - 0.5) gives tv2 = 4 and tv1 = 3.2; for b = 10 that
// makes F1 = 0.32 · TF1 and F2 = 0.4 · TF2.
void compute(DoubleStepJoint& s) {
    s.tv2 = notchDepth(s.tvmax);
    s.tv1 = s.tv2 * 0.8L;  // not rounded to whole centimetres
    // The force tables count in 10 N/cm², so the product with two lengths in cm is in units of 10
    // N, and 100 of them make 1 kN.
    s.F1 = s.TF1 * s.joint.b * s.tv1 / 100;
    s.F2 = s.TF2 * s.joint.b * s.tv2 / 100;
    s.F = s.F1 + s.F2;
    s.lv1 = s.TL1 * s.tv1;
    s.lvH = s.TL2 * s.tv2;
    s.lv2 = s.lvH + s.lv1;
    // The factor 1000 turns kN into N: 32 kN on 16 by 10 cm gives 200 N/cm². Neither h nor b may
    // be zero here.
    s.sigmaD = s.F * 1000 / (s.joint.h * s.joint.b);
}

// Leaves out lvH, tvmax and the table values, which appear only in results().
void showResults(const DoubleStepJoint& s) {
    showResult(14, "Aufnehmbare Strebendruck-Kraft        F = ", s.F, " kN");
    showResult(15, "Versatztiefe                        tv1 = ", s.tv1, " cm");
    showResult(16, "Versatztiefe                        tv2 = ", s.tv2, " cm");
    showResult(17, "erf. Vorholzlänge             erf. lv1 >= "_cp850, s.lv1, " cm");
    showResult(18, "erf. Vorholzlänge             erf. lv2 >= "_cp850, s.lv2, " cm");
    showStressAndNotes(19, s.sigmaD, 21, "lv1");
}

void saveReport(ReportFile& f, const DoubleStepJoint& s) {
    reportStrutJoint(f, title, s.joint);
    reportResult(f, "  Aufnehmbare Strebendruck-Kraft             F = ", s.F, " kN");
    reportResult(f, "  Versatztiefe                             tv1 = ", s.tv1, " cm");
    reportResult(f, "  Versatztiefe                             tv2 = ", s.tv2, " cm");
    reportResult(f, "  Erforderliche Vorholzlänge               lv1 = "_cp850, s.lv1, " cm");
    reportResult(f, "  Erforderliche Vorholzlänge               lv2 = "_cp850, s.lv2, " cm");
    reportStressAndNotes(f, s.sigmaD);
}

// In the order they are computed, each with its formula from the pass and
// compute(); the depth divisor of checkAngle is written as its branch.
std::vector<NamedResult> results(const DoubleStepJoint& s) {
    // The entries hold addresses, not values. The list is built once, before the first pass, and
    // shows the figures of whichever pass ran last. A change to a formula in compute() has to be
    // repeated in its text here.
    return {{"tvmax", &s.tvmax, "max tv", "cm", "hA / (trunc(α) <= 49 ? 4 : 5)"},
            {"TF2", &s.TF2, "TF2", "10 N/cm²", "heelForceTable(trunc(α))"},
            {"TL2", &s.TL2, "TL2", "–", "heelLengthTable(trunc(α))"},
            {"TF1", &s.TF1, "TF1", "10 N/cm²", "frontForceTable(trunc(α))"},
            {"TL1", &s.TL1, "TL1", "–", "frontLengthTable(trunc(α))"},
            {"tv2", &s.tv2, "tv2", "cm", "round(tvmax - 0.5)"},
            {"tv1", &s.tv1, "tv1", "cm", "tv2 * 0.8"},
            {"F1", &s.F1, "F1", "kN", "TF1 * b * tv1 / 100"},
            {"F2", &s.F2, "F2", "kN", "TF2 * b * tv2 / 100"},
            {"F", &s.F, "F", "kN", "F1 + F2"},
            {"lv1", &s.lv1, "erf. lv1", "cm", "TL1 * tv1"},
            {"lvH", &s.lvH, "lvH", "cm", "TL2 * tv2"},
            {"lv2", &s.lv2, "erf. lv2", "cm", "lvH + lv1"},
            {"sigmaD", &s.sigmaD, "σD", "N/cm²", "F * 1000 / (h * b)"}};
}

}  // namespace

const ProgramCard notch3Card{
    .name = "Notch3",
    .routine = notch3,
    .purpose =
        "berechnet für einen doppelten Versatz zwischen Strebe und Anschlussstab aus Nadelholz die "
        "aufnehmbare Strebendruckkraft, beide Versatztiefen und beide Vorholzlängen; geprüft wird die "
        "Druckspannung der Strebe.",
    .inputs = strutJointInputs(),
    .drawSystem = drawDoubleStep,
};

void notch3() {
    DoubleStepJoint s;
    const CalcCycle cycle{
        .pass = [&]() -> bool {
            readStrutJoint(title, s.joint);
            // This call also fills tvmax, which compute() needs. The returned index serves all
            // four tables, so it must come before the lookups.
            std::int32_t i = checkAngle(s.joint.alpha, s.joint.hA, s.tvmax);
            s.TF2 = heelForceTable[i];
            s.TL2 = heelLengthTable[i];
            s.TF1 = frontForceTable[i];
            s.TL1 = frontLengthTable[i];
            compute(s);
            showResults(s);
            return true;
        },
        .waitAfterResults = false,
        .saveRow = 24,
        .repeatRow = 25,
        .saveTitle = {"Doppelter-Versatz - für Winkel von 5° bis 60° !"_cp850},
        .exampleName = "STREBE1",
        .saveReport = [&](ReportFile& f) { saveReport(f, s); },
        .inputs = notch3Card.inputs,
        .results = results(s),
        .checks = {strutStressCheck(s.sigmaD)},
        .validity = stepJointValidity(s.joint, s.tv2, s.F, {heelForceTable, frontForceTable}),
    };
    cycle.run();
}

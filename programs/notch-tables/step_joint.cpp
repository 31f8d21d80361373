/*
 * Supplies the input screen, result rows, stress check, validity conditions and report blocks that
 * step-joint programs share. The caller owns the StrutJoint and the computed values; the functions
 * here fill the joint from the prompts and print what they are handed, without computing forces or
 * depths. In the report, reportStrutJoint comes first, then the single results, then
 * reportStressAndNotes as the close.
 */
#include "step_joint.h"

#include <string>

#include "cp850.h"
#include "cycle.h"
#include "screen_rows.h"

namespace {

// Passed in place of a unit, so the limit follows σD on its row. The 1000 is only text here and
// must agree with the number in strutStressCheck.
constexpr std::string_view stressUnit = " N/cm² < 1000 N/cm² ?"_cp850;
constexpr std::string_view boltsNote = "Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.";

std::string splittingNote(std::string_view lengthName) {
    return std::string("Für "_cp850) + std::string(lengthName) +
           " sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.";
}

void showLine(int row, std::string_view text) {
    moveTo(4, row);
    writeText(text);
    newLine();
}

}  // namespace

std::vector<InputField> strutJointInputs() {
    return {{"h", "[cm]", "Höhe der Strebe"},
            {"b", "[cm]", "Breite der Strebe und des Anschlussstabs"},
            {"hA", "[cm]", "Höhe des Anschlussstabs"},
            {"α", "[°]", "Anschlusswinkel, 5° bis 60°"}};
}

// Overwrites the joint in the order of the prompts. The range of α is left to checkAngle, and
// negative sizes to stepJointValidity.
void readStrutJoint(std::string_view title, StrutJoint& joint) {
    clearScreen();
    showHead({title, "Berechnet wird die zulässige Strebendruck-Kraft, die Versatztiefe"_cp850,
              "und die erf. Vorholzlänge"_cp850});
    askNumber(4, 8, "Höhe der Strebe                      [cm] h= "_cp850, joint.h);
    askNumber(4, 9, "Breite der Strebe und Anschlußstab   [cm] b= "_cp850, joint.b);
    askNumber(4, 10, "Höhe Anschlußstab                    [cm] h= "_cp850, joint.hA);
    askNumber(4, 11, "Anschlußwinkel                        [°]  = "_cp850, joint.alpha);
}

void showResult(int row, std::string_view label, long double x, std::string_view unit) {
    showValue(row, label, x, 3, 2, unit);
    newLine();
}

void showStressAndNotes(int row, long double sigmaD, int notesRow, std::string_view lengthName) {
    showResult(row, "SigmaD-Nachweis der Strebe             = ", sigmaD, stressUnit);
    showLine(notesRow, splittingNote(lengthName));
    showLine(notesRow + 1, boltsNote);
}

Check strutStressCheck(const Real48& sigmaD) {
    // Hands over the address of σD, so the check can be set up before a pass has computed the
    // stress.
    return {"SigmaD-Nachweis der Strebe", &sigmaD, 1000, CheckRule::atMost};
}

std::vector<ValidityCondition> stepJointValidity(const StrutJoint& joint, const Real48& tv, const Real48& F,
                                                 std::vector<AngleTable> forceTables) {
    // Each lambda returns true while its condition holds. With hA = 4 at 45°, tvmax is 1 and tv =
    // round(0.5) = 0, so F and σD are 0 too: the stress limit is met, but the second condition
    // fails. The joint, tv and F are captured by reference and must outlive the returned list; the
    // tables are copied, because the parameter ends with this call.
    return {{"negative Maße: h, b und hA dürfen nicht negativ sein",
             [&joint] { return joint.h >= 0 && joint.b >= 0 && joint.hA >= 0; }},
            {"keine Versatztiefe möglich (tv ≤ 0) oder keine Kraft (F ≤ 0): der Versatz trägt nichts",
             [&tv, &F] { return tv > 0 && F > 0; }},
            {"α = 7°: der Tafelwert des Fersenversatzes liegt über dem seiner Nachbarwinkel, F auf der "
             "unsicheren Seite",
             [&joint, forceTables] {
                 // One affected table is enough to fail. The index is truncated, so an α of 7.9
                 // also reads the row for 7° and fails with the heel table, while the front table
                 // passes.
                 for (AngleTable table : forceTables)
                     if (forceAboveItsRun(table, angleIndex(joint.alpha))) return false;
                 return true;
             }}};
}

void reportStrutJoint(ReportFile& f, std::string_view title, const StrutJoint& joint) {
    reportLine(f, "  " + std::string(title));
    reportLine(f, " ");
    reportLine(f, "  Es wird die zulässige Strebendruck-Kraft berechnet."_cp850);
    reportLine(f, "  Ebenfalls die erforderliche Versatztiefe und Vorholzlänge."_cp850);
    reportInputHeading(f);
    reportValue(f, "  Höhe der Strebe                      h= "_cp850, joint.h, 3, 3, " cm");
    reportValue(f, "  Breite der Strebe und Anschlußstab   b= "_cp850, joint.b, 3, 3, " cm");
    reportValue(f, "  Höhe Anschlußstab                    h= "_cp850, joint.hA, 3, 3, " cm");
    reportValue(f, "  Anschlußwinkel                        = "_cp850, joint.alpha, 2, 2, "°"_cp850);
    reportResultsHeading(f);
}

void reportResult(ReportFile& f, std::string_view label, long double x, std::string_view unit) {
    reportValue(f, label, x, 3, 2, unit);
}

void reportStressAndNotes(ReportFile& f, long double sigmaD) {
    reportResult(f, "  SigmaD-Nachweis der Strebe                  = ", sigmaD, stressUnit);
    reportLine(f, " ");
    reportLine(f, " ");
    // The report's note says "lv" in every case, whereas the screen's note takes the name from its
    // caller.
    reportLine(f, "  " + splittingNote("lv"));
    reportLine(f, "  " + std::string(boltsNote));
    reportLine(f, " ");
}

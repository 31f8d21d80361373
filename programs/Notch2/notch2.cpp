// Notch2: heel step joint ("Fersenversatz"). A strut bears at 5° to 60° on
// a connecting member through one notch at its heel; the heel-step tables
// give the force and the fore-wood length per cm of notch depth.
#include "notch2.h"

#include "cp850.h"
#include "single_step.h"
#include "step_joint.h"
#include "step_joint_drawing.h"

const ProgramCard notch2Card{
    .name = "Notch2",
    .routine = notch2,
    .purpose =
        "berechnet für einen Fersenversatz zwischen Strebe und Anschlussstab aus Nadelholz die aufnehmbare "
        "Strebendruckkraft, die Versatztiefe und die erforderliche Vorholzlänge; geprüft wird die "
        "Druckspannung der Strebe.",
    .inputs = strutJointInputs(),
    .drawSystem = drawHeelStep,
};

void notch2() {
    runSingleStep({
        .title = "Fersenversatz für Winkel von 5° - 60° !"_cp850,
        .saveTitle = "Fersenversatz - für Winkel von 5° bis 60° !"_cp850,
        .forceTable = heelForceTable,
        .lengthTable = heelLengthTable,
        .forceFormula = "heelForceTable(trunc(α))",
        .lengthFormula = "heelLengthTable(trunc(α))",
        .reportLengthLabel = "  Erforderliche Vorholzlänge              lv2 = "_cp850,
        .inputs = notch2Card.inputs,
    });
}

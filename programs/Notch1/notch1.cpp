// Notch1: front step joint ("Stirnversatz"). A strut bears at 5° to 60° on
// a connecting member through one notch at its front; the front-step tables
// give the force and the fore-wood length per cm of notch depth.
#include "notch1.h"

#include "cp850.h"
#include "single_step.h"
#include "step_joint.h"
#include "step_joint_drawing.h"

const ProgramCard notch1Card{
    .name = "Notch1",
    .routine = notch1,
    .purpose =
        "berechnet für einen Stirnversatz zwischen Strebe und Anschlussstab aus Nadelholz die aufnehmbare "
        "Strebendruckkraft, die Versatztiefe und die erforderliche Vorholzlänge; geprüft wird die "
        "Druckspannung der Strebe.",
    .inputs = strutJointInputs(),
    .drawSystem = drawFrontStep,
};

void notch1() {
    runSingleStep({
        .title = "Stirnversatz für Winkel von 5° - 60° !"_cp850,
        .saveTitle = "Stirnversatz - für Winkel von 5° bis 60° !"_cp850,
        .forceTable = frontForceTable,
        .lengthTable = frontLengthTable,
        .forceFormula = "frontForceTable(trunc(α))",
        .lengthFormula = "frontLengthTable(trunc(α))",
        .reportLengthLabel = "  Erforderliche Vorholzlänge              lv1 = "_cp850,
        .inputs = notch1Card.inputs,
    });
}

/*
 * Draws one cross-section centred in the picture and returns it as SVG text. CaseValues reads the
 * inputs from the case, and a fresh SvgDrawing collects the shapes in the order of the calls. The
 * rectangle follows the proportions of its inputs, while the circle has one fixed size and only
 * its label tells cases apart.
 */
#include "section_drawings.h"

#include "svg_drawing.h"

namespace {

constexpr Point centre{150, 100};

// The axes through the centroid, y across and z downward as the section
// values name them, a little beyond the section on every side.
void drawAxes(SvgDrawing& drawing, double halfWidth, double halfHeight) {
    // Each axis runs further past the outline at the end that carries its letter, 18 against 8.
    drawing.dashedLine({centre.x - halfWidth - 18, centre.y}, {centre.x + halfWidth + 8, centre.y});
    drawing.dashedLine({centre.x, centre.y - halfHeight - 8}, {centre.x, centre.y + halfHeight + 18});
    drawing.text({centre.x - halfWidth - 22, centre.y + 4}, "y", Anchor::end);
    drawing.text({centre.x + 6, centre.y + halfHeight + 18}, "z", Anchor::start);
}

void labelWeight(SvgDrawing& drawing, const CaseValues& values) {
    drawing.text({352, 190}, values.label("γ"), Anchor::end);
}

}  // namespace

std::string drawSolidRectangle(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Rechteckquerschnitt b × h");
    // The longer side takes 130: b = 10 and h = 20 give 65 by 130. A missing or non-positive input
    // falls back to those same two values.
    const Point size = sectionSize(values.positiveOr("b", 10), values.positiveOr("h", 20), 130);
    const Point topLeft = {centre.x - size.x / 2, centre.y - size.y / 2};
    drawing.rectangle(topLeft, size.x, size.y);
    drawAxes(drawing, size.x / 2, size.y / 2);
    drawing.dimension({topLeft.x, topLeft.y - 14}, {topLeft.x + size.x, topLeft.y - 14}, values.label("b"));
    drawing.dimension({topLeft.x + size.x + 14, topLeft.y}, {topLeft.x + size.x + 14, topLeft.y + size.y},
                      values.label("h"), 5);
    labelWeight(drawing, values);
    return drawing.svg();
}

std::string drawSolidCircle(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Rundquerschnitt mit dem Durchmesser d");
    // Fixed whatever d is, so the dimension line above always has room.
    const double radius = 60;
    drawing.circle(centre, radius);
    drawAxes(drawing, radius, radius);
    drawing.dimension({centre.x - radius, centre.y - radius - 14},
                      {centre.x + radius, centre.y - radius - 14}, values.label("d"));
    labelWeight(drawing, values);
    return drawing.svg();
}

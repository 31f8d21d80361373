#include "column_drawing.h"

#include "svg_drawing.h"

namespace {

// Every column stands on the same axis at the same height, whatever H: its
// height is a label, its loads and section are what tell the cases apart.
constexpr double axis = 150, head = 42, base = 170, halfWidth = 7;
constexpr Point sectionCentre{322, 62};

enum class Base { fixed, pinned };

void drawColumn(SvgDrawing& drawing, const CaseValues& values, Base support) {
    drawing.rectangle({axis - halfWidth, head}, 2 * halfWidth, base - head);
    if (support == Base::fixed) {
        drawing.fixedSupport({axis, base}, {1, 0}, {0, -1});
    } else {
        drawing.pinnedSupport({axis, base});
        drawing.sidewaysPinnedSupport({axis + halfWidth, head + 6}, true);
    }
    drawing.dimension({232, head}, {232, base}, values.label("H"), 4);
}

// A vertical force on the head at `x`: pressing downward, pulling upward,
// none at zero.
void drawHeadForce(SvgDrawing& drawing, double force, double x, const std::string& label) {
    const Point onHead = {x, head - 2}, above = {x, head - 32};
    if (force > 0) drawing.arrow(above, onHead);
    if (force < 0) drawing.arrow(onHead, above);
    drawing.text({x - 8, head - 20}, label, Anchor::end);
}

// A lateral load over the height: from the left when it acts to the right
// (positive), from the right when it acts to the left.
void drawLateralLoad(SvgDrawing& drawing, double load, const std::string& label) {
    if (load > 0) drawing.uniformLoad({axis - halfWidth, head}, {axis - halfWidth, base}, {-1, 0}, 26);
    if (load < 0) drawing.uniformLoad({axis + halfWidth, head}, {axis + halfWidth, base}, {1, 0}, 26);
    const bool right = load < 0;
    drawing.text({right ? axis + halfWidth + 4 : axis - halfWidth - 4, base + 24}, label,
                 right ? Anchor::start : Anchor::end);
}

void drawRectangularSection(SvgDrawing& drawing, const CaseValues& values) {
    drawSection(drawing, sectionCentre, values.positiveOr("b", 10), values.positiveOr("h", 20), 44,
                {values.label("h"), values.label("b")});
}

// Colum1 and Colum2: the force F on the axis, the base as the program has it.
std::string drawCentralColumn(const CaseOutcome& outcome, const char* title, Base base) {
    const CaseValues values(outcome);
    SvgDrawing drawing(title);
    drawColumn(drawing, values, base);
    drawHeadForce(drawing, values.signedOr0("F"), axis, values.label("F"));
    drawRectangularSection(drawing, values);
    return drawing.svg();
}

}  // namespace

std::string drawFixedColumn(const CaseOutcome& outcome) {
    return drawCentralColumn(outcome, "Am Fuß eingespannte Stütze mit mittiger Last F", Base::fixed);
}

std::string drawPinnedColumn(const CaseOutcome& outcome) {
    return drawCentralColumn(outcome, "Pendelstütze mit mittiger Last F", Base::pinned);
}

std::string drawLaterallyLoadedColumn(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Pendelstütze mit Last V und seitlicher Gleichlast q");
    drawColumn(drawing, values, Base::pinned);
    drawHeadForce(drawing, values.signedOr0("V"), axis, values.label("V"));
    drawLateralLoad(drawing, values.signedOr0("q"), values.label("q"));
    drawRectangularSection(drawing, values);
    return drawing.svg();
}

// V stands off the axis by ez, drawn to the scale of h up to twice the
// column's width; the section shows where it acts. Hf acts at the height x.
std::string drawCantileverColumn(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Kragstütze mit außermittiger Last V und seitlichen Lasten");
    drawColumn(drawing, values, Base::fixed);
    const double h = values.positiveOr("h", 20), b = values.positiveOr("b", 10);
    const double eccentricity = clamped(values.signedOr0("ez") / h, -2, 2);
    drawHeadForce(drawing, values.signedOr0("V"), axis + eccentricity * 2 * halfWidth, values.label("V"));
    drawLateralLoad(drawing, values.signedOr0("qz"), values.label("qz"));

    const double Hf = values.signedOr0("Hf");
    const double height =
        base - (base - head) * clamped(values.signedOr0("x") / values.positiveOr("H", 1), 0, 1);
    const double side = Hf < 0 ? 1 : -1;
    const Point onColumn = {axis + side * halfWidth, height}, away = {axis + side * 64, height};
    if (Hf != 0) drawing.arrow(away, onColumn);
    drawing.text({away.x + side * 3, height + 4}, values.label("Hf"), Hf < 0 ? Anchor::start : Anchor::end);
    drawing.dimension({axis + 20, base}, {axis + 20, height}, values.label("x"), 4);

    // The section as the dialog's sketch shows it: h across, V at ez from
    // the centre along h.
    drawSection(drawing, sectionCentre, h, b, 44, {values.label("h"), values.label("b"), values.label("ez")});
    const Point size = sectionSize(h, b, 44);
    const Point load = {sectionCentre.x + clamped(values.signedOr0("ez") / h, -0.75, 0.75) * size.x,
                        sectionCentre.y};
    drawing.dashedLine({sectionCentre.x - size.x / 2 - 6, sectionCentre.y},
                       {sectionCentre.x + size.x / 2 + 6, sectionCentre.y});
    drawing.circle(load, 2.5);
    return drawing.svg();
}
